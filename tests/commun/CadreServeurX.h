#pragma once
// Sous un vrai gestionnaire de fenêtres (plate-forme xcb) : la place d'un cadre lue au serveur X
// lui-même, celle que Qt annonce n'étant que ce que le gestionnaire lui en a dit. Pour les tests
// qui lient xcb (tests_ui_fenetre).

#include "commun/AttenteEvenements.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <string>

// Un rectangle en clair, pour les messages des tests : « x,y largeurxhauteur ».
inline std::string Texte(const QRect &r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

inline bool SousGestionnaire()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Le cadre d'une fenêtre tel que le serveur X le tient : la fenêtre du gestionnaire qui
// l'encadre, fille de la racine.
inline QRect CadreReel(const QWidget &fenetre)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connexion = x11->connection();
    xcb_window_t cadre = fenetre.winId();
    for (;;) {
        xcb_query_tree_reply_t *arbre =
            xcb_query_tree_reply(connexion, xcb_query_tree(connexion, cadre), nullptr);
        if (!arbre)
            return {};
        const bool filleDeLaRacine = arbre->parent == arbre->root;
        const xcb_window_t parent = arbre->parent;
        std::free(arbre);
        if (filleDeLaRacine)
            break;
        cadre = parent;
    }
    xcb_get_geometry_reply_t *g =
        xcb_get_geometry_reply(connexion, xcb_get_geometry(connexion, cadre), nullptr);
    if (!g)
        return {};
    const QRect rectangle(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
    std::free(g);
    return rectangle;
}

// Le cadre, une fois que le gestionnaire a fini de le poser (inchangé pendant 300 ms).
inline QRect CadrePose(const QWidget &fenetre)
{
    QRect cadre = CadreReel(fenetre);
    QElapsedTimer immobile;
    immobile.start();
    AttendreQue(
        [&] {
            if (const QRect maintenant = CadreReel(fenetre); maintenant != cadre) {
                cadre = maintenant;
                immobile.restart();
            }
            return immobile.elapsed() >= 300;
        },
        5000);
    return cadre;
}

// Le gestionnaire de fenêtres que cmake/sous-gestionnaire-fenetres.sh a lancé.
inline QString GestionnaireFenetres()
{
    return qEnvironmentVariable("BRISAMUND_GESTIONNAIRE");
}

// La zone de travail, une fois que le gestionnaire l'a annoncée : icewm pose un panneau en bas de
// l'écran ; twm n'en a pas, sa zone est l'écran entier. Vide quand le panneau attendu manque.
inline QRect ZoneTravailPosee()
{
    QScreen *ecran = QGuiApplication::primaryScreen();
    if (GestionnaireFenetres() == QLatin1String("icewm") &&
        !AttendreQue([ecran] { return ecran->availableGeometry() != ecran->geometry(); }))
        return {};
    return ecran->availableGeometry();
}
