#pragma once
// Création d'un contrôle nommé (objectName) avec son texte et sa bulle : boutons, cases à
// cocher, boutons radio, étiquettes, boutons lumineux.

#include <QString>
#include <QWidget>

template <class Controle>
Controle *CreerControle(QWidget *parent, const char *nom, const QString &texte, const QString &bulle = {})
{
    auto *controle = new Controle(parent);
    controle->setObjectName(QString::fromLatin1(nom));
    controle->setText(texte);
    controle->setToolTip(bulle);
    return controle;
}
