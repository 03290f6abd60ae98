// L'ordre des tris d'une liste entière (OrdreStable.h), comparé au tri stable de la bibliothèque sur
// les mêmes clés, par ses deux méthodes (des fiches courtes : par feuilles ; longues : par chiffres),
// pour chaque forme de clés : petits paquets, gros paquets coupés, aux clés différentes ou presque
// toutes égales, clés égales en grand nombre, clés tassées au-delà de 64 bits, fiches déjà dans
// l'ordre ; arrêté, il ne rend rien. Et l'ordre tassé (OrdreFiches.h) : chaque place à chaque
// largeur, écrite seule ou à la suite.

#include "commun/ListesEssai.h"
#include "commun/SuiviEssai.h"
#include "core/lists/OrdreStable.h"
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <random>

namespace
{

using ChiffresCle = std::array<std::uint16_t, MaxChiffres>;

struct FormeCles {
    const char *nom;
    int nbChiffres;
    std::function<ChiffresCle(std::size_t i, std::size_t n, std::mt19937 &alea)> cle;
};

std::uint16_t Hasard(std::mt19937 &alea)
{
    return std::uint16_t(alea());
}

// Une grappe de clés dans un seul paquet de la première distribution, entre deux extrêmes qui
// étendent les valeurs du chiffre 0 : le paquet est grand, trié sur place.
ChiffresCle Grappe(std::size_t i, std::size_t n, std::uint16_t dansLaGrappe, std::uint16_t chiffre1)
{
    if (i == n / 3)
        return {0, chiffre1};
    if (i == n / 2)
        return {0xFFFF, chiffre1};
    return {std::uint16_t(30000 + dansLaGrappe), chiffre1};
}

const FormeCles Formes[] = {
    {"un chiffre au hasard", 1,
     [](std::size_t, std::size_t, std::mt19937 &a) { return ChiffresCle{Hasard(a)}; }},
    {"six chiffres au hasard, plus de 64 bits tassés", 6,
     [](std::size_t, std::size_t, std::mt19937 &a) {
         return ChiffresCle{Hasard(a), Hasard(a), Hasard(a), Hasard(a), Hasard(a), Hasard(a)};
     }},
    {"chiffres étroits, le dernier au hasard", 3,
     [](std::size_t, std::size_t, std::mt19937 &a) {
         return ChiffresCle{std::uint16_t(7 + a() % 2), 500, std::uint16_t(a() % 3000)};
     }},
    {"grappe aux clés différentes", 2,
     [](std::size_t i, std::size_t n, std::mt19937 &a) {
         return Grappe(i, n, std::uint16_t(a() % 16), Hasard(a));
     }},
    {"grappe aux clés presque toutes égales", 2,
     [](std::size_t i, std::size_t n, std::mt19937 &a) { return Grappe(i, n, a() % 10 == 0 ? 1 : 0, 0); }},
    {"grappe d'une seule clé", 2,
     [](std::size_t i, std::size_t n, std::mt19937 &) { return Grappe(i, n, 0, 0); }},
    {"trois clés, chacune en grand nombre", 2,
     [](std::size_t, std::size_t, std::mt19937 &a) {
         return ChiffresCle{std::uint16_t(a() % 3), 0};
     }},
    {"à rebours", 2,
     [](std::size_t i, std::size_t n, std::mt19937 &) {
         return ChiffresCle{std::uint16_t((n - i) >> 16), std::uint16_t(n - i)};
     }},
    {"déjà dans l'ordre, avec des égales", 2,
     [](std::size_t i, std::size_t, std::mt19937 &) {
         return ChiffresCle{std::uint16_t(i / 700), 9};
     }},
};

// L'ordre attendu : les indices dans l'ordre stable de leurs clés.
std::vector<std::uint32_t> OrdreAttendu(const std::vector<ChiffresCle> &cles)
{
    std::vector<std::uint32_t> ordre(cles.size());
    std::iota(ordre.begin(), ordre.end(), 0u);
    std::ranges::stable_sort(ordre, [&](std::uint32_t a, std::uint32_t b) { return cles[a] < cles[b]; });
    return ordre;
}

// Les fiches des deux méthodes : des paires, tous les rangs stockés (17 mots), se rangent par
// feuilles ; dix numéros, tous les rangs stockés (65 mots), par chiffres.
struct Fiches {
    const char *nom;
    int K;
    std::vector<int> numeros;
};
const Fiches LesFiches[] = {{"par feuilles", 2, {3, 9}},
                            {"par chiffres", 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}};

// Une fiche par clé : ses chiffres dans les premiers mots de ses blocs.
ListeCombinaisons ListeDesCles(const Fiches &fiches, const std::vector<ChiffresCle> &cles)
{
    const DispositionFiche d = Disposition(fiches.K, TousRangsStockes);
    ListeCombinaisons liste(d, 1, 100);
    std::vector<std::uint16_t> fiche = Fiche(d, fiches.numeros, 0);
    for (const ChiffresCle &cle : cles) {
        std::ranges::copy(cle, fiche.begin());
        liste.Ajouter(fiche);
    }
    return liste;
}

// La clé de nbChiffres chiffres lue dans la fiche.
auto Lire(int nbChiffres)
{
    return [nbChiffres](const std::uint16_t *fiche) {
        CleFiche cle = 0;
        for (int c = 0; c < nbChiffres; ++c)
            cle = cle << 16 | fiche[c];
        return cle;
    };
}

std::vector<std::uint32_t> Indices(const OrdreFiches &ordre)
{
    std::vector<std::uint32_t> indices(ordre.Taille());
    for (std::size_t j = 0; j < indices.size(); ++j)
        indices[j] = ordre[j];
    return indices;
}

} // namespace

TEST(OrdreStable, ChaqueFormeDeClesCommeLeTriStable)
{
    std::mt19937 alea(11);
    for (const Fiches &fiches : LesFiches)
        for (const std::size_t n : {0, 1, 2, 300, 20000})
            for (const FormeCles &forme : Formes) {
                SCOPED_TRACE(testing::Message() << fiches.nom << ", " << forme.nom << ", " << n << " fiches");
                std::vector<ChiffresCle> cles;
                for (std::size_t i = 0; i < n; ++i)
                    cles.push_back(forme.cle(i, n, alea));
                const std::optional<OrdreFiches> ordre = OrdreStable(
                    ListeDesCles(fiches, cles), forme.nbChiffres, Lire(forme.nbChiffres), SansSuivi);
                ASSERT_TRUE(ordre);
                const std::vector<std::uint32_t> attendu = OrdreAttendu(cles);
                if (ordre->EstVide()) {
                    EXPECT_TRUE(std::ranges::is_sorted(attendu))
                        << "un ordre vide pour des fiches à déplacer";
                    continue;
                }
                EXPECT_EQ(ordre->NbFiches(), n);
                EXPECT_EQ(Indices(*ordre), attendu);
            }
}

TEST(OrdreStable, ArreteAChaquePointNeRendRien)
{
    // Plus de deux morceaux de PasArretListe fiches, en grappe : la distribution sur place aussi.
    std::mt19937 alea(3);
    const std::size_t n = 2 * PasArretListe + 5000;
    std::vector<ChiffresCle> cles;
    for (std::size_t i = 0; i < n; ++i)
        cles.push_back(Grappe(i, n, std::uint16_t(alea() % 4), Hasard(alea)));
    for (const Fiches &fiches : LesFiches) {
        SCOPED_TRACE(fiches.nom);
        const ListeCombinaisons liste = ListeDesCles(fiches, cles);
        SuiviEssai sansArret;
        const std::optional<OrdreFiches> ordre = OrdreStable(liste, 2, Lire(2), sansArret);
        ASSERT_TRUE(ordre);
        EXPECT_EQ(Indices(*ordre), OrdreAttendu(cles));
        EXPECT_GE(sansArret.questions, 8);
        for (int question = 1; question <= sansArret.questions; ++question)
            EXPECT_FALSE(OrdreStable(liste, 2, Lire(2), SuiviEssai(question)))
                << "arrêt à la question " << question;
    }
}

TEST(OrdreFiches, ChaquePlaceAChaqueLargeur)
{
    for (const std::size_t n : {1, 2, 3, 255, 256, 257, 70000}) {
        SCOPED_TRACE(testing::Message() << n << " fiches");
        const auto indice = [n](std::size_t j) { return std::uint32_t((j * 7919 + n - 1) % n); };
        const auto autre = [n](std::size_t j) { return std::uint32_t((j * 104729 + 5) % n); };
        // Écrites une à une au bout, puis réécrites une place sur trois : les voisines restent.
        OrdreFiches ordre(n);
        for (std::size_t j = 0; j < n; ++j)
            ordre.Ajouter(indice(j));
        ASSERT_EQ(ordre.Taille(), n);
        for (std::size_t j = 0; j < n; j += 3)
            ordre.Ecrire(j, autre(j));
        for (std::size_t j = 0; j < n; ++j)
            ASSERT_EQ(ordre[j], j % 3 == 0 ? autre(j) : indice(j)) << j;
        // Écrites à la suite, d'une place quelconque : les places d'avant et d'après restent.
        const std::size_t debut = n / 3, nombre = n - debut - n / 4;
        ordre.EcrireALaSuite(debut, nombre, [&](std::size_t k) { return indice(debut + k); });
        for (std::size_t j = 0; j < n; ++j)
            ASSERT_EQ(ordre[j], j % 3 == 0 && (j < debut || j >= debut + nombre) ? autre(j) : indice(j)) << j;
    }
    EXPECT_THROW(OrdreFiches(OrdreFiches::MaxFiches), std::length_error);
}
