#pragma once
// Fiche de combinaison (TCombinaison) : une suite de mots de 16 bits faite de B blocs de
// statistiques de cinq mots {NbFois, Ecart, EcartMax, Suite, SuiteMax}, puis des K numéros
// de la combinaison (2 à 10 numéros de 1 à 49, croissants).
//
// Le mode de stockage de la liste fixe les blocs :
//   mode 0 « Premier rang stocké »     1 bloc        K + 5 mots    le bloc : les K numéros ;
//   mode 1 « Rangs de gain stockés »   NbRangsGain   5 B + K mots  bloc i : exactement
//                                                                  PremierRangGain + i numéros ;
//   mode 2 « Tous les rangs stockés »  K + 1 blocs   6 K + 5 mots  bloc i : exactement i numéros.
// Dans tous les modes, le dernier bloc est le rang le plus haut (les K numéros sortis
// ensemble) : son NbFois est le compte de la combinaison, celui de sa ligne de liste.
//
// Le mode 1 n'existe que pour un K dont les nombres de numéros trouvés qui paient se
// suivent sans trou jusqu'à K : toute autre table donnerait des blocs sans sens, aussi
// CalculerDisposition le refuse.
//
// Marque des blocs de rangs pas encore calculés (modes 1 et 2) : chaque bloc autre que le
// plus haut vaut {0, 0xFFFF, 0, 0, 0} ; le mot 1 de la fiche à 0xFFFF signale donc une
// fiche que « &Rangs » doit compléter. Une fiche importée d'un système réducteur a aussi
// son bloc le plus haut marqué.

#include "core/app/Resultat.h"
#include "core/app/TableGains.h"
#include <QString>
#include <cstdint>
#include <span>

constexpr int NbMotsBloc = 5;
constexpr int MinNumerosCombinaison = 2;
constexpr int MaxNumerosCombinaison = 10;
constexpr std::uint16_t MarqueBlocNonCalcule = 0xFFFF;

// Modes de stockage d'une liste.
constexpr int PremierRangStocke = 0;
constexpr int RangsGainStockes = 1;
constexpr int TousRangsStockes = 2;

// Texte du mode de stockage : "Premier rang stocké", "Rangs de gain stockés",
// "Tous les rangs stockés".
QString TexteModeStockage(int mode);

// Disposition des mots d'une fiche pour un K et un mode de stockage donnés.
struct DispositionFiche {
    int K = 0;
    int Mode = PremierRangStocke;
    int NbBlocs = 1;
    int PremierRang = 0;   // numéros trouvés du bloc 0 ; le bloc i en compte PremierRang + i
    int DebutBlocHaut = 0; // premier mot du bloc le plus haut (son NbFois)
    int DebutNumeros = NbMotsBloc;
    int NbMots = NbMotsBloc; // longueur de la fiche, pas de la liste

    bool operator==(const DispositionFiche &) const = default;
};

// Disposition pour K de 2 à 10 et le mode 0, 1 ou 2 ; l'erreur dit en français ce qui
// manque (K ou mode hors limites, mode 1 sans rangs gagnants qui se suivent jusqu'à K).
Resultat<DispositionFiche> CalculerDisposition(int K, int mode, const TableGains &gains);

// Pose la marque « rangs pas encore calculés » sur chaque bloc de la fiche autre que le
// plus haut, et aussi sur lui quand blocHautCompris ; les numéros ne changent pas.
void MarquerBlocsRangs(std::span<std::uint16_t> fiche, const DispositionFiche &disposition,
                       bool blocHautCompris);
// Vrai quand le mot 1 de la fiche porte la marque (et qu'il y a des blocs de rangs).
bool RangsACalculer(std::span<const std::uint16_t> fiche, const DispositionFiche &disposition);

// Ligne d'une combinaison dans une liste : chaque numéro sur deux chiffres suivi d'un
// blanc, puis " (" et le compte sur deux chiffres au moins, puis ")" : "03 17  (05)".
QString TexteLigneCombinaison(std::span<const std::uint16_t> numeros, int nbFois);
// La ligne de la fiche, la même dans les trois modes.
QString TexteLigneFiche(std::span<const std::uint16_t> fiche, const DispositionFiche &disposition);

// Les numéros d'une combinaison vont-ils de 1 à 49 en croissant ?
inline bool NumerosCroissants(std::span<const std::uint16_t> numeros)
{
    int precedent = 0;
    for (const std::uint16_t numero : numeros) {
        if (numero <= precedent || numero > 49)
            return false;
        precedent = numero;
    }
    return true;
}

// Ordre lexicographique des numéros de deux fiches de même disposition, comparés comme
// entiers signés de 16 bits ; les blocs de statistiques n'y prennent aucune part.
// Rend -1, 0 ou 1 ; décroissant inverse le signe.
int ComparerLexicographique(std::span<const std::uint16_t> fiche1, std::span<const std::uint16_t> fiche2,
                            const DispositionFiche &disposition, bool croissant = true);
