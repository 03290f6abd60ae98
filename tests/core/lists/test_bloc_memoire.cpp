// La mémoire des blocs (BlocMemoire) : vidé, détruit, remplacé, ramené à rien ou à un petit bloc, un
// grand bloc ne laisse rien de projeté de sa zone.
#include "BlocsEssai.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <utility>

// Rendu de chaque façon, un grand bloc ne laisse rien de projeté de sa zone.
TEST(BlocMemoire, RenduIlNeLaisseRienDeSaZone)
{
    constexpr std::size_t Octets = 2 * Morceau + 200;
    const std::size_t longueur = 2 * Morceau + Page; // la zone, jusqu'à la page qui suit son dernier octet
    using Rendre = void (*)(std::optional<BlocMemoire> &);
    const std::pair<const char *, Rendre> facons[] = {
        {"détruit", [](std::optional<BlocMemoire> &bloc) { bloc.reset(); }},
        {"rendu", [](std::optional<BlocMemoire> &bloc) { bloc->Rendre(); }},
        {"ramené à rien", [](std::optional<BlocMemoire> &bloc) { bloc->Redimensionner(0); }},
        {"ramené à un petit bloc", [](std::optional<BlocMemoire> &bloc) { bloc->Redimensionner(100); }},
        {"remplacé", [](std::optional<BlocMemoire> &bloc) { *bloc = BlocMemoire(100); }},
    };
    for (const auto &[nom, rendre] : facons) {
        SCOPED_TRACE(nom);
        std::optional<BlocMemoire> bloc(std::in_place, Octets);
        std::memset(bloc->Debut(), 1, Octets);
        const Zone zone{Adresse(bloc->Debut()), longueur};
        rendre(bloc);
        EXPECT_EQ(OctetsProjetes(zone), 0u);
    }
    // La mémoire d'un vecteur sans mise à zéro.
    void *memoire = PrendreMemoire(Octets, false);
    std::memset(memoire, 1, Octets);
    RendreMemoire(memoire, Octets);
    EXPECT_EQ(OctetsProjetes(Adresse(memoire), longueur), 0u);
}
