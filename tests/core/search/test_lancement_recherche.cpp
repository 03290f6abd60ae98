// Chemin d'un clic sur « COMB &k » et fin d'une recherche des combinaisons extrêmes.
#include "core/search/BornesRecherche.h"
#include "core/search/FinRecherche.h"
#include "core/search/LancementRecherche.h"

#include <gtest/gtest.h>

TEST(LancementRecherche, CheminSelonLIntervalleEtLesResultatsStockes)
{
    const struct {
        int longueur, tirages;
        bool lisible;
        CheminExtremes chemin;
    } cas[] = {
        {100, 100, true, CheminExtremes::Reutiliser},
        {40, 40, true, CheminExtremes::Reutiliser},
        // Fichier absent ou refusé : la recherche est refaite.
        {100, 100, false, CheminExtremes::Rechercher},
        {100, TiragesBornesAucun, true, CheminExtremes::Rechercher},
        {100, 0, true, CheminExtremes::Rechercher},
        {40, 39, true, CheminExtremes::Rechercher},
        // Des résultats comptés sur des tirages que la base n'a plus : recherchés à nouveau.
        {99, 100, true, CheminExtremes::Rechercher},
    };
    for (const auto &c : cas)
        EXPECT_EQ(CheminLancementExtremes(c.longueur, c.tirages, c.lisible), c.chemin)
            << c.longueur << " " << c.tirages << " " << c.lisible;
}

TEST(FinRecherche, PlanDesCombinaisonsExtremes)
{
    using C = CasFinExtremes;
    using X = ChoixExtremes;
    const struct {
        int taille;
        bool series;
        int longueur, nbTirages, tirages, sauve, inf;
        PlanFinExtremes plan;
    } cas[] = {
        // Arrêtée : rien.
        {2, false, 100, 100, 7, 7, 0, {}},
        // Toute la base : lignes filtrées sur les deux bornes, "COMBCALC.INI" écrit.
        {2,
         false,
         100,
         100,
         100,
         TiragesBornesAucun,
         0,
         {C::BaseEntiere, X::FiltrerDeuxValeurs, false, true}},
        {5, false, 100, 100, 100, 0, 1, {C::BaseEntiere, X::FiltrerDeuxValeurs, false, true}},
        // Un intervalle : ni "COMBCALC.INI", ni "0" pour une liste de cinq numéros vide.
        {3, false, 40, 100, 40, TiragesBornesAucun, 0, {C::Intervalle, X::FiltrerDeuxValeurs, false, false}},
        {5, false, 40, 100, 40, TiragesBornesAucun, 0, {C::Intervalle, X::FiltrerDeuxValeurs, true, false}},
        // « Mode Séries » : la borne supérieure seule quand l'inférieure est 0 (toujours en 5).
        {2, true, 100, 100, 100, TiragesBornesAucun, 0, {C::BaseEntiere, X::FiltrerValeur, false, false}},
        {4, true, 40, 100, 40, TiragesBornesAucun, 2, {C::Intervalle, X::FiltrerDeuxValeurs, false, false}},
        {5, true, 40, 100, 40, TiragesBornesAucun, 2, {C::Intervalle, X::FiltrerValeur, false, false}},
        // Plus de 250 tirages : les fiches extrêmes en lignes, compte vide sans elles.
        {2, false, 251, 251, 251, 250, 0, {C::BaseEntiere, X::AfficherListeExtremes, true, true}},
        {3, true, 300, 400, 300, 0, 0, {C::Intervalle, X::AfficherListeExtremes, true, false}},
        // 250 tirages : encore les lignes.
        {2, false, 250, 300, 250, 0, 0, {C::Intervalle, X::FiltrerDeuxValeurs, false, false}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(
            PlanFinRechercheExtremes(c.taille, c.series, c.longueur, c.nbTirages, c.tirages, c.sauve, c.inf),
            c.plan)
            << c.taille << " " << c.series << " " << c.longueur << " " << c.tirages;
}
