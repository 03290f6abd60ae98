/*
 * Tests a lock that lets only one holder per name at a time. Two VerrouInstance objects built with
 * the same name share one path; while one holds the lock the other's Acquerir fails, and after
 * Liberer the other succeeds. A random UUID in the name keeps each run apart from other runs and
 * from a running program. The second test builds its two locks under different XDG_RUNTIME_DIR and
 * HOME values and requires the same path, outside the temporary runtime directory.
 */
#include "platform/VerrouInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

TEST(InstanceUnique, UnSecondVerrouDuMemeNomEchoueJusquALaLiberationDuPremier)
{
    const QString nom = "essai-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    VerrouInstance premier(nom);
    VerrouInstance second(nom);
    EXPECT_EQ(premier.Chemin(), second.Chemin());
    EXPECT_TRUE(QFileInfo(premier.Chemin()).dir().exists());

    ASSERT_TRUE(premier.Acquerir());
    EXPECT_FALSE(second.Acquerir());
    // A lock on another name is acquired on its own; this temporary object is destroyed at the end
    // of the statement.
    EXPECT_TRUE(VerrouInstance(nom + "-autre").Acquerir()) << "un autre nom n'est pas concerné";

    premier.Liberer();
    EXPECT_TRUE(second.Acquerir());
    second.Liberer();
    // After the last holder releases, the test requires the file at that path to be gone.
    EXPECT_FALSE(QFileInfo::exists(second.Chemin()));
}

TEST(InstanceUnique, LeVerrouEstLeMemeQuelQueSoitLEnvironnement)
{
    // Deux lancements, l'un avec XDG_RUNTIME_DIR et HOME, l'autre sans XDG_RUNTIME_DIR et avec un
    // autre HOME : le second trouve le verrou du premier.
    const QString nom = "essai-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Presence and value are saved apart so that a variable that was unset is unset again, not set
    // to an empty value.
    const bool avecXdg = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"),
               avecHome = qEnvironmentVariableIsSet("HOME");
    const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR"), home = qgetenv("HOME");
    QTemporaryDir execution, maison;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(execution.path()));
    qputenv("HOME", QFile::encodeName(execution.path()));
    VerrouInstance premier(nom);
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("HOME", QFile::encodeName(maison.path()));
    VerrouInstance second(nom);
    // The environment is put back before any ASSERT, since a failed ASSERT returns early and would
    // leave it changed for later tests.
    avecXdg ? qputenv("XDG_RUNTIME_DIR", xdg) : qunsetenv("XDG_RUNTIME_DIR");
    avecHome ? qputenv("HOME", home) : qunsetenv("HOME");

    EXPECT_EQ(premier.Chemin(), second.Chemin());
    EXPECT_FALSE(premier.Chemin().startsWith(execution.path()));
    ASSERT_TRUE(premier.Acquerir());
    EXPECT_FALSE(second.Acquerir());
    premier.Liberer();
}
