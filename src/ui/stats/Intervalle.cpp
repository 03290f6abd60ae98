/*
 * A fixed-size dialog for choosing the draw interval, made of two coupled edits that refresh the
 * title and OK and Cancel buttons that both close through done. Preparer must run before showing:
 * it stores the base and the initial bounds and caps both edits at the number of draws. OK asks
 * ValiderIntervalle for the result code and keeps the chosen range only on 1. done can refuse to
 * close through FermetureIntervalleRefusee, in which case it shows a message and the dialog stays
 * open.
 */
#include "ui/stats/Intervalle.h"

#include "core/stats/ChoixIntervalle.h"
#include "core/stats/TablesTirages.h"
#include "platform/Controles.h"
#include "platform/Messagerie.h"
#include "platform/Polices.h"
#include "platform/grille/CouplagePlage.h"
#include "platform/grille/EditeurNumerique.h"
#include "ui/stats/EditionsPlage.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPushButton>

namespace
{

// Despite the name, this uses the Polices::Sans family at a pixel size.
QFont Arial(int pixels, bool gras = false)
{
    QFont police(Polices::Sans);
    police.setPixelSize(pixels);
    police.setBold(gras);
    return police;
}

QLabel *Etiquette(QWidget *parent, const QString &texte, const QFont &police, QPoint position)
{
    auto *etiquette = new QLabel(texte, parent);
    etiquette->setFont(police);
    etiquette->move(position);
    etiquette->adjustSize();
    return etiquette;
}

void Ombre(QWidget *controle, QPointF decalage, const QColor &couleur)
{
    auto *ombre = new QGraphicsDropShadowEffect(controle);
    ombre->setOffset(decalage);
    ombre->setBlurRadius(0);
    ombre->setColor(couleur);
    controle->setGraphicsEffect(ombre);
}

// Both edits share x 237, width 65 and height 21; haut sets the row.
EditeurNumerique *EditionTirage(QWidget *parent, const char *nom, int haut)
{
    EditeurNumerique *edition = CreerEditionPlage(parent, nom);
    edition->setFont(Arial(13));
    edition->setGeometry(237, haut, 65, 21);
    return edition;
}

} // namespace

TChoixIntervalle::TChoixIntervalle(QWidget *parent) : TFormC(parent)
{
    setObjectName("ChoixIntervalle");
    setWindowTitle(QStringLiteral("Choix d'un Intervalle de calcul "));
    setFixedSize(391, 254);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(215, 234, 215));
    setPalette(fond);

    LabelTirages = new QLabel(this);
    LabelTirages->setObjectName("LabelTirages");
    LabelTirages->setGeometry(27, 8, 337, 80);
    LabelTirages->setAlignment(Qt::AlignCenter);
    LabelTirages->setFont(Arial(19, true));
    StylerTitre(LabelTirages);
    Ombre(LabelTirages, {2, 2}, Qt::gray);

    auto *inferieur = Etiquette(this, QStringLiteral("Tirage inférieur :"), Arial(19), {88, 98});
    inferieur->setObjectName("RxLabel4");
    Ombre(inferieur, {1, -1}, Qt::lightGray);
    auto *superieur = Etiquette(this, QStringLiteral("Tirage supérieur :"), Arial(19), {78, 131});
    superieur->setObjectName("RxLabel5");
    Ombre(superieur, {1, -1}, Qt::lightGray);
    RxSpinEditStats = EditionTirage(this, "RxSpinEditStats", 98);
    RxSpinEditStats2 = EditionTirage(this, "RxSpinEditStats2", 131);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(67, 173, 89, 25);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Annuler"), this);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setGeometry(235, 173, 89, 25);
    QFont souligne = Arial(13);
    souligne.setUnderline(true);
    Etiquette(this, QStringLiteral("Rappel"), souligne, {83, 218})->setObjectName("Label2");
    Etiquette(this, QStringLiteral(":  L'intervalle n'est pas limité !"), Arial(13), {129, 218})
        ->setObjectName("Label1");

    // The coupling reports each change to the pair as (premier, dernier), and PlageChangee
    // refreshes the title from it.
    auto *couplage = new CouplagePlage(RxSpinEditStats, RxSpinEditStats2, this);
    connect(couplage, &CouplagePlage::plageChangee, this, &TChoixIntervalle::PlageChangee);
    connect(BitBtn1, &QPushButton::clicked, this, &TChoixIntervalle::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TChoixIntervalle::BitBtn2Click);
}

void TChoixIntervalle::Preparer(const BaseTirages &base, int tirageInf, int tirageSup)
{
    base_ = base;
    // The initial values are kept apart from the chosen ones so that ValiderIntervalle can compare
    // against them.
    infInitial_ = premier_ = tirageInf;
    supInitial_ = dernier_ = tirageSup;
    for (EditeurNumerique *edition : {RxSpinEditStats, RxSpinEditStats2})
        edition->FixerMaximum(base.NbTirages);
    RxSpinEditStats2->setText(QString::number(tirageSup));
    RxSpinEditStats->setText(QString::number(tirageInf));
    // Called directly so that the title shows the initial range even before any edit.
    PlageChangee(RxSpinEditStats->Valeur(), RxSpinEditStats2->Valeur());
}

void TChoixIntervalle::PlageChangee(int premier, int dernier)
{
    // With an empty base or an inverted range, such as 50..40, the title keeps its previous text.
    if (base_.NbTirages > 0 && dernier >= premier)
        LabelTirages->setText(TextePlageIntervalle(base_, premier, dernier));
}

void TChoixIntervalle::BitBtn1Click()
{
    const int premier = RxSpinEditStats->Valeur();
    const int dernier = RxSpinEditStats2->Valeur();
    const DecisionIntervalle decision = ValiderIntervalle(premier, dernier, infInitial_, supInitial_);
    // Stored for done, which checks it before closing.
    validation_ = decision.Validation;
    // Only result 1 updates the range; otherwise premier_ and dernier_ keep the values that
    // Preparer set.
    if (decision.ResultatModal == 1) {
        premier_ = premier;
        dernier_ = dernier;
    }
    done(decision.ResultatModal);
}

void TChoixIntervalle::BitBtn2Click()
{
    // Cancel clears the validation, and done still checks whether closing is allowed.
    validation_ = false;
    done(2);
}

void TChoixIntervalle::done(int resultat)
{
    // Every closing path passes here; when closing is refused, TFormC::done is skipped and the
    // dialog stays open.
    if (FermetureIntervalleRefusee(RxSpinEditStats->Valeur(), RxSpinEditStats2->Valeur(), validation_)) {
        Messages->MessageErreur(MessageIntervalleInexact, QStringLiteral("Attention"), QString());
        return;
    }
    // Any result other than 1 is reported as 2.
    TFormC::done(resultat == 1 ? 1 : 2);
}
