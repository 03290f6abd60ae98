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

#include <initializer_list>

class ZoneDefilement : public QScrollArea
{
public:
    explicit ZoneDefilement(QWidget *contenu);
    QSize sizeHint() const override;
    // Le contrôle du contenu entier dans la vue, avec ceux de `avec` s'ils y tiennent ensemble, à
    // la place que leur mise en page leur tient (son bord gauche et son haut s'il est plus grand
    // qu'elle).
    void AmenerDansLaVue(const QWidget *controle, std::initializer_list<const QWidget *> avec = {});

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    // Le contrôle qui avait la main quand la fenêtre l'a perdue ; rien avant qu'elle l'ait perdue.
    QPointer<QWidget> mainAuDepart_;
    bool fenetreQuittee_ = false;
};

// Une étape qui montre `controle` et attend l'utilisateur : dans la zone qui le contient, s'il est
// dans l'une, il vient entier dans la vue, avec ce qui le dit (son étiquette, son compte : `avec`)
// s'ils y tiennent ensemble.
void AmenerDansSaZone(const QWidget *controle, std::initializer_list<const QWidget *> avec = {});

// Met le contenu de `fenetre`, sa mise en page et ses contrôles, dans une zone qui défile, seul
// contrôle de la fenêtre : sa taille minimale devient celle de la zone.
void DefilerLeContenu(QWidget *fenetre);

// Les mises en page d'un contenu caché ne se refont qu'à son affichage, après que la fenêtre a pris
// sa taille : elles sont refaites des plus profondes à `contenu`, pour que sa taille minimale et
// celle qu'il souhaite soient déjà les bonnes.
void RefaireMisesEnPage(QWidget *contenu);
