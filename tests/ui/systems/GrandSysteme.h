#pragma once
// Un système de G grilles sur dix numéros, chacune différente de sa voisine : assez de grilles
// pour que sa liste se remplisse et son fichier s'écrive en plusieurs pas.

#include "core/systems/Systeme.h"

inline TSysteme GrandSysteme(int G)
{
    TSysteme s;
    s.NbGrilles = G;
    s.TailleSelection = 10;
    s.Selection = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    s.Grilles.resize(std::size_t(G));
    for (int g = 0; g < G; ++g)
        s.Grilles[std::size_t(g)] = {1 + g % 6, 7, 8, 9, 10};
    return s;
}
