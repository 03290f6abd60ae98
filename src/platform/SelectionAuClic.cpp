/*
 * Each line edit gets its own event filter, which selects the whole text once a mouse release has
 * been handled.
 */
#include "platform/SelectionAuClic.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace
{
class SelectionAuClic : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        // Après le traitement du clic, qui place le curseur.
        if (evenement->type() == QEvent::MouseButtonRelease)
            QTimer::singleShot(0, objet, [champ = static_cast<QLineEdit *>(objet)] { champ->selectAll(); });
        // Returning false lets the release still reach the field.
        return false;
    }
};
} // namespace

void SelectionnerToutAuClic(QLineEdit *champ)
{
    // The filter's parent is the field, so it is deleted along with it.
    champ->installEventFilter(new SelectionAuClic(champ));
}
