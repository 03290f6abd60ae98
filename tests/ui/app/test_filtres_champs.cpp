/*
 * Checks two per-field rules: which key presses a named field refuses, and which fields carry the
 * copy/paste menu. Each table row builds a key press event and compares ToucheRefusee, applied to
 * the filter FiltreTouchesDe gives for that field name, with the expected verdict.
 */
#include "ui/app/FiltresChamps.h"
#include <gtest/gtest.h>

#include <QKeyEvent>

TEST(FiltresChamps, ToucheRefuseeSelonLeChamp)
{
    const int suppr = Qt::Key_Delete, retour = Qt::Key_Backspace, a = Qt::Key_A, plus = Qt::Key_Plus;
    // Each row gives a field name, a key code, the text the event carries and whether the key must
    // be refused. Delete carries empty text and Backspace carries "\b", matching real key events.
    const struct {
        const char *champ;
        int touche;
        const char *texte;
        bool refusee;
    } cas[] = {
        {"EditTirGlob", suppr, "", true},
        {"EditTirGlob", retour, "\b", true},
        {"EditTirGlob", a, "a", true},
        {"EditTirGlob", Qt::Key_5, "5", false},
        {"EditTirGlob", Qt::Key_Left, "", false},
        {"Edit7", suppr, "", true},
        {"Edit7", retour, "\b", true},
        {"Edit19", a, "a", true},
        {"EditRang", Qt::Key_4, "4", false},
        {"Edit25", suppr, "", true},
        {"Edit25", retour, "\b", true},
        {"Edit25", a, "a", true},
        {"Edit25", Qt::Key_7, "7", false},
        {"RxSpinEditGraphe", suppr, "", true},
        {"RxSpinEditGraphe", plus, "+", false},
        {"RxSpinEditStats", suppr, "", true},
        {"RxSpinEditStats", retour, "\b", true},
        {"RxSpinEditStats", plus, "+", true},
        {"RxSpinEditStats", Qt::Key_Minus, "-", true},
        {"RxSpinEditStats", Qt::Key_3, "3", false},
        {"RxSpinEditDecalageHaut", retour, "\b", true},
        {"RxSpinEditDecalageHaut", a, "a", false},
        {"RxSpinEditStats2", suppr, "", false},
        {"MaskEdit1", suppr, "", false},
    };
    for (const auto &c : cas) {
        const QKeyEvent touche(QEvent::KeyPress, c.touche, Qt::NoModifier, QString::fromUtf8(c.texte));
        // The field name and key code are streamed so a failing row can be identified, since
        // EXPECT_EQ keeps going through the remaining rows.
        EXPECT_EQ(ToucheRefusee(FiltreTouchesDe(c.champ), touche), c.refusee) << c.champ << " " << c.touche;
    }
}

TEST(FiltresChamps, ChampsQuiPortentLeMenuCopierColler)
{
    EXPECT_TRUE(PorteMenuCopier("Edit12"));
    EXPECT_TRUE(PorteMenuCopier("AdvStringGrid3"));
    // AdvStringGrid3 carries the menu and AdvStringGrid1 does not, so a shared name prefix alone
    // does not decide.
    EXPECT_FALSE(PorteMenuCopier("AdvStringGrid1"));
}
