#pragma once
// Dialogue « Filtre de Base de données des tirages », créé au démarrage et montré en modal.

#include "platform/TFormC.h"

class TMontantJackpotBox : public TFormC {
    Q_OBJECT
public:
    explicit TMontantJackpotBox(QWidget *parent = nullptr);
};
