#include "ui/systems/OngletSystemes.h"

TOngletSystemes::TOngletSystemes(Session &session, ServicesFenetre &services, QWidget *parent)
    : Onglet(session, services, "Keno10", parent)
{
}
