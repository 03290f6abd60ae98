/*
 * Compares the object's own runtime class name, ignoring case; a null object gives false.
 */
#include "platform/Classes.h"

#include <QMetaObject>
#include <QObject>

bool EstDeClasse(const QObject *objet, const QString &nomClasse)
{
    return objet &&
           QString::fromLatin1(objet->metaObject()->className()).compare(nomClasse, Qt::CaseInsensitive) == 0;
}
