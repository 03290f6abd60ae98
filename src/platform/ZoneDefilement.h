#pragma once
// Une zone qui ne défile qu'en dernier recours, quand l'écran est trop petit pour ce qu'elle
// montre (une page de la fenêtre, le contenu d'un dialogue) : la taille minimale de son contenu
// ne peut plus agrandir la fenêtre au-delà de l'écran, et la taille que la zone souhaite est
// celle où son contenu tient entier, que la fenêtre prend si l'écran le permet.
//
// Un contrôle du contenu à qui le programme donne la main (ou un raccourci clavier) défile jusque
// dans la vue, comme à la tabulation : ce qu'on tape ensuite se voit. Le programme
// peut la lui donner pendant qu'un message tient la fenêtre : il la prend alors au retour dans la
// fenêtre, et défile de même ; un retour qui rend la main au contrôle qui l'avait ne fait pas
// défiler. Un clic ne fait pas défiler : le contrôle cliqué est déjà sous la souris, et le suivant
// doit rester à sa place.

#include <QPointer>
#include <QScrollArea>

class ZoneDefilement : public QScrollArea
{
public:
    explicit ZoneDefilement(QWidget *contenu);
    QSize sizeHint() const override;
    // Le contrôle du contenu entier dans la vue (son bord gauche et son haut s'il est plus grand
    // qu'elle), à la place que sa mise en page lui tient.
    void AmenerDansLaVue(const QWidget *controle);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    // Le contrôle qui avait la main quand la fenêtre l'a perdue ; rien avant qu'elle l'ait perdue.
    QPointer<QWidget> mainAuDepart_;
    bool fenetreQuittee_ = false;
};

// Le contrôle entier dans la vue de la zone qui le contient, s'il est dans l'une (une étape qui le
// montre et attend l'utilisateur).
void AmenerDansSaZone(const QWidget *controle);

// Met le contenu de `fenetre`, sa mise en page et ses contrôles, dans une zone qui défile, seul
// contrôle de la fenêtre : sa taille minimale devient celle de la zone.
void DefilerLeContenu(QWidget *fenetre);

// Les mises en page d'un contenu caché ne se refont qu'à son affichage, après que la fenêtre a pris
// sa taille : elles sont refaites des plus profondes à `contenu`, pour que sa taille minimale et
// celle qu'il souhaite soient déjà les bonnes.
void RefaireMisesEnPage(QWidget *contenu);
