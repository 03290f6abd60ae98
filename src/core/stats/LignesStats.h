#pragma once
// Table du graphique des statistiques : 59 lignes (numéros 1 à 49, puis numéros chance
// 1 à 10) de huit valeurs signées sur 16 bits, son tri par colonne et les points qu'elle
// donne au graphique (x = position + 1, y = NbFois).

#include "core/stats/TablesTirages.h"
#include <array>
#include <cstdint>
#include <vector>

constexpr int NbLignesStats = NbNumeros + NbChances;

// Colonnes d'une ligne ; une clé de tri est une colonne de 0 à 5.
enum ColonneStats {
    ColonneNumero,
    ColonneNbFois,
    ColonneEcart,
    ColonneEcartMax,
    ColonneSuite,
    ColonneSuiteMax,
    ColonneEcartPrecedent,
    ColonneSuitePrecedente,
    NbColonnesStats
};

using LigneStats = std::array<std::int16_t, NbColonnesStats>;
using TableLignesStats = std::array<LigneStats, NbLignesStats>;

// Couleurs 0x00BBGGRR des points.
namespace CouleursGraphes
{
constexpr std::uint32_t Rouge = 0x0000FF, Lime = 0x00FF00, Bleu = 0xFF0000, Jaune = 0x00FFFF, Aqua = 0xFFFF00;
}

// Un point d'un graphique : colonne, hauteur, étiquette (numéro ou numéro chance), couleur.
struct PointGraphe {
    int x, y, etiquette;
    std::uint32_t couleur;
    bool operator==(const PointGraphe &) const = default;
};

// Reconstruit toute la table sur les tirages premier à dernier (indices), d'après les listes
// d'apparitions de toute la base (numéros et numéros chance) ; ordre naturel.
void RemplirLignesStats(TableLignesStats &lignes, const TablesTirages &tables, int premier, int dernier);

// Tri rapide des lignes premiere à derniere (comprises) par ordre croissant de la colonne cle,
// valeurs comparées en entiers signés ; l'ordre des égalités est celui que produit le partage.
void TrierLignesStats(TableLignesStats &lignes, std::int16_t premiere, std::int16_t derniere, int cle);
// Partage de Hoare autour de la clé de la première ligne ; rend la ligne de coupure.
std::int16_t PartitionnerLignesStats(TableLignesStats &lignes, std::int16_t premiere, std::int16_t derniere,
                                     int cle);
// Les numéros (lignes 0 à 48), puis les numéros chance (49 à 58), chacun dans son bloc.
void TrierBlocsLignesStats(TableLignesStats &lignes, int cle);

// Les 59 points, dans l'ordre des lignes. Un numéro prend couleurSortis quand il est dans le
// tirage dernier (indice), couleurNonSortis sinon ; un numéro chance est bleu quand c'est celui
// du tirage dernier, jaune sinon.
std::vector<PointGraphe> PointsGraphiqueStats(const TableLignesStats &lignes, const BaseTirages &base,
                                              int dernier, std::uint32_t couleurSortis,
                                              std::uint32_t couleurNonSortis);
