#include "ui/lists/OngletCombinaisonsNC.h"

TOngletCombinaisonsNC::TOngletCombinaisonsNC(Session &session, ServicesFenetre &services, QWidget *parent)
    : Onglet(session, services, "Keno5", parent)
{
}
