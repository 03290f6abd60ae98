/*
 * Builds the about dialog and its scrolling credits panel. In the panel, a 75 ms timer calls
 * Avancer, which raises an offset by one pixel. paintEvent draws the image, then the text lines,
 * starting at height() minus that offset, so the content climbs and wraps. The dialog makes its
 * two link labels with Lien, which installs the dialog as their event filter; eventFilter
 * recolours them on hover and routes a mouse release to WebLabelClick or MailLabelClick. Showing
 * the dialog starts the credits, and hiding it or pressing OK stops them. The e-mail row stays
 * hidden until FixerCourriel receives a non-empty address.
 */
#include "ui/app/About.h"

#include "platform/Controles.h"
#include "platform/Polices.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace
{
const QString Version = QStringLiteral("8.0.74.39");
// One pixel per tick at this interval gives about 13 pixels of scrolling per second.
constexpr int PasGenerique = 75; // ms
// Used both for each text line's drawing rectangle and in HauteurContenu, so the wrap point
// matches what is drawn.
constexpr int HauteurLigne = 20;

// Right-aligned caption for the left column; the parent widget owns it.
QLabel *EtiquetteMarine(const QString &texte, QWidget *parent)
{
    auto *etiquette = new QLabel(texte, parent);
    QFont police(Polices::Sans);
    police.setPixelSize(15);
    etiquette->setFont(police);
    StylerTitre(etiquette);
    etiquette->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return etiquette;
}
} // namespace

// The timer is a child of the panel, so it is destroyed with it; it does not run until Demarrer.
PanneauGenerique::PanneauGenerique(QWidget *parent) : QWidget(parent), minuterie_(new QTimer(this))
{
    minuterie_->setInterval(PasGenerique);
    connect(minuterie_, &QTimer::timeout, this, &PanneauGenerique::Avancer);
    QFont police(Polices::Sans);
    police.setPixelSize(15);
    setFont(police);
}

// An offset of 0 puts the content at y = height(), just below the visible area, so new content
// enters from the bottom.
void PanneauGenerique::FixerContenu(const QPixmap &image, const QStringList &lignes)
{
    image_ = image;
    lignes_ = lignes;
    decalage_ = 0;
    update();
}

void PanneauGenerique::Demarrer()
{
    // Chaque affichage part de l'image en haut du panneau.
    decalage_ = height();
    update();
    minuterie_->start();
}
void PanneauGenerique::Arreter()
{
    minuterie_->stop();
}
bool PanneauGenerique::Defile() const
{
    return minuterie_->isActive();
}

// Image height, the 8-pixel gap also used in paintEvent, then one HauteurLigne per line; a
// 48-pixel image with 10 lines gives 48 + 8 + 200 = 256.
int PanneauGenerique::HauteurContenu() const
{
    return image_.height() + 8 + int(lignes_.size()) * HauteurLigne;
}

void PanneauGenerique::Avancer()
{
    // Le contenu entre par le bas, monte, sort par le haut, puis recommence.
    decalage_ = (decalage_ + 1) % (height() + HauteurContenu());
    update();
}

void PanneauGenerique::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), Qt::black);
    // With a 189-pixel panel and 256 pixels of content, the offset cycles 0..444: at 0 the image
    // starts at y = 189 (hidden), and at 444 it starts at -255, leaving one row of the content's
    // end area.
    int y = height() - decalage_;
    peintre.drawPixmap((width() - image_.width()) / 2, y, image_);
    y += image_.height() + 8;
    peintre.setPen(QColor(192, 192, 192));
    for (const QString &ligne : lignes_) {
        // Each line is centred in a full-width rectangle; empty strings leave blank rows.
        peintre.drawText(QRect(0, y, width(), HauteurLigne), Qt::AlignCenter, ligne);
        y += HauteurLigne;
    }
}

TAboutBox::TAboutBox(QWidget *parent) : TFormC(parent)
{
    setObjectName("AboutBox");
    setWindowTitle(QStringLiteral("A propos de Brisamund Version ") + Version);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setStyleSheet(QStringLiteral("TAboutBox { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                                 "stop:0 #d7ead7, stop:1 #9fc79f); }"));
    // A public member, so it can be replaced after construction.
    OuvrirLien = [](const QUrl &url) { return QDesktopServices::openUrl(url); };

    const QPixmap embleme(QStringLiteral(":/images/embleme.png"));
    SecretPanel1 = new PanneauGenerique(this);
    SecretPanel1->setObjectName("SecretPanel1");
    // The 189-pixel height sets, with HauteurContenu, the period after which the credits restart.
    SecretPanel1->setFixedSize(361, 189);
    // The emblem is fitted inside 48×48 keeping its ratio; the empty QString entries become blank
    // spacer lines.
    SecretPanel1->FixerContenu(
        embleme.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation),
        {QStringLiteral("Brisamund ®"), QString(), QStringLiteral("Version ") + Version, QString(),
         QStringLiteral("Statistiques des tirages du loto"),
         QStringLiteral("Recherche de combinaisons, grilles"), QStringLiteral("et systèmes réducteurs"),
         QString(), QStringLiteral("Aide complète : fichier Brisamund.html"),
         QStringLiteral("Tous droits réservés")});
    auto *image = new QLabel(this);
    image->setObjectName("AdvGDIPPicture1");
    image->setPixmap(embleme.scaled(60, 59, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    // Only the text before '|' becomes the tooltip; the label text set by Lien's caller is
    // replaced on the next line.
    WebLabel = Lien("WebLabel", QStringLiteral("Consultez le site web de l'auteur|"));
    WebLabel->setText(QStringLiteral("Aide de Brisamund"));
    // No text yet: FixerCourriel fills it in.
    MailLabel =
        Lien("MailLabel", QStringLiteral("N'hesitez pas à m'écrire pour toutes questions ou suggestions|"));
    Label2 = EtiquetteMarine(QStringLiteral("E-mail:"), this);
    Label2->setObjectName("Label2");
    auto *Label1 = EtiquetteMarine(QStringLiteral("Web:"), this);
    Label1->setObjectName("Label1");
    auto *BitBtnOK = new QPushButton(QStringLiteral("OK"), this);
    BitBtnOK->setObjectName("BitBtnOK");
    BitBtnOK->setFixedSize(75, 32);
    BitBtnOK->setDefault(true);
    // Stops the credits before accepting; hideEvent stops them again, which does nothing on an
    // inactive timer.
    connect(BitBtnOK, &QPushButton::clicked, this, [this] {
        BitBtnOKClick();
        accept();
    });

    // Column 0 holds the image and captions, column 1 the links, and the panel spans columns 1–2.
    // The OK button spans rows 2–3 in column 2, and row 1 is a 40-pixel spacer.
    auto *grille = new QGridLayout(this);
    grille->addWidget(image, 0, 0, Qt::AlignTop);
    grille->addWidget(SecretPanel1, 0, 1, 1, 2);
    grille->setRowMinimumHeight(1, 40);
    grille->addWidget(Label1, 2, 0);
    grille->addWidget(WebLabel, 2, 1, Qt::AlignLeft);
    grille->addWidget(Label2, 3, 0);
    grille->addWidget(MailLabel, 3, 1, Qt::AlignLeft);
    grille->addWidget(BitBtnOK, 2, 2, 2, 1, Qt::AlignRight | Qt::AlignBottom);
    // An empty address hides both the e-mail link and its caption; MailLabel and Label2 must
    // already exist here.
    FixerCourriel({});
}

QLabel *TAboutBox::Lien(const char *nom, const QString &bulle)
{
    auto *lien = new QLabel(this);
    lien->setObjectName(nom);
    QFont police(Polices::Sans);
    police.setPixelSize(15);
    police.setBold(true);
    lien->setFont(police);
    lien->setCursor(Qt::PointingHandCursor);
    // Le texte avant la barre est la bulle ; l'aide longue (après) est vide.
    lien->setToolTip(bulle.section('|', 0, 0));
    // A QLabel has no click signal, so hover and clicks are handled in eventFilter through this
    // filter.
    lien->installEventFilter(this);
    return lien;
}

void TAboutBox::FixerCourriel(const QString &courriel)
{
    // Whitespace-only input trims to empty and hides the row, as an empty string does.
    courriel_ = courriel.trimmed();
    MailLabel->setText(courriel_);
    MailLabel->setVisible(!courriel_.isEmpty());
    Label2->setVisible(!courriel_.isEmpty());
}

bool TAboutBox::eventFilter(QObject *objet, QEvent *evenement)
{
    // Events on any other object go straight to the base class.
    if (objet == WebLabel || objet == MailLabel) {
        auto *lien = static_cast<QLabel *>(objet);
        // Couleur de surbrillance sous la souris, couleur du texte sinon.
        if (evenement->type() == QEvent::Enter || evenement->type() == QEvent::Leave) {
            QPalette palette = lien->palette();
            palette.setColor(QPalette::WindowText, evenement->type() == QEvent::Enter
                                                       ? this->palette().color(QPalette::Highlight)
                                                       : this->palette().color(QPalette::WindowText));
            lien->setPalette(palette);
        } else if (evenement->type() == QEvent::MouseButtonRelease) {
            // The release is consumed; Enter and Leave still reach the base class after
            // recolouring.
            objet == WebLabel ? WebLabelClick() : MailLabelClick();
            return true;
        }
    }
    return TFormC::eventFilter(objet, evenement);
}

void TAboutBox::showEvent(QShowEvent *evenement)
{
    TFormC::showEvent(evenement);
    // Demarrer resets the offset, so each showing restarts the credits from the top.
    SecretPanel1->Demarrer();
}

void TAboutBox::hideEvent(QHideEvent *evenement)
{
    SecretPanel1->Arreter();
    TFormC::hideEvent(evenement);
}

void TAboutBox::BitBtnOKClick()
{
    SecretPanel1->Arreter();
}

void TAboutBox::WebLabelClick()
{
    // With no callback set, the Web link does nothing.
    if (OuvrirAide)
        OuvrirAide();
}

void TAboutBox::MailLabelClick()
{
    // Uses the trimmed address; the result of OuvrirLien is not checked.
    if (!courriel_.isEmpty())
        OuvrirLien(QUrl(QStringLiteral("mailto:") + courriel_));
}
