#include "platform/bouton/BoutonArret.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>

BoutonArret::BoutonArret(QWidget *parent) : QPushButton(parent)
{
    // click() émet aussi pressed, puis clicked : le même chemin qu'un clic de la souris.
    connect(this, &QAbstractButton::pressed, this, &BoutonArret::Enfonce);
    connect(this, &QAbstractButton::clicked, this, &BoutonArret::Relache);
}

BoutonArret::BoutonArret(const QString &texte, QWidget *parent) : BoutonArret(parent)
{
    setText(texte);
}

void BoutonArret::FixerArret(bool arret)
{
    if (arret == arret_)
        return;
    if (arret)
        texte_ = text();
    else
        depuisArret_.start();
    arret_ = arret;
    setText(arret ? QStringLiteral("STOP") : texte_);
}

void BoutonArret::mousePressEvent(QMouseEvent *evenement)
{
    appuiUtilisateur_ = true;
    QPushButton::mousePressEvent(evenement);
    appuiUtilisateur_ = false;
}

void BoutonArret::keyPressEvent(QKeyEvent *evenement)
{
    appuiUtilisateur_ = true;
    QPushButton::keyPressEvent(evenement);
    appuiUtilisateur_ = false;
}

bool BoutonArret::JusteApresArret() const
{
    return depuisArret_.isValid() &&
           depuisArret_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

void BoutonArret::Enfonce()
{
    arretALAppui_ = arret_ || (appuiUtilisateur_ && JusteApresArret());
    if (arret_)
        emit Clic();
}

void BoutonArret::Relache()
{
    if (!arretALAppui_ && !arret_)
        emit Clic();
}
