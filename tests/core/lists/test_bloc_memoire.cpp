// La mémoire des blocs (BlocMemoire) : vidé, détruit, remplacé, ramené à rien ou à un petit bloc, un
// grand bloc ne laisse rien de projeté de sa zone ; une taille qu'aucun bloc ne tient lève
// std::bad_alloc, le bloc inchangé.
#include "BlocsEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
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

// Une taille qu'aucun bloc ne tient : son arrondi aux pages, son compte en octets, sa somme avec les mots
// déjà là ou sa zone alignée déborderait, ou le système la refuse. Elle lève std::bad_alloc, le bloc vide,
// petit ou grand inchangé.
TEST(BlocMemoire, UneTailleQuAucunBlocNeTientLeLaisseInchange)
{
    const std::size_t tailles[] = {SIZE_MAX,     SIZE_MAX - 10,     SIZE_MAX - Morceau + 1,
                                   SIZE_MAX / 2, SIZE_MAX / 2 - 10, SIZE_MAX / 4};
    const std::size_t departs[] = {0, 100, Morceau + 200}; // en octets
    using Operation = void (*)(BlocMots &, std::size_t);
    const std::pair<const char *, Operation> operations[] = {
        {"Reserver", [](BlocMots &bloc, std::size_t mots) { bloc.Reserver(mots); }},
        {"Redimensionner", [](BlocMots &bloc, std::size_t mots) { bloc.Redimensionner(mots); }},
        // Les mots ajoutés ne sont jamais lus : leur nombre seul est refusé.
        {"Ajouter",
         [](BlocMots &bloc, std::size_t mots) {
             static const std::uint16_t mot = 0;
             bloc.Ajouter({&mot, mots});
         }},
    };
    for (const std::size_t taille : tailles) {
        SCOPED_TRACE("taille " + std::to_string(taille));
        EXPECT_THROW(BlocMemoire{taille}, std::bad_alloc);
        EXPECT_THROW(PrendreMemoire(taille, false), std::bad_alloc);
        for (const std::size_t depart : departs) {
            SCOPED_TRACE("départ de " + std::to_string(depart) + " octets");
            BlocMemoire memoire(depart);
            void *debut = memoire.Debut();
            if (depart > 0)
                std::memset(debut, 0x5a, depart);
            EXPECT_THROW(memoire.Redimensionner(taille), std::bad_alloc);
            EXPECT_EQ(memoire.Debut(), debut);
            ASSERT_EQ(memoire.Octets(), depart);
            EXPECT_EQ(std::count(static_cast<char *>(debut), static_cast<char *>(debut) + depart, 0x5a),
                      std::ptrdiff_t(depart));

            const std::size_t mots = depart / sizeof(std::uint16_t);
            BlocMots bloc = BlocEcrit(mots);
            const std::uint16_t *donnees = bloc.Donnees();
            for (const auto &[nom, operation] : operations) {
                SCOPED_TRACE(nom);
                EXPECT_THROW(operation(bloc, taille), std::bad_alloc);
                EXPECT_EQ(bloc.Donnees(), donnees);
                ASSERT_EQ(bloc.Taille(), mots);
                EXPECT_EQ(MotsChanges(bloc, mots), 0u);
            }
        }
    }
}
