#include "platform/VerrouInstance.h"

#include <QDir>
#include <QFileInfo>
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
    EXPECT_TRUE(VerrouInstance(nom + "-autre").Acquerir()) << "un autre nom n'est pas concerné";

    premier.Liberer();
    EXPECT_TRUE(second.Acquerir());
    second.Liberer();
    EXPECT_FALSE(QFileInfo::exists(second.Chemin()));
}
