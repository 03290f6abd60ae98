// Les traitements d'une liste entière qu'offre un « STOP » (tris lexicographiques, retrait des
// occurrences multiples, copie vers la liste en mémoire), sur plus de deux morceaux de
// PasArretListe fiches : arrêtés à chacun de leurs points d'arrêt, du premier au dernier, ou après
// leur dernière progression, ils laissent la liste telle qu'elle était. Arrêtés depuis un autre
// fil : TraitementsRecherche.TraitementsDeListesArretesDansLeurFil.

#include "AidesListes.h"
#include "commun/SuiviEssai.h"
#include <gtest/gtest.h>

#include <functional>

namespace
{

// Plus de deux morceaux de PasArretListe fiches : des paires au hasard, de comptes au hasard,
// avec des doubles.
ListeCombinaisons GrandeListe(std::uint32_t graine)
{
    std::mt19937 alea(graine);
    std::vector<CombinaisonEssai> paires;
    for (std::size_t i = 0; i < 2 * PasArretListe + 1000; ++i) {
        const int a = 1 + int(alea() % 48);
        paires.push_back({{a, a + 1 + int(alea() % std::uint32_t(49 - a))}, int(alea() % 9)});
    }
    return ListeEssai(2, paires);
}

bool Egales(const ListeCombinaisons &a, const ListeCombinaisons &b)
{
    return a.Type() == b.Type() && std::ranges::equal(a.Mots(), b.Mots());
}

struct Traitement {
    const char *nom;
    std::function<bool(ListeCombinaisons &, const SuiviTraitement &)> faire;
    bool progression = true; // il rapporte sa progression
};

} // namespace

TEST(ArretDesTraitementsDeListe, ListeInchangeeAChaquePointEtDesLaDerniereProgression)
{
    // Chaque traitement part d'une copie de la grande liste, dont le bloc a juste sa taille : la
    // copie vers elle doit l'agrandir.
    const ListeCombinaisons depart = GrandeListe(5);
    const ListeCombinaisons ajout = ListePaires({{3, 17, 5}, {8, 40, 4}});
    const std::vector<Traitement> traitements = {
        {"tri croissant",
         [](ListeCombinaisons &l, const SuiviTraitement &s) { return TrierLexicographique(l, true, s); }},
        {"tri décroissant",
         [](ListeCombinaisons &l, const SuiviTraitement &s) { return TrierLexicographique(l, false, s); }},
        {"occurrences multiples",
         [](ListeCombinaisons &l, const SuiviTraitement &s) {
             return RetirerOccurrencesMultiples(l, s).has_value();
         }},

        {"copie vers la liste en mémoire",
         [&](ListeCombinaisons &l, const SuiviTraitement &s) {
             return AjouterVersListePrincipale(ajout, std::vector{0, 1}, l, s);
         },
         false},
    };
    for (const Traitement &t : traitements) {
        SCOPED_TRACE(t.nom);
        EXPECT_FALSE(Egales(ArreterAChaquePoint(depart, t.faire, Egales, t.progression), depart));
    }
    // Une liste qui se sait dans l'ordre perd ses occurrences multiples en une passe, après son seul
    // point d'arrêt.
    ListeCombinaisons enOrdre = depart;
    ASSERT_TRUE(TrierLexicographique(enOrdre, true));
    EXPECT_FALSE(Egales(ArreterAChaquePoint(enOrdre, traitements[2].faire, Egales), enOrdre));
}
