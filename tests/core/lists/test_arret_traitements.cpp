// Les traitements d'une liste entière qu'offre un « STOP » (TraitementsDeListe.h), sur plus de deux
// morceaux de PasArretListe fiches : arrêtés à chacun de leurs points d'arrêt, du premier au dernier,
// ou après leur dernière progression, ils laissent la liste telle qu'elle était. Arrêtés depuis un
// autre fil : TraitementsRecherche.TraitementsDeListesArretesDansLeurFil.

#include "AidesListes.h"
#include "TraitementsDeListe.h"
#include "commun/SuiviEssai.h"
#include <gtest/gtest.h>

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

} // namespace

TEST(ArretDesTraitementsDeListe, ListeInchangeeAChaquePointEtDesLaDerniereProgression)
{
    // Chaque traitement part d'une copie de la grande liste, dont le bloc a juste sa taille : la
    // copie vers elle doit l'agrandir.
    const ListeCombinaisons depart = GrandeListe(5);
    for (const TraitementDeListe &t : TraitementsDeListe()) {
        SCOPED_TRACE(t.nom);
        EXPECT_FALSE(Egales(ArreterAChaquePoint(depart, t.faire, Egales, t.progression), depart));
    }
    // Une liste qui se sait dans l'ordre perd ses occurrences multiples en une passe, après son seul
    // point d'arrêt.
    ListeCombinaisons enOrdre = depart;
    ASSERT_TRUE(TrierLexicographique(enOrdre, true));
    const auto retrait = [](ListeCombinaisons &l, const SuiviTraitement &s) {
        return RetirerOccurrencesMultiples(l, s).has_value();
    };
    EXPECT_FALSE(Egales(ArreterAChaquePoint(enOrdre, retrait, Egales), enOrdre));
}
