// Construction du rapport « Analyses N » : dispositions, sections, liens, contenus.
#include "core/analyses/OutilsRapport.h"
#include "core/analyses/RapportAnalyses.h"
#include "core/analyses/StylesRapport.h"

#include <gtest/gtest.h>
#include <map>

namespace
{

// Thin wrapper around TiragesCompiles, the compiled table of draws the disposition test slices.
std::span<const TTirage> TableCompilee()
{
    return TiragesCompiles();
}

// Control-point names in report order. Counts: n = 1 gives 5 + 5 + 1 + 49 = 60, n = 10 adds the
// three common-number sections for 63, n = 11 adds 10communs for 64, the nbPoints values expected
// below.
QStringList NomsPointsAttendus(int n)
{
    QStringList noms;
    if (n >= 2)
        noms << "calculcommuns"
             << "bilancommuns"
             << "moyennecommuns";
    if (n >= 11)
        noms << "10communs";
    noms << "stats"
         << "terminaisons"
         << "nbpairsimpairs"
         << "septaines"
         << "cases";
    for (int p = 1; p <= 5; ++p)
        noms << QStringLiteral("case%1").arg(p);
    noms << "rayonnement";
    for (int m = 1; m <= 49; ++m)
        noms << QStringLiteral("numero%1").arg(m);
    return noms;
}

// Le genre d'un lien tel que le document l'écrit : texte du lien, ou texte qui suit le point chaud.
GenreLien GenreEcrit(const std::vector<ElementRapport> &elements, size_t i)
{
    const ElementRapport &e = elements[i];
    // A hot spot carries no text of its own, so its genre is read from the fragment that follows;
    // elements.at throws if a hot spot is the last element.
    if (e.genre == GenreElement::PointChaud) {
        const QString suite = elements.at(i + 1).texte;
        if (suite == " Retour au choix des cases")
            return GenreLien::RetourCases;
        if (suite == " Retour au choix des numéros")
            return GenreLien::RetourNumeros;
        EXPECT_EQ(suite, " Retour au Sommaire");
        return GenreLien::RetourSommaire;
    }
    // Summary-styled links are summary entries except the one whose text is the radiation title.
    if (e.style == StyleLienSommaire)
        return e.texte == "Rayonnement des numéros selon les cases de sortie" ? GenreLien::Rayonnement
                                                                              : GenreLien::Sommaire;
    // Any other link must be in the box style: case cells start with CASE, number cells hold the
    // number itself, which the Numero branch of the test compares with.
    EXPECT_EQ(e.style, StyleLienBoite);
    return e.texte.startsWith("CASE") ? GenreLien::Case : GenreLien::Numero;
}

struct CasDisposition {
    // 1-based draw numbers; the test subtracts 1 to get the indices ConstruireRapportAnalyses
    // takes.
    int premier, dernier; // numéros de tirage
    DispositionRapport disposition;
    // Expected control-point and link counts; nbLiens is also one past the last valid link number.
    int nbPoints, nbLiens;
    QStringList titre;
    // Fourth summary entry (index 3): it moves with the disposition because the common-number
    // entries come first only for 2 or more draws.
    QString entree4;
};

} // namespace

TEST(RapportAnalyses, DispositionsSectionsEtLiensAccordesAuClassement)
{
    // One case per disposition, with 10 and 11 draws on either side of the Court/Long boundary.
    const CasDisposition cas[] = {
        {5,
         5,
         DispositionRapport::UnTirage,
         60,
         115,
         {"ANALYSES DES NUMÉROS SUR 1 TIRAGE", "le samedi 8 octobre 2022"},
         "Analyse des septaines"},
        {1,
         10,
         DispositionRapport::Court,
         63,
         118,
         {"ANALYSES DES NUMÉROS SUR 10 TIRAGES", "du lundi 3 octobre 2022", "au mercredi 12 octobre 2022"},
         "Statistiques sur 10 tirages"},
        {1,
         11,
         DispositionRapport::Long,
         64,
         119,
         {"ANALYSES DES NUMÉROS SUR 11 TIRAGES", "du lundi 3 octobre 2022", "au samedi 15 octobre 2022"},
         "Numéros en commun sur les 10 derniers tirages"},
    };
    for (const CasDisposition &c : cas) {
        SCOPED_TRACE(QStringLiteral("tirages %1 à %2").arg(c.premier).arg(c.dernier).toStdString());
        const RapportAnalyses rapport =
            ConstruireRapportAnalyses(TableCompilee(), c.premier - 1, c.dernier - 1);
        const DocumentRapport &doc = rapport.document;
        const int n = c.dernier - c.premier + 1;
        EXPECT_EQ(rapport.disposition, c.disposition);
        EXPECT_EQ(doc.NomsPointsControle(), NomsPointsAttendus(n));
        EXPECT_EQ(doc.NbPointsControle(), c.nbPoints);
        EXPECT_EQ(doc.NbLiens(), c.nbLiens);
        // The document's own link count must match what the navigation code assumes for the
        // disposition.
        EXPECT_EQ(NbLiensRapport(c.disposition), c.nbLiens);

        const auto &elements = doc.Elements();
        const QStringList lignes = LignesElements(elements, 0, elements.size());
        EXPECT_EQ(lignes.mid(0, c.titre.size()), c.titre);
        EXPECT_EQ(lignes.mid(c.titre.size(), 3), QStringList({" ", "Sommaire", " "}));

        // Titre de chaque section : l'élément qui suit son point de contrôle.
        std::map<int, QString> titresSections;
        QStringList sommaire;
        // One pass over all elements: control points record their section title, and every link is
        // checked against the genre its text shows and against the section ClasserLien aims it at.
        for (size_t i = 0; i < elements.size(); ++i) {
            const ElementRapport &e = elements[i];
            if (e.genre == GenreElement::PointControle) {
                // Keyed by e.numero and later looked up by cible->section, so both must number
                // sections alike; elements[i + 1] requires a control point never to be the last
                // element.
                titresSections[e.numero] = elements[i + 1].texte;
                continue;
            }
            if (!e.EstLien())
                continue;
            SCOPED_TRACE(QStringLiteral("lien %1").arg(e.numero).toStdString());
            if (e.style == StyleLienSommaire)
                sommaire << e.texte;
            const auto cible = ClasserLien(rapport.disposition, n, e.numero);
            ASSERT_TRUE(cible);
            EXPECT_EQ(cible->genre, GenreEcrit(elements, i));
            // Name of the targeted control point; value gives an empty string for an out-of-range
            // section, which then fails the comparisons below.
            const QString visee = doc.NomsPointsControle().value(cible->section);
            switch (cible->genre) {
            case GenreLien::Sommaire:
            case GenreLien::Rayonnement:
                EXPECT_EQ(cible->texteStatut, e.texte);
                break;
            case GenreLien::Case:
                // The last character of a cell such as CASE N°1 is the case digit, so visee must
                // be case1.
                EXPECT_EQ(visee, "case" + e.texte.right(1));
                EXPECT_EQ(cible->texteStatut, "Case N°" + e.texte.right(1));
                break;
            case GenreLien::Numero:
                EXPECT_EQ(visee, "numero" + e.texte);
                EXPECT_EQ(cible->texteStatut, "Numéro " + e.texte);
                break;
            case GenreLien::RetourCases:
                EXPECT_EQ(visee, "cases");
                break;
            case GenreLien::RetourNumeros:
                EXPECT_EQ(visee, "rayonnement");
                break;
            case GenreLien::RetourSommaire:
                // The summary return is the document's final link, aimed at section 0 and flagged
                // to jump to the first link.
                EXPECT_EQ(e.numero, c.nbLiens - 1);
                EXPECT_EQ(cible->section, 0);
                EXPECT_TRUE(cible->versPremierLien);
                break;
            }
        }
        // Chaque entrée du sommaire mène à la section qui porte son titre.
        EXPECT_EQ(sommaire.size(), EntreesAvantRayonnement(c.disposition) + 1);
        EXPECT_EQ(sommaire.value(3), c.entree4);
        // Summary entry j is link j: following it must land on the section whose title is the
        // entry text.
        for (int j = 0; j < sommaire.size(); ++j)
            EXPECT_EQ(titresSections[ClasserLien(rapport.disposition, n, j)->section], sommaire[j]);
        EXPECT_FALSE(ClasserLien(rapport.disposition, n, c.nbLiens));
    }
}

TEST(RapportAnalyses, NumerosEnCommunEntreTiragesConsecutifs)
{
    // Communs des cinq paires : 1, 2, 1, 0, 2.
    const QDate jour(2023, 1, 2);
    // Shared numbers per pair: 5; 5 and 10; 10; none; 40 and 41.
    const std::vector<TTirage> tirages = {
        TirageEssai({1, 2, 3, 4, 5}, jour),
        TirageEssai({5, 10, 11, 12, 13}, jour.addDays(2)),
        TirageEssai({5, 10, 20, 21, 22}, jour.addDays(4)),
        TirageEssai({10, 30, 31, 32, 33}, jour.addDays(7)),
        TirageEssai({40, 41, 42, 43, 44}, jour.addDays(9)),
        TirageEssai({40, 41, 45, 46, 47}, jour.addDays(11)),
    };
    // Indices 0 to 5 cover all six draws, giving five consecutive pairs.
    const RapportAnalyses rapport = ConstruireRapportAnalyses(tirages, 0, 5);
    const QStringList calcul = LignesSection(rapport.document, "calculcommuns");
    // Each written pair takes the count, both draws behind their 1-based numbers, the shared
    // numbers padded to two characters, then a blank line.
    const QStringList attendu = {
        "Calcul du Maximum/Minimum des numéros en commun sur les tirages consécutifs",
        " ",
        // Paire 1 : un nouveau maximum.
        "1 numéro en commun",
        "   1 :  1  2  3  4  5 ",
        "   2 :  5 10 11 12 13 ",
        "les numéros en commun :  5 ",
        " ",
        // Paire 2 : un nouveau maximum.
        "2 numéros en commun",
        "   2 :  5 10 11 12 13 ",
        "   3 :  5 10 20 21 22 ",
        "les numéros en commun :  5 10 ",
        " ",
        // Paire 3 : égale au minimum, qui n'est pas le maximum.
        "1 numéro en commun",
        "   3 :  5 10 20 21 22 ",
        "   4 : 10 30 31 32 33 ",
        "les numéros en commun : 10 ",
        " ",
        // Paire 4 (0 en commun) : jamais écrite ; paire 5 : égale au maximum.
        "2 numéros en commun",
        "   5 : 40 41 42 43 44 ",
        "   6 : 40 41 45 46 47 ",
        "les numéros en commun : 40 41 ",
        " ",
    };
    EXPECT_EQ(calcul, attendu);
    // mid(2) skips the section title and its blank line; maximum 2 and minimum 0 come from the
    // counts 1, 2, 1, 0, 2.
    EXPECT_EQ(LignesSection(rapport.document, "bilancommuns").mid(2),
              QStringList({"Maximum : 2", "Minimum : 0", " "}));
    // Mean (1 + 2 + 1 + 0 + 2) / 5 = 6 / 5, printed as 1,2 with a comma separator.
    EXPECT_EQ(LignesSection(rapport.document, "moyennecommuns").mid(2),
              QStringList({"Numéros en commun en moyenne: 1,2", " "}));

    // Les numéros communs en couleur, les autres dans le style du corps.
    std::vector<std::pair<QString, int>> ligne2;
    const auto &elements = rapport.document.Elements();
    // The first fragment "   2 : " opens draw 2 in the first written pair; it and the next five
    // fragments are its label and five numbers.
    for (size_t i = 0; i < elements.size(); ++i)
        if (elements[i].texte == "   2 : ") {
            for (size_t k = i; k < i + 6; ++k)
                ligne2.emplace_back(elements[k].texte, elements[k].style);
            break;
        }
    const std::vector<std::pair<QString, int>> styles = {{"   2 : ", 0}, {" 5 ", 6}, {"10 ", 0},
                                                         {"11 ", 0},     {"12 ", 0}, {"13 ", 0}};
    EXPECT_EQ(ligne2, styles);
}

TEST(RapportAnalyses, DixDerniersTiragesEnNombresSimples)
{
    // Onze tirages : les dix paires, quel que soit leur compte ; communs sans largeur fixe.
    std::vector<TTirage> tirages;
    // Draw i is {1+i, 2+i, 20, 30, 40}; the next draw shares 2+i plus 20, 30 and 40 with it, so
    // every pair counts 4.
    for (int i = 0; i < 11; ++i)
        tirages.push_back(TirageEssai({1 + i, 2 + i, 20, 30, 40}, QDate(2023, 1, 2).addDays(2 * i)));
    // Indices 0 to 10, eleven draws, give the Long disposition and so the 10communs section.
    const RapportAnalyses rapport = ConstruireRapportAnalyses(tirages, 0, 10);
    const QStringList dix = LignesSection(rapport.document, "10communs");
    EXPECT_EQ(dix.count("4 numéros en commun"), 10);
    // The first pair after title and blank, draws 1 and 2.
    EXPECT_EQ(dix.mid(2, 5),
              QStringList({"4 numéros en commun", "   1 :  1  2 20 30 40 ", "   2 :  2  3 20 30 40 ",
                           "les numéros en commun : 2 20 30 40 ", " "}));
    // All ten pairs share 4, so maximum and minimum are both 4.
    EXPECT_EQ(LignesSection(rapport.document, "bilancommuns").mid(2, 2),
              QStringList({"Maximum : 4", "Minimum : 4"}));
}

TEST(RapportAnalyses, UnTirageTablesPariteEtSeptaines)
{
    // Le tirage 98 de la table : 3 14 25 36 47.
    std::vector<TTirage> tirages(TiragesCompiles().begin(), TiragesCompiles().begin() + 98);
    tirages[97] = TirageEssai({3, 14, 25, 36, 47}, QDate(2023, 1, 23));
    const RapportAnalyses rapport = ConstruireRapportAnalyses(tirages, 97, 97);
    const DocumentRapport &doc = rapport.document;

    const QStringList stats = LignesSection(doc, "stats");
    // Title and blank, header and the line after it, one row per number, then a closing blank: 54
    // lines, ranks 1 to 49 at indices 4 to 52.
    ASSERT_EQ(stats.size(), 2 + 2 + 49 + 1);
    EXPECT_EQ(stats[0], "Statistiques sur 1 tirage");
    EXPECT_EQ(stats[2],
              "           nbfois              écart           écart max         suite           suite max");
    const QString seize(16, ' '), quatorze(14, ' ');
    // Rows are ranks: rank 1 holds 3 and rank 5 holds 47, drawn with count 1, gap 0 and run 1; the
    // undrawn follow in increasing order from 1 with count 0 and gap 1.
    EXPECT_EQ(stats[4], "01 |03| -->    1" + seize + " 0" + seize + " 0" + quatorze + " 1" + seize + " 1 ");
    EXPECT_EQ(stats[8], "05 |47| -->    1" + seize + " 0" + seize + " 0" + quatorze + " 1" + seize + " 1 ");
    EXPECT_EQ(stats[9], "06 |01| -->    0" + seize + " 1" + seize + " 1" + quatorze + " 0" + seize + " 0 ");
    EXPECT_EQ(stats[52], "49 |49| -->    0" + seize + " 1" + seize + " 1" + quatorze + " 0" + seize + " 0 ");

    // Endings with one number (3 to 7) come first, then the endings with none in increasing digit
    // order.
    EXPECT_EQ(LignesSection(doc, "terminaisons").mid(2),
              QStringList({"Nombres se terminant par 3 : 1", "Nombres se terminant par 4 : 1",
                           "Nombres se terminant par 5 : 1", "Nombres se terminant par 6 : 1",
                           "Nombres se terminant par 7 : 1", "Nombres se terminant par 0 : 0",
                           "Nombres se terminant par 1 : 0", "Nombres se terminant par 2 : 0",
                           "Nombres se terminant par 8 : 0", "Nombres se terminant par 9 : 0", " "}));
    // 3, 25 and 47 are odd; 14 and 36 are even.
    EXPECT_EQ(LignesSection(doc, "nbpairsimpairs").mid(2),
              QStringList({"Le tirage totalise 3 nombres impairs contre 2 nombres pairs", " "}));
    // Occupied septaines first, in increasing order, then the empty ones; only the first bound is
    // padded to two characters.
    EXPECT_EQ(
        LignesSection(doc, "septaines").mid(2),
        QStringList({"La septaine de  1 à 7 totalise 1 nombres", "La septaine de 8 à 14 totalise 1 nombres",
                     "La septaine de 22 à 28 totalise 1 nombres", "La septaine de 36 à 42 totalise 1 nombres",
                     "La septaine de 43 à 49 totalise 1 nombres", "La septaine de 15 à 21 totalise 0 nombres",
                     "La septaine de 29 à 35 totalise 0 nombres", " "}));
}

TEST(RapportAnalyses, UnTirageCasesEtRayonnement)
{
    std::vector<TTirage> tirages(TiragesCompiles().begin(), TiragesCompiles().begin() + 98);
    tirages[97] = TirageEssai({3, 14, 25, 36, 47}, QDate(2023, 1, 23));
    const RapportAnalyses rapport = ConstruireRapportAnalyses(tirages, 97, 97);
    const DocumentRapport &doc = rapport.document;

    // The case-choice box: one cell per draw position, each cell a CASE link.
    EXPECT_EQ(LignesSection(doc, "cases").mid(2),
              QStringList({"Choix des cases : ", " ",
                           "┌───────────┬───────────┬───────────┬───────────┬───────────┐",
                           "│           │           │           │           │           │",
                           "│ CASE N°1  │ CASE N°2  │ CASE N°3  │ CASE N°4  │ CASE N°5  │",
                           "│           │           │           │           │           │",
                           "└───────────┴───────────┴───────────┴───────────┴───────────┘", " "}));
    const QString vide(3, ' ');
    // Position 1 of the single draw holds 3: one number, seen in draw 98; the never-drawn list
    // leaves its slot blank, ten per line behind a 28-space indent.
    EXPECT_EQ(
        LignesSection(doc, "case1"),
        QStringList({"CASE N°1", " ", "1 numéro sorti au total", " ", "Détail : ", " ",
                     "Le numéro  3 est sorti   1 fois (  98)", " ", "Les numéros le plus sortis :  3 ",
                     "Les numéros sortis 1 fois  :  3 ", "Minima: 3    Maxima: 3    Différentiel: 1", " ",
                     "Les numéros jamais sortis :  1  2     4  5  6  7  8  9 10 ",
                     QString(28, ' ') + "11 12 13 14 15 16 17 18 19 20 ",
                     QString(28, ' ') + "21 22 23 24 25 26 27 28 29 30 ",
                     QString(28, ' ') + "31 32 33 34 35 36 37 38 39 40 ",
                     QString(28, ' ') + "41 42 43 44 45 46 47 48 49 ", " ", " Retour au choix des cases"}));

    const QStringList menu = LignesSection(doc, "rayonnement");
    // The number menu is a 5-column grid with a column per ten: row one holds 1, 11, 21, 31, 41,
    // and the tenth row leaves its fifth cell empty after 40.
    EXPECT_EQ(menu[4], "┌────┬────┬────┬────┬────┐");
    EXPECT_EQ(menu[5], "│ 1  │ 11 │ 21 │ 31 │ 41 │");
    EXPECT_EQ(menu[6], "├────┼────┼────┼────┼────┤");
    EXPECT_EQ(menu[23], "│ 10 │ 20 │ 30 │ 40 │    │");
    EXPECT_EQ(menu[24], "└────┴────┴────┴────┴────┘");

    // 25 was drawn in position 3, so its count sits in the third cell; the detail line gives
    // count, position and draw number 98.
    EXPECT_EQ(LignesSection(doc, "numero25"),
              QStringList({"Rayonnement N°25", "  ", "┌────┬────┬────┬────┬────┐",
                           "│    │    │  1↑│    │    │", "└────┴────┴────┴────┴────┘", "  ",
                           "Nombre d'apparitions au total :   1", "  ", "Détail", "  ",
                           "  1 fois en position  3  (  98)", " ", " ", " Retour au choix des numéros"}));
    // An undrawn number keeps an empty row and a total of 0.
    EXPECT_EQ(LignesSection(doc, "numero2").mid(3, 4),
              QStringList({"│    │    │    │    │    │", "└────┴────┴────┴────┴────┘", "  ",
                           "Nombre d'apparitions au total :   0"}));
    // With no appearances the detail list is empty, leaving only blank lines before the return
    // link.
    EXPECT_EQ(LignesSection(doc, "numero2").mid(9),
              QStringList({"  ", " ", " ", " Retour au choix des numéros"}));
}

TEST(RapportAnalyses, FlechesDesPlusEtMoinsSortisParCase)
{
    // Case 1 sur trois tirages : le 1 deux fois (↑), le 2 une fois (↓) ; les deux du 2 ailleurs.
    const QDate jour(2023, 1, 2);
    // Position 1 holds 1, 1 and 2 across the three draws.
    const std::vector<TTirage> tirages = {TirageEssai({1, 10, 20, 30, 40}, jour),
                                          TirageEssai({1, 11, 21, 31, 41}, jour.addDays(2)),
                                          TirageEssai({2, 12, 22, 32, 42}, jour.addDays(4))};
    const RapportAnalyses rapport = ConstruireRapportAnalyses(tirages, 0, 2);
    // Index 3 is the grid's count row: 1 appeared twice in position 1, 2 once.
    EXPECT_EQ(LignesSection(rapport.document, "numero1")[3], "│  2↑│    │    │    │    │");
    EXPECT_EQ(LignesSection(rapport.document, "numero2")[3], "│  1↓│    │    │    │    │");
    EXPECT_EQ(LignesSection(rapport.document, "case1").mid(9, 3),
              QStringList({"Les numéros le plus sortis :  1 ", "Les numéros sortis 1 fois  :  2 ",
                           "Minima: 1    Maxima: 2    Différentiel: 2"}));
}

TEST(RapportAnalyses, TiragesIncomplets)
{
    // Deux tirages sans cinquième numéro : aucune case 5, et le 0 manquant n'est pas commun.
    const QDate jour(2023, 1, 2);
    const std::vector<TTirage> tirages = {TirageEssai({1, 2, 3, 4, 0}, jour),
                                          TirageEssai({1, 2, 3, 4, 0}, jour.addDays(2))};
    std::array<int, 5> communs{};
    // The 0 in both draws is not counted, so only four numbers match and the fifth slot of communs
    // stays 0.
    EXPECT_EQ(CompterNumerosCommuns(tirages[0].Numeros, tirages[1].Numeros, communs), 4);
    EXPECT_EQ(communs, (std::array<int, 5>{1, 2, 3, 4, 0}));

    const RapportAnalyses rapport = ConstruireRapportAnalyses(tirages, 0, 1);
    const QStringList case5 = LignesSection(rapport.document, "case5");
    // No draw fills position 5: every count is 0 and the never-drawn list starts at 1.
    EXPECT_EQ(case5[2], "0 numéros sortis au total");
    EXPECT_EQ(case5.mid(6, 4),
              QStringList({" ", "Les numéros le plus sortis : ", "Les numéros sortis 0 fois  : ",
                           "Minima: 0    Maxima: 0    Différentiel: 0"}));
    EXPECT_EQ(case5[11], "Les numéros jamais sortis :  1  2  3  4  5  6  7  8  9 10 ");
    // Les numéros du dernier tirage, incomplet, y sont sortis : écart 0, jamais la marque interne.
    const QStringList stats = LignesSection(rapport.document, "stats");
    const QString seize(16, ' ');
    // Number 1, in both draws, ranks first: count 2, gap 0, runs of 2.
    EXPECT_EQ(stats[4],
              "01 |01| -->    2" + seize + " 0" + seize + " 0" + QString(14, ' ') + " 2" + seize + " 2 ");
}

TEST(RapportAnalyses, DocumentLignesEtNumerotation)
{
    DocumentRapport doc{4, 5};
    doc.AjouterTexte("a\nb\n", 0);   // "a" commence la première ligne, "b" une nouvelle
    doc.AjouterTexte(" : \n \n", 0); // " : " continue la ligne de "b"
    doc.AjouterPointControle("x");
    doc.AjouterLignes("c\n\nd", 4);  // trois lignes, trois liens
    doc.AjouterPointChaud(1, false); // un lien, sur la ligne de "d"
    doc.AjouterPuce(3, true);        // pas un lien
    doc.AjouterPointControle("y");
    doc.Ajouter("e", 5);
    // Control points and the bullet add nothing to the lines; the empty string between c and d is
    // the blank line from "\n\n".
    EXPECT_EQ(LignesElements(doc.Elements(), 0, doc.Elements().size()),
              QStringList({"a", "b : ", " ", "c", "", "d", "e"}));
    EXPECT_EQ(doc.NomsPointsControle(), QStringList({"x", "y"}));
    // Five links: the three lines c, blank and d, the hot spot, and e in style 5; numbering starts
    // at 0, so e is link 4.
    EXPECT_EQ(doc.NbLiens(), 5);
    EXPECT_EQ(doc.Elements().back().numero, 4);
    // Effacer resets the link and control-point counts, and the next element starts a line even
    // without a line break.
    doc.Effacer();
    EXPECT_EQ(doc.NbLiens(), 0);
    EXPECT_EQ(doc.NbPointsControle(), 0);
    doc.Ajouter("f", 0);
    EXPECT_TRUE(doc.Elements().front().nouvelleLigne);
}
