#pragma once
// Une zone qui ne défile qu'en dernier recours, quand l'écran est trop petit pour ce qu'elle
// montre (une page de la fenêtre, le contenu d'un dialogue) : la taille minimale de son contenu
// ne peut plus agrandir la fenêtre au-delà de l'écran, et la taille que la zone souhaite est
// celle où son contenu tient entier, que la fenêtre prend si l'écran le permet.

#include <QScrollArea>

class ZoneDefilement : public QScrollArea
{
public:
    explicit ZoneDefilement(QWidget *contenu);
    QSize sizeHint() const override;
};

// Met le contenu de `fenetre`, sa mise en page et ses contrôles, dans une zone qui défile, seul
// contrôle de la fenêtre : sa taille minimale devient celle de la zone.
void DefilerLeContenu(QWidget *fenetre);

// Les mises en page d'un contenu caché ne se refont qu'à son affichage, après que la fenêtre a pris
// sa taille : elles sont refaites des plus profondes à `contenu`, pour que sa taille minimale et
// celle qu'il souhaite soient déjà les bonnes.
void RefaireMisesEnPage(QWidget *contenu);
