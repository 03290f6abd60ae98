#pragma once
// Un réglage de graphique (axe, série ou graphique) prend sa nouvelle valeur, puis le
// graphique est redessiné.

#include <QWidget>
#include <utility>

template <typename T, typename V> void Regler(QWidget &graphique, T &reglage, V &&valeur)
{
    reglage = std::forward<V>(valeur);
    graphique.update();
}
