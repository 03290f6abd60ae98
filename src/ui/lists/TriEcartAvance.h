#pragma once
// Dialogue « Tri avancé par écarts », créé au démarrage et montré en modal.

#include "platform/TFormC.h"

class TTriEcartAvanceBox : public TFormC
{
    Q_OBJECT
public:
    explicit TTriEcartAvanceBox(QWidget *parent = nullptr);
};
