#include "ui/app/MontantJackpot.h"

#include "core/app/FichiersTexte.h"
#include "platform/DialoguesFichiers.h"
#include "platform/Messagerie.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
const QString FiltreFichiers = QStringLiteral("Fichiers de Filtres de base (*.flt)|*.flt");
const QColor VertClair(215, 234, 215);

QLabel *Etiquette(const QString &texte, QWidget *parent, bool marine = false)
{
    auto *etiquette = new QLabel(texte, parent);
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPixelSize(13);
    police.setBold(true);
    etiquette->setFont(police);
    if (marine)
        etiquette->setStyleSheet(QStringLiteral("color: navy;"));
    return etiquette;
}

template <std::size_t N> void LireCoches(const QListWidget *liste, std::array<bool, N> &coches)
{
    for (int i = 0; i < int(N); ++i)
        coches[i] = liste->item(i)->checkState() == Qt::Checked;
}

template <std::size_t N> void EcrireCoches(QListWidget *liste, const std::array<bool, N> &coches)
{
    for (int i = 0; i < int(N); ++i)
        liste->item(i)->setCheckState(coches[i] ? Qt::Checked : Qt::Unchecked);
}

void Decocher(QListWidget *liste)
{
    for (int i = 0; i < liste->count(); ++i)
        liste->item(i)->setCheckState(Qt::Unchecked);
}
} // namespace

TMontantJackpotBox::TMontantJackpotBox(QWidget *parent) : TFormC(parent)
{
    setObjectName("MontantJackpotBox");
    setWindowTitle(QStringLiteral("Filtre de Base de données des tirages"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setStyleSheet(QStringLiteral("TMontantJackpotBox { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                 "stop:0 #eef6ee, stop:1 #b8d8b8); }"));

    QStringList jours;
    for (int j = 1; j <= 31; ++j)
        jours.append(QString::number(j));
    RxCheckListBox1 = ConstruireListe(
        "RxCheckListBox1",
        {QStringLiteral("Tous"), QStringLiteral("Avec N°Chance"), QStringLiteral("Depuis 04/11/2019"),
         QStringLiteral("Avec N°Chance depuis 04/11/2019"), QStringLiteral("2nd depuis 04/11/2019")},
        2, 433, 60);
    RxCheckListBox4 =
        ConstruireListe("RxCheckListBox4",
                        {QStringLiteral("janvier"), QStringLiteral("février"), QStringLiteral("mars"),
                         QStringLiteral("avril"), QStringLiteral("mai"), QStringLiteral("juin"),
                         QStringLiteral("juillet"), QStringLiteral("août"), QStringLiteral("septembre"),
                         QStringLiteral("octobre"), QStringLiteral("novembre"), QStringLiteral("décembre")},
                        1, 92, 225);
    RxCheckListBox2 = ConstruireListe("RxCheckListBox2", jours, 6, 252, 134);
    RxCheckListBox3 = ConstruireListe(
        "RxCheckListBox3", {QStringLiteral("lundi"), QStringLiteral("mercredi"), QStringLiteral("samedi")}, 1,
        92, 134);
    RxCheckListBox1->item(0)->setCheckState(Qt::Checked);
    connect(RxCheckListBox1, &QListWidget::itemChanged, this, [this](QListWidgetItem *element) {
        if (element->checkState() == Qt::Checked)
            CocherGenreSeul(RxCheckListBox1->row(element));
    });

    auto *ButtonDecocher = ConstruireBouton("ButtonDecocher", QStringLiteral("Vider"),
                                            QStringLiteral("Décocher toutes les cases..."));
    auto *Button1 =
        ConstruireBouton("Button1", QStringLiteral("Vider"), QStringLiteral("Décocher toutes les cases..."));
    auto *Button2 =
        ConstruireBouton("Button2", QStringLiteral("Vider"), QStringLiteral("Décocher toutes les cases..."));
    auto *ButtonOuvrirSlt =
        ConstruireBouton("ButtonOuvrirSlt", QStringLiteral("&Ouvrir un filtre enregistré"),
                         QStringLiteral("Ouvrir un filtre enregistré"));
    auto *ButtonSauverSlt = ConstruireBouton("ButtonSauverSlt", QStringLiteral("&Sauver le filtre en cours"),
                                             QStringLiteral("Sauver le filtre en cours"));
    auto *BitBtnOK = ConstruireBouton("BitBtnOK", QStringLiteral("&Appliquer le filtre défini"),
                                      QStringLiteral("Appliquer le filtre défini"));
    auto *BitBtn2 = ConstruireBouton("BitBtn2", QStringLiteral("Annuler"), QString());
    BitBtnOK->setDefault(true);
    connect(ButtonDecocher, &QPushButton::clicked, this, &TMontantJackpotBox::ButtonDecocherClick);
    connect(Button1, &QPushButton::clicked, this, &TMontantJackpotBox::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TMontantJackpotBox::Button2Click);
    connect(ButtonOuvrirSlt, &QPushButton::clicked, this, &TMontantJackpotBox::ButtonOuvrirSltClick);
    connect(ButtonSauverSlt, &QPushButton::clicked, this, &TMontantJackpotBox::ButtonSauverSltClick);
    connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    auto *grille = new QGridLayout(this);
    grille->addWidget(
        Etiquette(QStringLiteral("Cochez librement parmi les 4 filtres suivants les critères retenus :"),
                  this, true),
        0, 0, 1, 3);
    grille->addWidget(Etiquette(QStringLiteral("Tirages :"), this), 1, 0, 1, 3);
    grille->addWidget(RxCheckListBox1, 2, 0, 1, 3);
    grille->addWidget(Etiquette(QStringLiteral("Mois :"), this), 3, 0);
    grille->addWidget(Etiquette(QStringLiteral("Dates dans le mois :"), this), 3, 1);
    grille->addWidget(Etiquette(QStringLiteral("Jours :"), this), 3, 2);
    grille->addWidget(RxCheckListBox4, 4, 0, 2, 1, Qt::AlignTop);
    grille->addWidget(RxCheckListBox2, 4, 1, Qt::AlignTop);
    grille->addWidget(RxCheckListBox3, 4, 2, Qt::AlignTop);
    grille->addWidget(Button1, 5, 1, Qt::AlignTop | Qt::AlignHCenter);
    grille->addWidget(Button2, 5, 2, Qt::AlignTop | Qt::AlignHCenter);
    grille->addWidget(ButtonDecocher, 6, 0, Qt::AlignHCenter);
    auto *commandes = new QVBoxLayout;
    commandes->addWidget(ButtonOuvrirSlt);
    commandes->addWidget(ButtonSauverSlt);
    commandes->addWidget(BitBtnOK);
    grille->addLayout(commandes, 6, 1, 3, 1);
    grille->addWidget(BitBtn2, 8, 2, Qt::AlignRight | Qt::AlignBottom);
}

QListWidget *TMontantJackpotBox::ConstruireListe(const char *nom, const QStringList &elements, int colonnes,
                                                 int largeur, int hauteur)
{
    auto *liste = new QListWidget(this);
    liste->setObjectName(nom);
    liste->setFocusPolicy(Qt::NoFocus);
    liste->setSelectionMode(QAbstractItemView::NoSelection);
    liste->setCursor(Qt::PointingHandCursor);
    liste->setFlow(QListView::TopToBottom);
    liste->setWrapping(colonnes > 1);
    liste->setResizeMode(QListView::Adjust);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QSize cellule((largeur - 6) / colonnes, 18);
    if (colonnes > 1) {
        liste->setFlow(QListView::LeftToRight);
        liste->setGridSize(cellule);
    }
    QFont police(QStringLiteral("Liberation Sans Narrow"));
    police.setPixelSize(13);
    liste->setFont(police);
    QPalette palette = liste->palette();
    palette.setColor(QPalette::Base, VertClair);
    liste->setPalette(palette);
    liste->setFixedSize(largeur, hauteur);
    for (const QString &texte : elements) {
        auto *element = new QListWidgetItem(texte, liste);
        element->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        element->setCheckState(Qt::Unchecked);
        element->setSizeHint(cellule);
    }
    return liste;
}

QPushButton *TMontantJackpotBox::ConstruireBouton(const char *nom, const QString &texte, const QString &bulle)
{
    auto *bouton = new QPushButton(texte, this);
    bouton->setObjectName(nom);
    bouton->setToolTip(bulle);
    bouton->setAutoDefault(false);
    return bouton;
}

void TMontantJackpotBox::CocherGenreSeul(int genre)
{
    const QSignalBlocker bloque(RxCheckListBox1);
    for (int i = 0; i < RxCheckListBox1->count(); ++i)
        RxCheckListBox1->item(i)->setCheckState(i == genre ? Qt::Checked : Qt::Unchecked);
}

FiltreBase TMontantJackpotBox::Filtre() const
{
    FiltreBase filtre;
    filtre.Genre = -1;
    for (int i = 0; i < RxCheckListBox1->count(); ++i)
        if (RxCheckListBox1->item(i)->checkState() == Qt::Checked)
            filtre.Genre = i;
    LireCoches(RxCheckListBox4, filtre.Mois);
    LireCoches(RxCheckListBox2, filtre.Jours);
    LireCoches(RxCheckListBox3, filtre.JoursSemaine);
    return filtre;
}

void TMontantJackpotBox::FixerFiltre(const FiltreBase &filtre)
{
    CocherGenreSeul(filtre.Genre);
    EcrireCoches(RxCheckListBox4, filtre.Mois);
    EcrireCoches(RxCheckListBox2, filtre.Jours);
    EcrireCoches(RxCheckListBox3, filtre.JoursSemaine);
}

void TMontantJackpotBox::ButtonDecocherClick()
{
    Decocher(RxCheckListBox4);
}
void TMontantJackpotBox::Button1Click()
{
    Decocher(RxCheckListBox2);
}
void TMontantJackpotBox::Button2Click()
{
    Decocher(RxCheckListBox3);
}

void TMontantJackpotBox::ButtonOuvrirSltClick()
{
    const auto choix =
        ChoisirFichier(this, {DemandeFichier::Sorte::Ouvrir, QStringLiteral("Ouvrir vos filtres personnels"),
                              DossierFiltres, FiltreFichiers, 1, QStringLiteral("flt"), QString()});
    if (!choix)
        return;
    // Le fichier est lu et validé en entier avant de toucher aux coches.
    const auto filtre = ChargerFichier(choix->chemin, LireFichierFiltre, 64 * 1024);
    if (!filtre) {
        Messages->MessageErreur(QStringLiteral("Ce filtre ne peut pas être ouvert."),
                                QStringLiteral("Erreur"), filtre.erreur());
        return;
    }
    FixerFiltre(filtre.valeur());
}

void TMontantJackpotBox::ButtonSauverSltClick()
{
    const auto choix = ChoisirFichier(this, {DemandeFichier::Sorte::Enregistrer,
                                             QStringLiteral("Enregistrer le filtre défini"), DossierFiltres,
                                             FiltreFichiers, 1, QStringLiteral("flt"), QString()});
    if (!choix)
        return;
    const QString erreur = EcrireOctets(choix->chemin, TexteFichierFiltre(Filtre()));
    if (!erreur.isEmpty())
        Messages->MessageErreur(QStringLiteral("Le filtre n'a pas été enregistré."), QStringLiteral("Erreur"),
                                erreur);
}
