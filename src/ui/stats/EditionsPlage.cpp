#include "ui/stats/EditionsPlage.h"

#include "platform/grille/EditeurNumerique.h"

#include <QEvent>
#include <QTimer>

namespace {
class SelectionAuClic : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::MouseButtonRelease)
            QTimer::singleShot(0, objet, [champ = static_cast<QLineEdit *>(objet)] { champ->selectAll(); });
        return false;
    }
};
} // namespace

void SelectionnerToutAuClic(QLineEdit *champ) { champ->installEventFilter(new SelectionAuClic(champ)); }

EditeurNumerique *CreerEditionPlage(QWidget *parent, const char *nom, const QString &bulle)
{
    auto *edition = new EditeurNumerique(parent);
    edition->setObjectName(nom);
    edition->setMaxLength(4);
    edition->FixerMinimum(1);
    edition->FixerMaximum(1);
    edition->FixerFiltre(FiltreTouches::Plage);
    edition->setToolTip(bulle);
    SelectionnerToutAuClic(edition);
    return edition;
}
