#pragma once
// Sous un vrai gestionnaire de fenêtres (plate-forme xcb) : la place d'un cadre lue au serveur X
// lui-même, celle que Qt annonce n'étant que ce que le gestionnaire lui en a dit. Le gestionnaire
// et le serveur sont d'autres processus, que la machine chargée fait attendre : chaque lecture
// attend qu'ils aient fini, jamais un temps fixé. Pour les tests qui lient xcb (tests_ui_fenetre).

#include "commun/AttenteEvenements.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>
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

// La fenêtre active, quand le gestionnaire le lui a dit.
inline bool AttendreActive(const QWidget &fenetre)
{
    return AttendreQue([&] { return fenetre.isActiveWindow(); });
}

// La place d'une fenêtre au serveur X, dans l'écran : son cadre (la fenêtre du gestionnaire qui
// l'encadre, fille de la racine), sa zone cliente, et les bords du cadre que le gestionnaire
// annonce (_NET_FRAME_EXTENTS, que twm ne pose pas).
struct PlaceServeurX {
    QRect cadre;
    QRect client;
    std::optional<QMargins> bords;
    bool operator==(const PlaceServeurX &) const = default;
};

namespace cadre_serveur_x
{
template <typename T> using Reponse = std::unique_ptr<T, void (*)(void *)>;
template <typename T> Reponse<T> Garder(T *reponse)
{
    return Reponse<T>(reponse, std::free);
}

inline xcb_connection_t *Connexion()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Les bords annoncés : gauche, droite, haut, bas.
inline std::optional<QMargins> Bords(xcb_window_t fenetre)
{
    xcb_connection_t *c = Connexion();
    const auto atome = Garder(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, true, sizeof("_NET_FRAME_EXTENTS") - 1, "_NET_FRAME_EXTENTS"), nullptr));
    if (!atome || atome->atom == XCB_ATOM_NONE)
        return std::nullopt;
    const auto valeur = Garder(xcb_get_property_reply(
        c, xcb_get_property(c, false, fenetre, atome->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!valeur || valeur->format != 32 || xcb_get_property_value_length(valeur.get()) != 16)
        return std::nullopt;
    const auto *b = static_cast<const std::uint32_t *>(xcb_get_property_value(valeur.get()));
    return QMargins(int(b[0]), int(b[2]), int(b[1]), int(b[3]));
}
} // namespace cadre_serveur_x

inline PlaceServeurX LirePlace(const QWidget &fenetre)
{
    using namespace cadre_serveur_x;
    xcb_connection_t *c = Connexion();
    const xcb_window_t client = fenetre.winId();
    xcb_window_t cadre = client, racine = XCB_NONE;
    for (;;) {
        const auto arbre = Garder(xcb_query_tree_reply(c, xcb_query_tree(c, cadre), nullptr));
        if (!arbre)
            return {};
        racine = arbre->root;
        if (arbre->parent == arbre->root)
            break;
        cadre = arbre->parent;
    }
    const auto g = Garder(xcb_get_geometry_reply(c, xcb_get_geometry(c, cadre), nullptr));
    const auto t = Garder(xcb_get_geometry_reply(c, xcb_get_geometry(c, client), nullptr));
    const auto coin = Garder(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, client, racine, 0, 0), nullptr));
    if (!g || !t || !coin)
        return {};
    return {QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width),
            QRect(coin->dst_x, coin->dst_y, t->width, t->height), Bords(client)};
}

// Le cadre, une fois que le gestionnaire a fini de le poser : le serveur tient la zone cliente que
// Qt sait (le gestionnaire a fait ce que le programme a demandé, et Qt a lu ses réponses), le cadre
// est ses bords annoncés autour d'elle, et rien n'a bougé sur cinq lectures de suite, espacées de
// 50 ms au moins. Le dernier lu, et un échec, s'il bouge encore au bout de DelaiAttenteMs.
inline QRect CadrePose(const QWidget &fenetre)
{
    constexpr int LecturesStables = 5, EcartMs = 50;
    PlaceServeurX lue, precedente;
    int stables = 0;
    QElapsedTimer ecart;
    const bool pose = AttendreQue([&] {
        if (ecart.isValid() && ecart.elapsed() < EcartMs)
            return false;
        ecart.start();
        lue = LirePlace(fenetre);
        const bool finie = lue.client == fenetre.geometry() &&
                           (!lue.bords || lue.cadre == lue.client.marginsAdded(*lue.bords));
        stables = finie && lue == precedente ? stables + 1 : 0;
        precedente = lue;
        return stables >= LecturesStables;
    });
    if (!pose)
        ADD_FAILURE() << fenetre.windowTitle().toStdString() << " : cadre jamais posé (" << Texte(lue.cadre)
                      << ", zone cliente " << Texte(lue.client) << " au serveur, "
                      << Texte(fenetre.geometry()) << " pour Qt)";
    return lue.cadre;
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
