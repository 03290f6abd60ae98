#pragma once
// Le panneau du texte d'état de la barre d'état, que deux sortes de textes se partagent :
// - le texte d'état d'une opération ou d'un traitement (« … en cours... ») ;
// - l'aide du pointeur (la partie longue de la bulle du contrôle survolé, le lien survolé).
// Pendant un traitement, l'aide du pointeur ne remplace pas un texte d'état : celui du
// traitement reste lu jusqu'à la fin du traitement (qui le remplace ou l'efface). Hors d'un
// traitement, le dernier texte écrit, de l'une ou l'autre sorte, est montré.

#include <QLabel>

#include <functional>

class PanneauTexteEtat : public QLabel
{
    Q_OBJECT
public:
    // traitementEnCours : vrai pendant un traitement (la garde d'occupation est prise).
    PanneauTexteEtat(std::function<bool()> traitementEnCours, QWidget *parent = nullptr);

    void EcrireEtat(const QString &texte);
    void EcrireAide(const QString &texte);

private:
    std::function<bool()> traitementEnCours_;
    bool etatMontre_ = false; // le texte montré est un texte d'état
};
