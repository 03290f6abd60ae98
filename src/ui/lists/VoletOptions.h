#pragma once
// Le volet « Options de génération de la liste » de l'onglet « Combinaisons N » (mode
// « Combinaisons selon les bornes ») : rangé au bord droit de l'onglet, seule sa bande et sa
// flèche visibles, il glisse en une demi-seconde pour montrer « Stocker en mémoire : »
// (RadioGroup1 : « Le premier rang », « Tous les rangs ») et se range de même. Un choix fait
// pendant un traitement est refusé (message) et le mode de la liste en mémoire reste coché.

#include <QFrame>

class GroupeRadio;
class QToolButton;
class ServicesFenetre;
class Session;

// La partie du volet toujours visible au bord de l'onglet.
constexpr int LargeurBordVolet = 26;

class VoletOptions : public QFrame
{
    Q_OBJECT
public:
    VoletOptions(const Session &session, ServicesFenetre &services, QWidget *onglet);

    GroupeRadio *RadioGroup1 = nullptr;

    // Le volet à sa place au bord droit de l'onglet, sorti ou rangé.
    void Placer();
    // Une flèche : le volet glisse vers l'autre position.
    void OptionsPanelClick();
    // Un choix de « Stocker en mémoire : » ; refusé pendant un traitement, le mode de la liste
    // en mémoire reste coché.
    void RadioGroup1Click();

private:
    int PositionX() const;

    const Session &session_;
    ServicesFenetre &services_;
    QToolButton *Image6 = nullptr;
    QToolButton *Image7 = nullptr;
    bool sorti_ = false;
    int course_ = 0; // ce dont le volet glisse
};
