// Le bloc des mots d'une liste : raccourci, il garde ses premiers mots, mot pour mot, aussi quand sa
// fin est rendue au système par morceaux (un grand bloc) ; vidé ou détruit, il se libère entier.
#include "core/lists/BlocMots.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{

std::uint16_t Mot(std::size_t i)
{
    return std::uint16_t(i * 7 + 1);
}

TEST(BlocMots, RaccourciGardeSesPremiersMots)
{
    constexpr std::size_t Grand = std::size_t(6) << 20; // 12 Mio : rendu par morceaux
    struct Cas {
        std::size_t mots, gardes;
    };
    for (const Cas c :
         {Cas{1000, 10}, Cas{Grand, Grand - 3}, Cas{Grand, 12345}, Cas{Grand, 1}, Cas{Grand, 0}}) {
        SCOPED_TRACE(std::to_string(c.mots) + " mots, " + std::to_string(c.gardes) + " gardés");
        BlocMots bloc;
        bloc.Redimensionner(c.mots);
        for (std::size_t i = 0; i < c.mots; ++i)
            bloc.Donnees()[i] = Mot(i);
        bloc.Redimensionner(c.gardes);
        bloc.Ajuster();
        ASSERT_EQ(bloc.Taille(), c.gardes);
        std::size_t differents = 0;
        for (std::size_t i = 0; i < c.gardes; ++i)
            differents += bloc.Donnees()[i] != Mot(i);
        EXPECT_EQ(differents, 0u);
        // Le bloc raccourci s'agrandit encore, ses mots gardés en tête.
        const std::uint16_t ajoute[] = {7, 8, 9};
        bloc.Ajouter(ajoute);
        ASSERT_EQ(bloc.Taille(), c.gardes + 3);
        EXPECT_EQ(bloc.Donnees()[c.gardes + 2], 9);
        if (c.gardes > 0)
            EXPECT_EQ(bloc.Donnees()[c.gardes - 1], Mot(c.gardes - 1));
        bloc.Vider();
        EXPECT_EQ(bloc.Taille(), 0u);
    }
}

} // namespace
