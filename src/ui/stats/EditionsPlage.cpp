#include "ui/stats/EditionsPlage.h"

#include "platform/SelectionAuClic.h"
#include "platform/grille/EditeurNumerique.h"

EditeurNumerique *CreerEditionPlage(QWidget *parent, const char *nom, const QString &bulle)
{
    auto *edition = new EditeurNumerique(parent);
    edition->setObjectName(nom);
    edition->setMaxLength(4);
    edition->FixerMinimum(1);
    edition->FixerMaximum(1);
    edition->AjouterFiltre(FiltreTouches::Plage);
    edition->setToolTip(bulle);
    SelectionnerToutAuClic(edition);
    return edition;
}
