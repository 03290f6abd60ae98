/*
 * Checks the round trip of system files, the fixed-column catalogue parser and the selection-state
 * text. A system text is a header of six numbers G P S B X Y, a line of the S−B selection numbers,
 * a line of the B base numbers, then G grid lines of P numbers. LireTexteSysteme must reproduce
 * what TexteSysteme wrote, and it must reject each malformed variant with a message starting "Le
 * fichier système est invalide". Catalogue lines are read by column from UTF-8 or Windows-1252
 * bytes, and one bad line rejects the whole file.
 */
#include "core/app/FichiersTexte.h"
#include "core/systems/CatalogueSystemes.h"
#include "core/systems/SelectionSysteme.h"
#include "core/systems/Systeme.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Six selection numbers with no base and three five-number grids, small enough to spell out its
// whole text in the next test.
TSysteme SystemeExemple()
{
    TSysteme s;
    s.Selection = {1, 2, 3, 4, 5, 6};
    s.Grilles = {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {1, 2, 3, 5, 6}};
    return s;
}

TEST(Systeme, TexteClairDeLExempleEtRetour)
{
    // G=3, P=5, S=6, B=0, then X=2 and Y=2; the empty third line is the base line, and every
    // number is followed by a space.
    const QByteArray attendu = "3 5 6 0 2 2\n1 2 3 4 5 6 \n\n1 2 3 4 5 \n1 2 3 4 6 \n1 2 3 5 6 \n";
    EXPECT_EQ(TexteSysteme(SystemeExemple()), attendu);
    const Resultat<TSysteme> lu = LireTexteSysteme(attendu);
    ASSERT_TRUE(lu.ok()) << lu.erreur().toStdString();
    EXPECT_EQ(TexteSysteme(lu.valeur()), attendu);

    // With S=8 and B=2 the selection line keeps its six numbers and the base line holds 7 and 8;
    // every grid starts with both base numbers, as the reader demands.
    TSysteme avecBase = SystemeExemple();
    avecBase.TailleSelection = 8;
    avecBase.NbBase = 2;
    avecBase.Base = {7, 8, 0};
    for (auto &g : avecBase.Grilles)
        g = {7, 8, g[0], g[1], g[2]};
    const Resultat<TSysteme> relu = LireTexteSysteme(TexteSysteme(avecBase));
    ASSERT_TRUE(relu.ok()) << relu.erreur().toStdString();
    EXPECT_EQ(relu->Base[1], 8);
    EXPECT_EQ(relu->Selection[5], 6);
}

// L'écriture et la lecture du texte rapportent leur progression après chaque grille g : g sur G ;
// une lecture refusée s'arrête à la grille fautive, sans la rapporter.
TEST(Systeme, ProgressionApresChaqueGrille)
{
    // Progression is const, so the recorded (position, maximum) pairs live in a mutable vector.
    struct SuiviNote : SuiviTraitement {
        void Progression(qint64 position, qint64 maximum) const override
        {
            notees.emplace_back(position, maximum);
        }
        mutable std::vector<std::pair<qint64, qint64>> notees;
    };
    const std::vector<std::pair<qint64, qint64>> grilleApresGrille = {{0, 3}, {1, 3}, {2, 3}};
    SuiviNote ecriture, lecture, refus;
    const QByteArray texte = TexteSysteme(SystemeExemple(), ecriture);
    EXPECT_EQ(ecriture.notees, grilleApresGrille);
    ASSERT_TRUE(LireTexteSysteme(texte, lecture).ok());
    EXPECT_EQ(lecture.notees, grilleApresGrille);
    // The second grid repeats 4, so reading stops there after reporting only grid 0 of 3.
    EXPECT_FALSE(LireTexteSysteme("3 5 6 0 2 2\n1 2 3 4 5 6 \n\n1 2 3 4 5 \n1 2 3 4 4 \n", refus).ok());
    EXPECT_EQ(refus.notees, (std::vector<std::pair<qint64, qint64>>{{0, 3}}));
}

TEST(Systeme, TextesInvalidesRefuses)
{
    // Taken together, the guarantee cases refuse X of 1 or 5, X above Y, and Y of 6.
    const char *cas[] = {
        "",
        "3 5 6 0 2",                                     // en-tête incomplet
        "0 5 6 0 2 2\n1 2 3 4 5 6 \n\n",                 // G = 0
        "10000 5 6 0 2 2\n1 2 3 4 5 6 \n\n",             // G > 9999
        "1 6 6 0 2 2\n1 2 3 4 5 6 \n\n1 2 3 4 5 6 \n",   // P = 6
        "1 5 6 4 2 2\n1 2 \n3 4 5 6 \n1 2 3 4 5 \n",     // B = 4
        "1 5 50 0 2 2\n",                                // S > 49
        "1 5 6 0 2 2\n1 2 3 4 5 50 \n\n1 2 3 4 5 \n",    // numéro hors 1..49
        "1 5 6 0 2 2\n1 2 3 4 5 5 \n\n1 2 3 4 5 \n",     // sélection en double
        "1 5 6 1 2 2\n1 2 3 4 5 \n5 \n1 2 3 4 5 \n",     // base dans la sélection
        "1 5 6 0 2 2\n1 2 3 4 5 6 \n\n1 2 3 4 4 \n",     // grille en double
        "2 5 6 0 2 2\n1 2 3 4 5 6 \n\n1 2 3 4 5 \n",     // grille manquante
        "1 5 6 0 2 2\n1 2 3 4 5 6 \n\n1 2 3 4 5 \n7 \n", // nombre en trop
        "1 5 6 0 2 2\n1 2 3 4 5 six \n\n1 2 3 4 5 \n",   // pas un nombre
        "1 5 6 0 -7 99\n1 2 3 4 5 6 \n\n1 2 3 4 5 \n",   // garantie -7/99
        "1 5 6 0 1 2\n1 2 3 4 5 6 \n\n1 2 3 4 5 \n",     // X = 1
        "1 5 6 0 5 5\n1 2 3 4 5 6 \n\n1 2 3 4 5 \n",     // X = 5
        "1 5 6 0 3 2\n1 2 3 4 5 6 \n\n1 2 3 4 5 \n",     // X > Y
        "1 5 6 0 2 6\n1 2 3 4 5 6 \n\n1 2 3 4 5 \n",     // Y = 6
        "1 5 6 0 2 2\n1 2 3 4 5 6 \n\n1 2 3 4 40 \n",    // grille hors sélection
        "1 5 7 1 2 2\n1 2 3 4 5 6 \n7 \n1 2 3 4 5 \n",   // grille sans la base
        "1 5 8 2 2 2\n1 2 3 4 5 6 \n7 8 \n7 1 2 3 4 \n", // une base sur deux
    };
    for (const char *texte : cas) {
        const Resultat<TSysteme> lu = LireTexteSysteme(texte);
        EXPECT_FALSE(lu.ok()) << texte;
        if (!lu.ok()) {
            // The error text is read only on a refused result.
            EXPECT_TRUE(lu.erreur().startsWith(QStringLiteral("Le fichier système est invalide"))) << texte;
        }
    }
    // Un troisième numéro de base est accepté ici (la sélection le refusera).
    EXPECT_TRUE(LireTexteSysteme("1 5 6 3 3 3\n4 5 6 \n1 2 3 \n1 2 3 4 5 \n").ok());
    // Les neuf garanties des catalogues passent.
    for (const TypeGarantie &type : TypesGarantie()) {
        // The last three characters of a legend are a guarantee such as "3/5"; turning the slash
        // into a space gives "3 5" for the X and Y header fields.
        const QByteArray garantie = QByteArray(type.Legende).right(3).replace('/', ' ');
        EXPECT_TRUE(LireTexteSysteme("1 5 6 0 " + garantie + "\n1 2 3 4 5 6 \n\n1 2 3 4 5 \n").ok())
            << type.Legende;
    }
}

TEST(Catalogue, AnalyseDesColonnesEnUtf8EtWindows1252)
{
    // Fields sit at fixed character columns: selection 12–13, X 25, Y 27, base 35 and grid count
    // 46–49, so a line needs 49 characters. The bytes are decoded before the columns are cut, so
    // both encodings must give back this same QString.
    const QString ligne = QStringLiteral("Sélection: 12 Garantie: 3/5 Base: 2 Grilles: 0123");
    for (const QByteArray &octets : {ligne.toUtf8(), ligne.toLatin1()}) {
        // The lines are joined with CRLF, and Lignes comes back without the carriage returns.
        const Resultat<CatalogueSystemes> catalogue = CatalogueDesOctets(octets + "\r\n" + octets);
        ASSERT_TRUE(catalogue.ok()) << catalogue.erreur().toStdString();
        EXPECT_EQ(catalogue->Lignes, QStringList({ligne, ligne}));
        ASSERT_EQ(catalogue->Entrees.size(), 2u);
        const EntreeCatalogue &e = catalogue->Entrees[1];
        EXPECT_EQ(e.TailleSelectionSysteme, 12);
        EXPECT_EQ(e.GarantieX, 3);
        EXPECT_EQ(e.ConditionY, 5);
        EXPECT_EQ(e.NbBaseSysteme, 2);
        // "0123" reads as 123, so leading zeros pass; the refused "+003", "-6" and " 6" show that
        // only plain digits are accepted.
        EXPECT_EQ(e.NbGrillesSysteme, 123);
        EXPECT_EQ(e.NbNumerosSysteme, 5);
        EXPECT_EQ(TitreEntree(e), QStringLiteral("Système de 123 combinaisons à 5 numéros (Base 2) :"));
        EXPECT_EQ(
            TexteGarantieEntree(e),
            QStringLiteral("Vous êtes assuré d'obtenir 3 numéros sur 5\nsi 5 numéros sortent parmi votre "
                           "sélection de 12"));
    }
    EXPECT_EQ(TexteNombreSystemes(0, 44), QStringLiteral("Garantie de 2/2 : 44 systèmes disponibles"));
    EXPECT_STREQ(TypesGarantie()[5].Fichier, "sys34.dat");
}

TEST(Catalogue, UneLigneFausseRefuseToutLeCatalogue)
{
    // Une première ligne valide, puis la ligne du cas : le refus la nomme par son numéro.
    const QByteArray bonne = QStringLiteral("Sélection: 06 Garantie: 2/2 Base: 0 Grilles: 0003\n").toUtf8();
    const struct {
        const char *ligne;
        const char *cause;
    } cas[] = {
        {"ceci", "elle est trop courte, il faut 49 caractères"},
        {"Sélection: 12 Garantie: 3/5 Base: 2 Grilles: 012", "elle est trop courte, il faut 49 caractères"},
        {"Sélection: 1x Garantie: 3/5 Base: 2 Grilles: 0123",
         "« 1x » (colonnes 12 à 13) n'est pas un nombre entier"},
        {"Sélection: 12 Garantie: 3/5 Base: 2 Grilles: 01-3",
         "« 01-3 » (colonnes 46 à 49) n'est pas un nombre entier"},
        {"Sélection: 12 Garantie: ?/5 Base: 2 Grilles: 0123",
         "« ? » (colonne 25) n'est pas un nombre entier"},
        {"Sélection: 12 Garantie: 3/? Base: 2 Grilles: 0123",
         "« ? » (colonne 27) n'est pas un nombre entier"},
        {"Sélection: 12 Garantie: 3/5 Base: x Grilles: 0123",
         "« x » (colonne 35) n'est pas un nombre entier"},
        {"Sélection: -6 Garantie: 2/2 Base: 0 Grilles: 0003",
         "« -6 » (colonnes 12 à 13) n'est pas un nombre entier"},
        {"Sélection: +6 Garantie: 2/2 Base: 0 Grilles: 0003",
         "« +6 » (colonnes 12 à 13) n'est pas un nombre entier"},
        {"Sélection:  6 Garantie: 2/2 Base: 0 Grilles: 0003",
         "«  6 » (colonnes 12 à 13) n'est pas un nombre entier"},
        {"Sélection: 06 Garantie: 2/2 Base: 0 Grilles: +003",
         "« +003 » (colonnes 46 à 49) n'est pas un nombre entier"},
    };
    for (const auto &c : cas) {
        const QString ligne = QString::fromUtf8(c.ligne);
        const Resultat<CatalogueSystemes> catalogue =
            CatalogueDesOctets(bonne + ligne.toUtf8() + '\n' + bonne);
        ASSERT_FALSE(catalogue.ok()) << c.ligne;
        EXPECT_EQ(
            catalogue.erreur().toStdString(),
            QStringLiteral("ligne 2 (« %1 ») : %2").arg(ligne, QString::fromUtf8(c.cause)).toStdString());
    }

    // Le fichier refusé est nommé ; vide, il ne décrit aucun système ; coupé au milieu d'un
    // caractère, c'est cela qui est dit, et non une ligne intacte décodée en Windows-1252.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("sys34.dat");
    const struct {
        QByteArray octets;
        const char *message;
    } fichiers[] = {
        {"", "Le fichier « sys34.dat » n'est pas valide : il ne décrit aucun système."},
        {bonne + bonne.left(2), "Le fichier « sys34.dat » n'est pas valide : il s'arrête au milieu d'un "
                                "caractère UTF-8, à la ligne 2 : il a été coupé."},
        {"ceci\nn est pas\nun catalogue\n",
         "Le fichier « sys34.dat » n'est pas valide : ligne 1 (« ceci ») : "
         "elle est trop courte, il faut 49 caractères."},
    };
    for (const auto &f : fichiers) {
        // EcrireOctets returns an empty string when it succeeds.
        ASSERT_TRUE(EcrireOctets(chemin, f.octets).isEmpty());
        EXPECT_EQ(LireCatalogue(chemin).erreur().toStdString(), f.message);
    }
    EXPECT_FALSE(LireCatalogue(dossier.filePath("absent.dat")).ok());
}

TEST(SelectionSysteme, OctetsDeLExempleEtLectureTolerante)
{
    // Index n−1 holds the state of number n; here 5 and 12 get state 1 and five other numbers get
    // state 2.
    EtatsSelection etats{};
    etats[4] = etats[11] = 1;
    for (const int n : {1, 20, 33, 40, 49})
        etats[n - 1] = 2;
    // The text is the count of non-zero states, seven here, followed by all 49 states, each with a
    // trailing space.
    QByteArray attendu = "7 ";
    for (int n = 1; n <= 49; ++n)
        attendu += (n == 5 || n == 12                                      ? "1 "
                    : (n == 1 || n == 20 || n == 33 || n == 40 || n == 49) ? "2 "
                                                                           : "0 ");
    EXPECT_EQ(TexteSelectionSysteme(etats), attendu);
    EXPECT_EQ(LireSelectionSysteme(attendu).valeur(), etats);

    QByteArray compteFaux = attendu;
    // The leading count is not checked on reading, so a wrong "3" still gives the same states.
    compteFaux[0] = '3';
    EXPECT_EQ(LireSelectionSysteme(compteFaux).valeur(), etats);
    EXPECT_EQ(LireSelectionSysteme("7 2 1").valeur(), (EtatsSelection{2, 1})); // valeurs manquantes : 0
    // After an unreadable token every remaining state stays 0, even the readable 1 that follows
    // it.
    EXPECT_EQ(LireSelectionSysteme("2 2 x 1").valeur(), (EtatsSelection{2}));  // illisible : 0 ensuite
    EXPECT_EQ(LireSelectionSysteme("").valeur(), EtatsSelection{});
    // The out-of-range values 9 and -1 become 0, while the later tokens still apply, so 2 lands on
    // the third number.
    EXPECT_EQ(LireSelectionSysteme("1 9 -1 2").valeur(), (EtatsSelection{0, 0, 2}));
}

TEST(SelectionSysteme, PlusDeDeuxNumerosDeBaseLusTelsQuels)
{
    // L'onglet les pose par la règle du cycle : le lecteur n'en perd aucun.
    EXPECT_EQ(LireSelectionSysteme("3 1 1 1").valeur(), (EtatsSelection{1, 1, 1}));
    // All three states of 1 are kept beside the six 2s.
    EXPECT_EQ(LireSelectionSysteme("9 1 2 2 2 2 2 2 1 0 0 0 0 1").valeur(),
              (EtatsSelection{1, 2, 2, 2, 2, 2, 2, 1, 0, 0, 0, 0, 1}));
}
