#pragma once
// De vrais gestes de l'utilisateur, envoyés au serveur X par son extension XTest : comme ceux de la
// souris et du clavier, ils passent par le serveur et le gestionnaire de fenêtres, et vont à la
// fenêtre qui tient la souris ou le clavier (une liste surgissante ouverte), non au contrôle visé.
// Pour les tests qui lient xcb et xcb-xtest (tests_ui_fenetre), sous un vrai affichage.

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>

namespace gestes_serveur_x
{

inline xcb_connection_t *Connexion()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

inline xcb_window_t Racine()
{
    return xcb_setup_roots_iterator(xcb_get_setup(Connexion())).data->root;
}

// Un événement envoyé, puis attendu par le serveur (et l'aller-retour fait).
inline void Envoyer(std::uint8_t type, std::uint8_t detail, std::int16_t x = 0, std::int16_t y = 0)
{
    xcb_test_fake_input(Connexion(), type, detail, XCB_CURRENT_TIME, Racine(), x, y, 0);
    std::free(xcb_get_input_focus_reply(Connexion(), xcb_get_input_focus(Connexion()), nullptr));
}

// Le code de la touche qui donne ce symbole (sans modificateur), 0 s'il n'y en a pas.
inline xcb_keycode_t CodeTouche(xcb_keysym_t symbole)
{
    const xcb_setup_t *installation = xcb_get_setup(Connexion());
    const xcb_keycode_t premier = installation->min_keycode;
    const int nombre = installation->max_keycode - premier + 1;
    xcb_get_keyboard_mapping_reply_t *table = xcb_get_keyboard_mapping_reply(
        Connexion(), xcb_get_keyboard_mapping(Connexion(), premier, std::uint8_t(nombre)), nullptr);
    if (!table)
        return 0;
    // Le premier symbole de chaque touche est celui qu'elle donne sans modificateur.
    const xcb_keysym_t *symboles = xcb_get_keyboard_mapping_keysyms(table);
    xcb_keycode_t code = 0;
    for (int i = 0; i < nombre && code == 0; ++i)
        if (symboles[i * table->keysyms_per_keycode] == symbole)
            code = xcb_keycode_t(premier + i);
    std::free(table);
    return code;
}

} // namespace gestes_serveur_x

// Un clic du bouton gauche au point du contrôle, par le serveur X ; ses événements traités.
inline void CliquerParLeServeur(const QWidget &controle, QPoint point)
{
    using namespace gestes_serveur_x;
    const QPoint ecran = controle.mapToGlobal(point) * controle.devicePixelRatio();
    Envoyer(XCB_MOTION_NOTIFY, 0, std::int16_t(ecran.x()), std::int16_t(ecran.y()));
    Envoyer(XCB_BUTTON_PRESS, 1);
    Envoyer(XCB_BUTTON_RELEASE, 1);
    QTest::qWait(100);
}

// Les symboles des touches que les tests pressent (X11/keysymdef.h).
namespace touches_x
{
constexpr xcb_keysym_t Entree = 0xff0d, Echap = 0xff1b, Haut = 0xff52, AltGauche = 0xffe9;
}

// Une touche pressée et relâchée, par le serveur X, pendant que `modificateur` (une touche Alt,
// Ctrl...) est tenu quand il est donné.
inline bool PresserParLeServeur(xcb_keysym_t symbole, xcb_keysym_t modificateur = 0)
{
    using namespace gestes_serveur_x;
    const xcb_keycode_t code = CodeTouche(symbole);
    const xcb_keycode_t tenu = modificateur ? CodeTouche(modificateur) : 0;
    if (code == 0 || (modificateur && tenu == 0))
        return false;
    if (tenu)
        Envoyer(XCB_KEY_PRESS, tenu);
    Envoyer(XCB_KEY_PRESS, code);
    Envoyer(XCB_KEY_RELEASE, code);
    if (tenu)
        Envoyer(XCB_KEY_RELEASE, tenu);
    QTest::qWait(100);
    return true;
}

// Des caractères tapés un à un par le serveur X (des chiffres, des lettres sans accent).
inline bool TaperParLeServeur(const QString &texte)
{
    for (const QChar c : texte)
        if (!PresserParLeServeur(c.unicode()))
            return false;
    return true;
}
