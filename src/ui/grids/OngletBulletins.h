#pragma once
// Onglet « Impression sur bulletins » : grilles disposées sur les bulletins de jeu (à venir).

#include "ui/app/Onglet.h"

class TOngletBulletins : public Onglet
{
    Q_OBJECT
public:
    TOngletBulletins(Session &session, ServicesFenetre &services, QWidget *parent = nullptr);
};
