#include "platform/VerrouInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace
{

QString DossierVerrous()
{
    const QString execution = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return execution.isEmpty() ? QDir::tempPath() : execution;
}

} // namespace

VerrouInstance::VerrouInstance(const QString &nom)
    : chemin_(QDir(DossierVerrous()).filePath(nom + QStringLiteral(".lock"))), verrou_(chemin_)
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
