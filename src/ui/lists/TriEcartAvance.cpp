/*
 * Builds the modal form for the advanced gap sort: a size combo from COMB4 to COMB10, a rank
 * field, a gap threshold field, an on/off box and OK. Picking a size sets taille_ and caps the
 * rank field. The box sets actif_. While the setting is off, each showing puts every control back
 * to its defaults, so the last choices only survive while it is on. Desactiver turns off both the
 * flag and the box.
 */
#include "ui/lists/TriEcartAvance.h"

#include "platform/Controles.h"
#include "platform/grille/EditeurNumerique.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// Smallest size. Combo index 0 stands for it, so index = taille_ - TailleMin: index 1 is size 5
// and index 6 is size 10.
constexpr int TailleMin = 4;

// Both numeric fields are built here with the same arguments, so they start out alike until
// FixerMaximum narrows each one.
EditeurNumerique *Champ(QWidget *parent, const char *nom)
{
    EditeurNumerique *champ = CreerEditeurNumerique(parent, nom, 4, 0, 9999);
    champ->BornerLaFrappe();
    return champ;
}

} // namespace

TTriEcartAvanceBox::TTriEcartAvanceBox(QWidget *parent) : TFormC(parent)
{
    setObjectName("TriEcartAvanceBox");
    setWindowTitle(QStringLiteral("Tri par Ecart Avancé"));
    ComboBox3 = new QComboBox(this);
    ComboBox3->setObjectName("ComboBox3");
    // Seven items. Item k - TailleMin reads "COMB<k>", which keeps the index/size mapping that
    // ComboBox3Change and showEvent rely on.
    for (int k = TailleMin; k <= 10; ++k)
        ComboBox3->addItem(QStringLiteral("COMB%1").arg(k));
    RxSpinEditStats = Champ(this, "RxSpinEditStats");
    RxSpinEdit1 = Champ(this, "RxSpinEdit1");
    CheckBoxTri = new QCheckBox(QStringLiteral("&Activer/Désactiver"), this);
    CheckBoxTri->setObjectName("CheckBoxTri");
    BitBtnOK = new QPushButton(QStringLiteral("OK"), this);
    BitBtnOK->setObjectName("BitBtnOK");
    BitBtnOK->setDefault(true);

    auto *formulaire = new QFormLayout;
    formulaire->addRow(CreerControle<QLabel>(this, "Label1", QStringLiteral("Appliquer le tri à")),
                       ComboBox3);
    formulaire->addRow(CreerControle<QLabel>(this, "Label2", QStringLiteral("sur le Rang :")),
                       RxSpinEditStats);
    formulaire->addRow(CreerControle<QLabel>(this, "Label3", QStringLiteral("Ecart supérieur ou égal à :")),
                       RxSpinEdit1);
    auto *colonne = new QVBoxLayout(this);
    colonne->addLayout(formulaire);
    colonne->addWidget(CheckBoxTri);
    colonne->addWidget(BitBtnOK, 0, Qt::AlignHCenter);

    // activated fires only on a user choice, not on setCurrentIndex. That is why showEvent sets
    // taille_ itself instead of relying on this handler.
    connect(ComboBox3, &QComboBox::activated, this, &TTriEcartAvanceBox::ComboBox3Change);
    // clicked fires only on a user click, so the setChecked in Desactiver does not come back
    // through CheckBoxTriClick.
    connect(CheckBoxTri, &QCheckBox::clicked, this, &TTriEcartAvanceBox::CheckBoxTriClick);
    connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);
}

// Clears both the flag and the box, so the next showing resets every field to its defaults.
void TTriEcartAvanceBox::Desactiver()
{
    actif_ = false;
    CheckBoxTri->setChecked(actif_);
}

void TTriEcartAvanceBox::CheckBoxTriClick(bool coche)
{
    actif_ = coche;
}

void TTriEcartAvanceBox::ComboBox3Change(int choix)
{
    // Worked example: choix 0 gives size 4 and rank 4; choix 3 gives size 7 and rank 5. The rank
    // is written as both the maximum and the current value.
    taille_ = TailleMin + choix;
    const int rang = taille_ == TailleMin ? 4 : 5;
    RxSpinEditStats->FixerMaximum(rang);
    RxSpinEditStats->setText(QString::number(rang));
}

void TTriEcartAvanceBox::showEvent(QShowEvent *evenement)
{
    // Réglage inactif : les valeurs de départ ; actif, le dernier choix reste.
    if (!actif_) {
        // The default size 5 is combo index 1, and the rank starts at 2 under a maximum of 5.
        taille_ = 5;
        ComboBox3->setCurrentIndex(taille_ - TailleMin);
        RxSpinEditStats->FixerMaximum(5);
        RxSpinEditStats->setText(QStringLiteral("2"));
        // The threshold's maximum and value both come from longueurIntervalle_, read at this
        // point, so a length set since the last showing takes effect here.
        RxSpinEdit1->FixerMaximum(longueurIntervalle_);
        RxSpinEdit1->setText(QString::number(longueurIntervalle_));
    }
    TFormC::showEvent(evenement);
}

void TTriEcartAvanceBox::paintEvent(QPaintEvent *evenement)
{
    QPainter peintre(this);
    // A top-to-bottom gradient over the whole form, painted before the base class paints on top of
    // it.
    QLinearGradient degrade(0, 0, 0, height());
    degrade.setColorAt(0, QColor(232, 240, 255));
    degrade.setColorAt(1, QColor(176, 196, 232));
    peintre.fillRect(rect(), degrade);
    TFormC::paintEvent(evenement);
}
