#pragma once
// Rangées d'une liste dessinées à la main, toutes de la même hauteur : le texte dans la
// couleur que donne la rangée ; la rangée choisie de la liste qui a la main sur fond cyan
// dans un cadre noir de 3 pixels, avec le rectangle de focus ; les autres sur fond blanc.

#include <QColor>
#include <QStyledItemDelegate>
#include <functional>

class DelegueLignes : public QStyledItemDelegate
{
public:
    using Couleur = std::function<QColor(const QModelIndex &index)>;
    static constexpr int MargeTexte = 3; // pixels à gauche du texte de chaque rangée

    // Sans fonction de couleur, le texte est bleu.
    explicit DelegueLignes(QObject *parent, Couleur couleur = {}, int hauteur = 16);

    // La hauteur de chaque rangée ; la vue refait ses rangées.
    void FixerHauteur(int hauteur);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *peintre, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    Couleur couleur_;
    int hauteur_;
};
