#pragma once
// Éléments internes de la grille de chaînes : son en-tête (la rangée 0, dessinée
// comme les cellules, avec les indications de tri, qui rapporte ses clics) et le
// délégué qui dessine ses cellules, et la vue des colonnes fixes posée sur le bord
// gauche, qui ne défile pas horizontalement.

class GrilleChaines;
class QAbstractItemDelegate;
class QHeaderView;
class QTableView;

QHeaderView *CreerEnTeteGrille(GrilleChaines *grille);
QAbstractItemDelegate *CreerDelegueGrille(GrilleChaines *grille);
QTableView *CreerVueColonnesFixes(GrilleChaines *grille);
