#pragma once
// Balise d'image des textes de cellule : <IMG src="C"> montre l'image nommée « C »
// du conteneur d'images de la grille. Le texte de la cellule garde la balise telle
// quelle ; l'affichage et certains exports la remplacent.

#include <QImage>
#include <QString>
#include <map>
#include <vector>

// Une image du conteneur, avec le texte qui la remplace là où une image ne va pas.
struct ImageGrille {
    QImage image;
    QString texte;
};
using ImagesGrille = std::map<QString, ImageGrille>;

// Un morceau de texte de cellule : du texte simple, ou le nom d'une image.
struct MorceauCellule {
    bool estImage = false;
    QString contenu;
};

std::vector<MorceauCellule> DecouperBalises(const QString &texte);

// Le texte qui remplace l'image de ce nom : son texte, ou son nom quand l'image n'a pas
// de texte ou n'est pas connue.
QString TexteImage(const QString &nom, const ImagesGrille &images);
// Le texte où chaque balise est remplacée par TexteImage.
QString TexteSansBalises(const QString &texte, const ImagesGrille &images);
