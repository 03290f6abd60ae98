/*
 * Checks the tooltip text of a number button, whose short part before "|" is repeated after a
 * "Numéro" or "Chance" label, and how SeparerBulle splits such a text.
 */
#include "core/app/BullesNumeros.h"
#include <gtest/gtest.h>

TEST(BullesNumeros, TroisFormes)
{
    EXPECT_EQ(TexteBulleBouton({1, 0, 1, 0, 0}, true, 7, false),
              QString::fromUtf8("Sorties: 1, Ecartprec: 0, Suiteprec: 0|Numéro: 7, Sorties: 1, Ecartprec: 0, "
                                "Suiteprec: 0"));
    EXPECT_EQ(TexteBulleBouton({0, 1, 0, 0, 0}, false, 1, false),
              QString::fromUtf8(
                  "Sorties: 0, Ecart: 1, Suiteprec: 0|Numéro: 1, Sorties: 0, Ecart: 1, Suiteprec: 0"));
    // With the last flag set, the label becomes "Chance" instead of "Numéro".
    EXPECT_EQ(TexteBulleBouton({5, 0, 2, 3, 1}, true, 4, true),
              "Sorties: 5, Suite: 2, Ecartprec: 3|Chance: 4, Sorties: 5, Suite: 2, Ecartprec: 3");
    using P = std::pair<QString, QString>;
    EXPECT_EQ(SeparerBulle("court|long"), P("court", "long"));
    EXPECT_EQ(SeparerBulle("seul"), P("seul", "seul"));
}
