// Classement des liens du rapport : cible, texte de la barre d'état, ancre HTML.
#include "commun/ImpressionQt.h"
#include "core/analyses/NavigationRapport.h"

#include <gtest/gtest.h>

TEST(NavigationRapport, DispositionSelonLeNombreDeTirages)
{
    // Each boundary is checked: 1 is UnTirage, 2 through 10 Court, 11 and above Long.
    const std::pair<int, DispositionRapport> cas[] = {{1, DispositionRapport::UnTirage},
                                                      {2, DispositionRapport::Court},
                                                      {10, DispositionRapport::Court},
                                                      {11, DispositionRapport::Long},
                                                      {100, DispositionRapport::Long}};
    for (const auto &[n, disposition] : cas)
        EXPECT_EQ(DispositionPourTirages(n), disposition) << n;
}

TEST(NavigationRapport, TableDesLiens)
{
    using enum DispositionRapport;
    // One row per link: the disposition and tirage count it is classified under, then the expected
    // genre, target section and status-bar text.
    struct Cas {
        DispositionRapport disposition;
        int n, lien;
        GenreLien genre;
        int section;
        QString statut;
    };
    // In Long, links 0–8 are summary entries aimed at the section of the same number, 9 the
    // radiation entry (section 14), 10–14 the cases (sections 9–13), 15–19 returns to cases, 20–68
    // the 49 numbers, 69–117 returns to numbers, 118 the summary. Numbers run row by row over a
    // 5-column grid with section 14 plus the number: link 21, second of row one, is 11, section
    // 25. Court drops one summary entry, shifting these down by one (Numéro 40 at link 67, section
    // 53).
    const Cas cas[] = {
        {Long, 11, 0, GenreLien::Sommaire, 0,
         "Calcul du Maximum/Minimum des numéros en commun sur les tirages consécutifs"},
        {Long, 11, 3, GenreLien::Sommaire, 3, "Numéros en commun sur les 10 derniers tirages"},
        {Long, 25, 4, GenreLien::Sommaire, 4, "Statistiques sur 25 tirages"},
        {Long, 11, 8, GenreLien::Sommaire, 8, "Analyse des différentes cases de sortie des numéros"},
        {Long, 11, 9, GenreLien::Rayonnement, 14, "Rayonnement des numéros selon les cases de sortie"},
        {Long, 11, 10, GenreLien::Case, 9, "Case N°1"},
        {Long, 11, 14, GenreLien::Case, 13, "Case N°5"},
        {Long, 11, 15, GenreLien::RetourCases, 8, "Retour au choix des cases"},
        {Long, 11, 19, GenreLien::RetourCases, 8, "Retour au choix des cases"},
        {Long, 11, 20, GenreLien::Numero, 15, "Numéro 1"},
        {Long, 11, 21, GenreLien::Numero, 25, "Numéro 11"},
        {Long, 11, 24, GenreLien::Numero, 55, "Numéro 41"},
        {Long, 11, 25, GenreLien::Numero, 16, "Numéro 2"},
        {Long, 11, 68, GenreLien::Numero, 54, "Numéro 40"},
        {Long, 11, 69, GenreLien::RetourNumeros, 14, "Retour au choix des numéros"},
        {Long, 11, 117, GenreLien::RetourNumeros, 14, "Retour au choix des numéros"},
        {Long, 11, 118, GenreLien::RetourSommaire, 0, "Retour au Sommaire"},
        {Court, 10, 3, GenreLien::Sommaire, 3, "Statistiques sur 10 tirages"},
        {Court, 2, 7, GenreLien::Sommaire, 7, "Analyse des différentes cases de sortie des numéros"},
        {Court, 10, 67, GenreLien::Numero, 53, "Numéro 40"},
        {Court, 10, 68, GenreLien::RetourNumeros, 13, "Retour au choix des numéros"},
        {Court, 10, 117, GenreLien::RetourSommaire, 0, "Retour au Sommaire"},
        {UnTirage, 1, 0, GenreLien::Sommaire, 0, "Statistiques sur 1 tirage"},
        {UnTirage, 1, 4, GenreLien::Sommaire, 4, "Analyse des différentes cases de sortie des numéros"},
        {UnTirage, 1, 5, GenreLien::Rayonnement, 10, "Rayonnement des numéros selon les cases de sortie"},
        {UnTirage, 1, 6, GenreLien::Case, 5, "Case N°1"},
        {UnTirage, 1, 114, GenreLien::RetourSommaire, 0, "Retour au Sommaire"},
    };
    // Each case also checks that only RetourSommaire jumps to the first link and that the HTML
    // anchor is the section number behind the fixed prefix.
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.lien);
        const auto cible = ClasserLien(c.disposition, c.n, c.lien);
        ASSERT_TRUE(cible);
        EXPECT_EQ(cible->genre, c.genre);
        EXPECT_EQ(cible->section, c.section);
        EXPECT_EQ(cible->texteStatut, c.statut);
        EXPECT_EQ(cible->versPremierLien, c.genre == GenreLien::RetourSommaire);
        EXPECT_EQ(AncreLien(c.disposition, c.n, c.lien), QStringLiteral("#RazadoRODO%1").arg(c.section));
    }
}

TEST(NavigationRapport, LienHorsDuRapportIgnore)
{
    // Each value is the first link past the end for its disposition (Long has 119 links, 0 to 118;
    // Court 118; UnTirage 115), plus a negative one; the tirage count stays 11 throughout.
    const std::pair<DispositionRapport, int> cas[] = {{DispositionRapport::Long, 119},
                                                      {DispositionRapport::Court, 118},
                                                      {DispositionRapport::UnTirage, 115},
                                                      {DispositionRapport::Long, -1}};
    for (const auto &[disposition, lien] : cas) {
        // A rejected link yields an empty optional and an empty anchor.
        EXPECT_FALSE(ClasserLien(disposition, 11, lien)) << lien;
        EXPECT_EQ(AncreLien(disposition, 11, lien), QString()) << lien;
    }
}
