/*
 * Helpers that build named widgets configured in one call: titles, digit inputs, number editors
 * and line lists. They also adjust layout behaviour by keeping the space of hidden controls and by
 * sizing a list to its widest row. Each created widget gets the given parent and an objectName.
 */
#include "platform/Controles.h"

#include "platform/Polices.h"
#include "platform/SelectionAuClic.h"
#include "platform/grille/FiltreTouches.h"
#include "platform/liste/DelegueLignes.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

// Each control is changed in place, so its layout slot stays reserved while it is hidden.
void GarderPlaceCache(std::initializer_list<QWidget *> controles)
{
    for (QWidget *controle : controles) {
        QSizePolicy politique = controle->sizePolicy();
        politique.setRetainSizeWhenHidden(true);
        controle->setSizePolicy(politique);
    }
}

void StylerTitre(QWidget *controle)
{
    QFont police = controle->font();
    police.setBold(true);
    controle->setFont(police);
    // The stylesheet sets only the colour; the bold weight comes from the font set just before.
    controle->setStyleSheet(QStringLiteral("color: navy;"));
}

QLabel *CreerTitre(QWidget *parent, const QString &nom, const QString &texte)
{
    auto *titre = CreerControle<QLabel>(parent, nom, texte);
    StylerTitre(titre);
    return titre;
}

SaisieChiffres *CreerSaisieChiffres(QWidget *parent, const QString &nom, const QString &texte,
                                    int longueurMax, int largeur, const QString &bulle)
{
    auto *saisie = new SaisieChiffres(longueurMax, parent);
    saisie->setObjectName(nom);
    saisie->setText(texte);
    saisie->setToolTip(bulle);
    // Sets the minimum and maximum widths together, so layouts never stretch the input.
    saisie->setFixedWidth(largeur);
    InstallerFiltreTouches(saisie, FiltreTouches::Chiffres);
    // Installed after the key filter, so the widget carries both behaviours.
    SelectionnerToutAuClic(saisie);
    return saisie;
}

EditeurNumerique *CreerEditeurNumerique(QWidget *parent, const QString &nom, int longueurMax, int minimum,
                                        int maximum, const QString &bulle)
{
    auto *editeur = new EditeurNumerique(longueurMax, parent);
    editeur->setObjectName(nom);
    editeur->FixerMinimum(minimum);
    editeur->FixerMaximum(maximum);
    editeur->setToolTip(bulle);
    editeur->AjouterFiltre(FiltreTouches::Chiffres);
    SelectionnerToutAuClic(editeur);
    return editeur;
}

QListWidget *CreerListeLignes(QWidget *parent, const QString &nom, int hauteurLigne)
{
    auto *liste = new QListWidget(parent);
    liste->setObjectName(nom);
    liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Uniform sizes let the view size every row from one item, matching the fixed row height given
    // to the delegate.
    liste->setUniformItemSizes(true);
    liste->setItemDelegate(new DelegueLignes(liste, {}, hauteurLigne));
    QFont police(Polices::Mono);
    police.setPixelSize(12);
    liste->setFont(police);
    return liste;
}

void ElargirALaPlusLongueLigne(QListWidget *liste)
{
    // La largeur des rangées comme la vue la compte pour son défilement de côté : celle que leur
    // délégué demande (texte et marges), et non celle du texte seul.
    liste->setMinimumWidth(liste->sizeHintForColumn(0) + 2 * liste->frameWidth() +
                           liste->verticalScrollBar()->sizeHint().width());
}
