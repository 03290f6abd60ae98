#pragma once
// Le bouton d'une commande qui lit « STOP » tant qu'elle tourne, et l'arrête. Un clic vaut pour
// ce que le bouton montrait quand il a été enfoncé (souris, barre d'espace ou click()) :
// - enfoncé sur « STOP », il arrête aussitôt, à l'appui (Clic) ; relâché, il ne fait plus rien,
//   même quand la commande a fini entre-temps et que le bouton montre de nouveau son texte : un
//   clic voulu comme « STOP » ne lance jamais de commande ;
// - enfoncé à la souris ou au clavier sur son texte moins d'un double-clic après avoir quitté
//   « STOP » (le délai du double-clic du système), il ne fait rien : c'est un clic décidé devant
//   « STOP », ou le second clic d'un double-clic sur « STOP », arrivé après la fin de la commande ;
// - enfoncé sur son texte, il demande la commande au relâché (Clic), comme tout bouton ; devenu
//   « STOP » entre-temps (une commande lancée d'ailleurs), il ne fait rien : un clic voulu comme
//   une commande n'arrête jamais rien.
// Le propriétaire du bouton décide de son état (FixerArret) et garde le sien : Clic lui demande
// d'agir selon cet état, qui est alors celui que le bouton montrait à l'appui.

#include <QElapsedTimer>
#include <QPushButton>
#include <QString>

class BoutonArret : public QPushButton
{
    Q_OBJECT
public:
    // Il garde la place du plus large de son texte et de « STOP » (ReserverLargeur) : ce qui
    // l'entoure ne bouge pas quand la commande tourne.
    explicit BoutonArret(const QString &texte, QWidget *parent = nullptr);

    // « STOP » pendant la commande ; son texte, celui qu'il montrait avant, sinon.
    void FixerArret(bool arret);
    bool EnArret() const { return arret_; }

signals:
    void Clic();

protected:
    void mousePressEvent(QMouseEvent *evenement) override;
    void keyPressEvent(QKeyEvent *evenement) override;

private:
    void Enfonce();
    void Relache();
    // Le temps d'un double-clic ne s'est pas écoulé depuis que le bouton a quitté « STOP ».
    bool JusteApresArret() const;

    QString texte_; // le texte de la commande, gardé pendant « STOP »
    bool arret_ = false;
    bool arretALAppui_ = false;     // ce que le bouton montrait quand il a été enfoncé
    bool appuiUtilisateur_ = false; // l'appui en cours vient de la souris ou du clavier
    QElapsedTimer depuisArret_;     // depuis que le bouton a quitté « STOP »
};
