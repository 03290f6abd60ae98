#pragma once
// Mise à l'échelle proportionnelle d'une fenêtre et de tous ses contrôles : la police de la
// fenêtre, dont héritent ceux qui n'en fixent pas la taille, la police de ceux qui la fixent, les
// tailles fixées par le code (minimum, maximum), les marges et les espacements des mises en page
// et leurs espaces fixes, chacun au ratio donné de sa valeur de conception.
//
// Les valeurs de conception sont relevées au premier passage, sur chaque contrôle alors présent ;
// un nouveau passage repart d'elles, sans cumuler les arrondis : changer de ratio est sûr. Un
// contrôle créé après le premier passage n'est pas touché (il hérite de la police de la fenêtre ;
// le code qui le crée met à l'échelle ce qu'il fixe). Les fenêtres enfants (dialogues, bulles)
// et les contrôles internes de Qt (« qt_… ») gardent leur taille. La géométrie des contrôles hors
// des mises en page, les rangées et les colonnes des grilles et des listes restent au code qui les
// fixe.
class QLabel;
class QString;
class QWidget;

void MettreFenetreAEchelle(QWidget *fenetre, double ratio);

// La largeur minimale d'une étiquette : la place de ce texte (plus long que ceux qu'elle montre, ou
// le plus long d'entre eux) à sa police, reprise à la police de chaque mise à l'échelle.
void ReserverLargeur(QLabel *etiquette, const QString &texte);
