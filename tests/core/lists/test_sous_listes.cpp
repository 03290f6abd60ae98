// Division de la liste en mémoire en sous-listes.

#include "AidesListes.h"
#include "core/lists/SousListes.h"
#include <gtest/gtest.h>

TEST(SousListes, NombresEtBornes)
{
    // NbSousListes rounds up: 10 records in sub-lists of 3 are 3+3+3+1, so 4, and an empty list
    // gives none.
    EXPECT_EQ(NbSousListes(10, 3), 4);
    EXPECT_EQ(NbSousListes(10, 5), 2);
    EXPECT_EQ(NbSousListes(10, 10), 1);
    EXPECT_EQ(NbSousListes(0, 5), 0);
    EXPECT_EQ(NbSousListes(40000, MaximumParSousListe(40000, 32736)), 2);
    // The per-sub-list maximum is capped by the record count when that is smaller.
    EXPECT_EQ(MaximumParSousListe(10, 32736), 10);

    // Ranges are zero-based and half-open: sub-list 4 of size 3 starts at (4-1)*3 = 9, and its
    // end, 12, is clamped to the 10 records.
    EXPECT_EQ(PlageSousListe(4, 3, 10), (PlageFiches{9, 10}));
    EXPECT_EQ(PlageSousListe(2, 3, 10), (PlageFiches{3, 6}));
    EXPECT_EQ(PlageSousListe(2, 32736, 40000), (PlageFiches{32736, 40000}));
    EXPECT_EQ(PlageSousListe(5, 3, 10), (PlageFiches{10, 10})); // après la fin : vide
    // Even when index times size is beyond the 32-bit range, the range still clamps to the end.
    EXPECT_EQ(PlageSousListe(14000000, 14000000, 10), (PlageFiches{10, 10}));
    // Sub-list 0 is out of range and yields a default range.
    EXPECT_EQ(PlageSousListe(0, 3, 10), (PlageFiches{}));

    // Here the three numbers are the first, the middle and the last sub-list.
    const NumerosDepart quatre = NumerosSousListesDepart(4);
    EXPECT_EQ((std::array{quatre.I, quatre.II, quatre.III}), (std::array<qsizetype, 3>{1, 2, 4}));
    const NumerosDepart cinq = NumerosSousListesDepart(5);
    EXPECT_EQ((std::array{cinq.I, cinq.II, cinq.III}), (std::array<qsizetype, 3>{1, 3, 5}));

    EXPECT_EQ(TexteSousListesGenerees(1),
              "1 sous-liste a été générée...\nPour la visualiser et la travailler, "
              "passez au mode \"Manipulation de Listes\".");
    EXPECT_EQ(TexteSousListesGenerees(4), "4 sous-listes ont été générées...\nPour les visualiser et les "
                                          "travailler, passez au mode \"Manipulation de Listes\".");
}

TEST(SousListes, CopieDansUneListeTampon)
{
    ListeCombinaisons memoire = ListePaires({});
    for (int b = 2; b <= 11; ++b)
        memoire.Ajouter(Fiche(memoire.Disposition(), {1, b}, b));
    ListeCombinaisons tampon(Disposition(5, TousRangsStockes), 3, 40);
    tampon.Ajouter(Fiche(tampon.Disposition(), {1, 2, 3, 4, 5}, 0));
    // Sub-list 2 of size 3 is records 3 to 5, the pairs 1-5 to 1-7. They replace the buffer's
    // five-number record, and the buffer takes the memory list's type.
    CopierSousListe(memoire, 2, 3, tampon);
    EXPECT_EQ(tampon.Type(), memoire.Type());
    EXPECT_EQ(Lignes(tampon), (QStringList{"01 05  (05)", "01 06  (06)", "01 07  (07)"}));
    CopierSousListe(memoire, 2, 3, tampon); // deux fois : la même sous-liste
    EXPECT_EQ(tampon.Nombre(), 3);
    // Sub-list 7 would start at record 18, past the ten records, so the buffer is emptied but
    // still takes the type.
    CopierSousListe(memoire, 7, 3, tampon);
    EXPECT_TRUE(tampon.EstVide());
    EXPECT_EQ(tampon.Type(), memoire.Type());
    EXPECT_EQ(memoire.Nombre(), 10);
}
