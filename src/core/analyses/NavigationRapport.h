#pragma once
// Numérotation commune des sections (points de contrôle) et des liens du rapport
// d'analyses : le constructeur du rapport, la vue (clic, survol) et l'export HTML
// classent un lien par la même fonction, sur la disposition du rapport auquel il
// appartient.

#include <QString>
#include <QStringList>
#include <optional>

// Un tirage (N = 1), court (N = 2 à 10), long (N >= 11).
enum class DispositionRapport { UnTirage, Court, Long };

DispositionRapport DispositionPourTirages(int nbTirages);
// K : les entrées du sommaire avant sa dernière (« Rayonnement... ») ; 5, 8 ou 9.
int EntreesAvantRayonnement(DispositionRapport disposition);
int NbLiensRapport(DispositionRapport disposition);

// Titres des entrées du sommaire, dans l'ordre (6, 9 ou 10).
QStringList TitresSommaire(DispositionRapport disposition, int nbTirages);
QString TitreStatistiques(int nbTirages); // « Statistiques sur N tirages » (« 1 tirage »)

enum class GenreLien { Sommaire, Rayonnement, Case, RetourCases, Numero, RetourNumeros, RetourSommaire };

struct CibleLien {
    GenreLien genre;
    int section;          // point de contrôle visé ; 0 pour le retour au sommaire
    QString texteStatut;  // montré dans la barre d'état au survol
    bool versPremierLien; // dans la vue, le retour au sommaire vise le lien 0
};

// Rien pour un numéro de lien hors du rapport.
std::optional<CibleLien> ClasserLien(DispositionRapport disposition, int nbTirages, int lien);
// Cible d'un lien dans l'export HTML : "#RazadoRODO" et la section ; vide hors du rapport.
QString AncreLien(DispositionRapport disposition, int nbTirages, int lien);
QString NomAncre(int section);
