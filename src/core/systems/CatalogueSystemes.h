#pragma once
// Catalogues des systèmes réducteurs : un fichier par type de garantie, une ligne par
// système, lue par ses colonnes (en caractères après décodage UTF-8 ou Windows-1252) :
// "Sélection: 06 Garantie: 2/2 Base: 0 Grilles: 0003".

#include "core/app/Resultat.h"
#include <QString>
#include <QStringList>
#include <array>

// L'entrée choisie du catalogue.
struct EntreeCatalogue {
    qint32 NbNumerosSysteme = 5;
    qint32 TailleSelectionSysteme = 6;
    qint32 NbBaseSysteme = 0;
    qint32 GarantieX = 2;
    qint32 ConditionY = 2;
    qint32 NbGrillesSysteme = 3;
};

struct TypeGarantie {
    const char *Legende; // "GARANTIE 2/2"
    const char *Fichier; // "sys22.dat"
    const char *Prefixe; // "Garantie de 2/2 : "
};
const std::array<TypeGarantie, 9> &TypesGarantie();

// Les lignes d'un catalogue ; un fichier vide donne une liste vide.
Resultat<QStringList> LireCatalogue(const QString &chemin);
// Une ligne trop courte ou une colonne qui n'est pas faite de chiffres donne un message clair.
Resultat<EntreeCatalogue> LireLigneCatalogue(const QString &ligne);

QString TexteNombreSystemes(int type, qsizetype nombre); // "Garantie de 2/2 : 44 systèmes disponibles"
QString TitreEntree(const EntreeCatalogue &entree); // "Système de 3 combinaisons à 5 numéros (Base 0) :"
QString TexteGarantieEntree(const EntreeCatalogue &entree); // deux lignes
