#pragma once
// Liste de l'onglet « Combinaisons N + C » : des lignes de texte, chacune une combinaison
// de N numéros avec k numéros chance :
//   "N: " + chaque numéro sur deux chiffres suivi d'un blanc + "  C: " + chaque numéro
//   chance sur deux chiffres suivi d'un blanc : "N: 03 12 25 33 41   C: 02 07 ".
// Les commandes de l'onglet relisent ces lignes par LireLigneNC, dans la forme de la liste.
//
// Fichier N + C ".dat" : une ligne par ligne, chacune finie par CR LF ; un fichier vide
// donne une liste vide. La forme de la liste est celle de la première ligne, qui doit être
// d'une des formes de la liste (FormesNC) ; les lignes suivantes sont gardées telles
// quelles, même d'une autre forme (un fichier retouché à la main) : les commandes qui les
// lisent les laissent de côté (ChargerFichier le lit ; EcrireOctets écrit OctetsLignes).

#include "core/app/Resultat.h"
#include "core/grids/FormesNC.h"
#include "core/lists/ListeCombinaisons.h"
#include "core/stats/TablesTirages.h"
#include <QByteArray>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

constexpr int MaxNumerosNC = 10; // au plus dix numéros par ligne (NumerosNC)

QString LigneNC(std::span<const std::uint16_t> numeros, std::span<const std::uint16_t> chances);
// Les lignes de la combinaison avec chaque ensemble de k numéros chance de 1 à 10, dans
// l'ordre lexicographique (le dernier varie le plus vite) : C(10, k) lignes, aucune hors
// de k = 1 à 10.
QStringList LignesListeNE(std::span<const std::uint16_t> numeros, int k);

// La combinaison d'une ligne (1 à 10 numéros distincts de 1 à 49, 1 à 10 numéros chance
// distincts de 1 à 10), ou rien quand elle n'a pas exactement la forme N + C ; le blanc qui
// suit le dernier numéro chance peut manquer.
std::optional<CombinaisonNC> LireLigneNC(const QString &ligne);
// La même, seulement quand elle est de la forme donnée (N numéros, k chances).
std::optional<CombinaisonNC> LireLigneNC(const QString &ligne, FormeNC forme);

struct ListeNCLue {
    QStringList Lignes;
    int NbNumeros = 0; // N et k de la première ligne ; 0 pour un fichier vide
    int NbChances = 0;
};
Resultat<ListeNCLue> LireFichierNC(const QByteArray &octets);

// Les deux filtres de la liste, sur ses lignes de la forme donnée ; une ligne qui n'en est
// pas reste telle quelle. Ils rendent le nombre de ces lignes laissées de côté.
// « Filtre C » : garde les lignes dont chaque numéro chance c est coché (cochees[c - 1]).
qsizetype FiltrerChancesCochees(QStringList &lignes, FormeNC forme,
                                const std::array<bool, NbChances> &cochees);
// « Filtre 0 » : garde les lignes dont aucun tirage de l'intervalle du calcul ne tient deux
// numéros ou plus (aucun rang de gain hors de 1 + C et 0 + C), quels que soient les chances.
qsizetype FiltrerJamaisSorties(QStringList &lignes, FormeNC forme, const TablesTirages &tables);

// Le filtre « 00! » : parmi les premières fiches de cinq numéros de la liste en mémoire (au
// plus capacite / 10), celles dont aucun tirage de l'intervalle du calcul ne tient deux de
// leurs numéros ou plus (aucun rang de gain autre que 1 + C ou 0 + C), chacune avec les dix
// numéros chance. Travaille sur une copie prise à la construction : l'interface l'avance
// par petites étapes sans rien bloquer et peut l'arrêter entre deux étapes.
class FiltreJamaisSorties
{
public:
    // Aucune fiche quand la liste n'est pas de cinq numéros.
    FiltreJamaisSorties(const ListeCombinaisons &memoire, int capacite, const TablesTirages &tables);

    qsizetype NbFiches() const { return qsizetype(numeros_.size()); }
    qsizetype Examinees() const { return examinees_; }
    bool Termine() const { return examinees_ == NbFiches(); }
    // Examine au plus n fiches de plus ; rend les lignes retenues parmi elles, dans l'ordre.
    QStringList Avancer(qsizetype n);
    // Les numéros de la dernière fiche examinée (NumerosNC à la fin du filtre).
    std::array<std::uint16_t, 5> DerniersNumeros() const;
    // Progression : au plus 100 pas ; moins de 100 fiches, un pas par fiche.
    int ProgressionMaximum() const;
    int ProgressionPosition() const;

private:
    std::vector<std::array<std::uint16_t, 5>> numeros_;
    std::vector<std::uint64_t> masquesTirages_; // les tirages de l'intervalle
    qsizetype examinees_ = 0;
};
