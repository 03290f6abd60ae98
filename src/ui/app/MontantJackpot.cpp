#include "ui/app/MontantJackpot.h"

TMontantJackpotBox::TMontantJackpotBox(QWidget *parent) : TFormC(parent)
{
    setObjectName("MontantJackpotBox");
    setWindowTitle(QStringLiteral("Filtre de Base de données des tirages"));
}
