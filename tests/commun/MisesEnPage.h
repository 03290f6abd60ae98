#pragma once
// Les mises en page d'une fenêtre, que la boucle d'événements refait jusqu'au bout : une mise en
// page refaite ne demande celle du contrôle qui la contient qu'au tour suivant, d'où autant de tours
// que la fenêtre a de niveaux. Ensuite, la taille et la place de chaque contrôle ne bougent plus
// d'elles-mêmes. (RefaireMisesEnPage, du programme, les refait sur-le-champ, sans la boucle : elle
// ne voit pas ce que le programme a posté.)

#include <QApplication>
#include <QWidget>

#include <algorithm>

inline void AttendreLesMisesEnPage(const QWidget &fenetre)
{
    int niveaux = 0;
    for (const QWidget *controle : fenetre.findChildren<QWidget *>()) {
        int niveau = 0;
        for (const QWidget *w = controle; w != &fenetre; w = w->parentWidget())
            ++niveau;
        niveaux = std::max(niveaux, niveau);
    }
    for (int tour = 0; tour <= niveaux; ++tour)
        QApplication::processEvents();
}
