// Sélection de numéros : validation (sélections, cartes, tirages de la sélection) comparée
// à un décompte direct, remplissages, fichier ".slt".

#include "AidesListes.h"
#include "core/lists/FichierSelection.h"
#include "core/stats/RecalculTables.h"
#include <gtest/gtest.h>

namespace
{

// The first n entries of a draw line, as ints.
std::vector<int> Ligne(const LigneTirages &ligne, int n)
{
    return {ligne.begin(), ligne.begin() + n};
}

// Tirages d'indices premier à dernier qui tiennent tous ces numéros.
std::vector<int> TiragesAvec(const BaseTirages &base, int premier, int dernier,
                             const std::vector<int> &numeros)
{
    std::vector<int> tirages;
    // Both bounds are inclusive. A draw counts only if it holds every one of the numbers.
    for (int d = premier; d <= dernier; ++d)
        if (std::ranges::all_of(numeros, [&](int n) { return Contient(base.Tirages[std::size_t(d)], n); }))
            tirages.push_back(d);
    return tirages;
}

} // namespace

TEST(Selection, ValidationCompareeAuDecompteDirect)
{
    std::mt19937 alea(3);
    const BaseTirages base = BaseSerree(alea, 100, 12);
    TablesTirages tables;
    RecalculerTablesTirages(base, tables, true, 0);
    // The bounds 11 and 90 are 1-based, which is why TiragesAvec is called below with indices 10
    // and 89.
    ChangerIntervalle(base, tables, 11, 90); // tirages d'indices 10 à 89

    struct Cas {
        const char *nom;
        CasesSelection cases;
        bool refusee;
        bool listesBaties;
    };
    // An empty set is accepted but builds no lists, and greyed cells alone are refused. Eleven
    // checked cells are accepted without building the lists.
    const Cas cas[] = {
        {"aucun numéro", Cases({}), false, false},
        {"un coché et des grisés", Cases({4}, {2, 9, 30}), false, true},
        {"trois cochés et des grisés", Cases({1, 5, 7}, {2, 3, 49}), false, true},
        {"deux cochés sans grisé", Cases({3, 8}), false, true},
        {"des grisés seuls", Cases({}, {5, 6}), true, false},
        {"onze cochés", Cases({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {12}), false, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        SelectionNumeros selection;
        // Des traces d'une validation d'avant, qui doivent rester là où rien n'est bâti.
        selection.TiragesSelection.fill(77);
        selection.Selection[49] = 77;
        selection.NbSortiesSelection.fill(7);
        const SelectionNumeros avant = selection;
        const BilanValidation bilan = ValiderSelection(c.cases, base, tables, selection);
        EXPECT_EQ(bilan.Refusee, c.refusee);
        if (c.refusee) {
            // Rien n'a changé : ni les sélections, ni les cartes que lisent les recherches.
            EXPECT_EQ(selection.Selection, avant.Selection);
            EXPECT_EQ(selection.SelectionComplement, avant.SelectionComplement);
            EXPECT_EQ(selection.CasesCochees, avant.CasesCochees);
            EXPECT_EQ(selection.CasesGrisees, avant.CasesGrisees);
            EXPECT_EQ(selection.EtatsSelection, avant.EtatsSelection);
            continue;
        }
        // autres holds every unchecked number, greyed ones included. grisees holds the greyed ones
        // only.
        std::vector<int> cochees, autres, grisees;
        for (int n = 1; n <= 49; ++n) {
            const EtatCase etat = c.cases[std::size_t(n - 1)];
            (etat == EtatCase::Cochee ? cochees : autres).push_back(n);
            if (etat == EtatCase::Grisee)
                grisees.push_back(n);
        }
        const int k = int(cochees.size()), g = int(grisees.size());
        EXPECT_EQ(bilan.K, k);
        EXPECT_EQ(bilan.G, g);
        // Selection[1..k] holds the checked numbers. Only 48 are compared because Selection[49]
        // holds the count of matching draws.
        EXPECT_EQ(std::vector<int>(selection.Selection.begin() + 1,
                                   selection.Selection.begin() + 1 + std::min(k, 48)),
                  std::vector<int>(cochees.begin(), cochees.begin() + std::min(k, 48)));
        // SelectionComplement starts with its count, 49 − k, followed by the unchecked numbers in
        // ascending order.
        ASSERT_EQ(selection.SelectionComplement[0], 49 - k);
        EXPECT_EQ(std::vector<int>(selection.SelectionComplement.begin() + 1,
                                   selection.SelectionComplement.begin() + 1 + 49 - k),
                  autres);
        EXPECT_EQ(std::vector<int>(selection.SelectionSecondaire.begin() + 1,
                                   selection.SelectionSecondaire.begin() + 1 + g),
                  grisees);
        for (int n = 1; n <= 49; ++n) {
            const auto place = [](const std::vector<int> &v, int n) {
                const auto it = std::ranges::find(v, n);
                return it == v.end() ? 0xFFFF : int(it - v.begin());
            };
            const bool cochee = std::ranges::find(cochees, n) != cochees.end();
            // A checked number maps to 0xFFFF, any other to its 0-based place in autres. For
            // example, with only 4 checked, number 5 is at place 3 in {1, 2, 3, 5, …}.
            EXPECT_EQ(selection.CasesCochees[std::size_t(n)], cochee ? 0xFFFF : place(autres, n)) << n;
            EXPECT_EQ(selection.CasesGrisees[std::size_t(n)], place(grisees, n)) << n;
            const bool grisee = place(grisees, n) != 0xFFFF;
            // EtatsSelection, indexed from 0, holds 0 for checked, 1 for greyed and −1 for
            // neither.
            EXPECT_EQ(selection.EtatsSelection[std::size_t(n - 1)], cochee ? 0 : grisee ? 1 : -1);
        }

        // When no lists are built, the sentinels written before validation must survive.
        if (!c.listesBaties) {
            EXPECT_EQ(selection.Selection[49], 77);
            EXPECT_EQ(selection.TiragesSelection[0], 77);
            EXPECT_EQ(selection.NbSortiesSelection[0], 7);
            continue;
        }
        // The draws of the selection itself are built only from two checked numbers upward, and
        // their count goes into Selection[49].
        if (k >= 2) {
            const std::vector<int> tirages = TiragesAvec(base, 10, 89, cochees);
            EXPECT_EQ(selection.Selection[49], int(tirages.size()));
            EXPECT_EQ(Ligne(selection.TiragesSelection, selection.Selection[49]), tirages);
        } else {
            EXPECT_EQ(selection.Selection[49], 77); // un seul coché : pas de tirages de la sélection
        }
        // Ligne r : les tirages de la sélection complétée par le numéro r de la liste.
        const auto verifierLignes = [&](const std::array<LigneTirages, 48> &lignes,
                                        const std::array<std::uint16_t, 49> &nb,
                                        const std::vector<int> &numeros) {
            for (std::size_t r = 0; r < numeros.size(); ++r) {
                std::vector<int> avec = cochees;
                avec.push_back(numeros[r]);
                EXPECT_EQ(Ligne(lignes[r], nb[r]), TiragesAvec(base, 10, 89, avec)) << numeros[r];
            }
        };
        // The same check runs for the rows completed by each unchecked number and for the rows
        // completed by each greyed number.
        verifierLignes(selection.ListesSortiesSelection, selection.NbSortiesSelection, autres);
        verifierLignes(selection.ListesSortiesSecondaire, selection.NbSortiesSecondaire, grisees);
    }
}

// State 1 at index n checks number n, but only for indices up to 49. The state 2 at index 7
// produces no cell at all.
TEST(Selection, RemplissagesDeLaListeACocher)
{
    std::array<int, 60> etatBoutons{};
    etatBoutons[3] = etatBoutons[49] = 1;
    etatBoutons[50] = 1; // au-delà des numéros : ignoré
    etatBoutons[7] = 2;
    EXPECT_EQ(CasesChoixLibre(etatBoutons), Cases({3, 49}));
    TTirage tirage{};
    std::ranges::copy(std::array{2, 11, 23, 34, 45}, tirage.Numeros);
    // Every number of the draw becomes a checked cell.
    EXPECT_EQ(CasesTirage(tirage), Cases({2, 11, 23, 34, 45}));
}

TEST(FichierSelection, OctetsExactsEtAllerRetour)
{
    const CasesSelection cases = Cases({7, 12}, {30});
    const QByteArray octets = TexteFichierSelection(cases);
    // The file holds the count of checked cells, then 49 values each preceded by a blank: 1 for
    // checked, 2 for greyed, 0 otherwise.
    QByteArray attendu = "2";
    for (int n = 1; n <= 49; ++n)
        attendu += n == 7 || n == 12 ? " 1" : n == 30 ? " 2" : " 0";
    EXPECT_EQ(octets, attendu);
    EXPECT_FALSE(octets.endsWith(' '));
    const auto lue = LireFichierSelection(octets);
    ASSERT_TRUE(lue.ok()) << lue.erreur().toStdString();
    EXPECT_EQ(lue->Cases, cases);
    EXPECT_EQ(lue->Compte, 2);
    EXPECT_EQ(TexteFichierSelection(lue->Cases), octets);

    // Le fichier de l'onglet des systèmes : un blanc après chaque valeur, le compte des
    // cochés et des grisés.
    const auto systeme = LireFichierSelection("3 " + attendu.mid(2) + ' ');
    ASSERT_TRUE(systeme.ok());
    EXPECT_EQ(systeme->Cases, cases);
    EXPECT_EQ(systeme->Compte, 3);
}

TEST(FichierSelection, FichiersMalFormesRefuses)
{
    const QByteArray bon = TexteFichierSelection(Cases({1}));
    // "1 1,0" puts a comma where a blank separates two values. The comments name the other faults.
    const QByteArray cas[] = {
        "",
        bon.left(bon.size() - 2), // 49 valeurs
        bon + " 0",               // 51 valeurs
        "50" + bon.mid(1),        // compte hors limites
        bon.left(bon.size() - 1) + "3",
        bon.left(bon.size() - 1) + "x",
        bon.left(bon.size() - 1) + "-1",
        "1 1,0" + bon.mid(3),
    };
    for (const QByteArray &octets : cas) {
        const auto lue = LireFichierSelection(octets);
        EXPECT_FALSE(lue.ok()) << octets.toStdString();
        EXPECT_FALSE(lue.erreur().isEmpty());
    }
    // A trailing CRLF after a valid file is accepted.
    EXPECT_TRUE(LireFichierSelection(bon + "\r\n").ok());
}

// SauverActive is true only when the validated cases differ from those retained from the file and
// at least one cell is checked.
TEST(FichierSelection, SauverSActiveQuandLaSelectionDiffereDuFichier)
{
    std::mt19937 alea(5);
    const BaseTirages base = BaseSerree(alea, 30, 49);
    TablesTirages tables;
    RecalculerTablesTirages(base, tables, true, 0);
    SelectionNumeros selection;
    const auto lue = LireFichierSelection(TexteFichierSelection(Cases({3, 9}, {40})));
    // RetenirSelectionFichier records the file's cases and count as the reference for later
    // comparisons.
    RetenirSelectionFichier(lue->Cases, lue->Compte, selection);
    EXPECT_FALSE(ValiderSelection(lue->Cases, base, tables, selection).SauverActive);
    EXPECT_TRUE(ValiderSelection(Cases({3, 9, 10}, {40}), base, tables, selection).SauverActive);
    EXPECT_TRUE(ValiderSelection(Cases({3, 9}), base, tables, selection).SauverActive);
    EXPECT_FALSE(ValiderSelection(Cases({}), base, tables, selection).SauverActive); // aucun coché
    // Once the new cases are retained, validating those same cases no longer enables saving.
    RetenirSelectionFichier(Cases({3, 9, 10}, {40}), 3, selection);
    EXPECT_FALSE(ValiderSelection(Cases({3, 9, 10}, {40}), base, tables, selection).SauverActive);
}
