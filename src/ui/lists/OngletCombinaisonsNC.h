#pragma once
// Onglet « Combinaisons N + C » : listes de numéros avec numéros chance (à venir).

#include "ui/app/Onglet.h"

class TOngletCombinaisonsNC : public Onglet
{
    Q_OBJECT
public:
    TOngletCombinaisonsNC(Session &session, ServicesFenetre &services, QWidget *parent = nullptr);
};
