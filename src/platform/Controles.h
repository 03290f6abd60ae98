#pragma once
// Création d'un contrôle nommé (objectName) avec son texte et sa bulle : boutons, cases à
// cocher, boutons radio, étiquettes, boutons lumineux ; et des jauges de progression.

#include <QProgressBar>
#include <QString>
#include <QWidget>

template <class Controle>
Controle *CreerControle(QWidget *parent, const QString &nom, const QString &texte, const QString &bulle = {})
{
    auto *controle = new Controle(parent);
    controle->setObjectName(nom);
    controle->setText(texte);
    controle->setToolTip(bulle);
    return controle;
}

// Une jauge de progression nommée, de 0 à 100, à zéro.
inline QProgressBar *CreerJauge(QWidget *parent, const QString &nom)
{
    auto *jauge = new QProgressBar(parent);
    jauge->setObjectName(nom);
    jauge->setRange(0, 100);
    jauge->setValue(0);
    return jauge;
}
