#pragma once
// Dialogue « A propos de Brisamund », créé au démarrage et montré en modal.

#include "platform/TFormC.h"

class TAboutBox : public TFormC {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);
};
