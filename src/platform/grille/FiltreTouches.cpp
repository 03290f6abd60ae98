/*
 * Key filtering for line edits. ToucheRefusee decides which key presses to refuse.
 * InstallerFiltreTouches attaches a filter object, parented to the field, that swallows those
 * presses before the field sees them.
 */
#include "platform/grille/FiltreTouches.h"

#include <QLineEdit>

namespace
{

class FiltreSurChamp : public QObject
{
public:
    FiltreSurChamp(FiltreTouches filtre, QObject *parent) : QObject(parent), filtre_(filtre) {}

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::KeyPress &&
            ToucheRefusee(filtre_, *static_cast<QKeyEvent *>(evenement)))
            return true;
        return QObject::eventFilter(objet, evenement);
    }

private:
    FiltreTouches filtre_;
};

} // namespace

bool ToucheRefusee(FiltreTouches filtre, const QKeyEvent &evenement)
{
    if (filtre == FiltreTouches::Aucun)
        return false;
    // Delete is refused by both active filters; Backspace only by Chiffres.
    return evenement.key() == Qt::Key_Delete ||
           (filtre == FiltreTouches::Chiffres && evenement.key() == Qt::Key_Backspace);
}

void InstallerFiltreTouches(QLineEdit *champ, FiltreTouches filtre)
{
    if (filtre != FiltreTouches::Aucun)
        champ->installEventFilter(new FiltreSurChamp(filtre, champ));
}
