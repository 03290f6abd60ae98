/*
 * Tests for ArgumentsExec, which splits an Exec command line into program and arguments. %f and %F
 * become the file path, %U becomes its file URL, and without any code the path is appended.
 * Unknown codes such as %i are dropped, and %% gives a single percent sign. Double quotes group
 * words, and backslash escapes the quotes inside them.
 */
#include "platform/EditeurTexte.h"

#include <gtest/gtest.h>

TEST(EditeurTexte, ArgumentsDeLaLigneExec)
{
    // The path contains spaces and an accented letter, so the %U case shows both of them
    // percent-encoded in the URL.
    const QString fichier = QStringLiteral("/tmp/dossier à blancs/Lotoveri.dat");
    struct Cas {
        const char *exec;
        QStringList attendus;
    };
    const Cas cas[] = {
        {"l3afpad %f", {"l3afpad", fichier}},
        {"gedit %U", {"gedit", "file:///tmp/dossier%20%C3%A0%20blancs/Lotoveri.dat"}},
        {"mousepad", {"mousepad", fichier}},
        {"\"/opt/mon editeur/bin\" --nouvelle-fenetre %F %i",
         {"/opt/mon editeur/bin", "--nouvelle-fenetre", fichier}},
        {"editeur --titre=\"a \\\"b\\\"\" %f", {"editeur", "--titre=a \"b\"", fichier}},
        {"editeur 100%% %f", {"editeur", "100%", fichier}},
    };
    for (const Cas &c : cas) {
        const auto arguments = ArgumentsExec(QString::fromUtf8(c.exec), fichier);
        ASSERT_TRUE(arguments) << c.exec;
        EXPECT_EQ(*arguments, c.attendus) << c.exec;
    }
    // Une ligne vide ou aux guillemets non fermés ne lance rien.
    EXPECT_FALSE(ArgumentsExec(QString(), fichier));
    EXPECT_FALSE(ArgumentsExec(QStringLiteral("\"editeur %f"), fichier));
}
