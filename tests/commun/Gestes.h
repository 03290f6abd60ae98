#pragma once
// Gestes de l'utilisateur sur les listes, les menus et les champs, comme ceux de la souris : un
// choix dans une liste déroulante, un clic sur une rangée, une commande de menu, un glisser-déposer,
// la molette, les flèches d'un éditeur de nombre.

#include "platform/liste/ListeLignes.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

// Le choix d'indice donné dans la liste déroulante, comme à la souris.
inline void Choisir(QComboBox *liste, int indice)
{
    liste->setCurrentIndex(indice);
    emit liste->activated(indice);
}

inline void CliquerRangee(ListeLignes *liste, int rangee)
{
    liste->SelectionnerRangee(rangee);
    emit liste->clicked(liste->currentIndex());
}

// La commande de ce texte dans le menu ; un échec quand il n'y est pas.
inline void Declencher(QMenu *menu, const QString &texte)
{
    for (QAction *action : menu->actions())
        if (action->text() == texte) {
            action->trigger();
            return;
        }
    ADD_FAILURE() << "commande absente : " << texte.toStdString();
}

// Les rangées choisies de la liste nommée source glissées sur la destination : l'entrée, puis
// le dépôt.
inline void Deposer(ListeLignes *destination, const char *source)
{
    QMimeData donnees;
    donnees.setData(ListeLignes::TypeGlisse, source);
    QWidget *zone = destination->viewport();
    QDragEnterEvent entree(QPoint(5, 5), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(zone, &entree);
    QDropEvent depot(QPoint(5, 5), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(zone, &depot);
}

// Un texte déposé au milieu du champ, comme un glisser-déposer depuis une autre application.
inline void DeposerTexte(QLineEdit *champ, const QString &texte)
{
    QMimeData donnees;
    donnees.setText(texte);
    const QPoint point(champ->width() / 2, champ->height() / 2);
    QDragEnterEvent entree(point, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(champ, &entree);
    QDragMoveEvent mouvement(point, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(champ, &mouvement);
    QDropEvent depot(point, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(champ, &depot);
}

// La molette tournée sur le contrôle qui la prend, en huitièmes de degré (120 : un cran vers le haut) :
// remise au contrôle lui-même, comme à celui qui a le clavier, hors de la règle de l'application qui la
// passe à la page sans lui (ReserverLaMoletteAuClavier, essayée par MoletteDesPages), d'un contrôle
// qu'on ne peut montrer (le champ d'un dialogue caché, l'éditeur d'une cellule) comme d'un autre.
inline void TournerMolette(QWidget *controle, int huitiemes)
{
    const QPointF point(5, 5);
    QWheelEvent tour(point, controle->mapToGlobal(point), QPoint(), QPoint(0, huitiemes), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    static_cast<QObject *>(controle)->event(&tour);
}

// Un clic sur le bouton de la flèche de ce sens d'un éditeur de nombre.
inline void CliquerFleche(QWidget *champ, Qt::ArrowType sens)
{
    for (auto *fleche : champ->findChildren<QToolButton *>())
        if (fleche->arrowType() == sens)
            fleche->click();
}
