#include "platform/MoletteAuClavier.h"

#include "platform/FiltreApplication.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>

namespace
{

// Un contrôle qui peut prendre le clavier, hors des vues qui défilent et de leurs barres de défilement.
bool SousLaRegle(const QWidget *controle)
{
    return controle->focusPolicy() != Qt::NoFocus && !qobject_cast<const QAbstractScrollArea *>(controle) &&
           !qobject_cast<const QScrollBar *>(controle);
}

class MoletteAuClavier : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (!objet->isWidgetType())
            return false;
        auto *controle = static_cast<QWidget *>(objet);
        switch (evenement->type()) {
        case QEvent::Polish:
            // Qt donne le clavier à qui le prend à la molette avant que le filtre ne voie la molette.
            if (controle->focusPolicy() == Qt::WheelFocus && SousLaRegle(controle))
                controle->setFocusPolicy(Qt::StrongFocus);
            return false;
        case QEvent::Wheel:
            if (!SousLaRegle(controle) || controle->hasFocus())
                return false;
            // Écartée sans être acceptée, la molette passe au parent (QApplication::notify).
            evenement->ignore();
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void ReserverLaMoletteAuClavier()
{
    PoserFiltreApplication<MoletteAuClavier>(QStringLiteral("MoletteAuClavier"));
}
