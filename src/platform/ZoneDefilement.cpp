#include "platform/ZoneDefilement.h"

#include <QApplication>
#include <QFocusEvent>
#include <QVBoxLayout>
#include <algorithm>

ZoneDefilement::ZoneDefilement(QWidget *contenu)
{
    setFrameShape(QFrame::NoFrame);
    // Elle souhaite la taille de son contenu, sans plus.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setWidgetResizable(true);
    setWidget(contenu);
    // Les contrôles du contenu changent d'un mode à l'autre : leurs prises de main se voient toutes
    // au niveau de l'application.
    qApp->installEventFilter(this);
}

bool ZoneDefilement::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() == QEvent::WindowDeactivate && objet == window()) {
        mainAuDepart_ = window()->focusWidget();
        fenetreQuittee_ = true;
        return false;
    }
    if (evenement->type() != QEvent::FocusIn || !widget() || !objet->isWidgetType())
        return false;
    auto *controle = static_cast<QWidget *>(objet);
    if (!widget()->isAncestorOf(controle))
        return false;
    // La tabulation défile déjà (QScrollArea::focusNextPrevChild) ; un clic, un menu, la première
    // main d'une fenêtre et le retour de la main au même contrôle ne défilent pas.
    switch (static_cast<QFocusEvent *>(evenement)->reason()) {
    case Qt::OtherFocusReason:
    case Qt::ShortcutFocusReason:
        AmenerDansLaVue(controle);
        break;
    case Qt::ActiveWindowFocusReason:
        if (fenetreQuittee_ && controle != mainAuDepart_)
            AmenerDansLaVue(controle);
        break;
    default:
        break;
    }
    return false;
}

void ZoneDefilement::AmenerDansLaVue(const QWidget *controle, std::initializer_list<const QWidget *> avec)
{
    // Les contrôles entiers, et non le seul curseur d'un champ de saisie comme ensureWidgetVisible :
    // ensemble, puis le contrôle seul, qui l'emporte s'ils ne tiennent pas ensemble.
    const auto place = [this](const QWidget *c) {
        return QRect(c->mapTo(widget(), QPoint(0, 0)), c->size());
    };
    QRect ensemble = place(controle);
    for (const QWidget *autre : avec)
        ensemble |= place(autre);
    for (const QRect &montre : {ensemble, place(controle)})
        ensureVisible(montre.center().x(), montre.center().y(), montre.width() / 2 + 1,
                      montre.height() / 2 + 1);
}

void AmenerDansSaZone(const QWidget *controle, std::initializer_list<const QWidget *> avec)
{
    for (QWidget *parent = controle->parentWidget(); parent; parent = parent->parentWidget())
        if (auto *zone = dynamic_cast<ZoneDefilement *>(parent)) {
            zone->AmenerDansLaVue(controle, avec);
            return;
        }
}

QSize ZoneDefilement::sizeHint() const
{
    return widget()->minimumSizeHint().expandedTo(widget()->minimumSize());
}

void DefilerLeContenu(QWidget *fenetre)
{
    auto *contenu = new QWidget;
    // La mise en page passe au contenu avec les contrôles qu'elle dispose.
    contenu->setLayout(fenetre->layout());
    // La taille que la mise en page avait fixée à la fenêtre ne tient plus.
    fenetre->setMinimumSize(0, 0);
    fenetre->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto *disposition = new QVBoxLayout(fenetre);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(new ZoneDefilement(contenu));
    disposition->activate();
}

void RefaireMisesEnPage(QWidget *contenu)
{
    QList<QWidget *> widgets = contenu->findChildren<QWidget *>();
    widgets.prepend(contenu);
    // Chacun, une fois sa mise en page refaite, oublie la taille que celle qui le dispose gardait
    // de lui : celle-ci se refait ensuite d'après la nouvelle.
    std::for_each(widgets.rbegin(), widgets.rend(), [](QWidget *w) {
        if (w->layout())
            w->layout()->activate();
        w->updateGeometry();
    });
}
