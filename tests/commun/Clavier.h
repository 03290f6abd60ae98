#pragma once
// Frappes au clavier envoyées à un champ, comme celles de l'utilisateur.

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

inline void Touche(QWidget *champ, int touche, const QString &caractere = {})
{
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, caractere);
    QApplication::sendEvent(champ, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, caractere);
    QApplication::sendEvent(champ, &relache);
}

// Tape des chiffres par-dessus tout le texte du champ, comme après un clic qui le sélectionne.
template <typename Champ> void TaperSurTout(Champ *champ, const QString &chiffres)
{
    champ->selectAll();
    for (const QChar c : chiffres)
        Touche(champ, Qt::Key_0 + (c.unicode() - u'0'), QString(c));
}

// Ctrl+V dans le champ : le texte du presse-papiers collé, comme au clavier.
inline void CollerAuClavier(QWidget *champ)
{
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(champ, &appui);
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(champ, &relache);
}
