/*
 * Shows a right-click menu with Copier and Coller commands. Brancher attaches it to each
 * descendant widget of a window whose name PorteMenuCopier accepts, and also installs name-based
 * key filters on each line edit. A right-click goes through OuvrirSur, which calls PopupMenu1Popup
 * to record the clicked control in controleMenu_. That call also computes etat_ from the control's
 * kind (SorteDe) and from whether a line edit has selected text. The menu then pops up only if at
 * least one command is visible. The two click handlers re-derive the kind of controleMenu_ to
 * decide what to do, so they rely on an earlier opening.
 */
#include "ui/fenetre/MenuCopierColler.h"

#include "core/session/Session.h"
#include "platform/Classes.h"
#include "platform/SaisieChiffres.h"
#include "ui/fenetre/FiltresChamps.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace
{
// Classifies a widget by class name for the menu. A QLineEdit counts as the mask field only when
// it is a SaisieChiffres whose EstUnCode is true, and as an edit field otherwise; a null pointer
// and unknown classes give Autre.
SorteMenu SorteDe(const QWidget *controle)
{
    if (!controle)
        return SorteMenu::Autre;
    // Le champ d'un code à chiffres séparés (le numéro JOKER+) est le champ à masque.
    if (EstDeClasse(controle, "QLineEdit")) {
        const auto *saisie = dynamic_cast<const SaisieChiffres *>(controle);
        return saisie && saisie->EstUnCode() ? SorteMenu::Masque : SorteMenu::Edition;
    }
    // Les éditeurs numériques sont des champs de saisie.
    if (EstDeClasse(controle, "EditeurNumerique"))
        return SorteMenu::Edition;
    if (EstDeClasse(controle, "QPlainTextEdit") || EstDeClasse(controle, "QTextEdit"))
        return SorteMenu::Memo;
    if (EstDeClasse(controle, "GrilleChaines") || EstDeClasse(controle, "QTableWidget") ||
        EstDeClasse(controle, "QTableView"))
        return SorteMenu::Grille;
    return SorteMenu::Autre;
}
} // namespace

MenuCopierColler::MenuCopierColler(Session &session, QWidget *fenetre) : QMenu(fenetre), session_(session)
{
    setObjectName("PopupMenu1");
    copier_ = addAction(QStringLiteral("Co&pier"), this, &MenuCopierColler::Copier1Click);
    copier_->setObjectName("Copier1");
    coller_ = addAction(QStringLiteral("C&oller"), this, &MenuCopierColler::Coller1Click);
    coller_->setObjectName("Coller1");
    // Coller starts disabled; Copier1Click enables it after a copy from an edit, memo or grid
    // control.
    coller_->setEnabled(false);
}

void MenuCopierColler::Brancher(QWidget *fenetre)
{
    for (QWidget *controle : fenetre->findChildren<QWidget *>()) {
        const QString nom = controle->objectName();
        if (auto *champ = qobject_cast<QLineEdit *>(controle))
            InstallerFiltreTouches(champ, FiltreTouchesDe(nom));
        if (!PorteMenuCopier(nom))
            continue;
        // Une grille, comme toute zone à défilement, donne le point en coordonnées de sa
        // zone de cellules.
        auto *vue = qobject_cast<QAbstractScrollArea *>(controle);
        // Scroll areas report the click point relative to their viewport, so OuvrirSur later maps
        // the point to global coordinates from that viewport rather than from the control.
        QWidget *zone = vue ? vue->viewport() : controle;
        controle->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(controle, &QWidget::customContextMenuRequested, this,
                [this, controle, zone](const QPoint &point) { OuvrirSur(controle, zone, point); });
    }
}

void MenuCopierColler::PopupMenu1Popup(QWidget *controle)
{
    controleMenu_ = controle;
    const SorteMenu sorte = SorteDe(controle);
    const auto *champ = qobject_cast<const QLineEdit *>(controle);
    etat_ = EtatMenuCopier(sorte, champ && champ->hasSelectedText());
    // Toujours appliqué : un contrôle qui sonne ne garde pas les choix du contrôle d'avant.
    copier_->setVisible(etat_.copierVisible);
    copier_->setEnabled(etat_.copierActif);
    coller_->setVisible(etat_.collerVisible);
    if (etat_.bip)
        QApplication::beep();
}

void MenuCopierColler::OuvrirSur(QWidget *controle, QWidget *zone, const QPoint &point)
{
    PopupMenu1Popup(controle);
    if (etat_.copierVisible || etat_.collerVisible)
        popup(zone->mapToGlobal(point));
}

void MenuCopierColler::Copier1Click()
{
    switch (SorteDe(controleMenu_)) {
    case SorteMenu::Edition:
        static_cast<QLineEdit *>(controleMenu_)->copy();
        break;
    case SorteMenu::Memo:
        if (auto *texte = qobject_cast<QPlainTextEdit *>(controleMenu_))
            texte->copy();
        else
            static_cast<QTextEdit *>(controleMenu_)->copy();
        break;
    case SorteMenu::Grille:
        // A grid copies the session's history-cell text to the clipboard instead of reading
        // anything from the widget.
        QApplication::clipboard()->setText(session_.TexteCelluleHistorique());
        break;
    case SorteMenu::Masque:
    case SorteMenu::Autre:
        // The mask field and other controls only beep, and Coller keeps its current enabled state.
        QApplication::beep();
        return;
    }
    coller_->setEnabled(true);
}

void MenuCopierColler::Coller1Click()
{
    if (SorteDe(controleMenu_) != SorteMenu::Edition) {
        QApplication::beep();
        return;
    }
    // Comme au clavier, un champ en lecture seule ne prend rien ; un autre juge le texte collé.
    auto *champ = static_cast<QLineEdit *>(controleMenu_);
    if (!champ->isReadOnly())
        champ->paste();
}
