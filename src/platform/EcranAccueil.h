#pragma once
// L'écran d'accueil : une image sans cadre, centrée dans l'écran, toujours au-dessus des autres
// fenêtres, qui ne prend aucune saisie. Il se ferme dès qu'une autre fenêtre du programme paraît
// (la fenêtre principale, ou un message montré pendant sa création) : toujours au-dessus, il la
// couvrirait, et un message caché dessous ne pourrait être ni lu ni fermé.

#include <QSplashScreen>

class EcranAccueil : public QSplashScreen
{
public:
    explicit EcranAccueil(const QPixmap &image);
    ~EcranAccueil() override;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
};
