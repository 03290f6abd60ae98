#pragma once
// Les genres de traitements de fond du moteur de recherche. Une tâche tient tout ce qu'elle
// lit (un instantané des tirages et ses paramètres), que rien ne change pendant qu'elle
// tourne ; elle rapporte par RapportRecherche, et le contrôleur des traitements de fond
// l'exécute dans un fil à part (CorpsTraitement, RapportRecherche.h). Execute appelle le
// corps de la tâche : Rechercher, RechercherBornes ou RemplirRangs selon la branche.
//
// Les recherches des extrêmes de 3 à 5 numéros sont des TCombExtremesSearch de leur taille.

#include "core/search/InstantaneTirages.h"
#include "core/search/RapportRecherche.h"
#include "core/search/RechercheExtremes.h"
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
class TCombExtremesSearch : public TCombThread
{
public:
    TCombExtremesSearch(std::shared_ptr<const InstantaneTirages> tirages,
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
class TComb2Search : public TCombExtremesSearch
{
public:
    TComb2Search(std::shared_ptr<const InstantaneTirages> tirages, int supEnPlace)
        : TCombExtremesSearch(std::move(tirages), {2, false, false, supEnPlace})
    {
    }
};
class TComb2MaxOnlySearch : public TCombExtremesSearch
{
public:
    TComb2MaxOnlySearch(std::shared_ptr<const InstantaneTirages> tirages, int supEnPlace)
        : TCombExtremesSearch(std::move(tirages), {2, false, true, supEnPlace})
    {
    }
};
class TComb2SuccSearch : public TCombExtremesSearch
{
public:
    TComb2SuccSearch(std::shared_ptr<const InstantaneTirages> tirages, int supEnPlace)
        : TCombExtremesSearch(std::move(tirages), {2, true, false, supEnPlace})
    {
    }
};
class TComb2SuccMaxOnlySearch : public TCombExtremesSearch
{
public:
    TComb2SuccMaxOnlySearch(std::shared_ptr<const InstantaneTirages> tirages, int supEnPlace)
        : TCombExtremesSearch(std::move(tirages), {2, true, true, supEnPlace})
    {
    }
};

// La recherche des extrêmes qui convient à l'intervalle : maxima seuls jusqu'à 250 tirages.
std::shared_ptr<const TCombThread> CreerRechercheExtremes(std::shared_ptr<const InstantaneTirages> tirages,
                                                          int taille, bool series, int supEnPlace);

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
