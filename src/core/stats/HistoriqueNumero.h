#pragma once
// Historique d'un numéro sur une plage de tirages (onglet « Historiques ») : les tirages
// où il est sorti (vue « Sorties ») ou tous les tirages de la plage (vue « Tout »), avec
// l'écart et la suite de chaque rangée, le poids du tirage, le résumé et le cadrage des
// exports texte et HTML.

#include "core/stats/TablesTirages.h"
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// Colonnes de la grille de l'historique.
enum ColonneHistorique { ColHTirage, ColHDate, ColHN1, ColHChance = 7, ColHEcart, ColHSuite, ColHPoids };
constexpr int NbColonnesHistorique = 11;
// En-tête de la colonne de la chance : l'image « C » de la grille.
inline const QString EnTeteChanceHistorique = QStringLiteral("<IMG src=\"C\">");
inline const QString TexteChanceExport = QStringLiteral("Numéro Chance");

// Une rangée : le tirage (numéro à partir de 1), sa date courte, ses numéros, sa chance
// (0 sans chance), l'écart, la suite et le poids (somme des numéros et de la chance).
struct LigneHistorique {
    int Tirage = 0;
    QString Date;
    std::array<int, 5> Numeros{};
    int Chance = 0;
    int Ecart = 0;
    int Suite = 0;
    int Poids = 0;
    QStringList Cellules() const; // les onze textes, colonnes 0 à 10
    bool operator==(const LigneHistorique &) const = default;
};

// État gardé entre le remplissage et les vues : le numéro, la plage (numéros de tirage,
// bornes comprises) et, pour chaque tirage de la base, s'il contient le numéro dans la plage.
struct HistoriqueNumero {
    int Numero = 0;
    int PremierTirage = 0;
    int DernierTirage = 0;
    std::array<bool, CapaciteTirages> Sorties{};
    int NbSorties() const; // apparitions dans la plage
};

QStringList EnTetesHistorique();

// Remplissage depuis la liste d'apparitions du numéro (toute la base).
HistoriqueNumero CalculerHistorique(const ListesNumeros &listes, const CompteursNumeros &nb, int numero,
                                    int premierTirage, int dernierTirage);
// Vue « Sorties » : une rangée par apparition, dans l'ordre des tirages ; l'écart compte les
// tirages sans le numéro depuis l'apparition précédente (ou le début de la plage), la suite
// les apparitions consécutives.
std::vector<LigneHistorique> LignesSorties(const BaseTirages &base, const HistoriqueNumero &historique);
// Vue « Tout » : une rangée par tirage de la plage ; l'écart avant le tirage, la suite après.
std::vector<LigneHistorique> LignesTout(const BaseTirages &base, const HistoriqueNumero &historique);

// Les cinq valeurs du résumé, telles que les étiquettes les montrent.
struct ResumeHistorique {
    QString EcartActuel, EcartMax, EcartMoyen, SuiteActuelle, SuiteMax;
};
// L'écart moyen est (somme des écarts des apparitions + écart actuel) / (nbSorties + 1),
// arrondi à l'entier.
ResumeHistorique CalculerResume(const std::vector<LigneHistorique> &sorties, int nbSorties, int ecartActuel,
                                int ecartMax, int suiteActuelle, int suiteMax);
// "Ecart Actuel=7, Ecart Max=21, Ecart Moyen=7, Suite Actuelle=0, Suite Max=2".
QString LigneResumeHistorique(const ResumeHistorique &resume);

QString TitreHistorique(int numero);
QString LibelleSorties(int nbSorties);      // "Sorties (12)"
QString LibelleTout(int nbTirages);         // "Tout (100)"
extern const QString InstructionHistorique; // consigne en tête de l'onglet (deux lignes)

// Textes mis en tête des exports : titre, consigne, note (vide à chaque remplissage), résumé.
struct EnTeteExportHistorique {
    QString Titre, Instruction, Note, Resume;
};
// Export texte : la chance de l'en-tête devient « Numéro Chance », huit lignes en tête
// (les quatre textes, chacun suivi d'une ligne d'un blanc). Chaque ligne finit par "\n".
QString CadrerExportTexte(const QString &texteGrille, const EnTeteExportHistorique &entete);
// Export HTML : les quatre textes, chacun en "<center><b>texte<BR><BR> </b></center>" et suivi
// d'une ligne d'un blanc, au début du corps de la page (au début du texte s'il n'a pas de <body>).
QString CadrerExportHtml(const QString &texteGrille, const EnTeteExportHistorique &entete);
