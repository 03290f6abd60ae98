/*
 * Builds and drives the analyses tab: a side column with the draw range editors, the style choice,
 * the background toggle and the export and print buttons, next to a VueRapport that shows the
 * report. A range change from the coupled editors rebuilds rapport_ from the session's draws and
 * renders it with the current style. Style changes re-render the same rapport_ and keep the scroll
 * position. Link clicks, hovers and HTML anchors all resolve through rapport_.disposition, so they
 * follow the last report built. Printing paginates rapport_ for the chosen printer and hands it to
 * the TImprimerBox set by FixerDialogueImpression.
 */
#include "ui/analyses/OngletAnalyses.h"

#include "core/analyses/ExportRapport.h"
#include "core/app/FichiersTexte.h"
#include "platform/Messagerie.h"
#include "platform/grille/CouplagePlage.h"
#include "platform/grille/EditeurNumerique.h"
#include "platform/rapport/VueRapport.h"
#include "ui/analyses/ImprimerBox.h"
#include "ui/analyses/RenduRapport.h"
#include "ui/commun/ImprimanteSession.h"
#include "ui/stats/EditionsPlage.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace
{

constexpr int MargeVue = 11; // marges gauche et droite du texte dans la vue
constexpr int LargeurExportTexte = 100;
constexpr int TiragesDeDepart = 30; // la plage de départ : les 30 derniers tirages
const QString TitreExport = QStringLiteral("Analyses diverses appliquées au loto");

// Les images de l'export, sur fond blanc (le BMP n'a pas de transparence).
QByteArray OctetsBmp(const QImage &image)
{
    // The image is drawn onto a white RGB888 canvas, so its transparent pixels come out white in a
    // format that has no alpha.
    QImage opaque(image.size(), QImage::Format_RGB888);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, image);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    opaque.save(&tampon, "BMP");
    return octets;
}

// Le texte de l'avancement : « <debut> », « <page n> », puis rien.
QString TexteAvancement(EtapeProgression etape, const QString &debut, const QString &page)
{
    switch (etape) {
    case EtapeProgression::Debut:
        return debut;
    case EtapeProgression::Avance:
        return page;
    case EtapeProgression::Fin:
        break;
    }
    // The Fin step yields an empty text for the status line.
    return {};
}

} // namespace

OngletAnalyses::OngletAnalyses(Session &session, ServicesFenetre &services, QWidget *parent)
    : Onglet(session, services, "Keno6", parent)
{
    // The controls must exist before ChoisirStyle, which uses RichView1. Since style_ already
    // holds 2, the call only sets the view's colours and background and does not re-render the
    // still empty report.
    ConstruireControles();
    ChoisirStyle(2);
}

void OngletAnalyses::ConstruireControles()
{
    auto *Stats3 = new QWidget(this);
    Stats3->setObjectName("Stats3");
    RxLabel3 =
        new QLabel(QStringLiteral("Analyses diverses \nselon l'intervalle\ndes tirages désiré"), Stats3);
    RxLabel3->setObjectName("RxLabel3");
    RxLabel3->setAlignment(Qt::AlignCenter);
    QFont policeTitre = RxLabel3->font();
    policeTitre.setBold(true);
    policeTitre.setPointSize(policeTitre.pointSize() + 2);
    RxLabel3->setFont(policeTitre);
    RxSpinEditStats3 = CreerEditionPlage(Stats3, "RxSpinEditStats3");
    RxSpinEditStats32 = CreerEditionPlage(Stats3, "RxSpinEditStats32");

    auto *format = new QGroupBox(QStringLiteral("Format des analyses :"), Stats3);
    format->setObjectName("GroupBoxFormat");
    RadioButtonStyle1 = new QRadioButton(QStringLiteral("Style 1"), format);
    RadioButtonStyle1->setObjectName("RadioButtonStyle1");
    RadioButtonStyle2 = new QRadioButton(QStringLiteral("Style 2"), format);
    RadioButtonStyle2->setObjectName("RadioButtonStyle2");
    // These are checked before the toggled connections are made, so setting the initial states
    // triggers no handler.
    RadioButtonStyle2->setChecked(true);
    CheckBox5 = new QCheckBox(QStringLiteral("&Fond d'écran"), format);
    CheckBox5->setObjectName("CheckBox5");
    CheckBox5->setChecked(true);
    auto *disposition = new QVBoxLayout(format);
    disposition->addWidget(RadioButtonStyle1);
    disposition->addWidget(RadioButtonStyle2);
    disposition->addWidget(CheckBox5);

    BoutonExporter = new QPushButton(QStringLiteral("&Exporter"), Stats3);
    BoutonExporter->setObjectName("BoutonExporter");
    BoutonExporter->setToolTip(
        QStringLiteral("Exporter le rapport dans « %1 » et « %2 »|Les deux fichiers sont "
                       "écrits dans le dossier du programme")
            .arg(FichierExportHtml, FichierExportTexte));
    BoutonImprimer = new QPushButton(QStringLiteral("&Imprimer..."), Stats3);
    BoutonImprimer->setObjectName("BoutonImprimer");
    BoutonImprimer->setToolTip(
        QStringLiteral("Imprimer le rapport|Aperçu des pages et choix des pages à imprimer"));

    auto *colonne = new QVBoxLayout(Stats3);
    colonne->addWidget(RxLabel3);
    colonne->addSpacing(8);
    colonne->addWidget(new QLabel(QStringLiteral("Tirage inférieur :"), Stats3));
    colonne->addWidget(RxSpinEditStats3);
    colonne->addWidget(new QLabel(QStringLiteral("Tirage supérieur :"), Stats3));
    colonne->addWidget(RxSpinEditStats32);
    colonne->addSpacing(8);
    colonne->addWidget(format);
    colonne->addSpacing(8);
    colonne->addWidget(BoutonExporter);
    colonne->addWidget(BoutonImprimer);
    colonne->addStretch(1);
    // The side column keeps a fixed width of 190, and the report view takes the rest with stretch
    // 1.
    Stats3->setFixedWidth(190);

    RichView1 = new VueRapport(this);
    RichView1->setObjectName("RichView1");
    auto *ligne = new QHBoxLayout(this);
    ligne->addWidget(Stats3);
    ligne->addWidget(RichView1, 1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    // This entry has no slot; it only displays the right-clicked word, which RichView1RVRightClick
    // sets.
    motclique = PopupMenu2->addAction(QStringLiteral("&Mot cliqué"));
    motclique->setObjectName("motclique");
    PopupMenu2->addSeparator();
    mitCopy = PopupMenu2->addAction(QStringLiteral("&Copier"), this, &OngletAnalyses::mitCopyClick);
    mitCopy->setObjectName("mitCopy");
    mitSelectAll =
        PopupMenu2->addAction(QStringLiteral("&Tout sélectionner"), this, &OngletAnalyses::mitSelectAllClick);
    mitSelectAll->setObjectName("mitSelectAll");

    // Un seul rapport par changement de la plage, les deux éditions à jour.
    auto *couplage = new CouplagePlage(RxSpinEditStats3, RxSpinEditStats32, this);
    connect(couplage, &CouplagePlage::plageChangee, this, &OngletAnalyses::ConstruireRapportAnalyses);
    connect(RichView1, &VueRapport::lienActive, this, &OngletAnalyses::RichView1Jump);
    connect(RichView1, &VueRapport::lienSurvole, this, &OngletAnalyses::RichView1RVMouseMove);
    connect(RichView1, &VueRapport::clicDroit, this, &OngletAnalyses::RichView1RVRightClick);
    // toggled also fires for the button that loses its check. Acting only when coche is true makes
    // one choice call ChoisirStyle once.
    connect(RadioButtonStyle1, &QRadioButton::toggled, this, [this](bool coche) {
        if (coche)
            RadioButtonStyle1MouseDown();
    });
    connect(RadioButtonStyle2, &QRadioButton::toggled, this, [this](bool coche) {
        if (coche)
            RadioButtonStyle2MouseDown();
    });
    connect(CheckBox5, &QCheckBox::toggled, this, &OngletAnalyses::CheckBox5Click);
    connect(BoutonExporter, &QPushButton::clicked, this, &OngletAnalyses::ExportAnalyses);
    connect(BoutonImprimer, &QPushButton::clicked, this, &OngletAnalyses::ImprimerAnalyses);
}

// --- Plage et construction.

void OngletAnalyses::Initialiser()
{
    FixerPlageDepart();
}

void OngletAnalyses::BaseChangee()
{
    FixerPlageDepart();
}

void OngletAnalyses::FixerPlageDepart()
{
    const int nbTirages = session_.Base().NbTirages;
    // An empty base leaves the editors, the range and the report as they were.
    if (nbTirages < 1)
        return;
    // With 100 draws the range is 71 to 100, the last 30. With 12 draws it is 1 to 12, the whole
    // base.
    const int premier = nbTirages >= TiragesDeDepart ? nbTirages - TiragesDeDepart + 1 : 1;
    for (EditeurNumerique *edition : {RxSpinEditStats3, RxSpinEditStats32})
        edition->FixerMaximum(nbTirages);
    // The editors are written without a signal and the report is then built once explicitly,
    // instead of once per editor change.
    EcrirePlageSansSignal(RxSpinEditStats3, RxSpinEditStats32, premier, nbTirages);
    ConstruireRapportAnalyses(premier, nbTirages);
}

void OngletAnalyses::ConstruireRapportAnalyses(int premier, int dernier)
{
    // Only the first NbTirages entries of Tirages count as draws.
    const auto tirages = std::span<const TTirage>(session_.Base().Tirages).first(session_.Base().NbTirages);
    // A range outside 1..NbTirages, or a reversed one, is ignored and the previous report stays.
    // For example, with 40 draws, 35..41 or 20..10 changes nothing.
    if (premier < 1 || dernier > int(tirages.size()) || premier > dernier)
        return;
    // Draw numbers are 1-based here and the builder takes 0-based indices, so 1..30 becomes 0..29.
    rapport_ = ::ConstruireRapportAnalyses(tirages, premier - 1, dernier - 1);
    RichView1->Afficher(RendreRapport(rapport_.document, FeuilleStyleNumero(style_), MargeVue));
}

void OngletAnalyses::MontrerRapport()
{
    // Re-rendering replaces the whole document, so the scroll offset is saved and then restored to
    // keep the reader's place.
    const int defilement = RichView1->verticalScrollBar()->value();
    RichView1->Afficher(RendreRapport(rapport_.document, FeuilleStyleNumero(style_), MargeVue));
    RichView1->DefilerVers(defilement);
}

// --- Navigation.

void OngletAnalyses::RichView1Jump(int lien)
{
    const auto cible = ClasserLien(rapport_.disposition, rapport_.NbTirages(), lien);
    // A link number that ClasserLien does not recognise is ignored.
    if (!cible)
        return;
    // A target marked versPremierLien scrolls to link 0. Any other target scrolls to the control
    // point of its section.
    RichView1->DefilerVers(cible->versPremierLien ? RichView1->PositionLien(0)
                                                  : RichView1->PositionPointControle(cible->section));
}

void OngletAnalyses::RichView1RVMouseMove(int lien)
{
    // Any negative number clears the help text, not only -1.
    if (lien < 0) {
        services_.AfficherAide(QString());
        return;
    }
    if (const auto cible = ClasserLien(rapport_.disposition, rapport_.NbTirages(), lien))
        services_.AfficherAide(cible->texteStatut);
}

QString OngletAnalyses::RichView1URLNeeded(int lien) const
{
    return AncreLien(rapport_.disposition, rapport_.NbTirages(), lien);
}

// --- Styles, fond, menu.

void OngletAnalyses::ChoisirStyle(int style)
{
    const FeuilleStyles &feuille = FeuilleStyleNumero(style);
    // The colours and background are applied on every call, even for the current style. Only a
    // real change of style re-renders the report.
    RichView1->FixerCouleurs(QColor::fromRgb(feuille.couleurPage), QColor::fromRgb(feuille.couleurSurvol));
    RichView1->FixerImageFond(QPixmap::fromImage(ImageFondStyle(style)));
    if (style == style_)
        return;
    style_ = style;
    MontrerRapport();
}

void OngletAnalyses::CheckBox5Click()
{
    RichView1->MontrerImageFond(CheckBox5->isChecked());
}

void OngletAnalyses::RichView1RVRightClick(const QString &mot, const QPoint &positionEcran)
{
    motClique_ = mot;
    // Each & is doubled so the word shows literally instead of becoming a mnemonic marker in the
    // menu entry.
    motclique->setText(QString(mot).replace(u'&', QStringLiteral("&&")));
    PopupMenu2->popup(positionEcran);
}

void OngletAnalyses::mitCopyClick()
{
    QClipboard *pressePapiers = QGuiApplication::clipboard();
    pressePapiers->clear();
    // A selection in the view takes precedence; without one, the right-clicked word is copied.
    pressePapiers->setText(RichView1->ASelection() ? RichView1->TexteSelectionne() : motClique_);
    bool entier = false;
    const int valeur = motClique_.toInt(&entier);
    // Permission depends on the clicked word even when the selection was copied: "17" permits,
    // while "-1" or "abc" do not.
    emit collerPermis(entier && valeur != -1);
}

void OngletAnalyses::mitSelectAllClick()
{
    RichView1->selectAll();
    // The viewport is repainted explicitly so the new selection shows at once.
    RichView1->viewport()->update();
}

// --- Export et impression.

void OngletAnalyses::ExportAnalyses()
{
    const QDir dossier(session_.Config().RepertoireProgramme);
    const FeuilleStyles &feuille = FeuilleStyleNumero(style_);
    ImagesHtml images;
    // The background image is exported only when it is currently shown in the view.
    if (RichView1->ImageFondMontree())
        images.fond = OctetsBmp(ImageFondStyle(style_));
    // Every report image is converted to BMP and keyed by its number.
    for (const auto &[numero, image] : ImagesRapport())
        images.liste[numero] = OctetsBmp(image);
    QStringList erreurs;
    // Anchors come from RichView1URLNeeded, so the HTML links match those of the on-screen report.
    erreurs << EnregistrerHtmlRapport(
        dossier.filePath(FichierExportHtml), rapport_.document, feuille, {TitreExport, MargeVue, {}},
        [this](int lien) { return RichView1URLNeeded(lien); }, images, PrefixeImages);
    erreurs << EcrireTexte(dossier.filePath(FichierExportTexte),
                           TexteRapport(rapport_.document, feuille, LargeurExportTexte));
    // Each writer gives an empty string on success. Removing those leaves only real failures,
    // which are joined one per line in the message.
    erreurs.removeAll(QString());
    if (!erreurs.isEmpty()) {
        services_.Messages().MessageErreur(QStringLiteral("L'export des analyses a échoué."),
                                           QStringLiteral("Erreur"), erreurs.join(u'\n'));
        return;
    }
    services_.AfficherStatut(QStringLiteral("Analyses exportées dans « %1 » et « %2 »")
                                 .arg(FichierExportHtml, FichierExportTexte));
}

void OngletAnalyses::RVPrint1Formatting(EtapeProgression etape, int page)
{
    services_.AfficherStatut(TexteAvancement(etape, QStringLiteral("Pagination..."),
                                             QStringLiteral("Pagination... (page %1)").arg(page)));
}

void OngletAnalyses::RVPrint1SendingToPrinter(EtapeProgression etape, int page)
{
    services_.AfficherStatut(TexteAvancement(etape, QStringLiteral("Impression en cours..."),
                                             QStringLiteral("Impression page %1...").arg(page)));
}

void OngletAnalyses::ImprimerAnalyses()
{
    // Without a dialog set by FixerDialogueImpression, printing does nothing.
    if (!ImprimerBox)
        return;
    const auto imprimante = ChoisirImprimanteSession(this, session_, services_, TitreExport);
    // A cancelled printer choice ends here, before any pagination.
    if (!imprimante)
        return;
    // The margins are set before PaginerRapport, since the page layout decides where the pages
    // break.
    imprimante->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    const auto pagination =
        PaginerRapport(rapport_.document, *imprimante,
                       [this](EtapeProgression etape, int page) { RVPrint1Formatting(etape, page); });
    // pagination lives until the end of this function, so the pointer the dialog keeps stays valid
    // during exec() and the print below.
    ImprimerBox->Preparer(*pagination);
    if (ImprimerBox->exec() != QDialog::Accepted)
        return;
    // The range comes from the dialog and is 1-based. An empty returned text means success;
    // anything else is shown as the error detail.
    const QString echec = pagination->Imprimer(
        ImprimerBox->PremierePage(), ImprimerBox->DernierePage(),
        [this](EtapeProgression etape, int page) { RVPrint1SendingToPrinter(etape, page); });
    if (!echec.isEmpty())
        services_.Messages().MessageErreur(QStringLiteral("L'impression des analyses a échoué."),
                                           QStringLiteral("Erreur"), echec);
}
