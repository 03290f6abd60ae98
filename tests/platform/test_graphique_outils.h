#pragma once
// Outils des tests du graphique : remplissage type et souris simulée.

#include "platform/graphique/Graphique.h"

#include <QApplication>
#include <QMouseEvent>

// Couleur propre au point i : toutes différentes et différentes des murs.
inline QColor CouleurEssai(int i)
{
    // Hue steps by 6 degrees, so i from 0 to 58 gives 59 distinct hues from 0 to 348, at full
    // saturation and value.
    const QColor teinte = QColor::fromHsv((i * 6) % 360, 255, 255);
    // Rebuilt from its red, green and blue parts as a plain RGB color.
    return QColor(teinte.red(), teinte.green(), teinte.blue());
}

// 59 points x = 1..59 ; hauteurs assez écartées d'une colonne à l'autre pour qu'aucune
// marque ne recouvre un point voisin.
inline Serie &RemplirEssai(Graphique &g)
{
    // A fixed size keeps point positions the same from one run to the next.
    g.resize(640, 400);
    g.DefinirTitre({QStringLiteral("Essai"), QStringLiteral("Deuxième ligne")});
    g.AxeBas().DefinirTitre(QStringLiteral("Numéros"));
    g.AxeBas().DefinirBornes(1, 59);
    g.AxeBas().DefinirStyleLibelles(StyleLibelles::Etiquettes);
    g.AxeGauche().DefinirTitre(QStringLiteral("Sorties"));
    g.DefinirCouleurMur(MurGraphique::Fond, Qt::transparent);
    Serie &s = g.AjouterSerie(QStringLiteral("Points"));
    s.DefinirMarquesVisibles(true);
    for (int i = 0; i < 59; ++i)
        s.Ajouter(i + 1, 10 + (i * 17) % 59 * 4, QString::number(i + 1), CouleurEssai(i));
    return s;
}

inline void EnvoyerSouris(Graphique &g, QEvent::Type type, QPointF position, Qt::MouseButton bouton)
{
    // Held buttons: none once released, otherwise the given button, so a move reads as a drag.
    const Qt::MouseButtons boutons =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(bouton);
    const Qt::MouseButton declencheur = type == QEvent::MouseMove ? Qt::NoButton : bouton;
    // sendEvent delivers at once, so the widget has handled the event when this returns.
    QMouseEvent evenement(type, position, g.mapToGlobal(position), declencheur, boutons, Qt::NoModifier);
    QApplication::sendEvent(&g, &evenement);
}

inline void Cliquer(Graphique &g, QPointF position)
{
    EnvoyerSouris(g, QEvent::MouseButtonPress, position, Qt::LeftButton);
    EnvoyerSouris(g, QEvent::MouseButtonRelease, position, Qt::LeftButton);
}

inline void Glisser(Graphique &g, QPointF depart, QPointF arrivee, Qt::MouseButton bouton)
{
    EnvoyerSouris(g, QEvent::MouseButtonPress, depart, bouton);
    // A move halfway gives the widget two moves before the release.
    EnvoyerSouris(g, QEvent::MouseMove, (depart + arrivee) / 2, bouton);
    EnvoyerSouris(g, QEvent::MouseMove, arrivee, bouton);
    EnvoyerSouris(g, QEvent::MouseButtonRelease, arrivee, bouton);
}
