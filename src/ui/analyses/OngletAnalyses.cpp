#include "ui/analyses/OngletAnalyses.h"

TOngletAnalyses::TOngletAnalyses(Session &session, ServicesFenetre &services, QWidget *parent)
    : Onglet(session, services, "Keno6", parent)
{
}
