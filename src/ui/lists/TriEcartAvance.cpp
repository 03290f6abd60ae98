#include "ui/lists/TriEcartAvance.h"

TTriEcartAvanceBox::TTriEcartAvanceBox(QWidget *parent) : TFormC(parent)
{
    setObjectName("TriEcartAvanceBox");
    setWindowTitle(QStringLiteral("Tri avancé par écarts"));
}
