#pragma once
// Les listes de combinaisons de la session : la liste en mémoire, les trois listes
// tampons, les combinaisons extrêmes d'une recherche et l'état de tri de la liste en
// mémoire. Un seul exemplaire, tenu par la session de la fenêtre principale ; toutes vides
// au départ, elles vivent jusqu'à la fin du programme.
//
// Qui écrit quoi :
// - ListeMemoire : les recherches (la liste trouvée, remise entière au fil principal, voir
//   ListeCombinaisons.h), l'import d'un système réducteur, les commandes de liste ; son
//   intervalle est l'intervalle du calcul des combinaisons (TirageInf, TirageSup) ;
// - ListeTamponI, II, III : les commandes de liste, les fichiers ".lst", les sous-listes ;
// - ListeExtremes : la recherche des combinaisons les plus et les moins sorties y dépose
//   les siennes ({NbFois, numéros}) dans l'ordre où elle les trouve ; la fin de recherche la
//   lit puis la vide.

#include "core/lists/ListeCombinaisons.h"
#include "core/lists/LotFiches.h"
#include <cstdint>
#include <vector>

constexpr std::uint16_t AucunTri = 0xFFFF;

// Dernier tri appliqué à la liste en mémoire (lu par l'affichage des statistiques et le
// détail des traitements).
struct EtatTriMemoire {
    std::uint16_t TypeTriMemoire = AucunTri;      // 0 simple, 1 profond, 2 gains
    std::uint16_t RangDebutTriMemoire = AucunTri; // rang de départ du dernier tri profond
    std::uint16_t ModeStockageTriMemoire = AucunTri;

    // Après une commande qui change le contenu ou l'ordre de la liste : plus de tri, avec
    // le mode de stockage de la liste.
    void OublierTri(int modeStockage)
    {
        TypeTriMemoire = AucunTri;
        RangDebutTriMemoire = AucunTri;
        ModeStockageTriMemoire = std::uint16_t(modeStockage);
    }
    bool operator==(const EtatTriMemoire &) const = default;
};

enum class Tampon { I, II, III };

struct EtatListes {
    ListeCombinaisons ListeMemoire;
    ListeCombinaisons ListeTamponI;
    ListeCombinaisons ListeTamponII;
    ListeCombinaisons ListeTamponIII;
    LotFiches ListeExtremes;
    EtatTriMemoire TriMemoire;

    ListeCombinaisons &ListeTampon(Tampon tampon)
    {
        return tampon == Tampon::I ? ListeTamponI : tampon == Tampon::II ? ListeTamponII : ListeTamponIII;
    }
};
