#include "ui/app/MontantJackpot.h"

#include "core/app/Echelle.h"
#include "core/app/FichiersTexte.h"
#include "platform/Controles.h"
#include "platform/DialoguesFichiers.h"
#include "platform/Messagerie.h"
#include "platform/MiseAEchelle.h"
#include "platform/Polices.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <memory>
#include <utility>

namespace
{
const QString FiltreFichiers = QStringLiteral("Fichiers de Filtres de base (*.flt)|*.flt");
const QColor VertClair(215, 234, 215);

// Taille de conception de la zone cliente, pour un écran de 800 × 600.
constexpr int LargeurConception = 517;
constexpr int HauteurConception = 441;
constexpr int PoliceConception = 13;         // pixels, étiquettes et listes
constexpr int HauteurElementConception = 18; // pixels, une case des listes

// Place de conception d'un contrôle : gauche, haut, largeur, hauteur (0 : la taille du texte),
// et pour une liste ses colonnes de cases.
struct PlaceControle {
    const char *nom;
    int gauche, haut, largeur, hauteur;
    int colonnes = 1;
};
// Les genres tiennent en deux colonnes de trois cases ; les mois et les jours de la semaine
// sont assez larges pour « septembre » et « mercredi ».
constexpr PlaceControle Places[] = {
    {"Label5", 52, 10, 0, 0},
    {"Label1", 42, 38, 0, 0},
    {"RxCheckListBox1", 42, 55, 433, 58, 2},
    {"Label2", 42, 116, 0, 0},
    {"RxCheckListBox4", 42, 134, 92, 225},
    {"ButtonDecocher", 45, 368, 76, 25},
    {"Label3", 149, 116, 0, 0},
    {"RxCheckListBox2", 149, 134, 218, 134, 6},
    {"Button1", 220, 277, 76, 25},
    {"Label4", 393, 116, 0, 0},
    {"RxCheckListBox3", 393, 134, 92, 134},
    {"Button2", 396, 277, 76, 25},
    {"ButtonOuvrirSlt", 161, 318, 196, 25},
    {"ButtonSauverSlt", 161, 355, 196, 25},
    {"BitBtnOK", 161, 392, 196, 25},
    {"BitBtn2", 390, 392, 89, 25},
};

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

// Les coches des listes au ratio du dialogue, comme celles de la fenêtre (StyleAEchelle), et plus
// près de leur texte, comme celles des listes à cocher d'origine : des marges de 2 pixels de chaque
// côté de la coche et du texte au lieu des 3 du style, qui laissaient aux jours 10 à 31 moins de
// place que leurs deux chiffres sur un écran de 800 × 600.
class StyleCasesSerrees : public StyleAEchelle
{
public:
    using StyleAEchelle::StyleAEchelle;
    int pixelMetric(PixelMetric metrique, const QStyleOption *option, const QWidget *widget) const override
    {
        return metrique == PM_FocusFrameHMargin ? 1 : StyleAEchelle::pixelMetric(metrique, option, widget);
    }
};

// La largeur d'une case où la coche et le plus long texte de la liste tiennent entiers, à sa
// police, comme le style les mesure.
int LargeurTextesEntiers(QListWidget &liste)
{
    int largeur = 0;
    for (int i = 0; i < liste.count(); ++i) {
        liste.item(i)->setSizeHint(QSize()); // la mesure du style, non la case posée
        largeur = std::max(largeur, liste.sizeHintForIndex(liste.model()->index(i, 0)).width());
    }
    return largeur;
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

    CreerTitre(this, "Label5",
               QStringLiteral("Cochez librement parmi les 4 filtres suivants les critères retenus :"));
    CreerControle<QLabel>(this, "Label1", QStringLiteral("Tirages :"));
    CreerControle<QLabel>(this, "Label2", QStringLiteral("Mois :"));
    CreerControle<QLabel>(this, "Label3", QStringLiteral("Dates dans le mois :"));
    CreerControle<QLabel>(this, "Label4", QStringLiteral("Jours :"));
    QStringList jours;
    for (int j = 1; j <= 31; ++j)
        jours.append(QString::number(j));
    RxCheckListBox1 = ConstruireListe(
        "RxCheckListBox1",
        {QStringLiteral("Tous"), QStringLiteral("Avec N°Chance"), QStringLiteral("Depuis 04/11/2019"),
         QStringLiteral("Avec N°Chance depuis 04/11/2019"), QStringLiteral("2nd depuis 04/11/2019")});
    RxCheckListBox4 =
        ConstruireListe("RxCheckListBox4",
                        {QStringLiteral("janvier"), QStringLiteral("février"), QStringLiteral("mars"),
                         QStringLiteral("avril"), QStringLiteral("mai"), QStringLiteral("juin"),
                         QStringLiteral("juillet"), QStringLiteral("août"), QStringLiteral("septembre"),
                         QStringLiteral("octobre"), QStringLiteral("novembre"), QStringLiteral("décembre")});
    RxCheckListBox2 = ConstruireListe("RxCheckListBox2", jours);
    RxCheckListBox3 = ConstruireListe(
        "RxCheckListBox3", {QStringLiteral("lundi"), QStringLiteral("mercredi"), QStringLiteral("samedi")});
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
    MettreAEchelle(100);
}

void TMontantJackpotBox::MettreAEchelle(int pourcentage)
{
    const double facteur = pourcentage / 100.0;
    const auto echelle = [facteur](int valeur) { return AEchelle(valeur, facteur); };
    setFixedSize(echelle(LargeurConception), echelle(HauteurConception));
    // Chaque police posée sur son contrôle : la feuille de style du dialogue arrête la
    // transmission de la sienne.
    const QFont boutons = PoliceAEchelle(QApplication::font(), facteur);
    QFont etiquettes(Polices::Sans);
    etiquettes.setPixelSize(TaillePoliceAEchelle(PoliceConception, facteur, true));
    etiquettes.setBold(true);
    QFont listes(Polices::SansEtroite);
    listes.setPixelSize(TaillePoliceAEchelle(PoliceConception, facteur, true));
    // Le style des listes à ce ratio ; celui d'avant n'est plus celui d'aucune liste.
    std::unique_ptr<QStyle> ancien(std::exchange(styleListes_, new StyleCasesSerrees(facteur)));
    styleListes_->setParent(this);
    for (const PlaceControle &place : Places) {
        QWidget *controle = findChild<QWidget *>(place.nom, Qt::FindDirectChildrenOnly);
        if (!controle)
            continue; // une place sans contrôle de ce nom : rien à placer
        QSize taille(echelle(place.largeur), echelle(place.hauteur));
        if (auto *liste = qobject_cast<QListWidget *>(controle)) {
            liste->setStyle(styleListes_);
            liste->setFont(listes);
            // Sur plusieurs colonnes, les cases se suivent rangée après rangée (la liste passe à
            // la rangée suivante quand une case toucherait son bord droit). Sous 100 %, le texte
            // ne descend pas sous sa police plancher quand la case rétrécit : elle s'élargit au
            // besoin pour son texte entier, et la liste avec elle.
            const int bords = 2 * liste->frameWidth() + 1;
            const QSize cellule(
                std::max((taille.width() - bords) / place.colonnes, LargeurTextesEntiers(*liste)),
                echelle(HauteurElementConception));
            taille.setWidth(std::max(taille.width(), place.colonnes * cellule.width() + bords));
            liste->setFlow(place.colonnes > 1 ? QListView::LeftToRight : QListView::TopToBottom);
            liste->setWrapping(place.colonnes > 1);
            liste->setGridSize(place.colonnes > 1 ? cellule : QSize());
            for (int i = 0; i < liste->count(); ++i)
                liste->item(i)->setSizeHint(cellule);
        } else {
            controle->setFont(qobject_cast<QLabel *>(controle) ? etiquettes : boutons);
            if (!place.largeur)
                taille = controle->sizeHint();
        }
        controle->setGeometry(echelle(place.gauche), echelle(place.haut), taille.width(), taille.height());
    }
}

QListWidget *TMontantJackpotBox::ConstruireListe(const char *nom, const QStringList &elements)
{
    auto *liste = new QListWidget(this);
    liste->setObjectName(nom);
    liste->setFocusPolicy(Qt::NoFocus);
    liste->setSelectionMode(QAbstractItemView::NoSelection);
    liste->setCursor(Qt::PointingHandCursor);
    liste->setResizeMode(QListView::Adjust);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = liste->palette();
    palette.setColor(QPalette::Base, VertClair);
    liste->setPalette(palette);
    for (const QString &texte : elements) {
        auto *element = new QListWidgetItem(texte, liste);
        element->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        element->setCheckState(Qt::Unchecked);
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
