/*
 * Builds the input panel's 59 lit buttons and the Communs toggle, and keeps each button in step
 * with the session's panel state. Each setter writes the aspect or pressed state to the session
 * first, then to the BoutonLumineux. AspectDe turns an AspectBouton into the six colours a button
 * takes, and clicks leave as boutonClique.
 */
#include "ui/commun/PanneauNumeros.h"

#include "core/session/Session.h"

#include "platform/Controles.h"
#include "platform/bouton/BoutonLumineux.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{
// The value is packed blue-green-red: the low byte is red, the next green, the third blue, so
// 0x123456 gives red 0x56, green 0x34, blue 0x12.
QColor CouleurBgr(std::uint32_t bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

AspectLumineux AspectDe(AspectBouton aspect)
{
    switch (aspect) {
    case AspectBouton::NumeroTire:
        return {CouleurBgr(0x00FFFF), CouleurBgr(0x00FFFF), CouleurBgr(0x800000),
                CouleurBgr(0xFFD2D2), CouleurBgr(0x800000), CouleurBgr(0xFF7D7D)};
    case AspectBouton::ChanceTiree:
        return {CouleurBgr(0x00FFFF), CouleurBgr(0x00FFFF), CouleurBgr(0x00009D),
                CouleurBgr(0xD2D2FF), CouleurBgr(0x00009D), CouleurBgr(0x0909FF)};
    case AspectBouton::Saisie:
        return {Qt::black,
                CouleurBgr(0x800000),
                CouleurBgr(0xFFFFFF),
                CouleurBgr(0xFFEEDD),
                CouleurBgr(0xFFE4CC),
                CouleurBgr(0xFFFFFF)};
    case AspectBouton::Selection:
        return {
            Qt::black,           Qt::black, CouleurBgr(0xF5D8CA), CouleurBgr(0xF9BDA0), CouleurBgr(0xF5B49C),
            CouleurBgr(0xFFDFDC)};
    case AspectBouton::Neutre:
        break;
    }
    return {}; // neutre : noir sur gris
}
} // namespace

PanneauNumeros::PanneauNumeros(Session &session, QWidget *parent) : QWidget(parent), session_(session)
{
    setObjectName("Panel1");
    auto *disposition = new QVBoxLayout(this);
    auto *numeros = new QGridLayout;
    numeros->setSpacing(3);
    for (int c = 0; c < NbBoutons; ++c) {
        auto *bouton = new BoutonLumineux(this);
        const bool chance = c >= PremiereChance;
        // Numbers keep c + 1 and chances start again at 1. For c = 52 this gives chance 4, named
        // Button54, at row 8, column 4; c = 58 gives chance 10, named Button100, at row 9, column
        // 5.
        const int valeur = chance ? c - PremiereChance + 1 : c + 1;
        bouton->setObjectName(
            QStringLiteral("Button%1").arg(!chance ? valeur : (valeur == 10 ? 100 : 50 + valeur)));
        bouton->setText(QString::number(valeur));
        bouton->setFixedSize(34, 28);
        boutons_[c] = bouton;
        // Numbers fill a 7 × 7 grid in rows 0 to 6, row 7 holds the Chances label, and the ten
        // chances take rows 8 and 9, columns 1 to 5.
        if (chance)
            numeros->addWidget(bouton, 8 + (c - PremiereChance) / 5, (c - PremiereChance) % 5 + 1);
        else
            numeros->addWidget(bouton, c / 7, c % 7);
        // The signal carries the control index c, not the number shown on the button.
        connect(bouton, &QAbstractButton::clicked, this, [this, c] { emit boutonClique(c); });
    }
    numeros->addWidget(new QLabel(QStringLiteral("Chances"), this), 7, 0, 1, 7, Qt::AlignCenter);
    disposition->addLayout(numeros);

    communs_ = CreerControle<BoutonLumineux>(
        this, "CommunsButton", QStringLiteral("Communs"),
        QStringLiteral("Chances et Numéros communs par rapport au tirage précédent"));
    communs_->setCheckable(true);
    communs_->setFixedHeight(28);
    // Caché au choix libre et à la sélection des grilles : ce qui est sous le panneau reste en place.
    GarderPlaceCache({communs_});
    connect(communs_, &BoutonLumineux::toggled, this, &PanneauNumeros::communsBascule);
    disposition->addWidget(communs_);
    disposition->addStretch();
}

AspectBouton PanneauNumeros::Aspect(int controle) const
{
    return session_.Panneau().Aspect(controle);
}

void PanneauNumeros::AppliquerAspect(int controle, AspectBouton aspect, bool coche)
{
    session_.DonnerAspectBouton(controle, aspect);
    boutons_[controle]->FixerAspect(AspectDe(aspect));
    // FixerEnfonce writes the released state to both the session and the button, so a neutral
    // button cannot stay pressed for the grid being entered.
    if (aspect == AspectBouton::Neutre && coche)
        FixerEnfonce(controle, false);
}

void PanneauNumeros::FixerEnfonce(int controle, bool enfonce)
{
    session_.EnfoncerBoutonPanneau(controle, enfonce);
    boutons_[controle]->FixerEnfonce(enfonce);
}

void PanneauNumeros::FixerCouleurPolice(int controle, const QColor &couleur)
{
    // Buttons with the Selection aspect keep their font colour.
    if (Aspect(controle) != AspectBouton::Selection)
        boutons_[controle]->FixerCouleurPolice(couleur);
}

void PanneauNumeros::Reafficher(int controle)
{
    boutons_[controle]->FixerEnfonce(session_.Panneau().Enfonce(controle));
}

void PanneauNumeros::AppliquerAspectATous(AspectBouton aspect)
{
    for (int c = 0; c < NbBoutons; ++c)
        AppliquerAspect(c, aspect, false);
}

void PanneauNumeros::PermettreChances(bool permises)
{
    for (int c = PremiereChance; c < NbBoutons; ++c)
        boutons_[c]->setEnabled(permises);
}

void PanneauNumeros::MontrerCommuns(bool enfonce)
{
    // toggled is blocked for this scope, so setting the state from code emits no communsBascule.
    const QSignalBlocker bloque(communs_);
    communs_->setChecked(enfonce);
    communs_->FixerEnfonce(enfonce);
    QFont police = communs_->font();
    police.setBold(enfonce);
    communs_->setFont(police);
}
