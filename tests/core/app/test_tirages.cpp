#include "core/app/Tirages.h"
#include <gtest/gtest.h>

TEST(Tirages, Provisoire) { EXPECT_EQ(TiragesCompiles()[0].Date, 20221003); }
