#pragma once
// Reconstruction ordonnée de toutes les tables après un filtrage ou une restauration de la
// base. Les étapes qui touchent des contrôles de la fenêtre principale sont des appels
// fournis par l'interface (un appel vide est sauté).
//
// Ne jamais lancer la reconstruction pendant qu'un traitement de fond lit les tables :
// l'interface refuse alors la commande avec « Attendez la fin du traitement en cours... ».

#include "core/stats/TablesTirages.h"
#include <QString>
#include <functional>

struct EtapesInterfaceRecalcul {
    // Textes de LabelTirages (onglet « Combinaisons N ») et de RxLabel23 (« Combinaisons N + C »).
    std::function<void(const QString &labelTirages, const QString &rxLabel23)> EcrireLabelsTirages;
    // DateSansTirage := 0.
    std::function<void()> RemettreDateSansTirage;
    // Maximum des huit éditions de plage := nbTirages, puis leurs valeurs, dans l'ordre :
    // RxSpinEditGraphe := nbTirages, RxSpinEditGraphe0 := 1, RxSpinEditStats2 := nbTirages,
    // RxSpinEditStats := 1, RxSpinEditStats2E := nbTirages, RxSpinEditStatsE := 1,
    // RxSpinEditStats32 := nbTirages, RxSpinEditStats3 := nbTirages - 29 (1 sous 30 tirages).
    std::function<void(int nbTirages)> FixerEditionsPlage;
    // UpDown2 : maximum et position := nbTirages.
    std::function<void(int nbTirages)> FixerUpDown2;
    std::function<void()> CrochetApresRecalcul;
    std::function<void()> EssaiClick;
    std::function<void()> InitialiserBornes;
};

// "Statistiques sur N tirages\ndu <date longue du premier>\nau <date longue du dernier>".
QString TexteLabelTirages(const BaseTirages &base);
// "Statistiques sur N tirages\ndu <date courte du premier> au <date courte du dernier>".
QString TexteRxLabel23(const BaseTirages &base);

// Positions, apparitions de toute la base, des chances (depuis premierTirageChance quand
// baseRecente est faux, sur toute la base sinon), intervalle := toute la base et ses tables.
void RecalculerTablesTirages(const BaseTirages &base, TablesTirages &tables, bool baseRecente,
                             int premierTirageChance, const EtapesInterfaceRecalcul &etapes);
