#pragma once
// Ouverture d'un fichier texte dans l'éditeur de texte du bureau : l'application par défaut
// des textes simples (text/plain), quelle que soit l'extension du fichier. L'application est
// celle que le bureau déclare (xdg-mime), lancée par la ligne « Exec » de son fichier
// .desktop, le fichier passé comme un argument à part : aucune ligne de commande n'est faite
// de texte, aucun interpréteur de commandes n'intervient. Sans application déclarée, le
// fichier est confié au bureau.

#include <QString>
#include <QStringList>
#include <optional>

// Les arguments d'une ligne « Exec » d'un fichier .desktop pour ce fichier : les guillemets
// et échappements de la ligne défaits, %f %F %u %U remplacés par le fichier (ajouté à la fin
// quand la ligne n'en a pas), les autres codes retirés. Rien quand la ligne est vide ou mal
// formée.
std::optional<QStringList> ArgumentsExec(const QString &exec, const QString &fichier);

// Vrai quand l'éditeur est lancé.
bool OuvrirDansEditeurTexte(const QString &chemin);
