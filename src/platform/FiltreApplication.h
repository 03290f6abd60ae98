#pragma once
// Un filtre des événements de toute l'application, posé une fois : l'enfant de l'application qui porte
// son nom. Un second appel n'en pose pas d'autre.

#include <QApplication>
#include <QString>

template <class Filtre> void PoserFiltreApplication(const QString &nom)
{
    if (!qApp || qApp->findChild<QObject *>(nom, Qt::FindDirectChildrenOnly))
        return;
    auto *filtre = new Filtre(qApp);
    filtre->setObjectName(nom);
    qApp->installEventFilter(filtre);
}
