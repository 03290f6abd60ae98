/*
 * Turns one press and release into a single Clic, chosen by what the button showed when it was
 * pressed. FixerArret swaps the label between "STOP" and the saved command text, and starts a
 * timer when it leaves STOP. The press handlers raise a flag around the base handler so that
 * Enfonce can tell a mouse or keyboard press from click(). Enfonce records the decision and fires
 * on STOP, and Relache fires for the command.
 */
#include "platform/bouton/BoutonArret.h"

#include "platform/MiseAEchelle.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>

namespace
{
const QString TexteArret = QStringLiteral("STOP");
} // namespace

BoutonArret::BoutonArret(const QString &texte, QWidget *parent) : QPushButton(texte, parent)
{
    ReserverLargeur(this, texte, TexteArret);
    // click() émet aussi pressed, puis clicked : le même chemin qu'un clic de la souris.
    connect(this, &QAbstractButton::pressed, this, &BoutonArret::Enfonce);
    connect(this, &QAbstractButton::clicked, this, &BoutonArret::Relache);
}

void BoutonArret::FixerArret(bool arret)
{
    // A repeated call with the same state returns here, so texte_ is never overwritten with "STOP"
    // and the timer is not restarted.
    if (arret == arret_)
        return;
    if (arret)
        texte_ = text();
    else
        depuisArret_.start();
    arret_ = arret;
    setText(arret ? TexteArret : texte_);
}

void BoutonArret::mousePressEvent(QMouseEvent *evenement)
{
    // The flag is true only while the base handler runs, and that handler emits pressed; a press
    // from click() leaves it false, so Enfonce ignores the double-click window for it.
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
    // If the button left STOP 200 ms ago and the double-click interval is 400 ms, a user press
    // sets arretALAppui_, so Relache emits nothing.
    arretALAppui_ = arret_ || (appuiUtilisateur_ && JusteApresArret());
    if (arret_)
        emit Clic();
}

void BoutonArret::Relache()
{
    if (!arretALAppui_ && !arret_)
        emit Clic();
}
