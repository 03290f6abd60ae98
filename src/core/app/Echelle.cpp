#include "core/app/Echelle.h"

#include <algorithm>
#include <cmath>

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

int PourcentagePlancher(double texte, double plancher)
{
    // Le plus petit entier p où texte × p / 100 atteint le plancher, à l'arrondi du calcul près.
    return static_cast<int>(std::ceil(100.0 * plancher / texte - 1e-9));
}

EchelleEcran EchelleRamenee(const EchelleEcran &ecran, int pourcentage)
{
    if (pourcentage == ecran.Pourcentage)
        return ecran;
    EchelleEcran ramenee = ecran;
    ramenee.Pourcentage = pourcentage;
    ramenee.FacteurZoom = pourcentage / 100.0;
    return ramenee;
}

int PourcentageTenu(int pourcentageEcran, int plancher, const std::function<double(int)> &encombrement)
{
    if (pourcentageEcran <= plancher)
        return plancher;
    const double aLEcran = encombrement(pourcentageEcran);
    if (aLEcran <= 1.0)
        return pourcentageEcran;
    // L'encombrement suit à peu près le pourcentage : un premier essai à sa proportion, puis pas à
    // pas, vers le haut tant que la fenêtre tient, vers le bas jusqu'à ce qu'elle tienne.
    int pourcentage = std::clamp(int(pourcentageEcran / aLEcran), plancher, pourcentageEcran - 1);
    if (encombrement(pourcentage) <= 1.0) {
        while (pourcentage + 1 < pourcentageEcran && encombrement(pourcentage + 1) <= 1.0)
            ++pourcentage;
        return pourcentage;
    }
    while (pourcentage > plancher)
        if (encombrement(--pourcentage) <= 1.0)
            break;
    return pourcentage;
}

int AEchelle(double valeur, double facteurZoom)
{
    return static_cast<int>(valeur * facteurZoom);
}

QSize TailleFenetre(const QSize &zoneDisponible, const EchelleEcran &echelle, const QSize &tailleContenu)
{
    if (echelle.Maximiser)
        return zoneDisponible;
    const double facteurZoom = echelle.FacteurZoom;
    return QSize(AEchelle(LargeurEcranConception, facteurZoom), AEchelle(HauteurEcranConception, facteurZoom))
        .expandedTo(tailleContenu)
        .boundedTo(zoneDisponible);
}
