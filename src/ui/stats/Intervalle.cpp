#include "ui/stats/Intervalle.h"

TChoixIntervalle::TChoixIntervalle(QWidget *parent) : TFormC(parent)
{
    setObjectName("ChoixIntervalle");
    setWindowTitle(QStringLiteral("Intervalle de calcul"));
}
