#pragma once
// La taille de chaque fenêtre au moment où elle paraît (sa fenêtre native rendue visible, à la fin
// de son affichage), avant que la boucle d'événements ne traite ce que cet affichage a posté : une
// fenêtre qui change ensuite de taille s'élargit sous les yeux de l'utilisateur.

#include <QApplication>
#include <QEvent>
#include <QSize>
#include <QWidget>

#include <map>

class TaillesAffichees : public QObject
{
public:
    TaillesAffichees() { qApp->installEventFilter(this); }
    // Celle de son dernier affichage ; vide si elle n'a pas paru.
    QSize De(const QWidget &fenetre) const
    {
        const auto taille = tailles_.find(&fenetre);
        return taille == tailles_.end() ? QSize() : taille->second;
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::ShowToParent && objet->isWidgetType()) {
            if (const auto *fenetre = static_cast<const QWidget *>(objet); fenetre->isWindow())
                tailles_[fenetre] = fenetre->size();
        }
        return false;
    }

private:
    std::map<const QWidget *, QSize> tailles_;
};
