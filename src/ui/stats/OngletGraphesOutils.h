#pragma once
// Pièces de l'onglet « Graphes » : réglages communs des deux graphiques, couleurs 0x00BBGGRR,
// listes de couleurs, curseurs avec leur étiquette de position.

#include <QColor>
#include <QString>
#include <cstdint>

class Graphique;
class QComboBox;
class QLabel;
class QSlider;
class QWidget;
class Serie;

QColor CouleurGraphe(std::uint32_t bgr);

// Liste de couleurs sans noms (une pastille par couleur) ; la donnée de chaque article est la
// couleur 0x00BBGGRR. La couleur de départ est choisie sans lancer de gestionnaire.
QComboBox *CreerListeCouleurs(QWidget *parent, const char *nom, const QString &bulle, std::uint32_t depart);
std::uint32_t CouleurChoisie(const QComboBox *liste);

// Curseur horizontal avec l'étiquette de sa position, écrite par le format (« Profondeur: %1 »),
// d'une longueur minimale où sa poignée a de la course (à l'échelle de la fenêtre).
struct CurseurEtiquete {
    QSlider *curseur;
    QLabel *etiquette;
};
CurseurEtiquete CreerCurseur(QWidget *parent, const char *nom, const QString &bulle, const QString &format,
                             int minimum, int maximum, int position);

// Réglages communs aux deux graphiques : titre jaune gras, vue 3D oblique de départ, axe du bas
// sur les 59 colonnes, une série de points à marques jaunes (rendue).
Serie &ConfigurerGraphique(Graphique *graphique, const char *nom, const QString &titre,
                           const QString &titreSerie, const QString &titreAxeGauche);
