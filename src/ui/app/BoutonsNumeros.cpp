// Panneau des 59 boutons de numéros et de chances : le tirage affiché, « Communs »
// et les bulles de statistiques.
#include "ui/app/KenoMain.h"

#include "core/app/BullesNumeros.h"
#include "core/stats/EcartsSuites.h"
#include "platform/bouton/BoutonLumineux.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{
// Red is taken from the lowest byte, green from the next and blue from the third; the top byte is
// ignored.
QColor CouleurBgr(std::uint32_t bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// Six colours per lit aspect, in AspectLumineux's field order; Neutre, and any value outside the
// listed cases, yields a default-constructed aspect.
AspectLumineux AspectDe(AspectBouton aspect)
{
    switch (aspect) {
    case AspectBouton::NumeroTire:
        return {CouleurBgr(0x00FFFF), CouleurBgr(0x00FFFF), CouleurBgr(0x800000),
                CouleurBgr(0xFFD2D2), CouleurBgr(0x800000), CouleurBgr(0xFF7D7D)};
    case AspectBouton::ChanceTiree:
        return {CouleurBgr(0x00FFFF), CouleurBgr(0x00FFFF), CouleurBgr(0x00009D),
                CouleurBgr(0xD2D2FF), CouleurBgr(0x00009D), CouleurBgr(0x0909FF)};
    case AspectBouton::Neutre:
        break;
    }
    return {}; // neutre : noir sur gris
}
} // namespace

// Index c runs 0–58: 0–48 are numbers 1–49 and 49–58 are chances 1–10; BoutonsNumeros and
// aspectsBoutons_ use the same index.
QWidget *TKenoMainForm::ConstruirePanneauNumeros()
{
    Panel1 = new QWidget;
    Panel1->setObjectName("Panel1");
    auto *disposition = new QVBoxLayout(Panel1);
    auto *numeros = new QGridLayout;
    numeros->setSpacing(3);
    for (int c = 0; c < 59; ++c) {
        auto *bouton = new BoutonLumineux(Panel1);
        const bool chance = c >= 49;
        const int valeur = chance ? c - 48 : c + 1;
        // Noms des boutons : Button1 à Button49, puis Button51 à Button59 et Button100.
        bouton->setObjectName(
            QStringLiteral("Button%1").arg(!chance ? valeur : (valeur == 10 ? 100 : 50 + valeur)));
        bouton->setText(QString::number(valeur));
        bouton->setFixedSize(34, 28);
        BoutonsNumeros[c] = bouton;
        if (chance)
            numeros->addWidget(bouton, 8 + (c - 49) / 5, (c - 49) % 5 + 1);
        else
            numeros->addWidget(bouton, c / 7, c % 7);
    }
    auto *titreChances = new QLabel(QStringLiteral("Chances"), Panel1);
    numeros->addWidget(titreChances, 7, 0, 1, 7, Qt::AlignCenter);
    disposition->addLayout(numeros);

    CommunsButton = new BoutonLumineux(Panel1);
    CommunsButton->setObjectName("CommunsButton");
    CommunsButton->setText(QStringLiteral("Communs"));
    CommunsButton->setCheckable(true);
    CommunsButton->setToolTip(QStringLiteral("Chances et Numéros communs par rapport au tirage précédent"));
    CommunsButton->setFixedHeight(28);
    connect(CommunsButton, &BoutonLumineux::toggled, this, [this](bool enfonce) {
        // The pressed look follows the checked state before the redraw.
        CommunsButton->FixerEnfonce(enfonce);
        CommunsButtonClick();
    });
    disposition->addWidget(CommunsButton);
    disposition->addStretch();
    return Panel1;
}

void TKenoMainForm::AppliquerAspect(int controle, AspectBouton aspect)
{
    BoutonLumineux *bouton = BoutonsNumeros[controle];
    // The stored aspect is what ConstruireBullesNumeros reads to decide whether a button is lit.
    aspectsBoutons_[controle] = aspect;
    bouton->FixerAspect(AspectDe(aspect));
    // EtatBoutons is 1-based, hence controle + 1; a ticked button (state 1) that goes neutral is
    // shown released.
    if (aspect == AspectBouton::Neutre && EtatBoutons[controle + 1] == 1)
        bouton->FixerEnfonce(false);
}

void TKenoMainForm::PeindreTirageBoutons(int n)
{
    // Aspect changes are applied first, then ball texts; ecriture.boule is 1-based, and a negative
    // controle means no panel button mirrors that ball.
    const PlanPeinture plan =
        peinture_.Peindre(Base, n, CommunsButton->isChecked(), EtatBoutons, CouleurBoutonsCoches);
    for (const ChangementAspect &changement : plan.aspects)
        AppliquerAspect(changement.controle, changement.aspect);
    for (const EcritureBoule &ecriture : plan.boules) {
        BoutonLumineux *boule = Boules[ecriture.boule - 1];
        boule->setText(ecriture.texte);
        boule->FixerCouleurPolice(CouleurBgr(ecriture.couleur));
        boule->FixerEnfonce(ecriture.enfonce);
        if (ecriture.controle >= 0) {
            BoutonsNumeros[ecriture.controle]->FixerCouleurPolice(CouleurBgr(ecriture.couleur));
            BoutonsNumeros[ecriture.controle]->FixerEnfonce(ecriture.enfonce);
        }
    }
}

void TKenoMainForm::EffacerTirageBoutons()
{
    for (const ChangementAspect &changement : peinture_.Effacer().aspects)
        AppliquerAspect(changement.controle, changement.aspect);
}

void TKenoMainForm::ConstruireBullesNumeros(int n)
{
    // -1 means no draw, so all tooltips are cleared.
    if (n == -1) {
        EffacerBullesNumeros();
        return;
    }
    int boule = 0;
    for (int b = 0; b < 59; ++b) {
        const bool chance = b >= 49;
        // Chances are looked up zero-based (b - 49) but shown 1-based (b - 48); statistics cover
        // draws 0 to n.
        const EcartsSuites stats = CalculerEcartsSuitesElement(Tables, chance, chance ? b - 49 : b, 0, n);
        const bool allume = aspectsBoutons_[b] != AspectBouton::Neutre;
        const QString bulle = TexteBulleBouton(
            {stats.NbFois, stats.Ecart, stats.Suite, stats.EcartPrecedent, stats.SuitePrecedente}, allume,
            chance ? b - 48 : b + 1, chance);
        BoutonsNumeros[b]->setToolTip(bulle);
        // Lit buttons also give their tooltip to the balls in button order, filling at most six
        // balls.
        if (allume && boule < 6)
            Boules[boule++]->setToolTip(bulle);
    }
}

void TKenoMainForm::EffacerBullesNumeros()
{
    for (BoutonLumineux *bouton : BoutonsNumeros)
        bouton->setToolTip(QString());
    for (BoutonLumineux *boule : Boules)
        boule->setToolTip(QString());
}

void TKenoMainForm::CommunsButtonClick()
{
    QFont police = CommunsButton->font();
    police.setBold(CommunsButton->isChecked());
    CommunsButton->setFont(police);
    // The flag is true only during the redraw and the state refresh, so code they reach can tell a
    // Communs redraw apart.
    redessinCommuns_ = true;
    navigation_->Reafficher();
    AfficherEtatNavigation();
    redessinCommuns_ = false;
}
