#pragma once
// Aides des tests qui pilotent un vrai dialogue modal : l'action est jouée sur le
// dialogue dès qu'il est affiché ; s'il reste ouvert après elle, le test échoue et
// le dialogue est fermé de force, pour qu'aucun test ne bloque.

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

template <typename Dialogue, typename Ouvrir>
auto PiloterModal(Ouvrir ouvrir, const std::function<void(Dialogue &)> &action)
{
    bool joue = false;
    QTimer minuteur;
    minuteur.setSingleShot(true);
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        joue = true;
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        auto *dialogue = qobject_cast<Dialogue *>(modal);
        if (!dialogue)
            ADD_FAILURE() << "aucun dialogue modal du type attendu";
        else
            action(*dialogue);
        if (modal && modal->isVisible()) {
            ADD_FAILURE() << "le dialogue est resté ouvert";
            modal->done(-1);
        }
    });
    minuteur.start(0);
    auto resultat = ouvrir();
    EXPECT_TRUE(joue) << "aucun dialogue ne s'est ouvert";
    return resultat;
}

// Envoie une touche au widget qui a le focus dans le dialogue (ou au dialogue).
inline void Touche(QWidget &dialogue, Qt::Key touche)
{
    QWidget *cible = dialogue.focusWidget() ? dialogue.focusWidget() : &dialogue;
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier);
    QApplication::sendEvent(cible, &appui);
}
