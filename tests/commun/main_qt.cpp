#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Aucun test n'atteint un service d'impression : le serveur de CUPS est une prise absente.
    qputenv("CUPS_SERVER", "/nonexistent/brisamund-tests/cups.sock");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
