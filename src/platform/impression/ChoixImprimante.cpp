#include "platform/impression/ChoixImprimante.h"

#include "platform/CoutureDialogues.h"

#include <QPrintDialog>
#include <QPrinter>

bool ChoisirImprimante(QWidget *parent, QPrinter &imprimante)
{
    bool accepte = false;
    if (CoutureDialogues::Instance().InterceptionImprimante(imprimante, accepte))
        return accepte;
    // L'imprimante, le papier et l'orientation seulement : les pages sont celles que
    // l'impression choisit elle-même.
    imprimante.setPrintRange(QPrinter::AllPages);
    QPrintDialog dialogue(&imprimante, parent);
    dialogue.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialogue.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialogue.setOption(QAbstractPrintDialog::PrintSelection, false);
    return dialogue.exec() == QDialog::Accepted;
}
