#pragma once
// Dialogue « Impression », créé au démarrage et montré en modal.

#include "platform/TFormC.h"

class TImprimerBox : public TFormC
{
    Q_OBJECT
public:
    explicit TImprimerBox(QWidget *parent = nullptr);
};
