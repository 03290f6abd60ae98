#include "platform/VerrouInstance.h"

#include <QDir>

#include <pwd.h>
#include <unistd.h>

namespace
{

QString DossierVerrous()
{
    // Le dossier personnel du compte, lu dans la base des comptes : aucune variable
    // d'environnement (XDG_RUNTIME_DIR, HOME...) ne le change d'un lancement à l'autre.
    if (const passwd *compte = getpwuid(getuid()); compte && compte->pw_dir && *compte->pw_dir)
        return QString::fromLocal8Bit(compte->pw_dir);
    return QStringLiteral("/tmp"); // compte sans entrée : un nom propre au compte dans /tmp
}

} // namespace

VerrouInstance::VerrouInstance(const QString &nom)
    : chemin_(QDir(DossierVerrous()).filePath(QStringLiteral(".%1-%2.lock").arg(nom).arg(getuid()))),
      verrou_(chemin_)
{
    // Pas d'âge limite : seul un verrou dont le programme est terminé est repris.
    verrou_.setStaleLockTime(0);
}

bool VerrouInstance::Acquerir()
{
    return verrou_.tryLock(0);
}

void VerrouInstance::Liberer()
{
    verrou_.unlock();
}
