#pragma once
// Bulle d'information montrée au pointeur de la souris : lignes séparées par "@",
// couleur de fond au choix, à droite ou à gauche du pointeur, toujours entière dans l'écran ;
// un clic la masque. Son texte est à la police du contrôle qui la porte, celle de la fenêtre à son
// échelle.

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>

class QLabel;

class Bulle : public QWidget
{
    Q_OBJECT
public:
    enum class Cote { Droite, Gauche };
    explicit Bulle(QWidget *parent = nullptr, Cote cote = Cote::Droite);

    void Afficher(const QPoint &positionGlobale, const QString &texte, const QColor &fond);
    void Masquer();
    QString Texte() const; // les lignes, séparées par "\n"

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLabel *etiquette_;
    Cote cote_;
};
