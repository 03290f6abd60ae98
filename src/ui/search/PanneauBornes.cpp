/*
 * Builds one row of controls for each size from TailleMin to TailleMax and sends every keystroke,
 * end of editing and arrow click through a bounds rule applied to that size's stored state.
 * Appliquer runs the rule on Taille::etat, and Ecrire copies the accepted state into both edits
 * and both arrow pairs, so etat is the one state the controls mirror. Afficher pushes a state
 * without any rule and records whether the size is calculated. AppliquerModeBornes and
 * AppliquerAutreMode then read that flag to decide which controls take input, and each search
 * button emits rechercheDemandee with its size.
 */
#include "ui/search/PanneauBornes.h"

#include "platform/Controles.h"
#include "platform/Polices.h"
#include "platform/bouton/BoutonArret.h"
#include "platform/bouton/HautBas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace
{

// Smaller sizes get no "TEA" label, so loops over labels must start here; MontrerTea does.
constexpr int TailleTeaMin = 4;

// Bound edits start read-only at "0" and stay so until AppliquerModeBornes opens the edits of
// calculated sizes.
SaisieChiffres *EditionBorne(QWidget *parent, int numero)
{
    SaisieChiffres *edition =
        CreerSaisieChiffres(parent, QStringLiteral("Edit%1").arg(numero), QStringLiteral("0"), 4, 41);
    edition->setReadOnly(true);
    edition->FixerHorsBornes(SaisieChiffres::HorsBornes::Ramene);
    edition->setFixedHeight(24);
    QFont police(Polices::Sans);
    police.setBold(true);
    edition->setFont(police);
    edition->setStyleSheet(QStringLiteral("color: blue;"));
    return edition;
}

// Range 0..0 and disabled until Ecrire gives the state's range and a mode enables the arrows.
HautBas *FlechesBorne(QWidget *parent, int numero)
{
    auto *fleches = new HautBas(parent);
    fleches->setObjectName(QStringLiteral("UpDown%1").arg(numero));
    fleches->FixerBornes(0, 0);
    fleches->setEnabled(false);
    return fleches;
}

// Les noms des contrôles de chaque taille : éditions basse et haute, leurs flèches.
struct NomsTaille {
    int inf, sup, hautBasInf, hautBasSup;
};
// Indexed by Indice(size), so the first entry is size 2 (Edit2, Edit6, UpDown3, UpDown7) and the
// last is size 10 (Edit10, Edit11, UpDown11, UpDown12); its nine entries must match sizes 2 to 10
// in order.
constexpr NomsTaille Noms[] = {{2, 6, 3, 7},     {3, 7, 4, 8},     {4, 8, 5, 9},
                               {5, 9, 6, 10},    {12, 13, 13, 14}, {14, 15, 15, 16},
                               {16, 17, 17, 18}, {18, 19, 19, 20}, {10, 11, 11, 12}};

} // namespace

PanneauBornes::PanneauBornes(QWidget *parent) : QObject(parent)
{
    // Every row exists before any signal can reach Appliquer, which indexes taille_ directly.
    for (int k = TailleMin; k <= TailleMax; ++k)
        CreerRangee(parent, k);
}

QString PanneauBornes::TexteRepos(int taille)
{
    // For size 10, "&10" would underline the 1, so the mnemonic goes on the 0; size 3, for
    // example, gives "COMB &3".
    return taille == 10 ? QStringLiteral("COMB 1&0") : QStringLiteral("COMB &%1").arg(taille);
}

void PanneauBornes::CreerRangee(QWidget *parent, int k)
{
    // t refers into the taille_ array member, whose address stays fixed for the object's life, so
    // the lambdas below can capture it by reference.
    Taille &t = taille_[Indice(k)];
    const NomsTaille &noms = Noms[Indice(k)];
    t.rangee = new QWidget(parent);
    t.rangee->setObjectName(QStringLiteral("RangeeBornes%1").arg(k));
    t.bouton = new BoutonArret(TexteRepos(k), t.rangee);
    t.bouton->setObjectName(QStringLiteral("Comb%1Search").arg(k));
    t.bouton->setMinimumWidth(90);
    t.inf = EditionBorne(t.rangee, noms.inf);
    t.sup = EditionBorne(t.rangee, noms.sup);
    t.hautBasInf = FlechesBorne(t.rangee, noms.hautBasInf);
    t.hautBasSup = FlechesBorne(t.rangee, noms.hautBasSup);
    auto *ligne = new QHBoxLayout(t.rangee);
    ligne->setContentsMargins(0, 0, 0, 0);
    ligne->setSpacing(0);
    ligne->addWidget(t.bouton);
    ligne->addSpacing(8);
    ligne->addWidget(t.inf);
    ligne->addWidget(t.hautBasInf);
    ligne->addSpacing(8);
    ligne->addWidget(t.sup);
    ligne->addWidget(t.hautBasSup);
    if (k >= TailleTeaMin) {
        t.tea = new QLabel(QStringLiteral("TEA"), t.rangee);
        // Labels are named RxLabel13 for size 4 up to RxLabel19 for size 10.
        t.tea->setObjectName(QStringLiteral("RxLabel%1").arg(13 + k - TailleTeaMin));
        t.tea->setToolTip(
            QStringLiteral("Tri par Ecart Avancé appliqué aux combinaisons à %1 numéros").arg(k));
        t.tea->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
        t.tea->hide();
        ligne->addSpacing(4);
        ligne->addWidget(t.tea);
    }
    ligne->addStretch();

    connect(t.bouton, &BoutonArret::Clic, this, [this, k] { emit rechercheDemandee(k); });
    // Each rule sees the state from before the keystroke plus the new text; texte is captured by
    // reference, which works because Appliquer calls the rule at once.
    connect(t.inf, &QLineEdit::textEdited, this, [this, k, &t](const QString &texte) {
        Appliquer(k, t.inf, [&](auto &e) { return SaisieBorneInf(e, texte); });
    });
    connect(t.sup, &QLineEdit::textEdited, this, [this, k, &t](const QString &texte) {
        Appliquer(k, t.sup, [&](auto &e) { return SaisieBorneSup(e, texte); });
    });
    connect(t.inf, &QLineEdit::editingFinished, this, [this, k, &t] { Appliquer(k, t.inf, SortieBorneInf); });
    connect(t.sup, &QLineEdit::editingFinished, this, [this, k, &t] { Appliquer(k, t.sup, SortieBorneSup); });
    // The arrows report their new position, and comparing it with the stored one gives the
    // direction: stored 5 and reported 6 gives Haut, while an equal or lower position gives Bas.
    connect(t.hautBasInf, &HautBas::Clic, this, [this, k, &t](int position) {
        const Fleche fleche = position > t.etat.PositionInf ? Fleche::Haut : Fleche::Bas;
        Appliquer(k, t.inf, [fleche](auto &e) { return FlecheBorneInf(e, fleche); });
    });
    connect(t.hautBasSup, &HautBas::Clic, this, [this, k, &t](int position) {
        const Fleche fleche = position > t.etat.PositionSup ? Fleche::Haut : Fleche::Bas;
        Appliquer(k, t.sup, [fleche](auto &e) { return FlecheBorneSup(e, fleche); });
    });
}

void PanneauBornes::Appliquer(int taille, SaisieChiffres *edition, const RegleBornes &regle)
{
    Taille &t = taille_[Indice(taille)];
    const Resultat<EtatEditionsBornes> apres = regle(t.etat);
    // A failed rule leaves etat unchanged.
    if (!apres) {
        // Seul le texte vidé (coupé) n'est pas un nombre : l'édition reprend le sien et le dit.
        Ecrire(taille, t.etat);
        edition->DireRefus();
        return;
    }
    Ecrire(taille, apres.valeur());
}

// etat is stored first, so the state is already current when setText below raises the edit's own
// signals.
void PanneauBornes::Ecrire(int taille, const EtatEditionsBornes &etat)
{
    Taille &t = taille_[Indice(taille)];
    t.etat = etat;
    // Le texte n'est récrit que s'il change : le curseur de la frappe reste en place.
    if (t.inf->text() != etat.TexteInf)
        t.inf->setText(etat.TexteInf);
    if (t.sup->text() != etat.TexteSup)
        t.sup->setText(etat.TexteSup);
    // Ranges are set before positions, so each position is applied under the new state's range.
    for (HautBas *fleches : {t.hautBasInf, t.hautBasSup})
        fleches->FixerBornes(etat.Minimum, etat.Maximum);
    // Les règles ramènent le nombre tapé dans les limites des flèches, que la bulle d'un refus dit.
    for (SaisieChiffres *edition : {t.inf, t.sup})
        edition->FixerBornes(etat.Minimum, etat.Maximum);
    t.hautBasInf->FixerPosition(etat.PositionInf);
    t.hautBasSup->FixerPosition(etat.PositionSup);
}

// Parses the stored texts rather than the widgets; "12" and "30" give {12, 30}, and a text that is
// not an integer, such as "NC", on either side gives nothing.
std::optional<PanneauBornes::Bornes> PanneauBornes::LireBornes(int taille) const
{
    const EtatEditionsBornes &etat = taille_[Indice(taille)].etat;
    bool okInf = false, okSup = false;
    const Bornes bornes{etat.TexteInf.toInt(&okInf), etat.TexteSup.toInt(&okSup)};
    if (!okInf || !okSup)
        return std::nullopt;
    return bornes;
}

void PanneauBornes::Afficher(int taille, const EtatEditionsBornes &etat, const QString &bulleInf,
                             const QString &bulleSup, bool calculee)
{
    Taille &t = taille_[Indice(taille)];
    // AppliquerModeBornes reads this flag later to choose which sizes become editable.
    t.calculee = calculee;
    // Rien ne s'écrit dans des bornes pas calculées : leurs éditions passent en lecture seule avant
    // de recevoir « NC », qui n'est pas un nombre.
    if (!calculee) {
        t.inf->setReadOnly(true);
        t.sup->setReadOnly(true);
        t.hautBasInf->setEnabled(false);
        t.hautBasSup->setEnabled(false);
    }
    Ecrire(taille, etat);
    t.inf->setToolTip(bulleInf);
    t.sup->setToolTip(bulleSup);
}

void PanneauBornes::AppliquerModeBornes()
{
    for (int k = TailleMin; k <= TailleMax; ++k) {
        Taille &t = taille_[Indice(k)];
        // A size that Afficher marked as not calculated keeps the read-only edits and disabled
        // arrows that Afficher set, and its button goes off.
        if (!t.calculee) {
            t.bouton->setEnabled(false);
            continue;
        }
        for (SaisieChiffres *edition : {t.inf, t.sup}) {
            edition->setReadOnly(false);
            edition->setToolTip({});
        }
        t.hautBasInf->setEnabled(true);
        t.hautBasSup->setEnabled(true);
        t.bouton->setEnabled(true);
    }
}

void PanneauBornes::AppliquerAutreMode(bool boutonsActifs)
{
    // Every size is locked here, calculated or not; only the buttons follow boutonsActifs.
    for (Taille &t : taille_) {
        t.inf->setReadOnly(true);
        t.sup->setReadOnly(true);
        t.hautBasInf->setEnabled(false);
        t.hautBasSup->setEnabled(false);
        t.bouton->setEnabled(boutonsActifs);
    }
}

void PanneauBornes::FixerEnCours(int taille, bool enCours)
{
    taille_[Indice(taille)].enCours = enCours;
    // The flag feeds EnCours, and the button switches to its stop look while the search runs.
    Bouton(taille)->FixerArret(enCours);
}

bool PanneauBornes::EnCours(int taille) const
{
    return taille_[Indice(taille)].enCours;
}

void PanneauBornes::MontrerTea(int taille)
{
    // Any size outside 4..10, such as 3 or 0, stores 0, and then no k matches, so every label is
    // hidden.
    tailleTea_ = taille >= TailleTeaMin && taille <= TailleMax ? taille : 0;
    for (int k = TailleTeaMin; k <= TailleMax; ++k)
        taille_[Indice(k)].tea->setVisible(k == tailleTea_);
}

int PanneauBornes::TailleTea() const
{
    return tailleTea_;
}
