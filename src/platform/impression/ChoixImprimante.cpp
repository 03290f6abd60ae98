#include "platform/impression/ChoixImprimante.h"

#include "platform/CoutureDialogues.h"

#include <QPrintDialog>
#include <QPrinter>

bool ChoisirImprimante(QWidget *parent, QPrinter &imprimante)
{
    bool accepte = false;
    if (CoutureDialogues::Instance().InterceptionImprimante(imprimante, accepte))
        return accepte;
    QPrintDialog dialogue(&imprimante, parent);
    return dialogue.exec() == QDialog::Accepted;
}
