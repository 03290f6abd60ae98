#pragma once
// Recouvrements L(v, k, m, t) sur les blocs eux-mêmes : recuit simulé qui retire des
// blocs tant qu'il retrouve une couverture complète, et recherche exacte qui prouve le
// minimum des plus petits cas.

#include "Ensembles.h"

#include <cstdint>
#include <vector>

// Borne inférieure connue : Schönheim quand m = t, le cas t = 1 exactement, 1 sinon.
std::size_t BorneInferieure(Probleme p);

// Plus petit recouvrement trouvé avant l'échéance en partant de `depart` (complété par
// un glouton s'il ne couvre pas tout) et en retirant des blocs un à un.
std::vector<Masque> ReduireParRecuit(Probleme p, const std::vector<Masque> &depart, Horloge::time_point fin,
                                     std::uint64_t graine);

// Recherche exacte : vrai quand elle prouve qu'aucun recouvrement de g blocs n'existe.
bool ProuverImpossible(Probleme p, int g);
