/*
 * A frameless tooltip window shows a bold title over a message at the bottom-right of the work
 * area. Each Montrer resizes it, shows it and restarts a single-shot timer whose timeout hides it.
 * A click hides it at once.
 */
#include "platform/alerte/FenetreAlerte.h"

#include "platform/PlacementFenetre.h"

#include <QLabel>
#include <QVBoxLayout>

namespace
{
constexpr int MargeEcran = 12;
} // namespace

FenetreAlerte::FenetreAlerte(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      titre_(new QLabel(this)), texte_(new QLabel(this))
{
    // Showing the window does not activate it, so the active window keeps the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    PlacerAChaqueAffichage(this, {Ouverture::CoinBasDroit, false, MargeEcran});
    setStyleSheet(QStringLiteral("FenetreAlerte { background: #fffbe6; border: 1px solid #8a7a3a; }"));
    // This attribute is needed for the stylesheet background and border to paint on a plain
    // QWidget.
    setAttribute(Qt::WA_StyledBackground);
    QFont gras = titre_->font();
    gras.setBold(true);
    titre_->setFont(gras);
    auto *colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(14, 10, 14, 12);
    colonne->addWidget(titre_);
    colonne->addWidget(texte_);
    minuterie_.setSingleShot(true);
    // The default duration is 2000 ms; FixerDuree changes it.
    minuterie_.setInterval(2000);
    connect(&minuterie_, &QTimer::timeout, this, &QWidget::hide);
}

void FenetreAlerte::FixerMessage(const QString &titre, const QString &texte)
{
    titre_->setText(titre);
    texte_->setText(texte);
}

void FenetreAlerte::Montrer()
{
    // The window is resized to fit the current texts before it is shown.
    adjustSize();
    show();
    raise();
    minuterie_.start();
}

QString FenetreAlerte::Titre() const
{
    return titre_->text();
}

QString FenetreAlerte::Texte() const
{
    return texte_->text();
}

void FenetreAlerte::mousePressEvent(QMouseEvent *)
{
    // The timer is stopped so no pending timeout remains after the click.
    minuterie_.stop();
    hide();
}
