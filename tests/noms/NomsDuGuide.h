#pragma once
// Les noms de code que cite le guide du mainteneur, cherchés dans l'arbre du dépôt. Un nom de code
// est écrit dans un bout de code du guide : un passage entre accents graves, ou une ligne d'un bloc
// de code (« ```cpp »), hors de son commentaire « // » ; un bloc sans langage est un dessin. La
// règle, que le guide dit aussi (« Les noms que cite ce guide ») :
// - un chemin (un mot qui finit par une extension de fichier : .h, .cpp, .sh..., ou qui contient
//   « / », une lettre, et commence par « ./ » ou par un dossier de l'arbre ou de src/) est un fichier ou un
//   dossier de l'arbre, depuis sa racine ou depuis src/, tel quel ou avec .h ou .cpp ; un nom de
//   fichier seul est celui d'un fichier de l'arbre ; build/, un chemin absolu et $HOME ne sont pas
//   dans l'arbre, et ne sont pas cherchés ;
// - un nom qualifié Classe::membre d'une classe de l'arbre a son membre dans l'en-tête de la classe
//   ou dans la source du même nom ;
// - un autre mot est un mot d'un fichier de l'arbre qui n'est pas un document (.md), ou un nom que
//   l'appelant ajoute (les noms d'objets de la fenêtre, les cibles et les tests de la construction) ;
// - ne sont pas cherchés : un texte entre guillemets droits qui contient une espace (un texte de
//   l'interface), un mot en capitales (un argument à choisir, CIBLE, ou un nom du système), sauf
//   ceux qui commencent par BRISAMUND_, un mot qui suit un « - » (une option) ou un chiffre ;
// - « * » et « ... » tiennent la place de n'importe quelle suite de caractères d'un nom, et
//   « <mot> » aussi dans un chemin (tests/core/<dossier>/test_<sujet>.cpp).

#include <QString>

#include <map>
#include <set>
#include <string>
#include <vector>

// Ce que l'arbre offre aux noms du guide.
struct ArbreDesNoms {
    QString racine;
    std::set<std::string> mots;
    std::vector<QString> chemins;       // chaque fichier et dossier, relatif à la racine
    std::map<QString, QString> entetes; // classe -> son en-tête, relatif à la racine
};

// Les mots et les chemins de l'arbre sous racine, hors de build/ et des dossiers cachés (sauf .ci).
ArbreDesNoms LireArbreDesNoms(const QString &racine, std::map<QString, QString> entetes);

struct NomAbsent {
    int ligne = 0;
    QString nom;
};

// Les noms de code du texte du guide que l'arbre n'a pas, dans l'ordre du texte, chacun une fois par
// ligne.
std::vector<NomAbsent> NomsAbsents(const QString &guide, const ArbreDesNoms &arbre);
