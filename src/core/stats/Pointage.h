#pragma once
// Table « Pointage » : chaque tirage face aux 49 numéros. L'en-tête écrit 1_2_3_..._49_,
// suivi d'une ligne vide ; chaque tirage marque ses cinq numéros (k_) et laisse les autres
// en blanc souligné de la même largeur ("__" sous 10, "___" ensuite). La chance n'y figure pas.

#include "core/app/Tirages.h"
#include <QString>
#include <QTextStream>

inline const QString NomFichierPointage = QStringLiteral("Pointage");

QString EnTetePointage();
QString LignePointage(const TTirage &tirage);
// Écrit la table des nombre premiers tirages dans le flux, chaque ligne finie par "\n".
void EcrirePointage(const TTirage *tirages, QTextStream &flux, int nombre);
// Écrit la table de toute la base dans le fichier (par QSaveFile) ; rend le message
// d'erreur, vide en cas de succès.
QString EcrireFichierPointage(const QString &chemin, const BaseTirages &base);
