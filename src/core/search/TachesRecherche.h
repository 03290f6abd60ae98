#pragma once
// Les genres de traitements de fond du moteur de recherche. Une tâche tient tout ce qu'elle
// lit (un instantané des tirages et ses paramètres), que rien ne change pendant qu'elle
// tourne ; elle rapporte par RapportRecherche, et le contrôleur des traitements de fond
// l'exécute dans un fil à part (CorpsTraitement, RapportRecherche.h). Execute appelle le
// corps de la tâche : Rechercher, RechercherBornes ou RemplirRangs selon la branche.
//
// Les recherches des extrêmes de 3 à 5 numéros sont des TacheRechercheExtremes de leur taille,
// les recherches selon les bornes de 3 à 10 numéros des TCombBornesNewThread.
//
// Lancer une recherche depuis un onglet (fil principal, après la garde d'occupation) :
//   auto tirages = std::make_shared<const InstantaneTirages>(
//       InstantaneDeBase(session.Base(), session.TirageInf(), session.TirageSup()));
//   auto tache = CreerRechercheExtremes(tirages, 2, series, session.Bornes().Borne(2).Sup);
//   recherches.RechercheComb2 = services.Traitements().Lancer(
//       CorpsTraitement<ContexteTraitement>(tache, recepteur), finDeRecherche);
// Le récepteur (RapportRecherche.h) écrit les listes, les lignes et les bornes à mesure
// qu'elles arrivent ; la fin efface la référence (RecherchesEnCours::Effacer). Une recherche
// selon les bornes se vérifie d'abord (RefusRechercheBornes) et remet sa liste entière ; « &Rangs » et
// l'adaptation remplissent sur place la liste en mémoire, prise à la session le temps du traitement.

#include "core/search/InstantaneTirages.h"
#include "core/search/RapportRecherche.h"
#include "core/search/RechercheBornes.h"
#include "core/search/RechercheExtremes.h"
#include "core/search/RemplissageRangs.h"
#include <array>
#include <cstdint>
#include <memory>

class TCombThread
{
public:
    virtual ~TCombThread() = default;
    virtual void Execute(RapportRecherche &rapport) const { Rechercher(rapport); }

protected:
    explicit TCombThread(std::shared_ptr<const InstantaneTirages> tirages) : Tirages(std::move(tirages)) {}
    virtual void Rechercher(RapportRecherche &) const {}
    std::shared_ptr<const InstantaneTirages> Tirages;
};

// Combinaisons les plus (et les moins) sorties d'une taille.
class TacheRechercheExtremes : public TCombThread
{
public:
    TacheRechercheExtremes(std::shared_ptr<const InstantaneTirages> tirages,
                           const ParametresExtremes &parametres)
        : TCombThread(std::move(tirages)), Parametres(parametres)
    {
    }

protected:
    void Rechercher(RapportRecherche &rapport) const override
    {
        RechercherExtremes(*Tirages, Parametres, rapport);
    }
    const ParametresExtremes Parametres;
};

// Les quatre recherches de paires : minima et maxima (plus de 250 tirages) ou maxima seuls,
// sur toutes les paires ou sur les paires de numéros consécutifs.
template <bool Series, bool MaximaSeuls> class RechercheComb2 : public TacheRechercheExtremes
{
public:
    RechercheComb2(std::shared_ptr<const InstantaneTirages> tirages, int supEnPlace)
        : TacheRechercheExtremes(std::move(tirages), {2, Series, MaximaSeuls, supEnPlace})
    {
    }
};
using TComb2Search = RechercheComb2<false, false>;
using TComb2MaxOnlySearch = RechercheComb2<false, true>;
using TComb2SuccSearch = RechercheComb2<true, false>;
using TComb2SuccMaxOnlySearch = RechercheComb2<true, true>;

// La recherche des extrêmes qui convient à l'intervalle : maxima seuls jusqu'à 250 tirages.
std::shared_ptr<const TCombThread> CreerRechercheExtremes(std::shared_ptr<const InstantaneTirages> tirages,
                                                          int taille, bool series, int supEnPlace);

// Combinaisons dont le compte est entre les bornes (RechercherBornes, RechercheBornes.h) : la
// liste trouvée, triée par le tri simple donné (aucun : l'ordre de la recherche), est remise
// entière à la fin.
class TCombBornesNewThread : public TCombThread
{
public:
    TCombBornesNewThread(std::shared_ptr<const InstantaneTirages> tirages, ParametresBornes parametres,
                         std::optional<ParametresTri> tri)
        : TCombThread(std::move(tirages)), Parametres(std::move(parametres)), Tri(tri)
    {
    }
    void Execute(RapportRecherche &rapport) const override
    {
        RechercherBornes(rapport, Parametres.BorneInf, Parametres.BorneSup);
    }

protected:
    virtual void RechercherBornes(RapportRecherche &rapport, int borneInf, int borneSup) const
    {
        ParametresBornes parametres = Parametres;
        parametres.BorneInf = borneInf;
        parametres.BorneSup = borneSup;
        ::RechercherBornes(*Tirages, parametres, Tri, rapport);
    }
    const ParametresBornes Parametres;
    const std::optional<ParametresTri> Tri;
};

// Toutes les paires, ou les paires de numéros consécutifs.
template <bool Series> class RechercheComb2Bornes : public TCombBornesNewThread
{
public:
    RechercheComb2Bornes(std::shared_ptr<const InstantaneTirages> tirages, int borneInf, int borneSup,
                         const DispositionFiche &disposition, std::optional<ParametresTri> tri)
        : TCombBornesNewThread(std::move(tirages), {borneInf, borneSup, Series, disposition, {}, {}}, tri)
    {
    }
};
using TComb2BornesNewSearch = RechercheComb2Bornes<false>;
using TComb2SuccBornesNewSearch = RechercheComb2Bornes<true>;

// La même recherche sur les numéros sélectionnés.
class TSelectBornesThread : public TCombBornesNewThread
{
protected:
    using TCombBornesNewThread::TCombBornesNewThread;
};
// Le numéro coché et chacun des autres numéros.
class TSelect1BornesSearch : public TSelectBornesThread
{
public:
    TSelect1BornesSearch(std::shared_ptr<const InstantaneTirages> tirages, int borneInf, int borneSup,
                         const DispositionFiche &disposition, std::uint16_t coche,
                         std::optional<ParametresTri> tri)
        : TSelectBornesThread(std::move(tirages), {borneInf, borneSup, false, disposition, {coche}, {}}, tri)
    {
    }
};
// Le numéro coché et chacun des numéros grisés.
class TSelect1ComplementaireBornesSearch : public TSelectBornesThread
{
public:
    TSelect1ComplementaireBornesSearch(std::shared_ptr<const InstantaneTirages> tirages, int borneInf,
                                       int borneSup, const DispositionFiche &disposition, std::uint16_t coche,
                                       std::vector<std::uint16_t> grises, std::optional<ParametresTri> tri)
        : TSelectBornesThread(std::move(tirages),
                              {borneInf, borneSup, false, disposition, {coche}, std::move(grises)}, tri)
    {
    }
};
// Les paires des numéros cochés (trois ou plus).
class TCombinaison2BornesSearch : public TSelectBornesThread
{
public:
    TCombinaison2BornesSearch(std::shared_ptr<const InstantaneTirages> tirages, int borneInf, int borneSup,
                              const DispositionFiche &disposition, std::vector<std::uint16_t> coches,
                              std::optional<ParametresTri> tri)
        : TSelectBornesThread(std::move(tirages),
                              {borneInf, borneSup, false, disposition, std::move(coches), {}}, tri)
    {
    }
};

// La recherche selon les bornes qui convient aux paramètres (une classe nommée pour les paires).
std::shared_ptr<const TCombThread> CreerRechercheBornes(std::shared_ptr<const InstantaneTirages> tirages,
                                                        const ParametresBornes &parametres,
                                                        std::optional<ParametresTri> tri);

// Remplissage des blocs de rangs de la liste en mémoire (RemplissageRangs.h), sur place : la
// liste est prise à la session le temps du traitement, qui la tient seul ; le fil principal la
// reprend à la fin, remplie (en partie s'il a été arrêté), et le nombre de fiches passées lui
// arrive par CompterFiches.
class TRangsThread : public TCombThread
{
public:
    void Execute(RapportRecherche &rapport) const override { RemplirRangs(rapport, TailleCombinaison); }

protected:
    TRangsThread(std::shared_ptr<const InstantaneTirages> tirages, std::shared_ptr<ListeCombinaisons> liste,
                 GenreRemplissage genre)
        : TCombThread(std::move(tirages)), Liste(std::move(liste)), TailleCombinaison(Liste->K()),
          Genre(genre)
    {
    }
    virtual void RemplirRangs(RapportRecherche &rapport, int) const
    {
        rapport.CompterFiches(::RemplirRangs(*Tirages, *Liste, Genre, rapport));
    }
    const std::shared_ptr<ListeCombinaisons> Liste;
    const int TailleCombinaison;
    const GenreRemplissage Genre;
};
// « &Rangs » : les fiches marquées.
class TRemplirRangsSearch : public TRangsThread
{
public:
    TRemplirRangsSearch(std::shared_ptr<const InstantaneTirages> tirages,
                        std::shared_ptr<ListeCombinaisons> liste)
        : TRangsThread(std::move(tirages), std::move(liste), GenreRemplissage::Rangs)
    {
    }
};
// Adaptation : tous les blocs de toutes les fiches.
class TRangsAdaptationThread : public TRangsThread
{
protected:
    TRangsAdaptationThread(std::shared_ptr<const InstantaneTirages> tirages,
                           std::shared_ptr<ListeCombinaisons> liste)
        : TRangsThread(std::move(tirages), std::move(liste), GenreRemplissage::Adaptation)
    {
    }
};
class TRemplirRangsAdaptationSearch : public TRangsAdaptationThread
{
public:
    TRemplirRangsAdaptationSearch(std::shared_ptr<const InstantaneTirages> tirages,
                                  std::shared_ptr<ListeCombinaisons> liste)
        : TRangsAdaptationThread(std::move(tirages), std::move(liste))
    {
    }
};

// Le traitement en cours de chaque genre (identifiant du contrôleur des traitements, 0 pour
// aucun) : un « STOP » s'adresse à lui. La fin d'un traitement efface sa référence, pour
// qu'un « STOP » n'atteigne jamais un traitement fini.
struct RecherchesEnCours {
    std::uint64_t RechercheComb2 = 0;
    std::uint64_t RechercheComb2Max = 0;
    std::uint64_t RechercheSucc2 = 0;
    std::uint64_t RechercheSucc2Max = 0;
    std::uint64_t RechercheComb2Bornes = 0;
    std::uint64_t RechercheSucc2Bornes = 0;
    std::uint64_t RechercheSelect1 = 0;
    std::uint64_t RechercheSelect1Complement = 0;
    std::uint64_t RechercheCombinaison2Bornes = 0;
    std::uint64_t RechercheRangs = 0;
    std::uint64_t RechercheRangsAdaptation = 0;
    std::array<std::uint64_t, 8> RechercheComb{}; // recherche de 3 à 10 numéros, entrée k - 3

    // Efface toute référence à ce traitement.
    void Effacer(std::uint64_t id);
};
