#pragma once
// Rapport « Lotoveri.dat » : les grilles et entrées JOKER+ en mémoire contre le
// tirage affiché (et, à partir du 4 novembre 2019, contre les deux tirages du jour).

#include "core/app/Resultat.h"
#include "core/app/Tirages.h"
#include "core/grids/GainsJoker.h"
#include "core/grids/Grilles.h"
#include "core/grids/TextesGains.h"

#include <QDate>

struct TotauxVerif {
    double Gains = 0.0; // euros gagnés par toutes les grilles
    double Mises = 0.0; // euros misés
};

// Tirage à la position p (1 à NbTirages), daté d'avant le 4 novembre 2019 : en-tête,
// contrôle de chaque grille et récapitulatif.
TotauxVerif VerifierGainsTirage(const BaseTirages &base, const ListeGrilles &grilles, int p,
                                const QString &dateTexte, RedactionGains &redaction);
// Les deux tirages du jour du tirage à la position p : section du premier tirage,
// section du second tirage pour les grilles qui le jouent, puis récapitulatif. La mise
// d'une grille n'est comptée qu'une fois par jour : au second tirage seulement quand
// le premier tirage du jour n'est pas dans la table.
TotauxVerif VerifierGainsTiragesJour(const BaseTirages &base, const ListeGrilles &grilles, int p,
                                     const QString &dateTexte, int dateCle, RedactionGains &redaction);

struct DemandeVerifGains {
    const BaseTirages *Base = nullptr;
    const ListeGrilles *Grilles = nullptr;
    const std::vector<TJoker> *Jokers = nullptr;
    int Position = 0; // tirage affiché, de 1 à NbTirages
    QDate Date;       // date du tirage affiché
    ChiffresJokerTirage ChiffresJoker{};
    ReglagesMonnaie Monnaie;
};

// La demande contre le tirage à la position p (1 à NbTirages), à sa date et avec son
// numéro JOKER+ (sans date ni numéro quand p est hors de la table).
DemandeVerifGains DemandeVerifTirage(const BaseTirages &base, const ListeGrilles &grilles,
                                     const std::vector<TJoker> &jokers, int position,
                                     const ReglagesMonnaie &monnaie);

// Texte entier de « Lotoveri.dat » ; erreur quand aucun tirage n'est désigné.
Resultat<QString> TexteVerifGains(const DemandeVerifGains &demande);
