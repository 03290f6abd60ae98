#pragma once
// Éléments internes de la grille de chaînes : son en-tête (la rangée 0, dessinée
// comme les cellules, avec les indications de tri, qui rapporte ses clics) et le
// délégué qui dessine ses cellules.

class GrilleChaines;
class QAbstractItemDelegate;
class QHeaderView;

QHeaderView *CreerEnTeteGrille(GrilleChaines *grille);
QAbstractItemDelegate *CreerDelegueGrille(GrilleChaines *grille);
