/*
 * Shows a list of combination rows from one of two sources: its own lignes_, or the session's
 * memory list, depending on afficheMemoire_. ListeLignes asks NbRangees and Ligne for its content,
 * so switching the source only needs a refresh. A colouring delegate paints each row by the
 * session's bounds, and FixerManipulation swaps it for a plain delegate while dragging is allowed.
 * Counts and timing labels are kept current through the session's listeChangee signal.
 */
#include "ui/lists/ZoneListeCombinaisons.h"

#include "core/app/Configuration.h"
#include "core/app/Echelle.h"
#include "core/lists/ResumeTraitement.h"
#include "core/search/CouleursListes.h"
#include "core/session/Session.h"
#include "platform/Controles.h"
#include "platform/MiseAEchelle.h"
#include "platform/Polices.h"
#include "platform/liste/DelegueLignes.h"
#include "platform/liste/ListeLignes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace
{
constexpr int HauteurLigne = 16; // hauteur de conception des rangées en couleur de ListBox
// Le plus grand compte de fiches en mémoire dont LabelCombEnMemoire réserve la place : celui d'une
// recherche de six numéros sur tout le jeu, C(49, 6).
constexpr qsizetype FichesMemoireReservees = 13983816;
} // namespace

ZoneListeCombinaisons::ZoneListeCombinaisons(const Session &session, QWidget *parent)
    : QWidget(parent), session_(session)
{
    setObjectName("ZoneListe");
    // The view holds no text. It pulls the row count and each row's text through these two
    // callbacks.
    ListBox = new ListeLignes([this] { return NbRangees(); }, [this](qsizetype i) { return Ligne(i); },
                              CapaciteListeDefaut, this);
    ListBox->setObjectName("ListBox");
    delegueListe_ = new DelegueLignes(
        ListBox,
        [this](const QModelIndex &index) {
            // The colour is derived from the row text and the session's current bounds. Noir and
            // any other case fall through to black.
            switch (CouleurLigneListe(index.data().toString(), session_.Bornes())) {
            case CouleurLigne::Rouge:
                return QColor(Qt::red);
            case CouleurLigne::Bleu:
                return QColor(Qt::blue);
            case CouleurLigne::Vert:
                return QColor(Qt::darkGreen);
            case CouleurLigne::Noir:
                break;
            }
            return QColor(Qt::black);
        },
        HauteurLigne);
    // Kept aside for FixerManipulation, which installs it instead of the colouring delegate.
    standardListe_ = new QStyledItemDelegate(ListBox);
    ListBox->setItemDelegate(delegueListe_);
    ListBox->setFont(QFont(Polices::Mono));
    CGauge = CreerJauge(this, "CGauge");
    CGauge1 = CreerJauge(this, "CGauge1");
    LabelTemps = CreerControle<QLabel>(this, "LabelTemps", QString());
    LabelCombEnListe = CreerControle<QLabel>(this, "LabelCombEnListe", QString());
    LabelCombEnMemoire = CreerControle<QLabel>(this, "LabelCombEnMemoire", QString());
    RxLabelIndice = CreerControle<QLabel>(this, "RxLabelIndice", QString());
    auto *compte = new QGroupBox(QStringLiteral("&Nombre de Combinaisons calculées :"), this);
    compte->setObjectName("GroupBoxCompte");
    BitBtnWithColor1 = CreerControle<QPushButton>(
        compte, "BitBtnWithColor1", QStringLiteral("&Détails"),
        QStringLiteral("Traitement de la liste en cours|Résumé des paramètres de traitement de la liste "
                       "actuellement en mémoire"));
    // Les comptes réservent la place de leur plus long texte : la page ne s'élargit pas quand une
    // liste arrive. « &Détails » a sa rangée, sous eux.
    const QString compteMax = QString::number(CapaciteListeDefaut);
    ReserverLargeur(LabelCombEnListe, compteMax);
    ReserverLargeur(RxLabelIndice, compteMax);
    // Width reserved for the widest expected memory text: 13983816 records of size 10.
    ReserverLargeur(LabelCombEnMemoire, TexteListeMemoire(FichesMemoireReservees, 10));
    auto *comptes = new QGridLayout(compte);
    comptes->addWidget(CreerControle<QLabel>(compte, "Label23", QStringLiteral("Liste :")), 0, 0);
    comptes->addWidget(LabelCombEnListe, 0, 1);
    comptes->addWidget(new QLabel(QStringLiteral("ind:"), compte), 0, 2);
    comptes->addWidget(RxLabelIndice, 0, 3);
    comptes->addWidget(CreerControle<QLabel>(compte, "Label24", QStringLiteral("Mémoire :")), 1, 0);
    comptes->addWidget(LabelCombEnMemoire, 1, 1, 1, 3);
    comptes->addWidget(BitBtnWithColor1, 2, 0, 1, 4, Qt::AlignLeft);
    comptes->setColumnStretch(1, 1);
    comptes->setColumnStretch(3, 1);

    auto *colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->addWidget(ListBox, 1);
    colonne->addWidget(CGauge1);
    colonne->addWidget(compte);
    auto *bas = new QHBoxLayout;
    bas->addWidget(LabelTemps, 1);
    bas->addWidget(CGauge, 1);
    colonne->addLayout(bas);
    connect(&session_, &Session::listeChangee, this, &ZoneListeCombinaisons::SuivreListe);
}

void ZoneListeCombinaisons::MettreAEchelle(double facteurZoom)
{
    delegueListe_->FixerHauteur(AEchelle(HauteurLigne, facteurZoom));
}

qsizetype ZoneListeCombinaisons::NbRangees() const
{
    // This flag alone decides which source both callbacks read.
    return afficheMemoire_ ? RangeesMemoire() : lignes_.size();
}

QString ZoneListeCombinaisons::Ligne(qsizetype rangee) const
{
    // rangee must be below NbRangees() for the current source.
    return afficheMemoire_ ? session_.Listes().ListeMemoire.TexteLigne(rangee) : lignes_[rangee];
}

qsizetype ZoneListeCombinaisons::RangeesMemoire() const
{
    const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
    // A K of 0 means there is no memory list, so zero rows. Otherwise the count is capped at the
    // configured CapaciteListe.
    return memoire.K() == 0 ? 0 : std::min<qsizetype>(memoire.Nombre(), session_.Config().CapaciteListe);
}

void ZoneListeCombinaisons::SuivreListe(ListeStockee quelle)
{
    // Only changes to the memory list matter here.
    if (quelle != ListeStockee::Memoire)
        return;
    const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
    // An empty memory list clears its label and the time label.
    LabelCombEnMemoire->setText(memoire.EstVide() ? QString()
                                                  : TexteListeMemoire(memoire.Nombre(), memoire.K()));
    if (memoire.EstVide())
        LabelTemps->clear();
    // The view is refreshed only when it is showing the memory list.
    if (afficheMemoire_) {
        ListBox->Rafraichir();
        AfficherCompteListe();
    }
}

void ZoneListeCombinaisons::AfficherLignes(const QStringList &lignes)
{
    // Replacing the rows always switches back to the own-lines source.
    afficheMemoire_ = false;
    lignes_ = lignes;
    ListBox->Rafraichir();
}

void ZoneListeCombinaisons::AjouterLignes(const QStringList &lignes)
{
    // Appends without changing the source, and extends the view instead of fully refreshing it.
    lignes_ += lignes;
    ListBox->Prolonger();
}

void ZoneListeCombinaisons::Vider()
{
    afficheMemoire_ = false;
    lignes_.clear();
    ListBox->Rafraichir();
    LabelCombEnListe->clear();
    LabelTemps->clear();
}

void ZoneListeCombinaisons::AfficherCompteListe()
{
    // Zero rows shows an empty label rather than "0".
    LabelCombEnListe->setText(ListBox->NbRangees() == 0 ? QString() : QString::number(ListBox->NbRangees()));
}

void ZoneListeCombinaisons::RemplirListeMemoire()
{
    // No memory list: the view falls back to an empty own list.
    if (session_.Listes().ListeMemoire.K() == 0) {
        Vider();
        return;
    }
    afficheMemoire_ = true;
    ListBox->Rafraichir();
    // The progress gauge is reset whenever the memory list is shown.
    CGauge1->setValue(0);
    AfficherCompteListe();
}

void ZoneListeCombinaisons::FixerManipulation(bool manipulation)
{
    ListBox->PermettreGlisser(manipulation);
    // While manipulation is allowed the rows are dragged and drawn plainly. Otherwise they are
    // coloured. The cast gives both branches of the ternary the same type.
    ListBox->setItemDelegate(manipulation ? standardListe_
                                          : static_cast<QAbstractItemDelegate *>(delegueListe_));
}
