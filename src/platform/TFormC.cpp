/*
 * Each time the dialog is shown, it is placed; the first opening uses premiere.
 */
#include "platform/TFormC.h"

TFormC::TFormC(QWidget *parent, Ouverture premiere) : QDialog(parent)
{
    PlacerAChaqueAffichage(this, {premiere, true});
}
