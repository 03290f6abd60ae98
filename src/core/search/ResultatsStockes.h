#pragma once
// Résultats stockés des recherches du mode « Combinaisons les plus ou moins sorties » : une
// ligne par combinaison, dans l'ordre de la liste des résultats.
//
// Ligne : celle d'une liste (TexteLigneCombinaison), "03 17  (05)" : les k numéros croissants
// de 1 à 49 sur deux chiffres, chacun suivi d'un blanc, un blanc de plus, le compte entre
// parenthèses (au moins deux chiffres). Les fichiers d'une version antérieure peuvent porter
// en plus la marque " N" des lignes ajoutées par une mise à jour.
//
// Fichiers : un par taille k et par genre, dans le dossier du programme ; chaque ligne finit
// par CR LF à l'écriture, toute fin de ligne est acceptée à la lecture. Le nombre de tirages
// des résultats est dans "COMBCALC.INI" (BornesRecherche.h).

#include "core/app/Resultat.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

enum class GenreResultats {
    Base,       // "comb<k>.dat" : toute la base, hors « Mode Séries »
    Intervalle, // "cmbtmp<k>.dat" : un intervalle plus court que la base, hors séries
    Series,     // "succ<k>.dat" : « Mode Séries », tout intervalle
};

QString NomFichierResultats(int taille, GenreResultats genre);
GenreResultats GenreDesResultats(bool series, int longueurIntervalle, int nbTirages);

// Le compte d'une ligne : l'entier entre sa première "(" et sa première ")".
std::optional<int> NbFoisLigne(const QString &ligne);

// Les lignes d'un fichier de résultats de combinaisons de k numéros, chacune vérifiée ; la
// première ligne qui n'est pas une ligne de résultat de cette taille refuse tout le fichier.
Resultat<QStringList> LignesResultats(const QByteArray &octets, int taille);
Resultat<QStringList> LireResultats(const QString &chemin, int taille);
// Écriture par QSaveFile ; rend le message d'erreur, vide si réussi.
QString EcrireResultats(const QString &chemin, const QStringList &lignes);
