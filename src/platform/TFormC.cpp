#include "platform/TFormC.h"

#include "platform/ZoneTravail.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QScreen>
#include <QStyle>

TFormC::TFormC(QWidget *parent) : QDialog(parent) {}

int TFormC::ShowModal()
{
    Placer();
    return QDialog::exec();
}

void TFormC::Placer()
{
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    if (positionMemorisee_) {
        move(*positionMemorisee_);
    } else {
        const QScreen *ecran = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        if (ecran)
            move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frameGeometry().size(),
                                     ecran->availableGeometry())
                     .topLeft());
    }
    GarderDansZoneTravail(this);
}

void TFormC::hideEvent(QHideEvent *evenement)
{
    // Un dialogue modal reste actif jusqu'à sa fermeture : sa position à la
    // fermeture est celle qu'il avait quand il était actif pour la dernière fois.
    if (!evenement->spontaneous())
        positionMemorisee_ = pos();
    QDialog::hideEvent(evenement);
}
