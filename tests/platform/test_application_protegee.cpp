#include "platform/ApplicationProtegee.h"
#include <gtest/gtest.h>

#include <stdexcept>

TEST(ApplicationProtegee, ExceptionArreteeEtSignalee)
{
    QString signale;
    const auto signaler = [&](const QString &message) { signale = message; };
    EXPECT_TRUE(ExecuterProtege([] { return true; }, signaler));
    EXPECT_TRUE(signale.isEmpty());
    EXPECT_FALSE(ExecuterProtege([]() -> bool { throw std::runtime_error("disque plein"); }, signaler));
    EXPECT_EQ(signale, "disque plein");
    EXPECT_FALSE(ExecuterProtege([]() -> bool { throw 42; }, signaler));
    EXPECT_EQ(signale, "erreur inconnue");
}
