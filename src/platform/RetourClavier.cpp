#include "platform/RetourClavier.h"

#include "platform/FiltreApplication.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace
{

// Un dialogue modal : une fenêtre qui bloque les autres tant qu'elle est montrée.
bool EstDialogueModal(const QObject *objet)
{
    if (!objet->isWidgetType())
        return false;
    const auto *fenetre = static_cast<const QWidget *>(objet);
    return fenetre->isWindow() && fenetre->windowModality() != Qt::NonModal &&
           fenetre->windowType() != Qt::Popup && fenetre->windowType() != Qt::ToolTip;
}

// Rend le clavier à une fenêtre : la demande d'activation part au serveur X (au gestionnaire de
// fenêtres quand il en a un), et repart tant qu'elle n'a pas abouti, au plus `EssaisMax` fois.
class RetourVersFenetre : public QObject
{
public:
    static constexpr const char *Nom = "RetourVersFenetre";
    static constexpr int EssaisMax = 20;
    static constexpr int IntervalleMs = 100;

    explicit RetourVersFenetre(QWidget *fenetre) : QObject(fenetre), fenetre_(fenetre)
    {
        setObjectName(Nom);
        minuterie_.setInterval(IntervalleMs);
        connect(&minuterie_, &QTimer::timeout, this, &RetourVersFenetre::Essayer);
        // Au prochain tour de la boucle : le programme qui ouvre aussitôt un autre dialogue (un message
        // qui en suit un autre) le laisse prendre le clavier, sans le faire passer d'abord par elle.
        QMetaObject::invokeMethod(this, &RetourVersFenetre::Essayer, Qt::QueuedConnection);
        minuterie_.start();
    }

private:
    void Essayer()
    {
        // Un dialogue ouvert depuis prend le clavier, et le rendra à sa fermeture ; une fenêtre
        // cachée ne le prend plus.
        const QWidget *modal = QApplication::activeModalWidget();
        if (fenetre_->isActiveWindow() || !fenetre_->isVisible() || (modal && modal != fenetre_) ||
            ++essais_ > EssaisMax) {
            deleteLater();
            return;
        }
        fenetre_->activateWindow();
    }

    QWidget *fenetre_;
    QTimer minuterie_;
    int essais_ = 0;
};

class RetourDuClavier : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->spontaneous() || !EstDialogueModal(objet))
            return false;
        auto *dialogue = static_cast<QWidget *>(objet);
        if (evenement->type() == QEvent::Show)
            origines_.insert(dialogue, Origine(dialogue));
        else if (evenement->type() == QEvent::Hide)
            Rendre(dialogue, origines_.take(dialogue));
        return false;
    }

private:
    // La fenêtre d'où le dialogue s'ouvre : celle qui a le clavier, sinon celle dont il dépend.
    static QPointer<QWidget> Origine(const QWidget *dialogue)
    {
        if (QWidget *active = QApplication::activeWindow(); active && active != dialogue)
            return active;
        QWidget *parent = dialogue->parentWidget();
        return parent ? parent->window() : nullptr;
    }

    static void Rendre(const QWidget *dialogue, QWidget *origine)
    {
        // Le clavier n'est rendu que s'il était au programme quand le dialogue s'est fermé : Qt ne dit
        // plus de fenêtre active, mais garde la fenêtre qui avait le clavier jusqu'à ce que le serveur X
        // le lui retire.
        if (!origine || origine == dialogue || !origine->isVisible() || !QGuiApplication::focusWindow())
            return;
        delete origine->findChild<QObject *>(RetourVersFenetre::Nom, Qt::FindDirectChildrenOnly);
        new RetourVersFenetre(origine);
    }

    QHash<const QWidget *, QPointer<QWidget>> origines_;
};

} // namespace

void RendreLeClavierApresChaqueDialogue()
{
    PoserFiltreApplication<RetourDuClavier>(QStringLiteral("RetourDuClavier"));
}
