/*
 * Builds the « Options de Tri : » group and keeps the chosen values (sort on or off, criterion,
 * order, depth, gains, start rank) in fields that mirror the controls. The constructor wires each
 * control to a handler that updates its field and shows, hides or enables the depth controls. The
 * three command buttons only emit signals for the tab to act on. Handlers that depend on the list
 * in memory read it through the etatListe_ callback at click time, and the tab drives the group
 * from outside with Disposer, MasquerTri, RangsRemplis and the two running-state setters that
 * switch the stop buttons.
 */
#include "ui/lists/GroupeTri.h"

#include "platform/Controles.h"
#include "platform/GroupeRadio.h"
#include "platform/bouton/BoutonArret.h"
#include "platform/bouton/HautBas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// Names the control and hands back the same pointer, so creation, naming and assignment fit in one
// expression; the name is read as Latin-1, so plain ASCII names pass unchanged.
template <class Controle> Controle *Nomme(Controle *controle, const char *nom)
{
    controle->setObjectName(QString::fromLatin1(nom));
    return controle;
}

} // namespace

// etatListe_ is moved in before ConstruireControles runs, and every connection comes after it,
// because each connect needs the control pointers it creates.
GroupeTri::GroupeTri(std::function<EtatListeTri()> etatListe, QWidget *parent)
    : QGroupBox(QStringLiteral("Options de Tri :"), parent), etatListe_(std::move(etatListe))
{
    setObjectName("GroupBoxTri");
    ConstruireControles();
    // The check boxes are wired to clicked, not toggled, so setChecked from code (as in the
    // constructor or for CheckBoxGains) never calls these handlers.
    connect(CheckBoxTri, &QCheckBox::clicked, this, &GroupeTri::CheckBoxTriClick);
    connect(CheckBoxProfondeur, &QCheckBox::clicked, this, &GroupeTri::CheckBoxProfondeurMouseUp);
    connect(CheckBoxGains, &QCheckBox::clicked, this, &GroupeTri::CheckBoxGainsClick);
    connect(RadioGroupTri, &GroupeRadio::clic, this, &GroupeTri::RadioGroupTriClick);
    connect(RadioGroupOrdre, &GroupeRadio::clic, this, &GroupeTri::RadioGroupOrdreClick);
    // textChanged also fires on setText from code, so PlacerRang and EditRangChange re-enter
    // EditRangChange whenever they rewrite the text.
    connect(EditRang, &QLineEdit::textChanged, this, &GroupeTri::EditRangChange);
    connect(UpDownRang, &HautBas::Clic, this, &GroupeTri::PlacerRang);
    connect(ButtonTri, &BoutonArret::Clic, this, &GroupeTri::triDemande);
    connect(ButtonTriProfondeur, &BoutonArret::Clic, this, &GroupeTri::rangsDemandes);
    connect(ButtonTEA, &QPushButton::clicked, this, &GroupeTri::teaDemande);
}

void GroupeTri::ConstruireControles()
{
    CheckBoxTri = Nomme(new QCheckBox(QStringLiteral("&Activer/Désactiver"), this), "CheckBoxTri");
    // The controls start from the field defaults: sorting on, criterion 0, order 1 (Décroissant).
    CheckBoxTri->setChecked(trier_);
    RadioGroupTri =
        new GroupeRadio("RadioGroupTri", QStringLiteral("&Critère de Tri :"),
                        {"NbFois", "Ecart", "EcartMax", "Suite", "SuiteMax"}, this, Qt::Horizontal);
    RadioGroupTri->FixerIndice(critere_);
    RadioGroupOrdre =
        new GroupeRadio("RadioGroupOrdre", QStringLiteral("&Ordre :"),
                        {QStringLiteral("Croissant"), QStringLiteral("Décroissant")}, this, Qt::Horizontal);
    RadioGroupOrdre->FixerIndice(ordre_);
    GroupBox5 = Nomme(new QGroupBox(QStringLiteral("Type de tri actif :"), this), "GroupBox5");
    Label25 = Nomme(new QLabel(TexteTriSimple, GroupBox5), "Label25");
    Label25->setWordWrap(true);
    (new QVBoxLayout(GroupBox5))->addWidget(Label25);

    ButtonTri = Nomme(new BoutonArret(QStringLiteral("&Trier Liste"), this), "ButtonTri");
    ButtonTriProfondeur = Nomme(new BoutonArret(QStringLiteral("&Rangs"), this), "ButtonTriProfondeur");
    ButtonTriProfondeur->setToolTip(
        QStringLiteral("Remplissage des rangs infèrieurs pour le tri en profondeur..."));
    CheckBoxProfondeur = Nomme(new QCheckBox(QStringLiteral("&Profondeur"), this), "CheckBoxProfondeur");
    CheckBoxGains = Nomme(new QCheckBox(QStringLiteral("&Gains"), this), "CheckBoxGains");
    CheckBoxGains->setEnabled(false);
    CheckBoxGains->hide();
    Label39 = Nomme(new QLabel(QStringLiteral("Tri :"), this), "Label39");
    GroupBoxRang = Nomme(new QGroupBox(QStringLiteral("&Rang"), this), "GroupBoxRang");
    EditRang = CreerSaisieChiffres(GroupBoxRang, "EditRang", QStringLiteral("2"), 2, 32);
    UpDownRang = Nomme(new HautBas(GroupBoxRang), "UpDownRang");
    // These bounds and position only hold until Disposer replaces them from the list's
    // disposition; position 2 matches the default rangDebutTri_.
    UpDownRang->FixerBornes(0, 10);
    UpDownRang->FixerPosition(2);
    auto *rang = new QHBoxLayout(GroupBoxRang);
    rang->addWidget(EditRang);
    rang->addWidget(UpDownRang);
    rang->addStretch();
    GarderPlaceCache({GroupBoxRang}); // montré avec une liste à trier en profondeur
    ButtonTEA = Nomme(new QPushButton(QStringLiteral("Tri par Ecart Avancé"), this), "ButtonTEA");

    // Les choix en lignes, dans la largeur de la page : le groupe laisse sa hauteur à la sélection
    // des numéros qui le suit.
    auto *grille = new QGridLayout(this);
    grille->addWidget(CheckBoxTri, 0, 0, 1, 2);
    grille->addWidget(RadioGroupTri, 1, 0);
    grille->addWidget(RadioGroupOrdre, 1, 1);
    grille->addWidget(GroupBox5, 2, 0);
    grille->addWidget(GroupBoxRang, 2, 1);
    auto *commandes = new QHBoxLayout;
    commandes->addWidget(Label39);
    commandes->addWidget(CheckBoxProfondeur);
    commandes->addWidget(CheckBoxGains);
    commandes->addStretch();
    commandes->addWidget(ButtonTri);
    commandes->addWidget(ButtonTriProfondeur);
    commandes->addWidget(ButtonTEA);
    grille->addLayout(commandes, 3, 0, 1, 2);
    grille->setColumnStretch(0, 1);
    // Ends with nothing of the sort commands showing: depth controls hidden, « &Trier Liste »
    // hidden and depth disabled, until Disposer or a click on CheckBoxTri with more than one
    // record.
    MontrerProfondeur(false, false);
    ButtonTri->hide();
    ActiverProfondeur(false);
}

// The « &Rangs » button needs both flags: called with (true, false) the depth controls show
// without it, as when every record already has its ranks filled.
void GroupeTri::MontrerProfondeur(bool visible, bool boutonRangs)
{
    for (QWidget *controle : {static_cast<QWidget *>(CheckBoxProfondeur), static_cast<QWidget *>(Label39),
                              static_cast<QWidget *>(GroupBoxRang)})
        controle->setVisible(visible);
    ButtonTriProfondeur->setVisible(visible && boutonRangs);
}

// The group box and its two children are switched together so the edit and spinner never disagree
// with their frame.
void GroupeTri::ActiverRang(bool actif)
{
    for (QWidget *controle : {static_cast<QWidget *>(GroupBoxRang), static_cast<QWidget *>(EditRang),
                              static_cast<QWidget *>(UpDownRang)})
        controle->setEnabled(actif);
}

void GroupeTri::ActiverProfondeur(bool actif)
{
    CheckBoxProfondeur->setEnabled(actif);
    Label39->setEnabled(actif);
    ActiverRang(actif);
}

// Depth is disabled first, so even when Disposer shows the depth controls they stay disabled until
// RangsRemplis. With one record montres is false and everything stays hidden; with 5 records,
// sorting on and disposition.Rangs true, depth shows with the « &Rangs » button. The bounds are
// replaced before the rank is placed, so EditRangChange, reached through the rewritten text,
// bounds against the new range.
void GroupeTri::Disposer(const DispositionTri &disposition, qsizetype nbFiches)
{
    ActiverProfondeur(false);
    const bool montres = nbFiches > 1 && Trier();
    MontrerProfondeur(disposition.Rangs && montres, true);
    ButtonTri->setVisible(montres);
    UpDownRang->FixerBornes(disposition.RangMinimum, disposition.RangMaximum);
    PlacerRang(disposition.RangPosition);
}

void GroupeTri::MasquerTri()
{
    ButtonTri->hide();
    MontrerProfondeur(false, false);
}

void GroupeTri::FixerTypeTri(const QString &texte)
{
    Label25->setText(texte);
}

void GroupeTri::FixerRangsEnCours(bool enCours)
{
    rangsEnCours_ = enCours;
    ButtonTriProfondeur->FixerArret(enCours);
}

// The depth check box and its label come back on whatever was chosen; the rank and the depth text
// only when depth is chosen, and an empty text keeps the current label. The saved rangDebutTri_ is
// then placed again within the current bounds.
void GroupeTri::RangsRemplis(int modeStockage)
{
    ButtonTriProfondeur->hide();
    CheckBoxProfondeur->setEnabled(true);
    Label39->setEnabled(true);
    if (!Profondeur())
        return;
    if (const QString texte = TexteTriProfondeur(modeStockage); !texte.isEmpty())
        Label25->setText(texte);
    ActiverRang(true);
    PlacerRang(rangDebutTri_);
}

void GroupeTri::FixerTriEnCours(bool enCours)
{
    triEnCours_ = enCours;
    ButtonTri->FixerArret(enCours);
}

void GroupeTri::RadioGroupTriClick(int critere)
{
    critere_ = critere;
}

void GroupeTri::RadioGroupOrdreClick(int ordre)
{
    ordre_ = ordre;
}

void GroupeTri::CheckBoxGainsClick()
{
    gains_ = CheckBoxGains->isChecked();
}

// Turning sorting off hides the sort button and all depth controls. Turning it on reads the list:
// the sort button needs more than one record, and the depth controls show only when the list's
// mode and K allow ranks; « &Rangs » shows while some records still lack ranks (NbFiches differs
// from NbRangsRemplis). Depth enabling is left as it was.
void GroupeTri::CheckBoxTriClick()
{
    trier_ = CheckBoxTri->isChecked();
    const bool actif = trier_;
    for (QWidget *controle : {static_cast<QWidget *>(RadioGroupTri), static_cast<QWidget *>(RadioGroupOrdre),
                              static_cast<QWidget *>(GroupBox5), static_cast<QWidget *>(ButtonTEA),
                              static_cast<QWidget *>(Label25)})
        controle->setEnabled(actif);
    if (!actif) {
        ButtonTri->hide();
        MontrerProfondeur(false, false);
        return;
    }
    const EtatListeTri liste = etatListe_();
    if (liste.NbFiches > 1) {
        ButtonTri->show();
        if (DispositionOptionsTri(liste.ModeStockage, liste.K, 0).Rangs)
            MontrerProfondeur(true, liste.NbFiches != liste.NbRangsRemplis);
    }
}

// Choosing depth switches the label to the depth text (unless empty), enables the rank and clears
// gains, the check box being set without a click. Leaving depth restores the simple text, disables
// the rank and puts the rank back at the list's K.
void GroupeTri::CheckBoxProfondeurMouseUp()
{
    profondeur_ = CheckBoxProfondeur->isChecked();
    const EtatListeTri liste = etatListe_();
    if (profondeur_) {
        if (const QString texte = TexteTriProfondeur(liste.ModeStockage); !texte.isEmpty())
            Label25->setText(texte);
        ActiverRang(true);
        gains_ = false;
        CheckBoxGains->setChecked(gains_);
        return;
    }
    Label25->setText(TexteTriSimple);
    ActiverRang(false);
    PlacerRang(liste.K);
}

// The text and rangDebutTri_ take the spinner's position after FixerPosition, not the argument, so
// both agree with what the spinner kept. The setText re-enters EditRangChange before rangDebutTri_
// is set on the next line.
void GroupeTri::PlacerRang(int rang)
{
    UpDownRang->FixerPosition(rang);
    EditRang->setText(QString::number(UpDownRang->Position()));
    rangDebutTri_ = UpDownRang->Position();
}

// BornerRangTri gets the current rank as fallback and the spinner's bounds. When the returned
// value prints differently from the typed text (say "07" against 7), the text is rewritten and the
// handler stops; the rewrite fires textChanged again, and that second pass, finding matching text,
// moves the spinner and stores the rank.
void GroupeTri::EditRangChange()
{
    const int rang =
        BornerRangTri(EditRang->text(), rangDebutTri_, UpDownRang->Minimum(), UpDownRang->Maximum());
    if (EditRang->text() != QString::number(rang)) {
        EditRang->setText(QString::number(rang));
        return; // le texte récrit repasse ici
    }
    UpDownRang->FixerPosition(rang);
    rangDebutTri_ = rang;
}
