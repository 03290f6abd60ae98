#include "platform/impression/ChoixImprimante.h"

#include "platform/CoutureDialogues.h"
#include "platform/Messagerie.h"
#include "platform/impression/TravailImpression.h"

#include <QPrintDialog>
#include <QPrinter>

namespace
{
// Le dialogue d'impression de Qt sans le choix des pages : avec CUPS, Qt le montre même quand
// l'application ne le demande pas (le service ferait le tri des pages d'une imprimante, mais
// rien ne le fait pour un fichier PDF). Le groupe des pages (du fichier d'interface de Qt)
// est caché à chaque affichage, après que Qt l'a remis.
class DialogueImprimante : public QPrintDialog
{
public:
    using QPrintDialog::QPrintDialog;
    void setVisible(bool visible) override
    {
        QPrintDialog::setVisible(visible);
        if (QWidget *pages = findChild<QWidget *>(QStringLiteral("gbPrintRange")); pages && visible)
            pages->hide();
    }
};
} // namespace

bool ChoisirImprimante(QWidget *parent, QPrinter &imprimante, const QString &titre, Messagerie &messages)
{
    imprimante.setDocName(titre);
    if (const QString cause = CauseServiceInjoignable(imprimante); !cause.isEmpty())
        messages.MessageErreur(
            QStringLiteral(
                "L'imprimante choisie est injoignable : choisissez-en une autre, ou un fichier PDF."),
            QStringLiteral("Erreur"), MessageEchecTravail(EtapeTravail::Debut, cause));
    bool accepte = false;
    if (CoutureDialogues::Instance().InterceptionImprimante(imprimante, accepte))
        return accepte;
    // L'imprimante, le papier et l'orientation seulement : les pages sont celles que
    // l'impression choisit elle-même.
    imprimante.setPrintRange(QPrinter::AllPages);
    DialogueImprimante dialogue(&imprimante, parent);
    dialogue.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialogue.exec() == QDialog::Accepted;
}
