#pragma once
// Exports d'une grille de chaînes : texte, HTML, CSV, document Word (.docx) et
// classeur Excel (.xlsx). Chaque export produit d'abord son contenu en mémoire, que
// l'appelant peut compléter ; l'écriture passe ensuite par QSaveFile.

#include "platform/grille/BalisesImage.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// Ce qu'une grille exporte : ses rangées visibles (la rangée 0 est l'en-tête) et ses
// colonnes visibles, avec les textes bruts des cellules (balises d'image comprises).
struct TableExport {
    std::vector<QStringList> rangees;
    std::vector<int> largeurs; // largeur de chaque colonne en pixels
    ImagesGrille images;

    int NbColonnes() const;                         // la plus longue rangée
    QString Cellule(int rangee, int colonne) const; // vide hors de la rangée
};

enum class FormatExport { Texte, Html, Word, Excel, Csv };

// Octets d'un export, ou message d'erreur en français.
struct ResultatExport {
    QByteArray octets;
    QString erreur;
    bool ok() const { return erreur.isEmpty(); }
};

// Texte en colonnes alignées (deux blancs entre colonnes, pas de blanc en fin de
// ligne), une ligne par rangée terminée par "\n". Les balises d'image restent telles quelles.
QString ExportTexte(const TableExport &table);
// Page HTML : un tableau dont la première rangée est l'en-tête ; les images y sont incluses.
QString ExportHtml(const TableExport &table);
// CSV : champs séparés par le séparateur, entre guillemets quand il le faut ; les
// balises d'image sont remplacées par le texte de leur image.
QString ExportCsv(const TableExport &table, QChar separateur = u';');
// Documents bureautiques (balises d'image remplacées par le texte de leur image).
ResultatExport ExportDocx(const TableExport &table);
ResultatExport ExportXlsx(const TableExport &table);

// L'export au format demandé, en octets ; l'appelant l'écrit (par QSaveFile).
ResultatExport OctetsExport(const TableExport &table, FormatExport format, QChar separateur = u';');
