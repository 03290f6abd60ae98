// Entrée du programme : une seule instance, écran d'accueil, fenêtre principale
// et dialogues, boucle des messages.
#include "core/app/Configuration.h"
#include "platform/ApplicationProtegee.h"
#include "platform/EcranAccueil.h"
#include "platform/Sons.h"
#include "platform/TraductionsQt.h"
#include "platform/VerrouInstance.h"
#include "ui/fenetre/KenoMain.h"

#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QScreen>

#include <exception>
#include <memory>

int main(int argc, char **argv)
{
    ApplicationProtegee application(argc, argv);
    application.setApplicationName("Brisamund");
    // Le programme est français : dialogues standard et menus contextuels de Qt aussi.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    InstallerTraductionsQt(application);
    VerrouInstance verrou(QStringLiteral("brisamund-instance"));
    if (!verrou.Acquerir())
        return 0; // une autre instance tourne : rien ne s'affiche

    try {
        auto splash = std::make_unique<EcranAccueil>(QPixmap(":/images/splash.png"));
        splash->show();
        splash->repaint();

        TKenoMainForm fenetre;
        fenetre.FermerSplash = [&splash] { splash.reset(); };
        fenetre.FixerLecteurSons(std::make_unique<LecteurSonsQt>());
        application.SurException = [&fenetre](const QString &message) {
            fenetre.MessageErreur(QStringLiteral("Une erreur inattendue a interrompu l'action en cours."),
                                  QStringLiteral("Erreur"), message);
        };
        fenetre.Relancer = [&verrou, &fenetre] {
            // La nouvelle instance démarre dans le dossier du programme, une fois le verrou rendu.
            verrou.Liberer();
            QProcess relance;
            PreparerRelance(relance, QCoreApplication::applicationFilePath(),
                            fenetre.SessionEnCours().Config().RepertoireProgramme);
            relance.startDetached();
        };
        if (!fenetre.FormCreate())
            return 0;
        fenetre.CreerDialogues();
        fenetre.show();
        const int code = application.exec();
        application.SurException = nullptr; // la fenêtre va disparaître
        return code;
    } catch (const std::exception &exception) {
        qCritical("Brisamund : %s", exception.what());
    }
    return 0;
}
