#pragma once
// Bornes des recherches de combinaisons de 2 à 10 numéros, gardées dans
// "COMBCALC.INI" : neuf lignes de trois entiers (nombre de tirages, borne
// inférieure, borne supérieure).

#include <QByteArray>
#include <array>

constexpr int TiragesBornesAucun = -10;

struct BorneInfSup {
    int Inf = 0;
    int Sup = 0;
};

struct BornesRecherche {
    std::array<int, 9> TiragesBornes; // entrée k : combinaisons de k + 2 numéros
    std::array<BorneInfSup, 9> Bornes{};
    BornesRecherche() { TiragesBornes.fill(TiragesBornesAucun); }
};

// Lit le contenu du fichier comme une suite d'entiers séparés par des blancs. Une
// valeur absente (fichier trop court) ou illisible laisse celle en mémoire, et
// arrête la lecture. Les tailles 6 à 10 prennent nbTirages comme nombre de tirages.
void LireBornes(const QByteArray &contenu, int nbTirages, BornesRecherche &bornes);
// Le texte du fichier : une ligne "tirages inf sup" par taille.
QByteArray TexteBornes(const BornesRecherche &bornes);
