/*
 * Base tab widget holding the session, the services and numbered resource cursors.
 */
#include "ui/commun/Onglet.h"

#include <QPixmap>

Onglet::Onglet(Session &session, ServicesFenetre &services, const char *nom, QWidget *parent)
    : QWidget(parent), session_(session), services_(services)
{
    setObjectName(QString::fromLatin1(nom));
}

QCursor Onglet::Curseur(int numero)
{
    // Hotspot at (1, 1); numero 30 loads curseur30.png.
    return QCursor(QPixmap(QStringLiteral(":/curseurs/curseur%1.png").arg(numero)), 1, 1);
}
