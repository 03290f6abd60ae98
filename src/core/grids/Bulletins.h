#pragma once
// Les bulletins de jeu : six grilles par bulletin, numérotés à partir de 1, et les options
// de chaque bulletin (semaines, JOKER+, jours). Le modèle tient aussi le bulletin montré et
// la plage d'impression, que l'onglet « Impression sur bulletins » relit à son affichage ;
// la géométrie des marques d'une grille sur l'image d'un bulletin ; le choix du second
// tirage de chaque grille, porté par sa mise.

#include "core/app/ModeResultats.h"
#include "core/grids/Grilles.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <utility>

constexpr int GrillesParBulletin = 6;
constexpr int CapaciteBulletins = 2000; // entrées 1 à 1999 ; l'entrée 0 n'est à aucun bulletin

// Options d'un bulletin ; -1 : aucune.
struct OptionsBulletin {
    int Semaines = -1; // 2, 3, 4 ou 5 semaines de jeu
    int Joker1 = -1;   // 0 « 1€ », 1 « 2€ », plus 2 avec « + ou -1 »
    int Joker2 = -1;
    qint16 Lundi = -1; // 1 : coché
    qint16 Mercredi = -1;
    qint16 Samedi = -1;
    bool operator==(const OptionsBulletin &) const = default;
};

// Bulletins nécessaires à ce nombre de grilles : six par bulletin, au moins un.
int NombreBulletins(int nbGrilles);

struct EtatBulletins {
    int NbGrillesBulletins = 0;
    int NbBulletins = 1;
    int BulletinAffiche = 1; // Edit23
    int PremierImprime = 1;  // RxSpinEdit1
    int DernierImprime = 1;  // RxSpinEdit2
    std::array<OptionsBulletin, CapaciteBulletins> Options{};

    // ActualiserBulletins : la liste des bulletins compte désormais nbGrilles grilles ; la
    // plage d'impression couvre tous les bulletins et le dernier est montré.
    void Actualiser(int nbGrilles);
    // Après la suppression de grilles en saisie : quand le nombre de bulletins change, le
    // bulletin qui était le dernier perd ses options ; sans grille, tous les perdent.
    void ActualiserApresSuppression(int nbGrilles);
    void OublierOptions() { Options.fill(OptionsBulletin{}); }
    bool operator==(const EtatBulletins &) const = default;
};

// --- Les grilles des bulletins.

// La liste que lisent les bulletins, selon le mode de « Résultats » : la liste de travail
// pendant la sélection des grilles au choix, les grilles au choix sinon.
const ListeGrilles &GrillesBulletins(const EtatGrilles &etat, const ModeResultats &mode);
// Les grilles posées sur les bulletins, bornées par la taille de la liste.
int NombreGrillesBulletins(const EtatBulletins &bulletins, const EtatGrilles &etat,
                           const ModeResultats &mode);
// La grille g (0 à …) du bulletin montré : rien au-delà des grilles posées.
const TGrille *GrilleBulletin(const EtatBulletins &bulletins, const EtatGrilles &etat,
                              const ModeResultats &mode, int g);
// « 2ND TIRAGE » coché pour la grille g : sa mise devient le prix de sa forme, plus
// C(n,5) × 0,80 avec le second tirage. Une forme que ne se joue pas garde sa mise. En
// consultation des grilles au choix, leur copie de travail suit.
void FixerSecondTirageBulletin(EtatGrilles &etat, const ModeResultats &mode, int g, bool second);
// « &Tous » : les options du bulletin montré à tous les bulletins ; la grille à la position
// p de chaque bulletin prend le second tirage de la position p du bulletin montré.
void AppliquerATousLesBulletins(EtatBulletins &bulletins, EtatGrilles &etat, const ModeResultats &mode,
                                const std::array<bool, GrillesParBulletin> &secondTirage);

// --- Options.

// Code JOKER+ : 0 « 1€ », 1 « 2€ », plus 2 avec « + ou -1 » ; -1 aucun.
struct CasesJoker {
    bool Un = false;
    bool Deux = false;
    bool PlusOuMoins1 = false;
};
// Les cases d'un code (un code hors de -1 à 3 se lit comme aucun).
CasesJoker CasesDuCode(int code);
// L'élément (0 « 1€ », 1 « 2€ », 2 « + ou -1 ») vient d'être coché ou décoché : le nouveau
// code ; rien quand « + ou -1 » est coché sans montant (refusé).
std::optional<int> CodeJokerApresClic(int code, int element, bool coche);
// Semaines : l'élément i (« 2 » à « 5 ») coché ou décoché.
inline int SemainesApresClic(int element, bool coche)
{
    return coche ? element + 2 : -1;
}

// Le numéro tapé (vide ou 0 : 1) ramené entre 1 et maximum : Edit1Change des grilles,
// Edit23Change des bulletins, le nombre des grilles au hasard.
int BornerNumero(const QString &texte, int maximum);

// --- Marques sur l'image d'un bulletin (249 × 538 pixels).

constexpr int LargeurBulletin = 249;
constexpr int HauteurBulletin = 538;
// Rectangle d'une marque, bords droit et bas exclus.
struct RectangleMarque {
    int Gauche = 0;
    int Haut = 0;
    int Droite = 0;
    int Bas = 0;
    bool operator==(const RectangleMarque &) const = default;
};
// taille : 1 à 4 (« 1 » la plus petite) ; numéro 1 à 49, chance 1 à 10.
RectangleMarque MarqueNumero(int numero, int taille);
RectangleMarque MarqueChance(int chance, int taille);
// Le coin haut gauche de la case d'un numéro ou d'une chance (côté 26 pixels).
std::pair<int, int> CaseNumero(int numero);
std::pair<int, int> CaseChance(int chance);
constexpr int CoteCase = 26;

// Le décalage d'imprimante tel que l'écrit « BRISAMUND.INI » (« 1,5 », « -0,3 », « 0 »).
inline const QString FichierConfiguration = QStringLiteral("BRISAMUND.INI");
QString TexteConfigurationDecalages(const QString &ancien, double haut, double gauche);
