#pragma once
// Listes de combinaisons fabriquées, pour les tests du cœur comme pour ceux des onglets : les
// fiches suivent les rangs gagnants de la table des gains livrée (data/Reglages.ini).
//
// Mettre une liste en mémoire (ou dans une liste tampon), comme une recherche finie :
//   session_.RemplacerListe(ListeStockee::Memoire, ListePaires({{3, 17, 5}, {8, 40, 4}}));
//   session_.RemplacerListe(ListeStockee::I, ListeEssai(5, {{{3, 12, 25, 31, 44}, 2}}));

#include "core/lists/ListeCombinaisons.h"

#include <array>
#include <initializer_list>
#include <vector>

// Rangs gagnants de la table livrée : de 2 numéros trouvés à K (un seul rang pour K = 2).
inline TableGains GainsLivres()
{
    TableGains gains;
    for (int k = 0; k <= 10; ++k) {
        gains.NbRangsGain[std::size_t(k)] = std::int16_t(k >= 2 ? k - 1 : 0);
        gains.PremierRangGain[std::size_t(k)] = std::int16_t(k >= 2 ? 2 : -1);
    }
    return gains;
}

inline DispositionFiche Disposition(int k, int mode)
{
    return CalculerDisposition(k, mode, GainsLivres()).valeur();
}

// Fiche aux numéros donnés, compte du rang le plus haut nbFois, autres blocs à `remplissage`.
inline std::vector<std::uint16_t> Fiche(const DispositionFiche &d, const std::vector<int> &numeros,
                                        int nbFois, std::uint16_t remplissage = 0)
{
    std::vector<std::uint16_t> fiche(std::size_t(d.NbMots), remplissage);
    fiche[std::size_t(d.DebutBlocHaut)] = std::uint16_t(nbFois);
    std::size_t j = std::size_t(d.DebutNumeros);
    for (const int n : numeros)
        fiche[j++] = std::uint16_t(n);
    return fiche;
}

// Une combinaison d'une liste fabriquée : ses numéros croissants, le compte de son rang le plus haut.
struct CombinaisonEssai {
    std::vector<int> Numeros;
    int NbFois = 0;
};

// Liste de combinaisons de k numéros, au mode de stockage donné, sur les tirages inf à sup.
inline ListeCombinaisons ListeEssai(int k, const std::vector<CombinaisonEssai> &combinaisons,
                                    int tirageInf = 1, int tirageSup = 100, int mode = PremierRangStocke)
{
    ListeCombinaisons liste(Disposition(k, mode), tirageInf, tirageSup);
    for (const CombinaisonEssai &c : combinaisons)
        liste.Ajouter(Fiche(liste.Disposition(), c.Numeros, c.NbFois));
    return liste;
}

// Liste de paires (mode 0, tirages 1 à tirageSup) : la paire (a, b) de compte c pour chaque triplet.
inline ListeCombinaisons ListePaires(std::initializer_list<std::array<int, 3>> paires, int tirageSup = 100)
{
    std::vector<CombinaisonEssai> combinaisons;
    for (const auto &[a, b, c] : paires)
        combinaisons.push_back({{a, b}, c});
    return ListeEssai(2, combinaisons, 1, tirageSup);
}

// n paires (1, b), b de 2 à n + 1, de compte b (mode 0, tirages tirageInf à tirageSup).
inline ListeCombinaisons ListePairesDeUn(int n, int tirageInf = 1, int tirageSup = 100)
{
    std::vector<CombinaisonEssai> paires;
    for (int b = 2; b < 2 + n; ++b)
        paires.push_back({{1, b}, b});
    return ListeEssai(2, paires, tirageInf, tirageSup);
}
