#pragma once
// Catalogues des systèmes réducteurs : un fichier par type de garantie, une ligne par
// système, lue par ses colonnes (en caractères après décodage UTF-8 ou Windows-1252) :
// "Sélection: 06 Garantie: 2/2 Base: 0 Grilles: 0003".

#include "core/app/Resultat.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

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

// Un catalogue lu : ses lignes, montrées telles quelles, et l'entrée que décrit chacune.
struct CatalogueSystemes {
    QStringList Lignes;
    std::vector<EntreeCatalogue> Entrees;
};

// Le catalogue entier, chaque ligne vérifiée : un texte illisible, une ligne fausse (nommée par
// son numéro) ou un catalogue sans aucune ligne le refusent tout entier.
Resultat<CatalogueSystemes> CatalogueDesOctets(const QByteArray &octets);
// Le fichier lu par CatalogueDesOctets ; le message d'un refus nomme le fichier.
Resultat<CatalogueSystemes> LireCatalogue(const QString &chemin);
// Les caractères d'une ligne jusqu'au nombre de grilles, sa dernière colonne.
constexpr int LongueurLigneCatalogue = 49;

// Une ligne trop courte ou une colonne qui n'est pas faite de chiffres est refusée ; la raison
// dit laquelle (« « 1x » (colonnes 12 à 13) n'est pas un nombre entier »).
Resultat<EntreeCatalogue> LireLigneCatalogue(const QString &ligne);

QString TexteNombreSystemes(int type, qsizetype nombre); // "Garantie de 2/2 : 44 systèmes disponibles"
QString TitreEntree(const EntreeCatalogue &entree); // "Système de 3 combinaisons à 5 numéros (Base 0) :"
QString TexteGarantieEntree(const EntreeCatalogue &entree); // deux lignes
