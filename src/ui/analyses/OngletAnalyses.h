#pragma once
// Onglet « Analyses N » : rapport d'analyses d'une plage de tirages (à venir).

#include "ui/app/Onglet.h"

class TOngletAnalyses : public Onglet
{
    Q_OBJECT
public:
    TOngletAnalyses(Session &session, ServicesFenetre &services, QWidget *parent = nullptr);
};
