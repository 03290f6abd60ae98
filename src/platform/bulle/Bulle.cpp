/*
 * Shows a frameless tooltip-type window that holds one plain-text label. Afficher turns each '@'
 * into a line break, colours the background and picks white or black text from its lightness. It
 * then sizes the window, sets its corner 16 px below the point and to its right or left, and keeps
 * it inside the available screen area before showing it. Any mouse press on it hides it.
 */
#include "platform/bulle/Bulle.h"

#include "platform/PlacementFenetre.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

Bulle::Bulle(QWidget *parent, Cote cote)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint), etiquette_(new QLabel(this)), cote_(cote)
{
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(8, 6, 8, 6);
    disposition->addWidget(etiquette_);
    // Plain text makes markup characters show as typed.
    etiquette_->setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    // Fenêtre à part, elle n'hériterait que de la police du programme.
    setAttribute(Qt::WA_WindowPropagation);
}

void Bulle::Afficher(const QPoint &positionGlobale, const QString &texte, const QColor &fond)
{
    etiquette_->setText(QString(texte).replace('@', '\n'));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, fond);
    // QColor lightness runs from 0 to 255, so a background under 110 gets white text.
    palette.setColor(QPalette::WindowText, fond.lightness() < 110 ? Qt::white : Qt::black);
    setPalette(palette);
    // adjustSize must run before the placement so that width() and size() already fit the new
    // text.
    adjustSize();
    const QPoint decalage(16, 16);
    // On the left side the window's right edge sits 16 px left of the pointer.
    QPoint coin = cote_ == Cote::Droite ? positionGlobale + decalage
                                        : positionGlobale + QPoint(-width() - decalage.x(), decalage.y());
    // Entière dans l'écran du point : poussée vers la gauche, ou vers le haut, au besoin.
    const QScreen *ecran = QGuiApplication::screenAt(positionGlobale);
    // If no screen contains the point, the widget's own screen is used; with neither, the corner
    // is not adjusted.
    if (!ecran)
        ecran = screen();
    if (ecran)
        coin = GarderDansZoneTravail(QRect(coin, size()), ecran->availableGeometry());
    move(coin);
    show();
    raise();
}

void Bulle::Masquer()
{
    hide();
}

QString Bulle::Texte() const
{
    return etiquette_->text();
}

void Bulle::mousePressEvent(QMouseEvent *)
{
    Masquer();
}
