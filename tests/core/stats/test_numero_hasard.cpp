#include "core/stats/NumeroHasard.h"
#include <gtest/gtest.h>

TEST(NumeroHasard, SeulementLesNumerosSortis)
{
    std::mt19937 hasard(7);
    CompteursNumeros nb{};
    EXPECT_EQ(TirerNumeroSorti(nb, hasard), 0);
    nb[12] = 3;
    nb[40] = 1;
    for (int i = 0; i < 50; ++i) {
        const int numero = TirerNumeroSorti(nb, hasard);
        EXPECT_TRUE(numero == 13 || numero == 41) << numero;
    }
}
