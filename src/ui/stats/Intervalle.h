#pragma once
// Dialogue « Intervalle de calcul », créé au démarrage et montré en modal.

#include "platform/TFormC.h"

class TChoixIntervalle : public TFormC {
    Q_OBJECT
public:
    explicit TChoixIntervalle(QWidget *parent = nullptr);
};
