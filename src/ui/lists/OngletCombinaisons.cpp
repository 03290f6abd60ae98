#include "ui/lists/OngletCombinaisons.h"

#include "platform/Controles.h"
#include "ui/stats/Intervalle.h"

#include <QPushButton>
#include <QVBoxLayout>

TOngletCombinaisons::TOngletCombinaisons(Session &session, ServicesFenetre &services, QWidget *parent)
    : Onglet(session, services, "Keno4", parent)
{
    auto *intervalle = CreerControle<QPushButton>(
        this, "BitBtnWithColor4", QStringLiteral("Sélectionner un &Intervalle"),
        QStringLiteral(
            "Choix d'un intervalle de calcul|Choix d'un Intervalle pour le calcul des combinaisons"));
    connect(intervalle, &QPushButton::clicked, this, &TOngletCombinaisons::BitBtnWithColor4Click);
    auto *disposition = new QVBoxLayout(this);
    disposition->addWidget(intervalle, 0, Qt::AlignLeft);
    disposition->addStretch();
}

void TOngletCombinaisons::BitBtnWithColor4Click()
{
    if (!services_.TraitementPossible())
        return;
    choixIntervalle_->Preparer(session_.Base, session_.TirageInf(), session_.TirageSup());
    if (choixIntervalle_->exec() != 1)
        return;
    session_.ChangerIntervalle(choixIntervalle_->Premier(), choixIntervalle_->Dernier());
}
