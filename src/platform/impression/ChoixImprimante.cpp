#include "platform/impression/ChoixImprimante.h"

#include "platform/CoutureDialogues.h"
#include "platform/Messagerie.h"
#include "platform/PlacementFenetre.h"
#include "platform/impression/TravailImpression.h"

#include <QChildEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

#include <utility>

namespace
{
// Le dialogue d'impression de Qt sans le choix des pages : avec CUPS, Qt le montre même quand
// l'application ne le demande pas (le service ferait le tri des pages d'une imprimante, mais
// rien ne le fait pour un fichier PDF). Le groupe des pages (du fichier d'interface de Qt)
// est caché à chaque affichage, après que Qt l'a remis.
//
// La sortie : à sa construction, le dialogue de Qt remet l'imprimante du service d'impression
// (celle de QPrinter, ou celle par défaut) même quand QPrinter sort dans un fichier PDF, et
// relit alors deux fois la description de l'imprimante. Une sortie PDF lui est donc proposée
// sur l'imprimante de QPrinter : ce dialogue-ci choisit la sortie PDF (la dernière de la liste
// des sorties) à son premier affichage, avec le fichier proposé.
//
// Le papier : pour une imprimante du service d'impression, le dialogue des propriétés de Qt
// (enfant de celui-ci, où se choisit le papier) se règle sur le papier par défaut de
// l'imprimante, et non sur celui de QPrinter ; il le donne à l'imprimante à l'acceptation,
// même quand l'utilisateur ne l'a jamais ouvert. Ce dialogue-ci montre donc le papier en
// cours à la première ouverture des propriétés, et retient si l'utilisateur les a acceptées.
class DialogueImprimante : public QPrintDialog
{
public:
    // fichierPdf : le fichier PDF proposé (vide : la sortie est l'imprimante de QPrinter).
    DialogueImprimante(QPrinter *imprimante, const QString &fichierPdf, QWidget *parent)
        : QPrintDialog(imprimante, parent), papier_(imprimante->pageLayout().pageSize()),
          fichierPdf_(fichierPdf)
    {
    }

    // Vrai quand l'utilisateur a accepté les propriétés de l'imprimante choisie à la fin (Qt
    // les refait quand l'imprimante change).
    bool PapierChoisi() const { return !acceptees_.isNull(); }

    void setVisible(bool visible) override
    {
        QPrintDialog::setVisible(visible);
        if (!visible)
            return;
        if (QWidget *pages = findChild<QWidget *>(QStringLiteral("gbPrintRange")))
            pages->hide();
        auto *sorties = findChild<QComboBox *>(QStringLiteral("printers"));
        auto *fichier = findChild<QLineEdit *>(QStringLiteral("filename"));
        if (sorties && fichier && !fichierPdf_.isEmpty()) {
            sorties->setCurrentIndex(sorties->count() - 1);
            fichier->setText(std::exchange(fichierPdf_, QString()));
        }
    }

protected:
    void childEvent(QChildEvent *evenement) override
    {
        if (evenement->added())
            evenement->child()->installEventFilter(this);
        QPrintDialog::childEvent(evenement);
    }

    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Show && objet->inherits("QPrintPropertiesDialog") &&
            objet != montrees_)
            SuivreProprietes(static_cast<QDialog *>(objet));
        return QPrintDialog::eventFilter(objet, evenement);
    }

private:
    // Première ouverture des propriétés d'une imprimante : le papier en cours y est choisi.
    void SuivreProprietes(QDialog *proprietes)
    {
        montrees_ = proprietes;
        if (auto *formats = proprietes->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"))) {
            for (int i = 0; i < formats->count(); ++i)
                if (qvariant_cast<QPageSize>(formats->itemData(i)).isEquivalentTo(papier_))
                    formats->setCurrentIndex(i);
        }
        connect(proprietes, &QDialog::accepted, proprietes, [this, proprietes] { acceptees_ = proprietes; });
    }

    const QPageSize papier_;
    QString fichierPdf_;          // la sortie PDF à choisir au premier affichage
    QPointer<QObject> montrees_;  // les dernières propriétés montrées
    QPointer<QObject> acceptees_; // les dernières propriétés acceptées
};
} // namespace

AttenteImprimantes::AttenteImprimantes(QWidget *fenetre, std::function<void(const QString &)> afficherStatut)
    : fenetre_(fenetre), afficherStatut_(std::move(afficherStatut))
{
    Reprendre();
}

AttenteImprimantes::~AttenteImprimantes()
{
    Terminer();
}

void AttenteImprimantes::Reprendre()
{
    if (std::exchange(enCours_, true))
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    afficherStatut_(QStringLiteral("Recherche des imprimantes..."));
    // L'attente tient le fil principal : le texte est peint tout de suite.
    if (fenetre_)
        fenetre_->window()->repaint();
}

void AttenteImprimantes::Terminer()
{
    if (!std::exchange(enCours_, false))
        return;
    QGuiApplication::restoreOverrideCursor();
    afficherStatut_(QString());
}

bool ChoisirImprimante(QWidget *parent, QPrinter &imprimante, const SortieProposee &sortie,
                       const QString &titre, Messagerie &messages, AttenteImprimantes &attente)
{
    imprimante.setDocName(titre);
    // Aucun travail n'est encore tenté : le message ne dit que la cause.
    if (const QString cause = CauseImprimanteInjoignable(sortie.imprimante); !cause.isEmpty()) {
        attente.Terminer();
        messages.MessageErreur(
            QStringLiteral(
                "L'imprimante choisie est injoignable : choisissez-en une autre, ou un fichier PDF."),
            QStringLiteral("Erreur"), PhraseCause(cause));
        attente.Reprendre();
    }
    bool accepte = false;
    if (CoutureDialogues::Instance().InterceptionImprimante(imprimante, sortie.fichierPdf, accepte))
        return accepte;
    // L'imprimante, le papier et l'orientation seulement : les pages sont celles que
    // l'impression choisit elle-même.
    imprimante.setPrintRange(QPrinter::AllPages);
    const QPageSize papier = imprimante.pageLayout().pageSize();
    // Qt y demande au service d'impression la liste des imprimantes et la description de
    // celle qu'il montre.
    DialogueImprimante dialogue(&imprimante, sortie.fichierPdf, parent);
    dialogue.setOption(QAbstractPrintDialog::PrintPageRange, false);
    PlacerAChaqueAffichage(&dialogue, {Ouverture::Centre});
    attente.Terminer();
    if (dialogue.exec() != QDialog::Accepted)
        return false;
    // Sans propriétés acceptées, le papier reste celui d'avant le dialogue.
    if (!dialogue.PapierChoisi())
        imprimante.setPageSize(papier);
    return true;
}
