/*
 * Builds a frame that sits at the right edge of its tab with only a narrow band showing. Clicking
 * either arrow slides it out to reveal the storage choice, and a second click slides it back.
 * MettreAEchelle derives the band width and the travel from the zoom, and Placer then puts the
 * frame where those values and sorti_ say. OptionsPanelClick flips sorti_ and animates the
 * position to the same spot. RadioGroup1Click only stores a new choice when
 * services_.TraitementPossible() allows it.
 */
#include "ui/lists/VoletOptions.h"

#include "core/app/Echelle.h"
#include "platform/Controles.h"
#include "platform/GroupeRadio.h"
#include "ui/commun/ServicesFenetre.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
// Minimum values at zoom 1. MettreAEchelle scales them, then raises them to what the content
// needs.
constexpr int CourseVolet = 131;  // le volet glisse de 131 pixels au moins
constexpr int HauteurVolet = 190; // et a au moins cette hauteur
constexpr int DureeVoletMs = 500; // en une demi-seconde
} // namespace

VoletOptions::VoletOptions(ServicesFenetre &services, QWidget *onglet) : QFrame(onglet), services_(services)
{
    setObjectName("OptionsPanel");
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setToolTip(QStringLiteral("Options de génération de la liste"));
    Image6 = new QToolButton(this);
    Image6->setObjectName("Image6");
    Image6->setArrowType(Qt::RightArrow);
    // The frame starts stowed, so only the left arrow, which pulls it out, is visible.
    Image6->hide();
    Image7 = new QToolButton(this);
    Image7->setObjectName("Image7");
    Image7->setArrowType(Qt::LeftArrow);
    auto *titre = CreerControle<QLabel>(this, "Label22", QStringLiteral("Options de génération de la liste"));
    titre->setWordWrap(true);
    RadioGroup1 =
        new GroupeRadio("RadioGroup1", QStringLiteral("Stocker en mémoire :"),
                        {QStringLiteral("Le premier rang"), QStringLiteral("Tous les rangs")}, this);
    // Starts on choice 1, « Tous les rangs ».
    RadioGroup1->FixerIndice(choixStockage_);
    // Les flèches à leur taille fixée, que l'échelle agrandit avec la bande : rangé, le volet
    // ne montre qu'elles.
    for (QToolButton *fleche : {Image6, Image7})
        fleche->setFixedSize(fleche->sizeHint());
    auto *bord = new QVBoxLayout;
    bord->addWidget(Image6);
    bord->addWidget(Image7);
    bord->addStretch();
    auto *contenu = new QVBoxLayout;
    contenu->addWidget(titre);
    contenu->addWidget(RadioGroup1);
    contenu->addStretch();
    auto *disposition = new QHBoxLayout(this);
    disposition->setContentsMargins(2, 4, 6, 4);
    disposition->addLayout(bord);
    disposition->addLayout(contenu, 1);
    // Called after the layout is built so sizeHint() already reflects the title and the radio
    // group.
    MettreAEchelle(1.0);

    for (QToolButton *fleche : {Image6, Image7})
        connect(fleche, &QToolButton::clicked, this, &VoletOptions::OptionsPanelClick);
    connect(RadioGroup1, &GroupeRadio::clic, this, &VoletOptions::RadioGroup1Click);
}

void VoletOptions::RadioGroup1Click(int indice)
{
    // Le clic a déjà coché le bouton : le groupe revient au choix retenu avant la garde.
    RadioGroup1->FixerIndice(choixStockage_);
    // When processing is not possible the handler returns here, leaving the group on the
    // previously kept choice.
    if (!services_.TraitementPossible())
        return;
    choixStockage_ = indice;
    // The new choice is stored, then shown again, because the group was set back to the old one
    // above.
    RadioGroup1->FixerIndice(choixStockage_);
}

void VoletOptions::MettreAEchelle(double facteurZoom)
{
    // Le volet glisse assez pour montrer tout son contenu.
    bord_ = AEchelle(LargeurBordVolet, facteurZoom);
    // Worked example at zoom 1: band 26; if the content hint is 200 wide, travel is max(131, 174)
    // = 174, so the frame is 200 wide and slides out fully.
    course_ = std::max(AEchelle(CourseVolet, facteurZoom), sizeHint().width() - bord_);
    resize(bord_ + course_, std::max(AEchelle(HauteurVolet, facteurZoom), sizeHint().height()));
}

int VoletOptions::PositionX() const
{
    // Stowed, only the band shows; out, the frame moves further left by the travel. With a parent
    // 800 wide, band 26 and travel 131: stowed x = 774, out x = 643.
    return parentWidget()->width() - bord_ - (sorti_ ? course_ : 0);
}

void VoletOptions::Placer()
{
    // Vertically the frame sits at a third of the tab height. Raising keeps it above the tab's
    // other widgets.
    move(PositionX(), parentWidget()->height() / 3);
    raise();
}

void VoletOptions::OptionsPanelClick()
{
    // Flipped first so that PositionX() computes the target for the new state.
    sorti_ = !sorti_;
    Image6->setVisible(sorti_);
    Image7->setVisible(!sorti_);
    // The animation has no start value, so it starts from the current position, and a click
    // mid-slide reverses from wherever the frame is. It is owned by the frame and deletes itself
    // when stopped. y is kept unchanged.
    auto *glissement = new QPropertyAnimation(this, "pos", this);
    glissement->setDuration(DureeVoletMs);
    glissement->setEndValue(QPoint(PositionX(), y()));
    glissement->start(QAbstractAnimation::DeleteWhenStopped);
}
