#include "platform/ZoneDefilement.h"

#include <QVBoxLayout>
#include <algorithm>

ZoneDefilement::ZoneDefilement(QWidget *contenu)
{
    setFrameShape(QFrame::NoFrame);
    // Elle souhaite la taille de son contenu, sans plus.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setWidgetResizable(true);
    setWidget(contenu);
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
