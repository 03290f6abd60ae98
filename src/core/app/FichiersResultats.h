#pragma once
// Fichiers de résultats des recherches sur toute la base, mis de côté pendant
// qu'un filtre de la base est actif, et remis en place à la fin du filtre, à la
// fermeture ou au démarrage suivant un arrêt brutal.

#include <QDir>
#include <QString>
#include <QStringList>

inline const QString FichierCombcalc = QStringLiteral("COMBCALC.INI");
inline const QString FichierCombcalcDeCote = QStringLiteral("Combcalc.~in");

// Les fichiers de la base totale et le nom de leur copie mise de côté, dans l'ordre.
struct FichierMisDeCote {
    QString nom;
    QString deCote;
};
const QList<FichierMisDeCote> &FichiersMisDeCote();

// Met de côté les fichiers de la base totale (renommage) ; ceux qui manquent sont ignorés.
void MettreDeCoteFichiersResultats(const QDir &dossier);
// Efface les fichiers de la base filtrée et rend leur nom aux copies mises de côté.
// Sans copie, le fichier de la base filtrée disparaît quand même.
void RemettreFichiersResultats(const QDir &dossier);
// Des copies mises de côté existent-elles (filtre actif, ou arrêt brutal) ?
bool FichiersResultatsDeCote(const QDir &dossier);
