/*
 * Tests the draw filter against the compiled 100-draw base. It checks how many draws each choice
 * of genre, month, day and weekday keeps, and that applying then removing a filter restores draws
 * and reports. It also covers the 51-value text file, its lenient whitespace and its error
 * messages. The Filtre helper turns 1-based months and days and index-based weekdays into
 * FiltreBase flags.
 */
#include "commun/ImpressionQt.h"
#include "core/app/FiltreBase.h"
#include <gtest/gtest.h>

namespace
{
// Months and days are given from 1 and shifted down to array indices. Weekdays are passed as
// indices directly, with Lundi 0 and Samedi 2.
FiltreBase Filtre(GenreFiltre genre, std::initializer_list<int> mois = {},
                  std::initializer_list<int> jours = {}, std::initializer_list<int> semaine = {})
{
    FiltreBase f;
    f.Genre = static_cast<int>(genre);
    for (int m : mois)
        f.Mois[m - 1] = true;
    for (int j : jours)
        f.Jours[j - 1] = true;
    for (int s : semaine)
        f.JoursSemaine[s] = true;
    return f;
}
constexpr int Lundi = 0, Samedi = 2;
} // namespace

TEST(FiltreBase, NombreDeTiragesGardes)
{
    // La table compilée : 100 tirages du 3 octobre 2022 au 25 janvier 2023.
    const BaseTirages base = BaseCompilee();
    // Every box checked keeps the same 100 draws as no box checked, and FiltreGardeTout treats
    // both as keeping everything.
    FiltreBase tout = Filtre(GenreFiltre::Tous);
    tout.Mois.fill(true);
    tout.Jours.fill(true);
    tout.JoursSemaine.fill(true);
    // AvecChance and SecondDepuis2019 each keep 50 of the 100 draws. Criteria combine, so the
    // second draws on Monday keep 17 of the 34 Monday draws. Day 1 keeps none because no draw of
    // this base falls on the 1st. A genre of -1 keeps as many as Tous.
    const struct {
        const char *nom;
        FiltreBase filtre;
        int gardes;
    } cas[] = {
        {"tous", Filtre(GenreFiltre::Tous), 100},
        {"tout coché", tout, 100},
        {"depuis 2019", Filtre(GenreFiltre::Depuis2019), 100},
        {"avec chance", Filtre(GenreFiltre::AvecChance), 50},
        {"2nd", Filtre(GenreFiltre::SecondDepuis2019), 50},
        {"janvier", Filtre(GenreFiltre::Tous, {1}), 22},
        {"lundi", Filtre(GenreFiltre::Tous, {}, {}, {Lundi}), 34},
        {"lundi 2nd", Filtre(GenreFiltre::SecondDepuis2019, {}, {}, {Lundi}), 17},
        {"jour 1", Filtre(GenreFiltre::Tous, {}, {1}), 0},
        {"aucun genre coché", Filtre(static_cast<GenreFiltre>(-1), {1}), 22},
    };
    for (const auto &c : cas)
        EXPECT_EQ(int(TiragesGardes(base, c.filtre).size()), c.gardes) << c.nom;
    EXPECT_TRUE(FiltreGardeTout(Filtre(GenreFiltre::Tous)));
    EXPECT_TRUE(FiltreGardeTout(tout));
    EXPECT_FALSE(FiltreGardeTout(Filtre(GenreFiltre::Depuis2019)));
    EXPECT_FALSE(FiltreGardeTout(Filtre(GenreFiltre::Tous, {}, {}, {Samedi})));
}

TEST(FiltreBase, AppliquerPuisRetirerRendLaBaseEtSesRapports)
{
    const BaseTirages origine = BaseCompilee();
    BaseTirages base = origine;
    // gardes holds indices into the original table. After applying, slot i holds origine's draw
    // gardes[i] together with its own report, and NbTiragesTotal keeps the full count of 100.
    const auto gardes = TiragesGardes(base, Filtre(GenreFiltre::Tous, {1}));
    AppliquerFiltreBase(base, gardes);
    ASSERT_EQ(base.NbTirages, 22);
    EXPECT_EQ(base.NbTiragesTotal, 100);
    for (int i = 0; i < base.NbTirages; ++i) {
        EXPECT_EQ(base.Tirages[i].NumeroTirage, origine.Tirages[gardes[i]].NumeroTirage);
        EXPECT_EQ(base.Rapports[i].Rangs[1].Gagnants, origine.Rapports[gardes[i]].Rangs[1].Gagnants);
    }
    // Removing the filter brings back all 100 draws in their order, resets NbTiragesTotal to 0 and
    // empties TiragesComplets.
    RetirerFiltreBase(base);
    EXPECT_EQ(base.NbTirages, 100);
    EXPECT_EQ(base.NbTiragesTotal, 0);
    EXPECT_TRUE(base.TiragesComplets.empty());
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(base.Tirages[i].NumeroTirage, origine.Tirages[i].NumeroTirage);
        EXPECT_EQ(base.Rapports[i].Rangs[3].Rapport, origine.Rapports[i].Rangs[3].Rapport);
    }
    RetirerFiltreBase(base); // sans filtre actif : rien ne change
    EXPECT_EQ(base.NbTirages, 100);
}

TEST(FiltreBase, OctetsDuFichier)
{
    const FiltreBase f = Filtre(GenreFiltre::AvecChance, {1}, {}, {Samedi});
    // 51 one-digit values joined by single spaces make 101 bytes. The first 5 are genres
    // (AvecChance at position 1), then 12 months (January set), 31 days and 3 weekdays, with
    // Samedi last.
    const QByteArray attendu = "0 1 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 " + QByteArray("0 ").repeated(31) + "0 0 1";
    const QByteArray octets = TexteFichierFiltre(f);
    EXPECT_EQ(octets, attendu);
    EXPECT_EQ(octets.size(), 101);
    const auto relu = LireFichierFiltre(octets);
    ASSERT_TRUE(relu.ok()) << relu.erreur().toStdString();
    EXPECT_EQ(relu.valeur(), f);
    // Fins de ligne et blancs multiples acceptés à la lecture.
    QByteArray lache = octets;
    // Every space becomes CRLF and a final newline is appended, yet the reader still finds the
    // same 51 values.
    lache.replace(' ', "\r\n");
    EXPECT_TRUE(LireFichierFiltre(lache + "\n").ok());
}

TEST(FiltreBase, FichiersMalformesRefuses)
{
    // bon is a valid file with Tous and March checked. Each case corrupts it, and mid(1) replaces
    // only the first value, the Tous flag. "1 1" checks two genres at once, and 101 zero bytes are
    // refused with a message about a value.
    const QByteArray bon = TexteFichierFiltre(Filtre(GenreFiltre::Tous, {3}));
    const struct {
        const char *nom;
        QByteArray contenu;
        const char *motDuMessage;
    } cas[] = {
        {"vide", "", "0 valeurs"},
        {"50 valeurs", bon.left(bon.size() - 2), "50 valeurs"},
        {"52 valeurs", bon + " 0", "52 valeurs"},
        {"texte", "x" + bon.mid(1), "« x »"},
        {"décimal", "0,5" + bon.mid(1), "« 0,5 »"},
        // Une valeur démesurée n'est citée que par son début, comme un texte saisi.
        {"long", QByteArray(100000, 'x') + bon.mid(1), "« xxxxxxxxxxxxxxxxxxxxxxx… »"},
        {"deux genres", "1 1" + bon.mid(3), "plusieurs genres"},
        {"binaire", QByteArray(101, '\0'), "valeur"},
    };
    for (const auto &c : cas) {
        const auto r = LireFichierFiltre(c.contenu);
        ASSERT_FALSE(r.ok()) << c.nom;
        EXPECT_TRUE(r.erreur().contains(QString::fromUtf8(c.motDuMessage)))
            << c.nom << " : " << r.erreur().toStdString();
    }
    // Aucun genre coché est un filtre permis.
    const auto sansGenre = LireFichierFiltre("0" + bon.mid(1));
    ASSERT_TRUE(sansGenre.ok());
    EXPECT_EQ(sansGenre->Genre, -1);
}

// Un entier autre que 1 laisse sa case décochée, et le reste du fichier s'applique.
TEST(FiltreBase, UnEntierAutreQueUnDecocheSaCase)
{
    QList<QByteArray> valeurs =
        TexteFichierFiltre(Filtre(GenreFiltre::AvecChance, {3, 4}, {}, {Samedi})).split(' ');
    // 2 and -1 are valid integers other than 1, so March and day 1 read as unchecked rather than
    // as an error. 7 in the Tous slot likewise leaves Tous unchecked, so AvecChance stays the only
    // genre.
    valeurs[NbGenresFiltre + 2] = "2";   // mars
    valeurs[NbGenresFiltre + 12] = "-1"; // le 1er du mois
    valeurs[0] = "7";                    // « Tous »
    const auto lu = LireFichierFiltre(valeurs.join(' '));
    ASSERT_TRUE(lu.ok()) << lu.erreur().toStdString();
    EXPECT_EQ(lu.valeur(), Filtre(GenreFiltre::AvecChance, {4}, {}, {Samedi}));
}
