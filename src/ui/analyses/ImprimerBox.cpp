#include "ui/analyses/ImprimerBox.h"

TImprimerBox::TImprimerBox(QWidget *parent) : TFormC(parent)
{
    setObjectName("ImprimerBox");
    setWindowTitle(QStringLiteral("Impression"));
}
