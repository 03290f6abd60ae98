/*
 * Builds a reusable modal message dialogue with an optional standard icon, a large instruction
 * line, a content text and a row of response buttons. Reset deletes the buttons and clears every
 * text and option; callers then set texts and add buttons, and Executer shows it. Each button
 * closes the dialogue through done with its own response code, which exec returns. The default
 * button, the focus and the periodic timer are applied in showEvent, so they follow whatever was
 * configured before display; hideEvent stops the timer.
 */
#include "platform/DialogueTache.h"

#include "platform/CoutureDialogues.h"
#include "platform/PlacementFenetre.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

constexpr int TailleIcone = 32;
constexpr int LargeurTextes = 360;

// Every text label shows plain text, so markup in a message appears literally. It wraps within at
// least 360 pixels and can be selected with the mouse, so the text can be copied.
QLabel *NouveauTexte(const QString &nom, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(nom);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(LargeurTextes);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

DialogueTache::DialogueTache(QWidget *parent) : QDialog(parent)
{
    labelIcone_ = new QLabel(this);
    labelIcone_->setObjectName("Icone");
    labelIcone_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    labelIcone_->setFixedWidth(TailleIcone + 8);

    labelInstruction_ = NouveauTexte("Instruction", this);
    QFont police = labelInstruction_->font();
    // Fonts set in points are scaled by 1.3, so 9 pt gives 11.7 pt. Fonts set in pixels use
    // integer arithmetic, so 16 px gives 20 px.
    if (police.pointSizeF() > 0)
        police.setPointSizeF(police.pointSizeF() * 1.3);
    else
        police.setPixelSize(police.pixelSize() * 13 / 10);
    labelInstruction_->setFont(police);
    QPalette palette = labelInstruction_->palette();
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x33, 0x99));
    labelInstruction_->setPalette(palette);

    labelContenu_ = NouveauTexte("Contenu", this);

    auto *textes = new QVBoxLayout;
    textes->addWidget(labelInstruction_);
    textes->addWidget(labelContenu_);
    textes->addStretch();
    auto *haut = new QHBoxLayout;
    haut->addWidget(labelIcone_);
    haut->addLayout(textes, 1);

    rangeeBoutons_ = new QHBoxLayout;
    rangeeBoutons_->addStretch();

    auto *general = new QVBoxLayout(this);
    // The dialogue takes the size of its layout and cannot be resized, so it shrinks or grows as
    // labels or the icon are hidden or shown.
    general->setSizeConstraint(QLayout::SetFixedSize);
    general->addLayout(haut);
    general->addSpacing(12);
    general->addLayout(rangeeBoutons_);

    // Chaque message s'ouvre au centre de la zone de travail, même avant que la fenêtre ne paraisse.
    PlacerAChaqueAffichage(this, {Ouverture::Centre});
    minuterie_.setInterval(IntervalleMinuterieMs);
    // The signal carries the dialogue, so a receiver can act on it at each tick.
    connect(&minuterie_, &QTimer::timeout, this, [this] { emit minuterie(this); });
    // Reset also sets the first window flags, without a close box.
    Reset();
}

void DialogueTache::Reset()
{
    // Deleting the buttons also removes them from the button row. Numbering restarts at 100, and
    // the default falls back to the first button, since no button ever has response 0.
    for (const Bouton &b : boutons_)
        delete b.bouton;
    boutons_.clear();
    prochaineReponse_ = PremiereReponse;
    boutonParDefaut_ = 0;
    DefinirIcone(IconeTache::Aucune);
    DefinirTitre({});
    DefinirInstruction({});
    DefinirContenu({});
    annulationPermise_ = false;
    minuterieActive_ = false;
    MettreAJourCaseFermeture();
}

void DialogueTache::DefinirIcone(IconeTache icone)
{
    icone_ = icone;
    // Information needs no case of its own: it keeps this initial pixmap. Aucune hides the label,
    // which then takes no room.
    QStyle::StandardPixmap standard = QStyle::SP_MessageBoxInformation;
    switch (icone) {
    case IconeTache::Aucune:
        labelIcone_->clear();
        labelIcone_->hide();
        return;
    case IconeTache::Avertissement:
        standard = QStyle::SP_MessageBoxWarning;
        break;
    case IconeTache::Question:
        standard = QStyle::SP_MessageBoxQuestion;
        break;
    case IconeTache::Erreur:
        standard = QStyle::SP_MessageBoxCritical;
        break;
    case IconeTache::Information:
        break;
    }
    labelIcone_->setPixmap(style()->standardIcon(standard, nullptr, this).pixmap(TailleIcone, TailleIcone));
    labelIcone_->show();
}

void DialogueTache::DefinirTitre(const QString &titre)
{
    setWindowTitle(titre);
}

void DialogueTache::DefinirInstruction(const QString &instruction)
{
    labelInstruction_->setText(instruction);
    // An empty text hides its label, so no blank line remains in the fixed-size layout.
    labelInstruction_->setVisible(!instruction.isEmpty());
}

void DialogueTache::DefinirContenu(const QString &contenu)
{
    labelContenu_->setText(contenu);
    labelContenu_->setVisible(!contenu.isEmpty());
}

QString DialogueTache::Instruction() const
{
    return labelInstruction_->text();
}
QString DialogueTache::Contenu() const
{
    return labelContenu_->text();
}

void DialogueTache::PermettreAnnulation()
{
    annulationPermise_ = true;
    MettreAJourCaseFermeture();
}

void DialogueTache::ActiverMinuterie()
{
    minuterieActive_ = true;
}

void DialogueTache::AjouterBoutonOk()
{
    AjouterBoutonReponse("OK", ReponseOk);
}

void DialogueTache::AjouterBouton(const QString &texte)
{
    // Custom buttons are numbered in the order they are added: the first gets 100, the next 101.
    AjouterBoutonReponse(texte, prochaineReponse_++);
}

void DialogueTache::AjouterBoutonReponse(const QString &texte, int reponse)
{
    auto *bouton = new QPushButton(texte, this);
    bouton->setObjectName(QStringLiteral("Bouton%1").arg(reponse));
    bouton->setMinimumWidth(80);
    connect(bouton, &QPushButton::clicked, this, [this, reponse] { done(reponse); });
    rangeeBoutons_->addWidget(bouton);
    boutons_.append({bouton, reponse});
}

void DialogueTache::DefinirBoutonParDefaut(int reponse)
{
    boutonParDefaut_ = reponse;
}

QStringList DialogueTache::TextesBoutons() const
{
    QStringList textes;
    for (const Bouton &b : boutons_)
        textes.append(b.bouton->text());
    return textes;
}

int DialogueTache::ReponseParDefaut() const
{
    // With buttons 100 and 101 and a default of 101, the result is 101. A default of 0 or 5 gives
    // 100, the first button. With no button the result is 1, the OK that Executer adds.
    if (boutons_.isEmpty())
        return ReponseOk;
    const bool existe = std::any_of(boutons_.begin(), boutons_.end(),
                                    [this](const Bouton &b) { return b.reponse == boutonParDefaut_; });
    return existe ? boutonParDefaut_ : boutons_.first().reponse;
}

bool DialogueTache::ReponsePossible(int reponse) const
{
    // Cancellation counts only when it is allowed. With no button only OK is possible, since
    // Executer adds it.
    if (reponse == ReponseAnnulation && annulationPermise_)
        return true;
    if (boutons_.isEmpty())
        return reponse == ReponseOk;
    return std::any_of(boutons_.begin(), boutons_.end(),
                       [reponse](const Bouton &b) { return b.reponse == reponse; });
}

int DialogueTache::Executer(const QString &origine)
{
    // This guarantees at least one button, so the dialogue can always be closed. When the dialogue
    // seam supplies a response, it is returned without showing the dialogue.
    if (boutons_.isEmpty())
        AjouterBoutonOk();
    if (const std::optional<int> reponse = CoutureDialogues::Instance().InterceptionMessage(*this, origine))
        return *reponse;
    return exec();
}

void DialogueTache::reject()
{
    // Escape and the close box both go through reject. When cancellation is not allowed, the call
    // is ignored and the dialogue stays open.
    if (annulationPermise_)
        done(ReponseAnnulation);
}

void DialogueTache::showEvent(QShowEvent *evenement)
{
    // This is applied at each display because the buttons and the default may change between Reset
    // and display. The matching button gets Enter and the focus.
    const int parDefaut = ReponseParDefaut();
    for (const Bouton &b : boutons_) {
        b.bouton->setDefault(b.reponse == parDefaut);
        if (b.reponse == parDefaut)
            b.bouton->setFocus();
    }
    if (minuterieActive_)
        minuterie_.start();
    QDialog::showEvent(evenement);
}

void DialogueTache::hideEvent(QHideEvent *evenement)
{
    // Stopping here means ticks are emitted only while the dialogue is shown, however it closes.
    minuterie_.stop();
    QDialog::hideEvent(evenement);
}

void DialogueTache::MettreAJourCaseFermeture()
{
    // Sans annulation, pas de case de fermeture (reject la refuse de toute façon).
    const Qt::WindowFlags drapeaux = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     (annulationPermise_ ? Qt::WindowCloseButtonHint : Qt::WindowType(0));
    // setWindowFlags recreates the window and hides it if it is shown, so it is called only when
    // the flags actually change.
    if (windowFlags() != drapeaux)
        setWindowFlags(drapeaux);
}
