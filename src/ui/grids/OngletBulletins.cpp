#include "ui/grids/OngletBulletins.h"

TOngletBulletins::TOngletBulletins(Session &session, ServicesFenetre &services, QWidget *parent)
    : Onglet(session, services, "Keno9", parent)
{
}
