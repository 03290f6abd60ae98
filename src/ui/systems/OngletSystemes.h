#pragma once
// Onglet « Systèmes réducteurs » : catalogues, sélection avec numéros de base, fichiers système (à venir).

#include "ui/app/Onglet.h"

class TOngletSystemes : public Onglet
{
    Q_OBJECT
public:
    TOngletSystemes(Session &session, ServicesFenetre &services, QWidget *parent = nullptr);
};
