// Texte des fichiers de listes ".lst" : chaque contenu chargé ou refusé comme il faut.

#include "AidesListes.h"
#include "commun/SuiviEssai.h"
#include "core/lists/FichierListe.h"
#include <gtest/gtest.h>

namespace
{

// En-tête puis fiches, chacune écrite mot par mot ; 0xFFFF s'écrit -1.
QByteArray TexteListe(int nombre, int k, int mode, int premier, int dernier,
                      const std::vector<std::vector<int>> &fiches, const char *separateur = " ")
{
    // The header has five values, each on its own CRLF line: count, K, mode, first draw, last
    // draw. The count is written as given, so it may disagree with the fiches that follow; the
    // refusal cases rely on that.
    QByteArray texte = QByteArray::number(nombre) + "\r\n" + QByteArray::number(k) + "\r\n" +
                       QByteArray::number(mode) + "\r\n" + QByteArray::number(premier) + "\r\n" +
                       QByteArray::number(dernier) + "\r\n";
    for (const auto &fiche : fiches) {
        // Every value is followed by the separator, so each fiche line ends with a separator
        // before its CRLF.
        for (const int mot : fiche)
            texte += QByteArray::number(mot) + separateur;
        texte += "\r\n";
    }
    return texte;
}

} // namespace

TEST(FichierListe, ModesEtTypeLus)
{
    const TableGains gains = GainsLivres();
    struct Cas {
        int mode;
        std::vector<int> fiche;
        const char *ligne;
    };
    // The mode 2 fiche carries 17 words, including the -1 markers, against 7 in modes 0 and 1. All
    // three still render the same line.
    const Cas cas[] = {
        {0, {5, 2, 30, 1, 4, 3, 17}, "03 17  (05)"},
        {1, {5, 2, 30, 1, 4, 3, 17}, "03 17  (05)"}, // un seul rang pour K = 2 : la disposition du mode 0
        {2, {80, -1, 0, 0, 0, 0, -1, 0, 0, 0, 5, 2, 30, 1, 4, 3, 17}, "03 17  (05)"},
    };
    for (const Cas &c : cas) {
        const auto liste = LireTexteListe(TexteListe(2, 2, c.mode, 3, 90, {c.fiche, c.fiche}), gains, 100);
        ASSERT_TRUE(liste.ok()) << liste.erreur().toStdString();
        EXPECT_EQ(liste->Type(), (TypeListe{2, c.mode, 3, 90}));
        EXPECT_EQ(Lignes(liste.valeur()), (QStringList{c.ligne, c.ligne}));
        // The second word reads back as 0xFFFF in mode 2, from the -1 written there, and as the 2
        // written in the other modes.
        EXPECT_EQ(liste->Fiche(0)[1], c.mode == 2 ? 0xFFFF : 2);
    }
    // A list with no fiches still keeps the K, mode and interval of its header.
    const auto vide = LireTexteListe(TexteListe(0, 6, 2, 1, 100, {}), gains, 100);
    ASSERT_TRUE(vide.ok());
    EXPECT_TRUE(vide->EstVide());
    EXPECT_EQ(vide->Type(), (TypeListe{6, 2, 1, 100}));
    // Tous les blancs se valent.
    EXPECT_TRUE(LireTexteListe("1 2 0 1 100\n\t5 2 30 1 4 3    17", gains, 100).ok());
}

TEST(FichierListe, ContenusRefuses)
{
    TableGains troue = GainsLivres();
    // Every refusal case is read with this altered table. Only the mode 1 case uses K = 4, the
    // index changed here.
    troue.NbRangsGain[4] = 2;
    const std::vector<int> paire = {5, 2, 30, 1, 4, 3, 17};
    struct Cas {
        const char *nom;
        QByteArray texte;
        const char *motif; // un morceau du message
    };
    // Each text must be refused with a message that contains its motif. A count of 3 with two
    // fiches stops in combination 3, and a count of 1 with two fiches leaves values over. The huge
    // count stops in combination 2, right after the single fiche given.
    const Cas cas[] = {
        {"vide", "", "s'arrête avant le nombre de combinaisons"},
        {"tronqué", TexteListe(3, 2, 0, 1, 100, {paire, paire}), "s'arrête dans la combinaison 3"},
        {"valeurs en trop", TexteListe(1, 2, 0, 1, 100, {paire, paire}), "plus de valeurs"},
        {"K = 11", TexteListe(1, 11, 0, 1, 100, {paire}), "numéros par combinaison"},
        {"K = 1", TexteListe(1, 1, 0, 1, 100, {paire}), "numéros par combinaison"},
        {"mode 3", TexteListe(1, 2, 3, 1, 100, {paire}), "mode de stockage"},
        {"mode 1 sans rangs suivis", TexteListe(0, 4, 1, 1, 100, {}), "mode de stockage 1"},
        {"intervalle 1..200", TexteListe(1, 2, 0, 1, 200, {paire}), "dernier tirage"},
        {"premier après dernier", TexteListe(1, 2, 0, 50, 40, {paire}), "dernier tirage"},
        {"premier 0", TexteListe(1, 2, 0, 0, 40, {paire}), "premier tirage"},
        {"numéros dans le désordre", TexteListe(1, 2, 0, 1, 100, {{5, 2, 30, 1, 4, 17, 3}}), "combinaison 1"},
        {"numéro 50", TexteListe(1, 2, 0, 1, 100, {{5, 2, 30, 1, 4, 3, 50}}), "combinaison 1"},
        {"valeur sur 17 bits", TexteListe(1, 2, 0, 1, 100, {{65535, 2, 30, 1, 4, 3, 17}}), "-32768 à 32767"},
        {"valeur illisible", "1 2 0 1 100 5 2 3x 1 4 3 17", "« 3x »"},
        {"nombre négatif", TexteListe(-1, 2, 0, 1, 100, {}), "nombre de combinaisons"},
        {"nombre démesuré", "2000000000 2 0 1 100 5 2 30 1 4 3 17", "s'arrête dans la combinaison 2"},
    };
    for (const Cas &c : cas) {
        const auto liste = LireTexteListe(c.texte, troue, 100);
        ASSERT_FALSE(liste.ok()) << c.nom;
        EXPECT_TRUE(liste.erreur().contains(QString::fromUtf8(c.motif)))
            << c.nom << " : " << liste.erreur().toStdString();
    }
}

// Lu par blocs (un membre d'archive décompressé à mesure), le texte donne la même liste qu'entier,
// quelle que soit la coupe des blocs, même au milieu d'un nombre ; un bloc illisible refuse le
// fichier avec sa cause ; arrêtée à chacun de ses points d'arrêt, la lecture ne rend rien.
TEST(FichierListe, LuParBlocsCommeEntierRefuseSurUnBlocIllisibleEtArretable)
{
    const TableGains gains = GainsLivres();
    std::vector<std::vector<int>> fiches;
    // Negative values, -1 and five-digit values, with two-space separators, let a cut fall inside
    // a number or between the two spaces.
    for (int i = 0; i < 40000; ++i)
        fiches.push_back({i % 300 - 2, -1, 12345, 0, 7, 1 + i % 40, 41 + i % 9});
    const QByteArray texte = TexteListe(40000, 2, 0, 3, 90, fiches, "  ");
    const auto entiere = LireTexteListe(texte, gains, 100);
    ASSERT_TRUE(entiere.ok()) << entiere.erreur().toStdString();

    // Les blocs de texte, coupés tous les `taille` octets ; une erreur au bloc `illisible`.
    struct Blocs {
        const QByteArray &texte;
        qsizetype taille;
        qsizetype illisible = -1;
        // The offset of the next block, advanced by each call. A fresh Blocs is therefore needed
        // for every reading.
        qsizetype prochain = 0;
        // Once the block index prochain / taille equals illisible, the call returns the error.
        // Until then it returns the next slice of up to taille bytes, the last one shorter. For
        // example, taille 4096 with illisible 3 fails on the fourth call, after 12288 bytes. The
        // default -1 is never reached, because prochain never goes below 0.
        Resultat<QByteArrayView> operator()()
        {
            if (prochain / taille == illisible)
                return Resultat<QByteArrayView>::Erreur("bloc illisible");
            const QByteArrayView bloc =
                QByteArrayView(texte).sliced(prochain).first(std::min(taille, texte.size() - prochain));
            prochain += bloc.size();
            return bloc;
        }
    };
    // Blocks of 1 and 3 bytes cut inside nearly every number and separator, and 65536 bytes cuts
    // rarely. Each reading must still equal the whole-text reading in type and words.
    for (const qsizetype taille : {1, 3, 4096, 65536}) {
        SCOPED_TRACE(testing::Message() << "blocs de " << taille);
        AnalyseurValeurs analyseur(Blocs{texte, taille});
        const auto liste = LireListe(analyseur, texte.size(), gains, 100);
        ASSERT_TRUE(liste.ok()) << liste.erreur().toStdString();
        EXPECT_EQ(liste->Type(), entiere->Type());
        EXPECT_TRUE(std::ranges::equal(liste->Mots(), entiere->Mots()));
    }
    // The unreadable block comes first, fourth, or at index texte.size() / 4096 near the end of
    // the text. The reading stops with that block's cause, whatever it has read so far.
    for (const qsizetype illisible : {qsizetype(0), qsizetype(3), texte.size() / 4096}) {
        AnalyseurValeurs analyseur(Blocs{texte, 4096, illisible});
        EXPECT_EQ(LireListe(analyseur, texte.size(), gains, 100).erreur(), "bloc illisible") << illisible;
    }

    // ArreterAChaquePoint starts from an empty optional. A stopped reading must report
    // TexteLectureArretee and return false. The comparison only checks whether a value is present,
    // so a stopped run must leave the result empty. The final run, left to finish, must give the
    // same words as the whole-text reading.
    const auto lue = ArreterAChaquePoint(
        std::optional<ListeCombinaisons>(),
        [&](std::optional<ListeCombinaisons> &resultat, const SuiviTraitement &suivi) {
            AnalyseurValeurs analyseur(Blocs{texte, 4096});
            auto liste = LireListe(analyseur, texte.size(), gains, 100, suivi);
            if (!liste.ok()) {
                EXPECT_EQ(liste.erreur(), TexteLectureArretee);
                return false;
            }
            resultat = std::move(liste).valeur();
            return true;
        },
        [](const auto &a, const auto &b) { return a.has_value() == b.has_value(); });
    ASSERT_TRUE(lue.has_value());
    EXPECT_TRUE(std::ranges::equal(lue->Mots(), entiere->Mots()));
}
