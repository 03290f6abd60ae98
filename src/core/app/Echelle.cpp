#include "core/app/Echelle.h"

EchelleEcran CalculerEchelle(int largeurEcran, int hauteurEcran)
{
    const double h = static_cast<double>(hauteurEcran * (1.0L / HauteurEcranConception));
    const double w = static_cast<double>(largeurEcran * (1.0L / LargeurEcranConception));
    const int ecart = static_cast<int>((w - h) * 100.0);
    EchelleEcran echelle;
    echelle.FacteurZoom = ecart < 0 ? w : h;
    echelle.Maximiser = ecart == 0;
    echelle.Pourcentage = static_cast<int>(echelle.FacteurZoom * 100.0);
    echelle.ElargirDecalages = largeurEcran > 800;
    return echelle;
}

int AEchelle(double valeur, double facteurZoom)
{
    return static_cast<int>(valeur * facteurZoom);
}

QRect PlaceFenetre(const QRect &zoneDisponible, double facteurZoom, const QSize &tailleContenu)
{
    const QSize taille =
        QSize(AEchelle(LargeurEcranConception, facteurZoom), AEchelle(HauteurEcranConception, facteurZoom))
            .expandedTo(tailleContenu)
            .boundedTo(zoneDisponible.size());
    return QRect(zoneDisponible.x() + (zoneDisponible.width() - taille.width()) / 2, zoneDisponible.y(),
                 taille.width(), taille.height());
}
