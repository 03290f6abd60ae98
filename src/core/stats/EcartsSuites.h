#pragma once
// Écarts et suites d'un élément (numéro, numéro chance, ou événement tel que « k numéros
// d'une combinaison sortis ») sur une plage de tirages s à e (indices, bornes comprises),
// n = e - s + 1, l'élément sortant aux tirages a1 < ... < ak de la plage.
//
// Écarts : l'écart initial a1 - s ; entre deux apparitions non consécutives, les tirages
// entre elles ; l'écart final e - ak, ouvert. Suites : les séries d'apparitions en tirages
// consécutifs. Les valeurs sont sur 16 bits, comparées comme entiers signés.
//
// NbFois          k
// Ecart           écart final (0 si l'élément est sorti au tirage e) ; n si k = 0
// EcartMax        plus grand des écarts candidats : l'initial (toujours, même nul), les
//                 écarts intérieurs, le final s'il est > 0 ; n si k = 0
// NbEcartMax      nombre de candidats égaux à EcartMax
// FinEcartMax     pour le plus récent d'entre eux : a1 + 1 (initial), le numéro du tirage qui
//                 l'a fermé (intérieur), ak + 1 (final) ; si k = 0, selon le noyau
// Suite           longueur de la dernière suite si ak = e, sinon 0
// SuiteMax        longueur de la plus longue suite ; 0 si k = 0
// NbSuiteMax      nombre de suites de cette longueur ; 1 si k = 0
// FinSuiteMax     numéro du dernier tirage de la plus récente d'entre elles ; 0 si k = 0
// EcartPrecedent  dernier écart intérieur, sinon l'écart initial ; 0 si k = 0
// SuitePrecedente dernière suite terminée (la dernière si l'écart final est > 0, sinon celle
//                 d'avant, 0 s'il n'y en a pas) ; 0 si k = 0
// SommeEcarts     (32 bits) somme de tous les écarts = n - k ; l'écart moyen affiché est
//                 SommeEcarts / (NbFois + 1)
// DernierTirage   (noyaux incrémentaux) indice de la dernière apparition, PasEncoreSorti avant

#include "core/stats/TablesTirages.h"
#include <array>
#include <cstdint>
#include <span>

constexpr std::uint16_t PasEncoreSorti = 0xFFFF;

// Résultat des deux noyaux à passage unique.
struct EcartsSuites {
    std::uint16_t NbFois = 0;
    std::uint16_t Ecart = 0;
    std::uint16_t EcartMax = 0;
    std::uint16_t NbEcartMax = 0;
    std::uint16_t FinEcartMax = 0;
    std::uint16_t Suite = 0;
    std::uint16_t SuiteMax = 0;
    std::uint16_t NbSuiteMax = 0;
    std::uint16_t FinSuiteMax = 0;
    std::uint16_t EcartPrecedent = 0;
    std::uint16_t SuitePrecedente = 0;
    std::uint32_t SommeEcarts = 0;
    bool operator==(const EcartsSuites &) const = default;
};

// État des noyaux incrémentaux complets : onze mots de 16 bits, dans cet ordre, prêts pour
// la première apparition (DernierTirage = PasEncoreSorti, tout le reste à 0).
struct EtatEcartsSuites {
    std::uint16_t NbFois = 0;
    std::uint16_t DernierTirage = PasEncoreSorti;
    std::uint16_t EcartMax = 0;
    std::uint16_t NbEcartMax = 0;
    std::uint16_t FinEcartMax = 0;
    std::uint16_t Suite = 0;
    std::uint16_t SuiteMax = 0;
    std::uint16_t NbSuiteMax = 0;
    std::uint16_t FinSuiteMax = 0;
    std::uint16_t EcartPrecedent = 0;
    std::uint16_t SuitePrecedente = 0;
    bool operator==(const EtatEcartsSuites &) const = default;
};
static_assert(sizeof(EtatEcartsSuites) == 11 * sizeof(std::uint16_t));

// Ligne `ligne` d'une table de listes et de ses compteurs (numéros ou chances), tirages
// premier à dernier (indices, bornes comprises) ; les entrées d'avant premier sont
// sautées, celles d'après dernier ne sont pas lues. FinEcartMax vaut premier (le numéro du
// tirage d'avant la plage) si l'élément n'est pas sorti dans la plage.
EcartsSuites CalculerEcartsSuitesIntervalle(std::span<const LigneTirages> listes,
                                            std::span<const std::uint16_t> nb, int ligne, int premier,
                                            int dernier);
// La même chose sur une liste d'apparitions croissante de toute longueur.
EcartsSuites CalculerEcartsSuitesApparitions(std::span<const std::uint16_t> apparitions, int premier,
                                             int dernier);
// La même chose pour le numéro (chance faux) ou le numéro chance ligne + 1, d'après les
// apparitions de toute la base.
EcartsSuites CalculerEcartsSuitesElement(const TablesTirages &tables, bool chance, int ligne, int premier,
                                         int dernier);

// Une apparition au tirage d'indice d ; debut est le numéro (base 1) du premier tirage de la
// plage. Appels dans l'ordre croissant de d.
void MettreAJourEcartsSuites(EtatEcartsSuites &etat, int d, int debut);
// Ferme la plage dont fin est le numéro du dernier tirage. Ne change ni NbFois, ni
// DernierTirage, ni EcartPrecedent, et ne produit pas Ecart, que l'appelant calcule :
// fin - (DernierTirage + 1), ou fin - debut + 1 quand DernierTirage vaut PasEncoreSorti.
// Sans aucune apparition, FinEcartMax et FinSuiteMax valent 0 (PasEncoreSorti + 1 sur 16 bits).
void TerminerEcartsSuites(EtatEcartsSuites &etat, int fin, int debut);

// Le bloc {NbFois, Ecart, EcartMax, Suite, SuiteMax} d'un élément sorti aux tirages donnés (indices
// croissants, tous dans la plage des tirages numéros debut à fin, bornes comprises), par la paire
// réduite ci-dessous.
std::array<std::uint16_t, 5> CalculerBlocEcartsSuites(std::span<const std::uint16_t> apparitions, int debut,
                                                      int fin);

// Le plus grand de deux mots lus en entiers signés de 16 bits.
inline std::uint16_t Plus16(std::uint16_t a, std::uint16_t b)
{
    return std::int16_t(b) > std::int16_t(a) ? b : a;
}
// Écart final d'une plage qui se termine au tirage numéro fin (DernierTirage : indice de la
// dernière apparition, PasEncoreSorti sans apparition).
inline int EcartFinal(std::uint16_t dernierTirage, int fin, int debut)
{
    return dernierTirage == PasEncoreSorti ? fin - debut + 1 : fin - (dernierTirage + 1);
}

// Paire réduite, qui écrit directement dans un bloc {NbFois, Ecart, EcartMax, Suite, SuiteMax}
// d'une combinaison : pendant l'accumulation, le mot Ecart tient DernierTirage. En ligne : les
// recherches l'appellent pour chaque apparition de chaque combinaison.
inline void MettreAJourEcartsSuitesSimple(std::uint16_t &NbFois, std::uint16_t &DernierTirage,
                                          std::uint16_t &EcartMax, std::uint16_t &Suite,
                                          std::uint16_t &SuiteMax, int d, int debut)
{
    if (DernierTirage == PasEncoreSorti) {
        EcartMax = std::uint16_t(d - (debut - 1));
        SuiteMax = Suite = 1;
    } else {
        const int g = d - (DernierTirage + 1);
        if (g == 0) {
            ++Suite;
        } else {
            SuiteMax = Plus16(SuiteMax, Suite);
            Suite = 1;
            EcartMax = Plus16(EcartMax, std::uint16_t(g));
        }
    }
    DernierTirage = std::uint16_t(d);
    ++NbFois;
}
// Au retour, le premier argument tient Ecart au lieu de DernierTirage.
inline void TerminerEcartsSuitesSimple(std::uint16_t &DernierTirage, std::uint16_t &EcartMax,
                                       std::uint16_t &Suite, std::uint16_t &SuiteMax, int fin, int debut)
{
    const int ecartFinal = EcartFinal(DernierTirage, fin, debut);
    SuiteMax = Plus16(SuiteMax, Suite);
    if (ecartFinal > 0) {
        Suite = 0;
        EcartMax = Plus16(EcartMax, std::uint16_t(ecartFinal));
    }
    DernierTirage = std::uint16_t(ecartFinal);
}
