#pragma once
// Liste à cocher en colonnes, à trois états : décoché (0), coché (1) et grisé (2), les
// valeurs des cases à trois états. Chaque clic sur un élément (les deux d'un double-clic),
// ou Espace sur l'élément courant, le fait avancer d'un pas dans le cycle décoché → grisé → coché → décoché
// (sans état grisé permis : décoché ↔ coché).
//
// Chaque changement d'état, par l'utilisateur ou par FixerEtat, émet EtatChange une fois ;
// fixer l'état qu'un élément a déjà n'émet rien. Un gestionnaire de EtatChange peut
// lui-même refixer l'état de l'élément (un refus) : le nouveau changement est émis à son
// tour. Aucun élément n'est jamais surligné : seules les coches se voient (le coché en
// vert, le grisé en gris). Un élément peut avoir sa couleur de texte (setForeground).
// Les cases dessinées ont le côté des coches du style de la liste (StyleAEchelle : celui de la
// fenêtre, au ratio), leurs marges suivent le ratio de la fenêtre (ChangerEchelle), le texte sa
// police.

#include "platform/MiseAEchelle.h"

#include <QListWidget>

class ListeACocher : public QListWidget, public ControleAEchelle
{
    Q_OBJECT
public:
    enum Etat { Decoche = 0, Coche = 1, Grise = 2 };

    // Les éléments sont rangés par lignes de `colonnes` éléments, dans des cases de
    // taille égale qui tiennent le plus long texte, à la police de la liste (refaites quand elle
    // ou le style change) ; sizeHint les montre toutes.
    ListeACocher(const QStringList &elements, int colonnes, bool grisPermis, QWidget *parent = nullptr);

    Etat EtatElement(int index) const;
    void FixerEtat(int index, Etat etat);
    // L'état qui suit dans le cycle d'un clic.
    Etat EtatSuivant(Etat etat) const;

    QSize sizeHint() const override;
    // Sans barres de défilement, une liste plus petite cacherait des éléments : elle ne rétrécit
    // pas sous sizeHint.
    QSize minimumSizeHint() const override { return sizeHint(); }
    void ChangerEchelle(double ratio) override;

signals:
    void EtatChange(int index, ListeACocher::Etat etat);

protected:
    void keyPressEvent(QKeyEvent *evenement) override;
    void changeEvent(QEvent *evenement) override;

private:
    class Delegue;
    void Avancer(const QModelIndex &index);
    void TaillerCases();

    Delegue *delegue_;
    double ratio_ = 1;
    int colonnes_;
    bool grisPermis_;
    QSize cellule_;
};
