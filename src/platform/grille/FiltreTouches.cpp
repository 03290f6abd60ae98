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

const char *const NomFiltre = "filtreTouches";

} // namespace

bool ToucheRefusee(FiltreTouches filtre, const QKeyEvent &evenement)
{
    if (filtre == FiltreTouches::Aucun)
        return false;
    if (evenement.key() == Qt::Key_Delete)
        return true;
    if (filtre != FiltreTouches::Plage)
        return false;
    return evenement.key() == Qt::Key_Backspace || evenement.text() == QStringLiteral("+") ||
           evenement.text() == QStringLiteral("-");
}

void InstallerFiltreTouches(QLineEdit *champ, FiltreTouches filtre)
{
    delete champ->findChild<QObject *>(QString::fromLatin1(NomFiltre), Qt::FindDirectChildrenOnly);
    if (filtre == FiltreTouches::Aucun)
        return;
    auto *objet = new FiltreSurChamp(filtre, champ);
    objet->setObjectName(QString::fromLatin1(NomFiltre));
    champ->installEventFilter(objet);
}
