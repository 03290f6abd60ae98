// Tri de la grille de chaînes : clé propre à une colonne, clé secondaire (MAJ+clic),
// colonne numérotée immobile, comparaison par défaut.

#include "platform/grille/GrilleChaines.h"
#include <gtest/gtest.h>

namespace
{

// Clé « à l'envers » comme celle des dates : la plus grande vient en tête dans
// l'ordre croissant, et le repère « Jamais » en dernier.
int ComparerRecentEnTete(const QString &premier, const QString &second)
{
    const auto cle = [](const QString &texte) { return texte.trimmed() == u"Jamais" ? QString() : texte; };
    const QString a = cle(premier), b = cle(second);
    return a < b ? 1 : (a > b ? -1 : 0);
}

// Grille de 4 colonnes : Pos (numérotée), Num, Date (clé propre), NbS.
void Remplir(GrilleChaines &grille, const std::vector<QStringList> &rangees)
{
    grille.FixerTaille(4, int(rangees.size()) + 1);
    grille.FixerNbColonnesFixes(2);
    grille.FixerColonneNumerotee(0);
    grille.FixerComparaison(2, ComparerRecentEnTete);
    const QStringList entete{"Pos", "Num", "Date", "NbS"};
    for (int c = 0; c < 4; ++c)
        grille.FixerCellule(c, 0, entete[c]);
    for (int r = 0; r < int(rangees.size()); ++r)
        for (int c = 0; c < 3; ++c)
            grille.FixerCellule(c + 1, r + 1, rangees[r][c]);
}

QStringList Colonne(const GrilleChaines &grille, int colonne)
{
    QStringList textes;
    for (int r = 1; r < grille.NbRangees(); ++r)
        textes << grille.Cellule(colonne, r);
    return textes;
}

const std::vector<QStringList> Donnees = {
    {"1", "2023-01-05", "7"}, {"2", "Jamais ", "0"},    {"3", "2023-01-18", "12"},
    {"4", "2023-01-05", "3"}, {"5", "2022-12-30", "3"},
};

} // namespace

TEST(GrilleTri, CleProprePuisCleSecondaireEtColonneNumeroteeImmobile)
{
    GrilleChaines grille;
    Remplir(grille, Donnees);
    int tris = 0;
    QObject::connect(&grille, &GrilleChaines::triParClic, [&tris] { ++tris; });

    grille.CliquerEnTete(2, false); // Date, croissant : la plus récente en tête, « Jamais » en bas
    EXPECT_EQ(Colonne(grille, 1), QStringList({"3", "1", "4", "5", "2"}));
    EXPECT_EQ(Colonne(grille, 0), QStringList({"1", "2", "3", "4", "5"}));

    grille.CliquerEnTete(3, true); // MAJ+clic : NbS départage les deux 5 janvier
    EXPECT_EQ(grille.IndicesTri(), (std::vector<CleTri>{{2, true}, {3, true}}));
    EXPECT_EQ(Colonne(grille, 1), QStringList({"3", "4", "1", "5", "2"}));
    EXPECT_EQ(Colonne(grille, 0), QStringList({"1", "2", "3", "4", "5"}));

    grille.CliquerEnTete(3, true); // second MAJ+clic sur la même clé : elle s'inverse
    EXPECT_EQ(grille.IndicesTri(), (std::vector<CleTri>{{2, true}, {3, false}}));
    EXPECT_EQ(Colonne(grille, 1), QStringList({"3", "1", "4", "5", "2"}));

    grille.CliquerEnTete(2, false); // clic simple sur la clé principale : décroissant, une seule clé
    EXPECT_EQ(grille.IndicesTri(), (std::vector<CleTri>{{2, false}}));
    EXPECT_EQ(Colonne(grille, 1), QStringList({"2", "5", "1", "4", "3"}));
    EXPECT_EQ(tris, 4);
}

TEST(GrilleTri, ColonnesNonTriablesEtIndicationSansTri)
{
    GrilleChaines grille;
    Remplir(grille, Donnees);
    grille.FixerTriable(1, false);
    std::vector<std::pair<int, int>> clics;
    QObject::connect(&grille, &GrilleChaines::celluleCliquee,
                     [&clics](int c, int r) { clics.emplace_back(c, r); });
    int tris = 0;
    QObject::connect(&grille, &GrilleChaines::triParClic, [&tris] { ++tris; });

    grille.CliquerEnTete(0, false); // la colonne numérotée ne se trie jamais
    grille.CliquerEnTete(1, false);
    EXPECT_EQ(Colonne(grille, 1), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_TRUE(grille.IndicesTri().empty());
    EXPECT_EQ(tris, 0);
    // le clic sur l'en-tête est signalé même sans tri
    EXPECT_EQ(clics, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}}));

    grille.FixerIndicesTri({{1, true}}); // indication seule : les rangées ne bougent pas
    grille.Trier({{3, false}});
    EXPECT_EQ(Colonne(grille, 1), QStringList({"3", "1", "4", "5", "2"}));
}

TEST(GrilleTri, LesRangeesMasqueesLesProgressionsEtLesDonneesSuiventLeurRangee)
{
    GrilleChaines grille;
    Remplir(grille, Donnees);
    for (int r = 1; r <= 5; ++r)
        grille.FixerDonneeRangee(r, 10 * r);
    grille.MasquerRangee(2, true);           // numéro 2
    grille.FixerProgression(3, 3, 0, 10000); // numéro 3
    grille.Trier({{3, false}});
    const QStringList ordre = Colonne(grille, 1);
    ASSERT_EQ(ordre, QStringList({"3", "1", "4", "5", "2"}));
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(grille.RangeeMasquee(r), ordre[r - 1] == u"2") << r;
        EXPECT_EQ(grille.isRowHidden(r - 1), ordre[r - 1] == u"2") << r;
        EXPECT_EQ(grille.EstProgression(3, r), ordre[r - 1] == u"3") << r;
        EXPECT_EQ(grille.DonneeRangee(r), 10 * ordre[r - 1].toInt()) << r;
    }
    // Une rangée ajoutée n'a pas de donnée ; hors de la grille non plus.
    grille.FixerNbRangees(7);
    EXPECT_EQ(grille.DonneeRangee(6), -1);
    EXPECT_EQ(grille.DonneeRangee(9), -1);
}

TEST(GrilleTri, ComparaisonParDefaut)
{
    struct Cas {
        const char *premier;
        const char *second;
        int attendu;
    };
    const Cas cas[] = {
        {"9", "10", -1},                      // nombres, pas texte
        {"6,77", "6.5", 1},                   // virgule ou point décimal
        {"1\u00A0234", "999", 1},             // espace insécable des milliers
        {"04,00% ", "12,00% ", -1},           // nombre en tête, suffixe ignoré à valeur différente
        {"21  (01 080)", "21  (02 083)", -1}, // à nombre égal, la suite départage
        {"05/11/2022", "12/01/2023", -1},     // dates courtes
        {"31/12/2022", "01/01/2023", -1},
        {"12", "abc", -1},  // un nombre avant un texte
        {"abc", "ABD", -1}, // texte sans casse
        {"7", "7", 0},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(ComparerAlphaNumerique(QString::fromUtf8(c.premier), QString::fromUtf8(c.second)),
                  c.attendu)
            << c.premier << " / " << c.second;
}
