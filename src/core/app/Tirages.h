#pragma once
// Table des tirages, rapports de gains et clés de date (aaaammjj).

#include <QDate>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

constexpr int CapaciteTirages = 100;
constexpr int NbRangsRapport = 9;
constexpr int DateSecondTirage = 20191104; // second tirage du jour à partir de cette date
constexpr int DateBaseRecente = 20081006;  // plus ancien tirage d'une base « récente »

// Un tirage : onze entiers 32 bits, dans cet ordre.
struct TTirage {
    std::int32_t Numeros[5];       // croissants, 1 à 49
    std::int32_t Chance;           // 1 à 10 ; 0 sans numéro chance (second tirage)
    std::int32_t DatePlusDeuxMois; // clé de date du jour 61 jours après le tirage
    std::int32_t NumeroTirage;     // année × 10000 + (année mod 10) × 1000 + numéro du jour de tirage
    std::int32_t Date;             // clé de date du tirage
    std::int32_t TirageDuJour;     // 1 ou 2
    std::int32_t JokerPlus;        // 0 à 9999999, lu sur sept chiffres
};
static_assert(sizeof(TTirage) == 11 * sizeof(std::int32_t));

struct TRapportRang {
    double Gagnants = 0.0; // nombre de gagnants (entier)
    double Rapport = 0.0;  // gain par gagnant, en euros
};

struct TRapport {
    TRapportRang Rangs[NbRangsRapport]; // rangs 1 à 9 ; un second tirage n'utilise que 1 à 4
};

// La base de tirages en service : la table compilée, ou ce qu'en garde un filtre.
struct BaseTirages {
    std::array<TTirage, CapaciteTirages> Tirages{};
    std::array<TRapport, CapaciteTirages> Rapports{};
    int NbTirages = 0;
    // Table complète mise de côté pendant qu'un filtre est actif (vide sinon).
    std::vector<TTirage> TiragesComplets;
    std::vector<TRapport> RapportsComplets;
    int NbTiragesTotal = 0;
};

// La table compilée dans le programme (100 tirages, du plus ancien au plus récent).
const std::array<TTirage, CapaciteTirages> &TiragesCompiles();
const std::array<TRapport, CapaciteTirages> &RapportsCompiles();
BaseTirages BaseCompilee();

// Premier tirage : tout tirage d'avant le 4 novembre 2019, puis le tirage 1 du jour.
bool EstPremierTirage(const TTirage &tirage);
// Second tirage : le tirage 2 d'un jour à partir du 4 novembre 2019 (rapports à quatre rangs).
bool EstSecondTirage(const TTirage &tirage);

int DateVersEntier(const QDate &date);
// Une clé qui n'est pas une vraie date (0, mois 13, 31 juin...) donne std::nullopt.
std::optional<QDate> EntierVersDate(int cle);

// Indice du tirage de cette date (le premier du jour), ou -1 ; insertion reçoit
// alors l'indice du dernier tirage daté avant la clé (-1 s'il n'y en a pas).
int ChercherTirageParDate(const TTirage *tirages, int cle, int n, int &insertion);

// Les sept chiffres d'un numéro JOKER+, le plus fort en premier, et le numéro de ses chiffres.
void DecomposerNumeroJoker(int numero, int chiffres[7]);
int ComposerNumeroJoker(const std::array<int, 7> &chiffres);
