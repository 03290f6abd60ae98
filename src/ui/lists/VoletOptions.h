#pragma once
// Le volet « Options de génération de la liste » de l'onglet « Combinaisons N » (mode
// « Combinaisons selon les bornes ») : rangé au bord droit de l'onglet, seule sa bande et sa
// flèche visibles, il glisse en une demi-seconde pour montrer « Stocker en mémoire : »
// (RadioGroup1 : « Le premier rang », « Tous les rangs ») et se range de même. Un choix fait
// pendant un traitement est refusé (message) et le choix d'avant reste coché.

#include <QFrame>

class GroupeRadio;
class QToolButton;
class ServicesFenetre;

// La partie du volet toujours visible au bord de l'onglet, à l'échelle 1.
constexpr int LargeurBordVolet = 26;

class VoletOptions : public QFrame
{
    Q_OBJECT
public:
    VoletOptions(ServicesFenetre &services, QWidget *onglet);

    GroupeRadio *RadioGroup1 = nullptr;

    // Sa bande, sa course et sa taille à l'échelle ; Placer le remet ensuite à sa place.
    void MettreAEchelle(double facteurZoom);
    // Le volet à sa place au bord droit de l'onglet, sorti ou rangé.
    void Placer();
    // Une flèche : le volet glisse vers l'autre position.
    void OptionsPanelClick();
    // Un choix de « Stocker en mémoire : » ; refusé pendant un traitement, le choix d'avant
    // reste coché, et l'est déjà derrière le message.
    void RadioGroup1Click(int indice);
    // Le choix retenu, que montre RadioGroup1 : 0 « Le premier rang », 1 « Tous les rangs ».
    int ChoixStockage() const { return choixStockage_; }

private:
    int PositionX() const;

    ServicesFenetre &services_;
    QToolButton *Image6 = nullptr;
    QToolButton *Image7 = nullptr;
    int choixStockage_ = 1;
    bool sorti_ = false;
    int bord_ = LargeurBordVolet; // ce qui reste visible, rangé
    int course_ = 0;              // ce dont le volet glisse
};
