#pragma once
// Résultats stockés des recherches du mode « Combinaisons les plus ou moins sorties » : une
// ligne par combinaison, dans l'ordre de la liste des résultats.
//
// Ligne : celle d'une liste (TexteLigneCombinaison), "03 17  (05)" ; une ligne ajoutée par
// une mise à jour porte en plus la marque " N". Le compte est l'entier entre la première "(" et la première
// ")" ; la clé (la combinaison) est le texte d'avant la première "(", sans les blancs de fin.
//
// Fichiers : un par taille k et par genre, dans le dossier du programme ; chaque ligne finit
// par CR LF à l'écriture, toute fin de ligne est acceptée à la lecture. Le nombre de tirages
// des résultats est dans "COMBCALC.INI" (BornesRecherche.h).

#include "core/app/Resultat.h"
#include "core/lists/Combinaisons.h"
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <span>

enum class GenreResultats {
    Base,       // "comb<k>.dat" : toute la base, hors « Mode Séries »
    Intervalle, // "cmbtmp<k>.dat" : un intervalle plus court que la base, hors séries
    Series,     // "succ<k>.dat" : « Mode Séries », tout intervalle
};

inline const QString MarqueNouvelle = QStringLiteral(" N");

QString NomFichierResultats(int taille, GenreResultats genre);
GenreResultats GenreDesResultats(bool series, int longueurIntervalle, int nbTirages);

std::optional<int> NbFoisLigne(const QString &ligne);
QString CleLigne(const QString &ligne);

// Texte du fichier : chaque ligne suivie de CR LF.
QByteArray TexteResultats(const QStringList &lignes);
QStringList LignesDuTexte(const QByteArray &octets);
Resultat<QStringList> LireResultats(const QString &chemin);
// Écriture par QSaveFile ; rend le message d'erreur, vide si réussi.
QString EcrireResultats(const QString &chemin, const QStringList &lignes);

// Chaque ligne coupée juste après sa première ")" (vide sans ")") : la marque disparaît.
void CouperApresParenthese(QStringList &lignes);
// Sur des lignes triées : de deux voisines de même clé, la première disparaît (la plus
// récente, marquée, la suit) ; puis les comptes extrêmes des lignes restantes. Le minimum
// reste 0 quand il l'est, sinon il repart de 1000 ; le maximum repart de 0. Une ligne sans
// compte n'entre pas dans les extrêmes.
void FusionNouveauxTirages(QStringList &lignes, int &minimum, int &maximum);
