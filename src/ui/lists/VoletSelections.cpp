/*
 * Builds a frame that slides in from the left edge of its parent and holds a list of number
 * selections. lignes_ is the source of truth: ListBox7 mirrors it row for row, Label218 shows its
 * count and Label216 the 1-based active row. The buttons append the session's current selection,
 * remove the active row, clear the list, or load and save ".sel" files. Clicking a row parses its
 * numbers and emits either statsDemandees or selectionDemandee, depending on stats_. The "Mode"
 * button and the right-click are only forwarded as signals.
 */
#include "ui/lists/VoletSelections.h"

#include "core/app/Configuration.h"
#include "core/app/Echelle.h"
#include "core/app/FichiersTexte.h"
#include "core/lists/ListeSelections.h"
#include "core/session/Session.h"
#include "platform/Controles.h"
#include "platform/DialoguesFichiers.h"
#include "platform/Messagerie.h"
#include "platform/liste/DelegueLignes.h"
#include "ui/commun/ServicesFenetre.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace
{

// Design size, plus the top offset at zoom 1. MettreAEchelle scales all three.
constexpr int Largeur = 784, Hauteur = 360, Haut = 40; // taille et place de conception
constexpr int HauteurLigne = 16;                       // hauteur des lignes de ListBox7
constexpr int DureeGlissementMs = 500;
// 4 MiB, the cap passed to ChargerFichier when opening a list.
constexpr qint64 TailleMaxFichier = 4 * 1024 * 1024;
const QString Message = QStringLiteral("Message");
const QString FiltreSelections = QStringLiteral("Fichiers Listes Sélections (*.sel)|*.sel");
const QString IndiceGlisser = QStringLiteral("Cliquez ici pour faire glisser le volet...");

// Un clic sur le titre du volet le fait glisser.
class ClicTitre : public QObject
{
public:
    // The callback is stored and run on each mouse release over the watched object.
    ClicTitre(QObject *parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}

protected:
    // Returning false lets the release still reach the title label as usual.
    bool eventFilter(QObject *, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::MouseButtonRelease)
            action_();
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

VoletSelections::VoletSelections(Session &session, ServicesFenetre &services, QWidget *parent)
    : QFrame(parent), session_(session), services_(services)
{
    setObjectName("SelectionsPanel");
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto *titre = CreerTitre(this, "Label208", QStringLiteral("S É L E C T I O N S"));
    titre->setToolTip(IndiceGlisser);
    // The filter is a child of the title, so it goes away with it. The lambda calls back into this
    // frame, which owns the title.
    titre->installEventFilter(new ClicTitre(titre, [this] { SelectionsPanelClick(); }));
    Image19 = new QToolButton(this);
    Image19->setObjectName("Image19");
    Image19->setArrowType(Qt::RightArrow);
    Image19->setToolTip(IndiceGlisser);
    Image20 = new QToolButton(this);
    Image20->setObjectName("Image20");
    Image20->setArrowType(Qt::LeftArrow);
    Image20->setToolTip(IndiceGlisser);
    // À leur taille fixée, que l'échelle agrandit avec la bande du volet.
    for (QToolButton *fleche : {Image19, Image20})
        fleche->setFixedSize(fleche->sizeHint());
    // The frame starts closed, so only the right arrow, which opens it, shows.
    Image20->hide();

    // MettreAEchelle casts this list's delegate to DelegueLignes, so the list must keep the
    // delegate it is created with.
    ListBox7 = CreerListeLignes(this, "ListBox7", HauteurLigne);
    // The context menu is left to whoever handles menuListeMemoireDemande.
    ListBox7->setContextMenuPolicy(Qt::CustomContextMenu);
    Label216 = CreerControle<QLabel>(this, "Label216", QString());
    Label218 = CreerControle<QLabel>(this, "Label218", QStringLiteral("0"));
    auto *ajouter = CreerControle<QPushButton>(this, "Button71", QStringLiteral("Sélection"),
                                               QStringLiteral("Ajout de la sélection absolue actuellement en "
                                                              "mémoire dans la grille"));
    auto *vider = CreerControle<QPushButton>(this, "Button77", QStringLiteral("Vider Liste"),
                                             QStringLiteral("Vider la liste de sélections"));
    auto *ouvrir = CreerControle<QPushButton>(this, "Button78", QStringLiteral("Ouvrir Liste"),
                                              QStringLiteral("Ouvrir une liste de sélections"));
    auto *sauver = CreerControle<QPushButton>(this, "Button83", QStringLiteral("Sauver Liste"),
                                              QStringLiteral("Sauver la liste de sélections"));
    auto *supprimer =
        CreerControle<QPushButton>(this, "AdvGlowButton1", QStringLiteral("Sélection"),
                                   QStringLiteral("Supprimez la sélection active dans la liste"));
    SpeedButton5 = CreerControle<QPushButton>(
        this, "SpeedButton5", QStringLiteral("Stats"),
        QStringLiteral("Consultation des stats ou auto remplissage de la grille de sélection de numéros"));
    // Checkable: its checked state is the value SpeedButton5Click copies into stats_.
    SpeedButton5->setCheckable(true);
    auto *mode = CreerControle<QPushButton>(
        this, "Button87", QStringLiteral("Mode"),
        QStringLiteral("Afficher la grille de sélection ou les stats de la sélection en cours"));

    auto *boutons = new QGridLayout;
    boutons->addWidget(CreerControle<QLabel>(this, "Label215", QStringLiteral("ind:")), 0, 0);
    boutons->addWidget(Label216, 0, 1);
    boutons->addWidget(CreerControle<QLabel>(this, "Label217", QStringLiteral("Sel:")), 1, 0);
    boutons->addWidget(Label218, 1, 1);
    int rangee = 2;
    // The seven buttons take rows 2 to 8, each spanning both columns. The row after them stretches
    // to push them up.
    for (QPushButton *bouton : {ajouter, supprimer, SpeedButton5, mode, vider, ouvrir, sauver})
        boutons->addWidget(bouton, rangee++, 0, 1, 2);
    boutons->setRowStretch(rangee, 1);
    auto *contenu = new QVBoxLayout;
    contenu->addWidget(titre);
    contenu->addWidget(ListBox7, 1);
    auto *bord = new QVBoxLayout;
    bord->addStretch();
    bord->addWidget(Image19);
    bord->addWidget(Image20);
    bord->addStretch();
    auto *disposition = new QHBoxLayout(this);
    disposition->setContentsMargins(6, 4, 0, 4);
    disposition->addLayout(contenu, 1);
    disposition->addLayout(boutons);
    // The arrows sit on the right side of the frame, which is the band left visible when the frame
    // is pushed off to the left.
    disposition->addLayout(bord);
    MettreAEchelle(1.0);

    for (QToolButton *fleche : {Image19, Image20})
        connect(fleche, &QToolButton::clicked, this, &VoletSelections::SelectionsPanelClick);
    connect(ajouter, &QPushButton::clicked, this, &VoletSelections::Button71Click);
    connect(vider, &QPushButton::clicked, this, &VoletSelections::Button77Click);
    connect(ouvrir, &QPushButton::clicked, this, &VoletSelections::Button78Click);
    connect(sauver, &QPushButton::clicked, this, &VoletSelections::Button83Click);
    connect(supprimer, &QPushButton::clicked, this, &VoletSelections::AdvGlowButton1Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &VoletSelections::SpeedButton5Click);
    connect(mode, &QPushButton::clicked, this, &VoletSelections::modeDemande);
    connect(ListBox7, &QListWidget::itemClicked, this, &VoletSelections::ListBox7Click);
    connect(ListBox7, &QWidget::customContextMenuRequested, this, &VoletSelections::ListBox7ContextPopup);
}

void VoletSelections::ListBox7ContextPopup(const QPoint &point)
{
    // The point is in the viewport's coordinates, so the viewport is sent along with it for
    // mapping.
    emit menuListeMemoireDemande(ListBox7->viewport(), point);
}

void VoletSelections::MettreAEchelle(double facteurZoom)
{
    // At zoom 2: band 34, top 80, size 1568 x 720, and rows 32 high.
    bande_ = AEchelle(LargeurBandeSelections, facteurZoom);
    haut_ = AEchelle(Haut, facteurZoom);
    resize(AEchelle(Largeur, facteurZoom), AEchelle(Hauteur, facteurZoom));
    static_cast<DelegueLignes *>(ListBox7->itemDelegate())->FixerHauteur(AEchelle(HauteurLigne, facteurZoom));
}

void VoletSelections::Placer()
{
    // Closed, x = bande_ - width(). At zoom 1 that is 17 - 784 = -767, leaving only the rightmost
    // 17 pixels in view.
    move(ouvert_ ? 0 : bande_ - width(), haut_);
    raise();
}

void VoletSelections::SelectionsPanelClick()
{
    // Toggled first, because the arrows, stats_ and the target below all depend on the new state.
    ouvert_ = !ouvert_;
    Image20->setVisible(ouvert_);
    Image19->setVisible(!ouvert_);
    // Ouvert, un clic sur une ligne montre d'abord ses statistiques.
    if (ouvert_) {
        stats_ = true;
        SpeedButton5->setChecked(stats_);
    }
    // Raised before sliding so the frame passes over its siblings. The animation starts from the
    // current position and ends where Placer would put the frame.
    raise();
    auto *glissement = new QPropertyAnimation(this, "pos", this);
    glissement->setDuration(DureeGlissementMs);
    glissement->setEndValue(QPoint(ouvert_ ? 0 : bande_ - width(), y()));
    glissement->start(QAbstractAnimation::DeleteWhenStopped);
}

void VoletSelections::MontrerLignes()
{
    // The rows are rebuilt wholesale from lignes_, which keeps ListBox7 and lignes_ at the same
    // indices.
    ListBox7->clear();
    ListBox7->addItems(lignes_);
    CompterLignes();
}

void VoletSelections::CompterLignes()
{
    Label218->setText(QString::number(lignes_.size()));
}

void VoletSelections::Button71Click()
{
    const auto &selection = session_.Selection().Selection;
    // Element 0 of the session array holds the count, and the numbers follow from element 1. A
    // count of 0 means there is no selection.
    const int k = selection[0];
    if (k == 0) {
        services_.Messages().MessageInfo(QStringLiteral("Pas de sélection active en mémoire..."), Message,
                                         QStringLiteral("Utilisez la grille de sélection de numéros pour "
                                                        "choisir une sélection"));
        return;
    }
    const std::optional<QString> ligne =
        LigneSelection(std::span<const std::uint16_t>(selection.data() + 1, std::size_t(std::min(k, 48))));
    if (!ligne) {
        if (k > MaxNumerosLigneSelection)
            services_.Messages().MessageInfo(
                QStringLiteral("La sélection actuelle contient plus de 35 numéros..."), Message,
                QStringLiteral("Modifiez la sélection pour qu'elle contienne au plus 35 numéros"));
        else
            services_.Messages().MessageInfo(
                QStringLiteral("La sélection actuelle ne contient qu'un numéro..."), Message,
                QStringLiteral("Modifiez la sélection pour qu'elle contienne au moins 2 numéros"));
        return;
    }
    // Appended to both lignes_ and ListBox7 so they stay in step without a rebuild.
    lignes_ << *ligne;
    ListBox7->addItem(*ligne);
    CompterLignes();
}

void VoletSelections::Button77Click()
{
    // An empty list rebuilt with a count of 0. Label216 is cleared, as no row is active.
    lignes_.clear();
    MontrerLignes();
    Label216->clear();
}

void VoletSelections::Button78Click()
{
    const auto choix =
        ChoisirFichier(this, {DemandeFichier::Sorte::Ouvrir, QStringLiteral("Charger une liste (sélections)"),
                              DossierSelections, FiltreSelections, 1, QString(), QString()});
    // A cancelled file dialog leaves everything unchanged.
    if (!choix)
        return;
    // The file is read by LireFichierSelections under the 4 MiB cap. A failure carries its error
    // text, which goes into the message.
    const Resultat<QStringList> lignes =
        ChargerFichier(choix->chemin, LireFichierSelections, TailleMaxFichier);
    if (!lignes) {
        // Un fichier refusé ne touche pas à la liste.
        services_.Messages().MessageErreur(
            QStringLiteral("Cette liste de sélections ne peut pas être ouverte."), QStringLiteral("Erreur"),
            lignes.erreur());
        return;
    }
    // A successful load replaces the whole list rather than appending to it.
    lignes_ = lignes.valeur();
    MontrerLignes();
    Label216->clear();
}

void VoletSelections::Button83Click()
{
    // An empty list is never written. The user is told instead.
    if (lignes_.isEmpty()) {
        services_.Messages().MessageInfo(
            QStringLiteral("La liste de sélections est vide..."), Message,
            QStringLiteral("Ajoutez d'abord au moins une sélection dans la liste"));
        return;
    }
    const auto choix = ChoisirFichier(
        this, {DemandeFichier::Sorte::Enregistrer, QStringLiteral("Enregistrer la liste (sélections)"),
               DossierSelections, FiltreSelections, 1, QStringLiteral("sel"), QString()});
    if (!choix)
        return;
    // EcrireOctets returns an empty string on success. Any other text is the error and is shown.
    if (const QString erreur = EcrireOctets(choix->chemin, OctetsLignes(lignes_)); !erreur.isEmpty())
        services_.Messages().MessageErreur(QStringLiteral("La liste de sélections n'a pas été enregistrée."),
                                           QStringLiteral("Erreur"), erreur);
}

void VoletSelections::AdvGlowButton1Click()
{
    // currentRow() is -1 when no row is active. The upper bound also guards against the view and
    // lignes_ getting out of step.
    const int active = ListBox7->currentRow();
    if (active < 0 || active >= lignes_.size())
        return;
    // Removed at the same index from both sides. takeItem hands the item over, hence the delete.
    lignes_.removeAt(active);
    delete ListBox7->takeItem(active);
    CompterLignes();
    // With rows left, ListBox7Click reports whichever row is now current, or does nothing if none
    // is. With none left, the index label is cleared.
    if (!lignes_.isEmpty())
        ListBox7Click();
    else
        Label216->clear();
}

void VoletSelections::ListBox7Click()
{
    const int active = ListBox7->currentRow();
    if (active < 0 || active >= lignes_.size())
        return;
    // The 1-based row number is shown even when the row's numbers fail to parse below.
    Label216->setText(QString::number(active + 1));
    // A row whose numbers cannot be parsed emits nothing.
    const Resultat<std::vector<std::uint16_t>> numeros = NumerosAvantParenthese(lignes_[active]);
    if (!numeros)
        return;
    // La sélection change ce que lisent les recherches : l'onglet qui la reçoit demande la garde.
    if (stats_)
        emit statsDemandees(numeros.valeur());
    else
        emit selectionDemandee(numeros.valeur());
}

// Toggling "Stats" re-reports the current row in the new mode, so the display follows the button
// at once.
void VoletSelections::SpeedButton5Click()
{
    stats_ = SpeedButton5->isChecked();
    if (!lignes_.isEmpty())
        ListBox7Click();
}
