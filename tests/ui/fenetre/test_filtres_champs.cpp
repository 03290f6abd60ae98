/*
 * Checks two lookups keyed by a field's object name: FiltreTouchesDe gives the key filter that
 * ToucheRefusee applies to one key press, and PorteMenuCopier says whether the field carries the
 * copy/paste menu. The tests share no state and need no call order.
 */
#include "ui/fenetre/FiltresChamps.h"
#include <gtest/gtest.h>

#include <QKeyEvent>

TEST(FiltresChamps, ToucheRefuseeSelonLeChamp)
{
    const int suppr = Qt::Key_Delete, retour = Qt::Key_Backspace, a = Qt::Key_A, plus = Qt::Key_Plus;
    // Each row gives the field name, the key code, the text the press carries and whether the
    // filter must refuse it.
    const struct {
        const char *champ;
        int touche;
        const char *texte;
        bool refusee;
    } cas[] = {
        // La fenêtre n'ajoute que le refus de Suppr ; les chiffres seuls sont le filtre de l'onglet.
        {"EditTirGlob", suppr, "", true},
        {"EditTirGlob", retour, "\b", false},
        {"EditTirGlob", Qt::Key_5, "5", false},
        {"Edit7", suppr, "", true},
        {"Edit19", a, "a", false},
        {"EditRang", suppr, "", true},
        {"Edit1", suppr, "", true},
        {"Edit1", retour, "\b", false},
        {"Edit26", suppr, "", true},
        {"Edit25", suppr, "", true},
        {"Edit30", suppr, "", true},
        {"Edit30", a, "a", false},
        {"RxSpinEditGraphe", suppr, "", true},
        {"RxSpinEditGraphe", plus, "+", false},
        // Le filtre des plages de RxSpinEditStats est celui de son onglet (vérifié dans la fenêtre).
        {"RxSpinEditStats", suppr, "", false},
        {"RxSpinEditStats", retour, "\b", false},
        {"RxSpinEditStats2", suppr, "", false},
        {"RxSpinEditDecalageHaut", suppr, "", false},
        {"MaskEdit1", suppr, "", false},
    };
    for (const auto &c : cas) {
        // The text matches a real press: "\b" for Backspace, empty for Delete.
        const QKeyEvent touche(QEvent::KeyPress, c.touche, Qt::NoModifier, QString::fromUtf8(c.texte));
        // The field name and key code go into the failure message, so a failing row can be
        // identified.
        EXPECT_EQ(ToucheRefusee(FiltreTouchesDe(c.champ), touche), c.refusee) << c.champ << " " << c.touche;
    }
}

TEST(FiltresChamps, ChampsQuiPortentLeMenuCopierColler)
{
    EXPECT_TRUE(PorteMenuCopier("Edit12"));
    EXPECT_TRUE(PorteMenuCopier("AdvStringGrid3"));
    // A grid can lack the menu, so this name is a negative case.
    EXPECT_FALSE(PorteMenuCopier("AdvStringGrid1"));
}
