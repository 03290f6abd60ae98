#pragma once
// Mode de mise à jour de la table des tirages : ajout d'un enregistrement à sa date
// (insertion et renumérotation des jours de tirage de l'année), vérification et écriture
// de l'enregistrement saisi, suppression, saisie des cellules des rapports.

#include "core/app/Resultat.h"
#include "core/app/Tirages.h"

#include <QDate>
#include <QString>
#include <array>

// Numéro du jour de tirage d'un enregistrement (forme à huit ou à sept chiffres) et son année.
int NumeroJourTirage(const TTirage &tirage);
int AnneeTirage(const TTirage &tirage);

// « &Modifier » est offert (« Mode Ajout Libre ») quand un enregistrement est affiché, qui se
// modifie, ou quand la date choisie n'a pas de tirage et que la table a de la place pour lui.
bool AjoutLibrePossible(int tirageAffiche, int nbTirages);

// Les boutons chance sont-ils permis pour un tirage de cette date et de ce genre ?
bool ChancesPermises(int cle, bool second, bool baseRecente);
// L'enregistrement n (indice) doit-il porter un numéro chance ?
bool ChanceRequise(int cle, bool second, bool baseRecente, int n, int premierTirageChance);

struct InsertionTirage {
    int Position = -1;  // le nouvel enregistrement est à Position + 1
    int NumeroJour = 0; // numéro du jour de tirage du nouvel enregistrement
    int Annee = 0;      // son année
};

// Insère un enregistrement pour la date cle (genre « 2nd » quand second), indexAffiche
// étant le dernier tirage daté avant cette date ou le tirage du jour. La place est une
// copie de l'enregistrement qui y était, en attendant la validation. Refusé (message)
// quand la table est pleine.
Resultat<InsertionTirage> InsererTirage(BaseTirages &base, int indexAffiche, int cle, bool second,
                                        bool baseRecente, int &premierTirageChance);

// Vérifications de la validation, dans leur ordre ; la première qui échoue arrête.
enum class RefusValidation { Aucun, CinqNumeros, UneChance, ChampsRapports, Joker };
struct SaisieValidation {
    int NbNumeros = 0;
    bool ChancePressee = false;
    bool ChanceRequise = true;
    bool ChampsRapportsVides = false;
    bool JokerIncomplet =
        false; // le champ JOKER+, toujours montré en mise à jour, ne se lit pas en sept chiffres
};
RefusValidation VerifierValidation(const SaisieValidation &saisie);
// Instruction et contenu du message d'erreur (titre « Attention »).
std::pair<QString, QString> TexteRefus(RefusValidation refus);

// L'enregistrement validé : numéros des boules 1 à 5, chance de la boule 6 (0 quand non
// requise), identifiant à sept chiffres annee × 1000 + jour, date plus deux mois en jours
// depuis le 30 décembre 1899.
TTirage ConstruireTirage(const std::array<int, 5> &numeros, int chance, const QDate &date, int annee,
                         int numeroJour, bool second, int joker);

// Supprime l'enregistrement n ; refusé (message) quand il resterait moins de deux tirages.
Resultat<bool> SupprimerTirage(BaseTirages &base, int n, bool baseRecente, int &premierTirageChance);

// Bornes de la saisie des rapports : gagnants d'un rang (un nombre entier), rapport en euros
// d'un gagnant.
constexpr int MaxGagnantsRang = 1'000'000'000;
constexpr double MaxRapportRang = 1e9;

// Le nombre d'une cellule du tableau des rapports tel qu'il se saisit : son texte sans blancs,
// séparateurs de milliers ni monnaie (« 1 234,50 € » donne « 1234,50 »).
QString NombreCelluleRapport(const QString &texte, const QString &monnaie);

// Saisie d'une cellule du tableau des rapports (colonne 1 gagnants, 2 rapport) pour le
// rang r (1 à 9) : la valeur est rangée et le texte réécrit de la cellule est rendu ;
// un texte qui n'est pas un nombre (entier pour les gagnants), ou un nombre hors de 0 .. la
// borne de la colonne, est refusé et rien ne change.
Resultat<QString> ValiderCelluleRapport(TRapport &rapport, int rang, int colonne, const QString &texte,
                                        const QString &monnaie);
