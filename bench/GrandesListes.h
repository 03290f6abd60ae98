#pragma once
// Ce que partagent les bancs des grandes listes : la base compilée, ses tirages pour les
// références, la recherche selon les bornes menée par le chemin du programme, et la grande liste
// (toutes les combinaisons de cinq numéros sorties au plus une fois sur les 100 tirages : 1 906 884
// fiches), avec ses rangs remplis ou avec des occurrences multiples. Tous les rangs stockés, ses
// fiches ont 35 mots (127 Mo) ; le premier rang seul, 10 mots (36 Mo) : les plus petites fiches
// qu'ait une grande liste (Combinaisons.h ; une liste de fiches plus petites, de quatre numéros au
// plus, tient au plus 211 876 combinaisons différentes).

#include "ReferenceGrandesListes.h"

#include "core/app/Tirages.h"
#include "core/lists/ListeCombinaisons.h"
#include "core/search/RemplissageRangs.h"
#include "core/search/TachesRecherche.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <malloc.h>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <vector>

namespace grandes_listes
{

// Le seuil de la glibc au-delà duquel un bloc est pris au système (mmap) et lui est rendu à sa
// libération, fixé à sa valeur de départ : sans quoi il monte avec les blocs libérés, et qu'un
// bloc de quelques mégaoctets vienne de pages neuves ou de pages qu'un passage précédent vient de
// libérer dépendrait de l'ordre des passages. Ainsi chaque grand bloc paie la première écriture de
// ses pages, comme une grande liste du programme ; les petits restent dans le tas.
inline const bool SeuilFixe = mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1;

using Horloge = std::chrono::steady_clock;

inline double Secondes(Horloge::time_point debut)
{
    return std::chrono::duration<double>(Horloge::now() - debut).count();
}

inline double Mediane(std::vector<double> valeurs)
{
    std::nth_element(valeurs.begin(), valeurs.begin() + std::ptrdiff_t(valeurs.size() / 2), valeurs.end());
    return valeurs[valeurs.size() / 2];
}

// Ce que coûte un appel, à tout le processus : sa durée, les pages que le système a dû lui donner
// (fautes de page mineures) et le temps passé dans le système (surtout à les donner et à les mettre
// à zéro). Un chemin lié à la mémoire se reconnaît à ses fautes et à son temps système.
struct Cout {
    double secondes = 0, fautes = 0, systemeMs = 0;
};

struct ReleveCout {
    Horloge::time_point debut = Horloge::now();
    rusage avant = Ressources();
    static rusage Ressources()
    {
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        return r;
    }
    Cout Fin() const
    {
        const rusage apres = Ressources();
        const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
        return {Secondes(debut), double(apres.ru_minflt - avant.ru_minflt),
                ms(apres.ru_stime) - ms(avant.ru_stime)};
    }
};

// La médiane d'une part (un membre, une fonction) de chaque élément.
template <class T, class Part> double MedianeDe(const std::vector<T> &elements, Part part)
{
    std::vector<double> valeurs;
    for (const T &element : elements)
        valeurs.push_back(double(std::invoke(part, element)));
    return Mediane(std::move(valeurs));
}

// Les médianes de chaque part de plusieurs coûts.
inline Cout Medianes(const std::vector<Cout> &couts)
{
    return {MedianeDe(couts, &Cout::secondes), MedianeDe(couts, &Cout::fautes),
            MedianeDe(couts, &Cout::systemeMs)};
}

// La référence nue de la mémoire : `octets` octets neufs, un octet écrit tous les 64 (chaque ligne de
// cache, donc chaque page, touchée une fois), en pages ordinaires (malloc) ou en grandes pages, pris
// comme ceux des références (AllocateurPages). Ce que coûte au moins un chemin qui écrit autant de
// mémoire neuve, sans rien calculer.
inline Cout PremierToucher(std::size_t octets, bool grandesPages)
{
    reference::AllocateurPages<char> pages;
    const ReleveCout releve;
    auto *bloc = static_cast<volatile char *>(grandesPages ? pages.allocate(octets) : std::malloc(octets));
    for (std::size_t i = 0; i < octets; i += 64)
        bloc[i] = 1;
    const Cout cout = releve.Fin();
    if (grandesPages)
        pages.deallocate(const_cast<char *>(bloc), octets);
    else
        std::free(const_cast<char *>(bloc));
    return cout;
}

// La mémoire des fiches d'une liste.
inline std::size_t OctetsDe(const ListeCombinaisons &liste)
{
    return liste.Mots().size_bytes();
}

inline const BaseTirages &Base()
{
    static const BaseTirages base = BaseCompilee();
    return base;
}

inline std::shared_ptr<const InstantaneTirages> Instantane()
{
    static const auto tirages =
        std::make_shared<const InstantaneTirages>(InstantaneDeBase(Base(), 1, Base().NbTirages));
    return tirages;
}

// Les tirages de la base pour les références : leurs numéros, croissants.
inline const std::vector<reference::Tirage> &TiragesReference()
{
    static const std::vector<reference::Tirage> tirages = [] {
        std::vector<reference::Tirage> t(std::size_t(Base().NbTirages));
        for (std::size_t d = 0; d < t.size(); ++d) {
            std::copy_n(Base().Tirages[d].Numeros, 5, t[d].begin());
            std::sort(t[d].begin(), t[d].end());
        }
        return t;
    }();
    return tirages;
}

inline DispositionFiche TousLesRangs(int K)
{
    return CalculerDisposition(K, TousRangsStockes, TableGains{}).valeur();
}

inline DispositionFiche PremierRang(int K)
{
    return CalculerDisposition(K, PremierRangStocke, TableGains{}).valeur();
}

// Le contexte d'un traitement de fond, dans le fil du banc : ce qui serait confié au fil principal
// y est fait tout de suite.
struct ContexteBanc {
    const std::atomic<bool> *arret = nullptr;
    bool ArretDemande() const { return arret && arret->load(std::memory_order_relaxed); }
    void Poster(std::function<void()> appel) { appel(); }
};

// Le tri simple par défaut de la recherche : NbFois décroissant.
inline const ParametresTri TriParDefaut{0, false, 0};

// Le chemin du programme : la tâche de la recherche, par son rapport par lots ; la liste triée
// dans le fil de la recherche, puis remise et prise (std::move) comme par la liste en mémoire.
inline ListeCombinaisons Chemin(const ParametresBornes &p, const std::atomic<bool> *arret = nullptr)
{
    ListeCombinaisons prise;
    auto recepteur = std::make_shared<RecepteurRecherche>();
    recepteur->Liste = [&prise](ListeCombinaisons &liste) { prise = std::move(liste); };
    ContexteBanc contexte{arret};
    CorpsTraitement<ContexteBanc>(CreerRechercheBornes(Instantane(), p, TriParDefaut), recepteur)(contexte);
    return prise;
}

// Les bornes de la grande liste : les combinaisons de cinq numéros sorties au plus une fois, tous les
// rangs stockés (mode 2) ou le premier seul (mode 0).
inline ParametresBornes BornesGrandeListe(int mode = TousRangsStockes)
{
    return {0, 1, false, mode == TousRangsStockes ? TousLesRangs(5) : PremierRang(5), {}, {}};
}

// La liste que fait `faire` pour un mode, faite à la première demande de ce mode.
template <class Faire> const ListeCombinaisons &UneFoisParMode(int mode, const Faire &faire)
{
    static std::optional<ListeCombinaisons> listes[TousRangsStockes + 1];
    std::optional<ListeCombinaisons> &liste = listes[mode];
    if (!liste)
        liste.emplace(faire(mode));
    return *liste;
}

inline const ListeCombinaisons &GrandeListe(int mode = TousRangsStockes)
{
    return UneFoisParMode(mode, [](int m) { return Chemin(BornesGrandeListe(m)); });
}

// « &Rangs » sur une liste de la base entière, comme sa tâche le fait.
inline void RemplirLesRangs(ListeCombinaisons &liste)
{
    const RecepteurRecherche aucun;
    RapportDirect rapport(aucun);
    RemplirRangs(*Instantane(), liste, GenreRemplissage::Rangs, rapport);
}

// La grande liste, ses rangs remplis par « &Rangs » : le tri approfondi et celui par gains la lisent.
inline const ListeCombinaisons &GrandeListeRangs()
{
    static const ListeCombinaisons liste = [] {
        ListeCombinaisons l = GrandeListe();
        RemplirLesRangs(l);
        return l;
    }();
    return liste;
}

// La même, une fiche sur quatre aux numéros de la précédente : 476 721 occurrences multiples.
inline ListeCombinaisons AvecDoublons(ListeCombinaisons l)
{
    const DispositionFiche &d = l.Disposition();
    for (qsizetype i = 1; i < l.Nombre(); i += 4)
        std::ranges::copy(l.Numeros(i - 1), l.Fiche(i).begin() + d.DebutNumeros);
    return l;
}

inline const ListeCombinaisons &GrandeListeDoublons(int mode = TousRangsStockes)
{
    return UneFoisParMode(mode, [](int m) { return AvecDoublons(GrandeListe(m)); });
}

// La même, dans l'ordre lexicographique croissant, triée par le programme : ses occurrences multiples
// se suivent, et elle se sait dans cet ordre.
inline const ListeCombinaisons &GrandeListeDoublonsEnOrdre(int mode = TousRangsStockes)
{
    return UneFoisParMode(mode, [](int m) {
        ListeCombinaisons l = GrandeListeDoublons(m);
        TrierLexicographique(l, true);
        return l;
    });
}

inline reference::Mots MotsDe(const ListeCombinaisons &liste)
{
    return reference::Mots(liste.Mots().begin(), liste.Mots().end());
}

} // namespace grandes_listes
