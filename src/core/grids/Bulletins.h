#pragma once
// Les bulletins de jeu : six grilles par bulletin, numérotés à partir de 1, et les options
// de chaque bulletin (semaines, JOKER+, jours). Le modèle tient aussi le bulletin montré et
// la plage d'impression, que l'onglet « Impression sur bulletins » relit à son affichage.

#include <QtGlobal>
#include <array>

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
};
