#include "platform/Controles.h"

#include "platform/liste/DelegueLignes.h"

#include <QLabel>
#include <QListWidget>

void StylerTitre(QWidget *controle)
{
    QFont police = controle->font();
    police.setBold(true);
    controle->setFont(police);
    controle->setStyleSheet(QStringLiteral("color: navy;"));
}

QLabel *CreerTitre(QWidget *parent, const QString &nom, const QString &texte)
{
    auto *titre = CreerControle<QLabel>(parent, nom, texte);
    StylerTitre(titre);
    return titre;
}

QListWidget *CreerListeLignes(QWidget *parent, const QString &nom, int hauteurLigne)
{
    auto *liste = new QListWidget(parent);
    liste->setObjectName(nom);
    liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    liste->setUniformItemSizes(true);
    liste->setItemDelegate(new DelegueLignes(liste, {}, hauteurLigne));
    QFont police(QStringLiteral("Liberation Mono"));
    police.setPixelSize(12);
    liste->setFont(police);
    return liste;
}
