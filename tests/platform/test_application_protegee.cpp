/*
 * Checks that ExecuterProtege returns the callable's own result when nothing is thrown, leaving
 * the message untouched. When something is thrown, it returns false and reports one French
 * sentence per cause: exhausted memory, a refused system resource, or a runtime_error's own text.
 * A library out_of_range and a thrown non-exception value both get the generic internal-error
 * sentence.
 */
#include "platform/ApplicationProtegee.h"
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <system_error>
#include <vector>

TEST(ApplicationProtegee, ExceptionArreteeEtSignaleeParSaCauseEnFrancais)
{
    QString signale;
    const auto signaler = [&](const QString &message) { signale = message; };
    EXPECT_TRUE(ExecuterProtege([] { return true; }, signaler));
    EXPECT_TRUE(signale.isEmpty());

    // Les textes techniques (anglais) des bibliothèques ne sont jamais montrés.
    const QString interne = QStringLiteral("Une erreur interne du programme s'est produite.");
    struct Cas {
        std::function<bool()> appel;
        QString message;
    };
    const std::vector<Cas> cas = {
        {[]() -> bool { throw std::bad_alloc(); }, QStringLiteral("La mémoire de l'ordinateur est épuisée.")},
        {[]() -> bool {
             throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
         },
         QStringLiteral(
             "Le système a refusé une ressource au programme (mémoire, fichier ou fil d'exécution).")},
        {[]() -> bool { throw std::runtime_error("Le disque est plein."); },
         QStringLiteral("Le disque est plein.")},
        {[]() -> bool { return std::vector<int>().at(3) == 0; }, interne},
        {[]() -> bool { throw 42; }, interne},
    };
    for (const Cas &c : cas) {
        // Cleared before each case so that a handler that never called signaler shows up as an
        // empty text instead of the previous case's message.
        signale.clear();
        EXPECT_FALSE(ExecuterProtege(c.appel, signaler));
        EXPECT_EQ(signale, c.message);
    }
}
