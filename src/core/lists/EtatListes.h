#pragma once
// Les listes de combinaisons de la session : la liste en mémoire, les trois listes
// tampons et l'état de tri de la liste en mémoire. Un seul exemplaire, tenu par la session
// de la fenêtre principale, qui annonce chaque changement ; toutes vides au départ, elles
// vivent jusqu'à la fin du programme.
//
// Qui écrit quoi (par les opérations de la session) :
// - ListeMemoire : les recherches (la liste trouvée, remise entière au fil principal, voir
//   ListeCombinaisons.h), l'import d'un système réducteur, les commandes de liste ; son
//   intervalle est l'intervalle du calcul des combinaisons (TirageInf, TirageSup) ;
// - ListeTamponI, II, III : les commandes de liste, les fichiers ".lst", les sous-listes.

#include "core/lists/ListeCombinaisons.h"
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
// Les quatre listes gardées : la liste en mémoire et les trois listes tampons.
enum class ListeStockee { Memoire, I, II, III };
constexpr ListeStockee ListeDuTampon(Tampon tampon)
{
    return ListeStockee(int(tampon) + 1);
}

struct EtatListes {
    ListeCombinaisons ListeMemoire;
    ListeCombinaisons ListeTamponI;
    ListeCombinaisons ListeTamponII;
    ListeCombinaisons ListeTamponIII;
    EtatTriMemoire TriMemoire;

    template <class Soi> static auto &ListeDe(Soi &soi, ListeStockee quelle)
    {
        switch (quelle) {
        case ListeStockee::I:
            return soi.ListeTamponI;
        case ListeStockee::II:
            return soi.ListeTamponII;
        case ListeStockee::III:
            return soi.ListeTamponIII;
        case ListeStockee::Memoire:
            break;
        }
        return soi.ListeMemoire;
    }
    ListeCombinaisons &Liste(ListeStockee quelle) { return ListeDe(*this, quelle); }
    const ListeCombinaisons &Liste(ListeStockee quelle) const { return ListeDe(*this, quelle); }
    ListeCombinaisons &ListeTampon(Tampon tampon) { return Liste(ListeDuTampon(tampon)); }
    const ListeCombinaisons &ListeTampon(Tampon tampon) const { return Liste(ListeDuTampon(tampon)); }
};
