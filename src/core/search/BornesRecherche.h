#pragma once
// Bornes des recherches de combinaisons de 2 à 10 numéros : pour chaque taille, le plus
// petit et le plus grand compte d'une combinaison sur un intervalle, et le nombre de tirages
// de cet intervalle. Celles de toute la base sont gardées dans "COMBCALC.INI" : neuf lignes
// (tailles 2 à 10) de trois entiers séparés par un blanc, "tirages inf sup".
//
// Les bornes d'une taille sont à jour quand leur nombre de tirages est la longueur de
// l'intervalle du calcul ; sinon leurs éditions montrent "NC". Tout est à 0 tant que rien ne
// l'a écrit (démarrage sans fichier : aucune taille calculée) ; les remises après un filtre
// de la base, un changement d'intervalle ou de mode séries écrivent -10, jamais à jour non
// plus.

#include <QByteArray>
#include <QString>
#include <array>
#include <span>

constexpr int TiragesBornesAucun = -10;
constexpr int TailleMinBornes = 2;
constexpr int TailleMaxBornes = 10;

struct BorneInfSup {
    int Inf = 0;
    int Sup = 0;
    bool operator==(const BorneInfSup &) const = default;
};

struct BornesRecherche {
    std::array<int, 9> TiragesBornes{}; // entrée k - 2 pour la taille k
    std::array<BorneInfSup, 9> Bornes{};
    // Nombre de tirages de la taille 2 gardé au lancement d'une recherche (remis à l'arrêt).
    int NbTiragesSauve = 0;
    bool operator==(const BornesRecherche &) const = default;

    int &Tirages(int taille) { return TiragesBornes[taille - TailleMinBornes]; }
    int Tirages(int taille) const { return TiragesBornes[taille - TailleMinBornes]; }
    BorneInfSup &Borne(int taille) { return Bornes[taille - TailleMinBornes]; }
    const BorneInfSup &Borne(int taille) const { return Bornes[taille - TailleMinBornes]; }
    bool AJour(int taille, int longueurIntervalle) const { return Tirages(taille) == longueurIntervalle; }
};

// Lit le fichier taille par taille : la ligne i (1 à 9) tient la taille i + 1. Une ligne qui se
// lit donne ses bornes à sa taille : trois entiers séparés par des blancs, avec
// 0 <= Inf <= Sup <= le nombre de tirages de la ligne quand il est de 1 à nbTirages, nbTirages
// sinon ; un nombre de tirages autre que la longueur de l'intervalle montre seulement la taille
// "NC". Une ligne absente ou illisible laisse sa taille comme elle était, sans rien ôter aux
// autres : une valeur illisible n'est jamais prise pour une borne. Les tailles 6 à 10 prennent
// toujours nbTirages pour nombre de tirages. NbTiragesSauve ne change pas.
void LireBornes(const QByteArray &contenu, int nbTirages, BornesRecherche &bornes);
// Le texte du fichier : une ligne "tirages inf sup" par taille, finie par "\n".
QByteArray TexteBornes(const BornesRecherche &bornes);

// Écrit "COMBCALC.INI" par QSaveFile. Les tailles dont la recherche tourne encore y sont
// écrites avec NbTiragesSauve (et le prennent en mémoire, une fois le fichier écrit). Rend
// le message d'erreur, vide si réussi ; en cas d'échec, ni le fichier ni la mémoire ne
// changent.
QString EcrireCombcalcIni(const QString &chemin, BornesRecherche &bornes,
                          std::span<const int> taillesEnCours);

// Bornes remises après l'application d'un filtre de la base, ou avant de relire celles de
// toute la base : tailles 2 à 5 jamais calculées {0, 1}, tailles 6 à 10 {0, 0} sur toute la
// base (aucune combinaison de six numéros ou plus ne sort).
void RemettreBornes(BornesRecherche &bornes, int nbTirages);
// Le fichier écrit quand la base elle-même a changé (tirage modifié, ajouté ou supprimé) :
// aucune taille n'est calculée, toutes les recherches sont à refaire.
BornesRecherche BornesARecalculer();
// Une taille de 6 à 10 est « calculée » sans recherche : {0, 0} sur l'intervalle.
void CalculerBornesSansTirage(BornesRecherche &bornes, int taille, int longueurIntervalle);

// Ce que montrent les deux éditions de bornes d'une taille et leurs haut-bas.
struct AffichageBornes {
    QString TexteInf, TexteSup; // les bornes, ou "NC"
    QString BulleInf, BulleSup;
    int Minimum = 0, Maximum = 0; // des deux haut-bas : Inf et Sup en place
    int PositionInf = 0, PositionSup = 0;
};
AffichageBornes AffichageBornesTaille(const BornesRecherche &bornes, int taille, int longueurIntervalle);
