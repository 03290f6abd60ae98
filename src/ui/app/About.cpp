#include "ui/app/About.h"

TAboutBox::TAboutBox(QWidget *parent) : TFormC(parent)
{
    setObjectName("AboutBox");
    setWindowTitle(QStringLiteral("A propos de Brisamund"));
}
