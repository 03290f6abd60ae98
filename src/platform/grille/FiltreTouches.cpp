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
    if (evenement.key() == Qt::Key_Delete)
        return true;
    const QString texte = evenement.text();
    switch (filtre) {
    case FiltreTouches::Plage:
        return evenement.key() == Qt::Key_Backspace || texte == QStringLiteral("+") ||
               texte == QStringLiteral("-");
    case FiltreTouches::Chiffres:
        return evenement.key() == Qt::Key_Backspace ||
               (!texte.isEmpty() && texte[0].isPrint() && !texte[0].isDigit());
    default:
        return false;
    }
}

void InstallerFiltreTouches(QLineEdit *champ, FiltreTouches filtre)
{
    if (filtre != FiltreTouches::Aucun)
        champ->installEventFilter(new FiltreSurChamp(filtre, champ));
}
