#pragma once
// Un contrôle éteint à ce moment (un champ ou un bouton qui ne sert qu'à un mode, ou après un
// autre geste) allumé le temps d'un essai, comme quand il sert : un contrôle éteint ne reçoit ni
// clic, ni touche, ni dépôt. Ce qui était éteint l'est de nouveau à la fin de l'essai.

#include <QWidget>

#include <vector>

class Allume
{
public:
    explicit Allume(QWidget *controle)
    {
        for (QWidget *w = controle; w && !w->isWindow(); w = w->parentWidget())
            if (w->testAttribute(Qt::WA_Disabled)) {
                eteints_.push_back(w);
                w->setEnabled(true);
            }
    }
    ~Allume()
    {
        for (QWidget *w : eteints_)
            w->setEnabled(false);
    }
    Allume(const Allume &) = delete;
    Allume &operator=(const Allume &) = delete;

private:
    std::vector<QWidget *> eteints_;
};
