#pragma once
// Filtre de la base des tirages : genre de tirage, mois, jours du mois et jours de
// la semaine. Un filtre garde les tirages qui passent les quatre critères ; une liste
// où rien n'est coché, ou tout, ne restreint rien.
//
// Fichier de filtre ("*.flt") : une ligne de 51 valeurs "0" ou "1" séparées par un
// blanc, sans blanc final ni fin de ligne : 5 genres, 12 mois, 31 jours, 3 jours de
// la semaine (lundi, mercredi, samedi).

#include "core/app/Resultat.h"
#include "core/app/Tirages.h"

#include <QByteArray>
#include <array>
#include <vector>

enum class GenreFiltre { Tous, AvecChance, Depuis2019, AvecChanceDepuis2019, SecondDepuis2019 };
constexpr int NbGenresFiltre = 5;
constexpr int NbValeursFichierFiltre = NbGenresFiltre + 12 + 31 + 3;

struct FiltreBase {
    int Genre = 0; // genre coché (GenreFiltre), -1 quand aucun n'est coché
    std::array<bool, 12> Mois{};
    std::array<bool, 31> Jours{};
    std::array<bool, 3> JoursSemaine{}; // lundi, mercredi, samedi
    bool operator==(const FiltreBase &) const = default;
};

// Le tirage passe-t-il le filtre ?
bool GarderTirage(const FiltreBase &filtre, const TTirage &tirage);
// Le filtre garde forcément tous les tirages (« Tous » et aucune liste restrictive).
bool FiltreGardeTout(const FiltreBase &filtre);
// Indices des tirages gardés, dans l'ordre de la base.
std::vector<int> TiragesGardes(const BaseTirages &base, const FiltreBase &filtre);

// Réduit la base aux tirages gardés (au moins un) ; la base totale et ses rapports
// sont mis de côté dans la base elle-même (TiragesComplets, RapportsComplets).
void AppliquerFiltreBase(BaseTirages &base, const std::vector<int> &gardes);
// Rend la base totale mise de côté ; sans effet quand aucun filtre n'est actif.
void RetirerFiltreBase(BaseTirages &base);

// Contenu exact d'un fichier de filtre.
QByteArray TexteFichierFiltre(const FiltreBase &filtre);
// Lecture entièrement validée : 51 nombres entiers, dont chacun égal à 1 coche sa case et
// tout autre la laisse décochée, au plus un genre coché. Sinon, la raison du refus en
// français, que MessageFichierInvalide met dans sa phrase.
Resultat<FiltreBase> LireFichierFiltre(const QByteArray &contenu);
