// Onglet « Résultats » : consultation d'un tirage par date, par numéro, 1er/2nd,
// boules, rapports, JOKER+ et étiquette de mode.
#include "ui/app/KenoMain.h"

#include "core/app/Echelle.h"
#include "core/app/MiseAJour.h"
#include "core/app/TextesResultats.h"
#include "platform/SelectionAuClic.h"
#include "platform/bouton/BoutonLumineux.h"
#include "platform/bouton/HautBas.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
constexpr int RoleChance = Qt::UserRole + 1;

// Dessine l'image « C » de la chance après le texte d'un en-tête de rang.
class DelegueRangs : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *peintre, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(peintre, option, index);
        if (!index.data(RoleChance).toBool())
            return;
        static const QPixmap chance(":/images/chance.png");
        const int cote = std::min(option.rect.height() - 4, 18);
        const QFontMetrics metriques(option.font);
        const int x = option.rect.center().x() + metriques.horizontalAdvance(index.data().toString()) / 2 + 3;
        peintre->drawPixmap(QRect(x, option.rect.center().y() - cote / 2, cote, cote), chance);
    }
};

const char *const EnTetesRangs9[] = {"5 +", "5", "4 +", "4", "3 +", "3", "2 +", "2", "1 ou 0 +"};
const char *const EnTetesRangs4[] = {"5", "4", "3", "2"};
const char *const EnTetesColonnes[] = {"RANGS", "GAGNANTS", "RAPPORTS", "N"};
} // namespace

QTableWidget *TKenoMainForm::ConstruireGrilleRapports(const char *nom, int nbRangs)
{
    auto *grille = new QTableWidget(nbRangs + 1, 4);
    grille->setObjectName(nom);
    grille->horizontalHeader()->hide();
    grille->verticalHeader()->hide();
    grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grille->setSelectionMode(QAbstractItemView::NoSelection);
    grille->setItemDelegateForColumn(0, new DelegueRangs(grille));
    QFont gras = grille->font();
    gras.setBold(true);
    for (int c = 0; c < 4; ++c) {
        auto *entete = new QTableWidgetItem(QString::fromUtf8(EnTetesColonnes[c]));
        entete->setTextAlignment(Qt::AlignCenter);
        entete->setFont(gras);
        entete->setBackground(palette().button());
        grille->setItem(0, c, entete);
    }
    for (int r = 1; r <= nbRangs; ++r) {
        auto *rang = new QTableWidgetItem(
            QString::fromUtf8(nbRangs == 9 ? EnTetesRangs9[r - 1] : EnTetesRangs4[r - 1]));
        rang->setTextAlignment(Qt::AlignCenter);
        rang->setBackground(palette().button());
        rang->setData(RoleChance, nbRangs == 9 && r % 2 == 1);
        grille->setItem(r, 0, rang);
        for (int c = 1; c < 4; ++c) {
            auto *cellule = new QTableWidgetItem;
            cellule->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grille->setItem(r, c, cellule);
        }
    }
    grille->setColumnHidden(3, true);
    return grille;
}

void TKenoMainForm::ConstruireOngletResultats(QWidget *page)
{
    auto *disposition = new QHBoxLayout(page);
    disposition->addWidget(ConstruirePanneauNumeros(), 0, Qt::AlignTop);

    auto *droite = new QVBoxLayout;
    disposition->addLayout(droite, 1);

    auto *choix = new QHBoxLayout;
    DateTimePicker = new QDateEdit(page);
    DateTimePicker->setObjectName("DateTimePicker");
    DateTimePicker->setLocale(QLocale(QLocale::French, QLocale::France));
    DateTimePicker->setDisplayFormat("dddd d MMMM yyyy");
    DateTimePicker->setCalendarPopup(true);
    DateTimePicker->setToolTip(QStringLiteral("Sélection de tirages par date"));
    EditTirGlob = new QLineEdit(page);
    EditTirGlob->setObjectName("EditTirGlob");
    EditTirGlob->setMaxLength(4);
    EditTirGlob->setMaximumWidth(60);
    EditTirGlob->setToolTip(QStringLiteral("Sélection de tirages par numéro"));
    UpDown2 = new HautBas(page);
    UpDown2->setObjectName("UpDown2");
    ComboBox3 = new QComboBox(page);
    ComboBox3->setObjectName("ComboBox3");
    ComboBox3->addItems({QStringLiteral("1er"), QStringLiteral("2nd")});
    ComboBox3->setToolTip(QStringLiteral("Sélection du 1er ou 2nd Tirage"));
    choix->addWidget(DateTimePicker, 1);
    choix->addWidget(EditTirGlob);
    choix->addWidget(UpDown2);
    choix->addWidget(ComboBox3);
    droite->addLayout(choix);

    Panel2 = new QWidget(page);
    Panel2->setObjectName("Panel2");
    Panel2->setMinimumHeight(44);
    AdvGDIPPicture1 = new QLabel(Panel2);
    AdvGDIPPicture1->setObjectName("AdvGDIPPicture1");
    AdvGDIPPicture1->setPixmap(
        QPixmap(":/images/chance.png").scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    for (int k = 0; k < 6; ++k) {
        Boules[k] = new BoutonLumineux(Panel2);
        Boules[k]->setObjectName(QStringLiteral("Label%1").arg(k + 1));
        Boules[k]->FixerRond(true);
        Boules[k]->FixerAspect({Qt::yellow, QColor(0, 0, 0x80), QColor(0, 0, 0x80), QColor(0xD2, 0xD2, 0xFF),
                                QColor(0, 0, 0x80), QColor(0x7D, 0x7D, 0xFF)});
        QFont police = Boules[k]->font();
        police.setBold(true);
        police.setPointSize(12);
        Boules[k]->setFont(police);
    }
    Boules[5]->FixerAspect({Qt::yellow, QColor(0x9D, 0, 0), QColor(0x9D, 0, 0), QColor(0xFF, 0xD2, 0xD2),
                            QColor(0x9D, 0, 0), QColor(0xFF, 0x09, 0x09)});
    droite->addWidget(Panel2);

    auto *identite = new QHBoxLayout;
    LabelTirageNum = new QLabel(page);
    LabelTirageNum->setObjectName("LabelTirageNum");
    LabelTirageAn = new QLabel(page);
    LabelTirageAn->setObjectName("LabelTirageAn");
    MaskEdit1 = new QLineEdit(page);
    MaskEdit1->setObjectName("MaskEdit1");
    MaskEdit1->setInputMask("9.9.9.9.9.9.9;_");
    MaskEdit1->setReadOnly(true);
    MaskEdit1->setToolTip(QStringLiteral("Numéro Joker+"));
    MaskEdit1->setMaximumWidth(140);
    identite->addWidget(new QLabel(QStringLiteral("Tirage n°"), page));
    identite->addWidget(LabelTirageNum);
    identite->addWidget(new QLabel(QStringLiteral("de"), page));
    identite->addWidget(LabelTirageAn);
    identite->addStretch();
    identite->addWidget(new QLabel(QStringLiteral("JOKER+"), page));
    identite->addWidget(MaskEdit1);
    droite->addLayout(identite);

    AdvStringGrid6 = ConstruireGrilleRapports("AdvStringGrid6", 9);
    AdvStringGrid8 = ConstruireGrilleRapports("AdvStringGrid8", 4);
    AdvStringGrid8->hide();
    droite->addWidget(AdvStringGrid6);
    droite->addWidget(AdvStringGrid8);

    RxLabelMode = new QLabel(page);
    RxLabelMode->setObjectName("RxLabelMode");
    RxLabelMode->setAlignment(Qt::AlignCenter);
    QFont policeMode = RxLabelMode->font();
    policeMode.setBold(true);
    policeMode.setPointSize(14);
    RxLabelMode->setFont(policeMode);
    droite->addWidget(RxLabelMode);
    droite->addStretch();

    Timer2 = new QTimer(this);
    Timer2->setInterval(500);
    connect(Timer2, &QTimer::timeout, this, &TKenoMainForm::Timer2Timer);

    connect(DateTimePicker, &QDateEdit::userDateChanged, this, [this](QDate) { DateTimePickerChange(); });
    connect(EditTirGlob, &QLineEdit::textEdited, this, [this](const QString &) { EditTirGlobChange(); });
    SelectionnerToutAuClic(EditTirGlob);
    connect(ComboBox3, &QComboBox::activated, this, [this](int) { ComboBox3Change(); });
    connect(UpDown2, &HautBas::Clic, this, [this](int position) {
        EditTirGlob->setText(QString::number(position));
        EditTirGlobChange();
    });
}

void TKenoMainForm::InitialiserOngletResultats()
{
    navigation_ = std::make_unique<NavigationResultats>(Base, Config.BaseRecente);
    navigation_->SuivreModeMiseAJour(&ModeMiseAJour, &PremierTirageChance);
    UpDown2->FixerBornes(1, Base.NbTirages);
    DateTimePicker->setMaximumDate(QDate::currentDate());
    DateTimePicker->setDate(QDate::currentDate());
    MaskEdit1->clear();
    for (const auto &grille : {AdvStringGrid6, AdvStringGrid8}) {
        const double zoom = Config.Echelle.FacteurZoom;
        for (int c = 0; c < 3; ++c)
            grille->setColumnWidth(c, AEchelle(c == 0 ? 90 : 120, zoom));
        const int hauteurRang = AEchelle(grille == AdvStringGrid6 ? 26 : 58, zoom);
        grille->setRowHeight(0, AEchelle(18, zoom));
        for (int r = 1; r < grille->rowCount(); ++r)
            grille->setRowHeight(r, hauteurRang);
        grille->setFixedHeight((grille->rowCount() - 1) * hauteurRang + AEchelle(18, zoom) + 4);
        grille->setFixedWidth(grille->columnWidth(0) + 2 * grille->columnWidth(1) + 4);
    }
}

// --- Gestionnaires.

void TKenoMainForm::DateTimePickerChange()
{
    navigation_->ChoisirDate(DateTimePicker->date());
    AfficherEtatNavigation();
}

void TKenoMainForm::EditTirGlobChange()
{
    const auto resultat = navigation_->ChangerNumero(EditTirGlob->text());
    if (!resultat) {
        SignalerErreurConversion(resultat.erreur());
        EditTirGlob->setText(navigation_->TexteNumero());
        return;
    }
    AfficherEtatNavigation();
}

void TKenoMainForm::ComboBox3Change()
{
    navigation_->ChoisirTirageDuJour(ComboBox3->currentIndex());
    AfficherEtatNavigation();
    // En mise à jour, le tirage à saisir dit si les chances se saisissent.
    if (ModeMiseAJour && navigation_->TirageAffiche() < 0)
        PermettreChances(DateVersEntier(DateTimePicker->date()), navigation_->TirageDuJour() == 1);
}

void TKenoMainForm::FiltrerRxLabelMode(QEvent *evenement)
{
    // Survol : vert clair ; au départ de la souris, bleu marine.
    if (evenement->type() != QEvent::Enter && evenement->type() != QEvent::Leave)
        return;
    QPalette palette = RxLabelMode->palette();
    palette.setColor(QPalette::WindowText,
                     evenement->type() == QEvent::Enter ? QColor(0, 255, 0) : QColor(0, 0, 0x80));
    RxLabelMode->setPalette(palette);
}

void TKenoMainForm::EditTirGlobEnter()
{
    // Entrée dans la zone après une date sans tirage : le tirage d'avant cette date.
    if (navigation_ && navigation_->DateSansTirage()) {
        navigation_->EntrerNumero();
        AfficherEtatNavigation();
    }
}

void TKenoMainForm::AfficherEtatNavigation()
{
    const NavigationResultats &nav = *navigation_;
    const QSignalBlocker bloqueDate(DateTimePicker);
    DateTimePicker->setDate(nav.Date());
    ComboBox3->setCurrentIndex(nav.TirageDuJour());
    if (EditTirGlob->text() != nav.TexteNumero())
        EditTirGlob->setText(nav.TexteNumero());
    AdvStringGrid6->setVisible(!nav.RapportsQuatreRangs());
    AdvStringGrid8->setVisible(nav.RapportsQuatreRangs());
    DisposerBoules();
    if (nav.TirageAffiche() >= 0) {
        MontrerTirage(nav.TirageAffiche());
        return;
    }
    // Date sans tirage. En mise à jour, un tirage à saisir : panneau vidé, bulles gardées.
    if (ModeMiseAJour) {
        ViderSaisie();
    } else {
        ConstruireBullesNumeros(-1);
        if (peinture_.AucunTirageAffiche) {
            EffacerRapports();
            return;
        }
        EffacerTirageBoutons();
    }
    LabelTirageNum->clear();
    LabelTirageAn->clear();
    MaskEdit1->clear();
    for (BoutonLumineux *boule : Boules)
        boule->setText(QString());
    EffacerRapports();
}

void TKenoMainForm::MontrerTirage(int n)
{
    UpDown2->FixerPosition(n + 1);
    AfficherRapportsTirage(n);
    AfficherNumeroTirage(n);
    DecomposerNumeroJoker(Base.Tirages[n].JokerPlus, ChiffresJoker);
    MaskEdit1->setText(TexteJoker(Base.Tirages[n].JokerPlus));
    if (ModeMiseAJour) {
        ChargerTirageSaisie(n);
        return;
    }
    PeindreTirageBoutons(n);
    ConstruireBullesNumeros(n);
}

void TKenoMainForm::DisposerBoules()
{
    // Avec la chance : cinq boules étroites et la boule chance ; sinon cinq larges.
    const double zoom = Config.Echelle.FacteurZoom;
    const bool chance = navigation_ && navigation_->BouleChanceVisible();
    const int largeur = chance ? 37 : 67;
    const int pas = chance ? 42 : 72;
    const int hauteur = AEchelle(37, zoom);
    for (int k = 0; k < 5; ++k)
        Boules[k]->setGeometry(AEchelle(6 + pas * k, zoom), 2, AEchelle(largeur, zoom), hauteur);
    AdvGDIPPicture1->setGeometry(AEchelle(216, zoom), 2, AEchelle(37, zoom), hauteur);
    Boules[5]->setGeometry(AEchelle(258, zoom), 2, AEchelle(37, zoom), hauteur);
    AdvGDIPPicture1->setVisible(chance);
    Boules[5]->setVisible(chance);
    Panel2->setMinimumHeight(hauteur + 4);
}

QTableWidget *TKenoMainForm::GrilleRapportsVisible() const
{
    return AdvStringGrid8->isVisibleTo(AdvStringGrid8->parentWidget()) ? AdvStringGrid8 : AdvStringGrid6;
}

void TKenoMainForm::AfficherRapportsTirage(int index)
{
    QTableWidget *grille = GrilleRapportsVisible();
    const auto textes = TextesRapports(Base.Rapports[index], grille->rowCount() - 1, Config.MonnaieTexte);
    for (int r = 0; r < int(textes.size()); ++r) {
        grille->item(r + 1, 1)->setText(textes[r].gagnants);
        grille->item(r + 1, 2)->setText(textes[r].rapport);
    }
}

void TKenoMainForm::EffacerRapports()
{
    QTableWidget *grille = GrilleRapportsVisible();
    for (int r = 1; r < grille->rowCount(); ++r)
        for (int c = 1; c <= 2; ++c)
            grille->item(r, c)->setText(QString());
}

void TKenoMainForm::AfficherNumeroTirage(int index)
{
    const auto [jour, annee] = NumeroJourEtAnnee(Base.Tirages[index].NumeroTirage);
    LabelTirageNum->setText(jour);
    LabelTirageAn->setText(annee);
}

void TKenoMainForm::AfficherMode()
{
    RxLabelMode->setText(TexteMode({ModeNormal, ModeConsultation, ModeMiseAJour, !AjoutLibre->isHidden()}));
    compteurClignotement_ = 0;
    Timer2->start();
}

void TKenoMainForm::Timer2Timer()
{
    // Clignote trois fois (500 ms) puis reste visible.
    const QColor marine(0, 0, 0x80);
    QPalette palette = RxLabelMode->palette();
    if (compteurClignotement_ == 5) {
        palette.setColor(QPalette::WindowText, marine);
        Timer2->stop();
    } else {
        const bool visible = palette.color(QPalette::WindowText) == marine;
        palette.setColor(QPalette::WindowText, visible ? this->palette().color(QPalette::Window) : marine);
        ++compteurClignotement_;
    }
    RxLabelMode->setPalette(palette);
}
