/*
 * Shows the history of one number over a range of draws in a grid, with a summary of its gaps and
 * runs below and an export to text, HTML, Word, Excel or CSV. A request goes from
 * MontrerNumeroSorti to MontrerHistoriqueNumero, which computes gaps and runs over a 0-based
 * range, then to RemplirHistoriqueNumero, which computes the history, resets the view to drawn
 * rows, writes the rows and fills the summary. The fields historique_, lignes_ and resume_ are
 * shared: the cell painter and the right click reach lignes_ through each row's data index, the
 * radio buttons rewrite lignes_ from historique_, and the export reads the grid together with
 * resume_. The grid stays hidden until the first fill.
 */
#include "ui/stats/OngletHistoriques.h"

#include "core/app/Echelle.h"
#include "core/app/FichiersTexte.h"
#include "core/stats/EcartsSuites.h"
#include "core/stats/NumeroHasard.h"
#include "platform/Controles.h"
#include "platform/DialoguesFichiers.h"
#include "platform/Messagerie.h"
#include "platform/MiseAEchelle.h"
#include "platform/grille/ExportGrille.h"
#include "platform/grille/GrilleChaines.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{

// Each entry's 1-based position matches FiltreHistorique, and the chosen index selects the branch
// in ExporterHistorique.
const QString FiltreExportHistorique = QStringLiteral(
    "Format Texte (*.txt)|*.txt|Format Html (*.htm,*.html) |*.htm;*.html|Format Word (*.docx)|*.docx|"
    "Format Excel (*.xlsx)|*.xlsx|Format CSV (*.csv)|*.csv");
// Starting at 1 makes these values match the filter order.
enum FiltreHistorique { FiltreTexte = 1, FiltreHtml, FiltreWord, FiltreExcel, FiltreCsv };

// Background of the normal grid cells.
const QColor Sarcelle(0, 128, 128);

// Une valeur du résumé sous son intitulé de deux lignes.
QLabel *AjouterValeurResume(QWidget *parent, QHBoxLayout *resume, const char *nom, const char *intitule)
{
    // Stacks the caption, which may span two lines, above a bold value label and adds that column
    // to the row; the value label is returned so it can be updated later.
    auto *colonne = new QVBoxLayout;
    auto *texte = new QLabel(QString::fromUtf8(intitule), parent);
    texte->setAlignment(Qt::AlignCenter);
    auto *valeur = new QLabel(parent);
    valeur->setObjectName(nom);
    valeur->setAlignment(Qt::AlignCenter);
    QFont gras = valeur->font();
    gras.setBold(true);
    valeur->setFont(gras);
    colonne->addWidget(texte);
    colonne->addWidget(valeur);
    resume->addLayout(colonne);
    return valeur;
}

} // namespace

OngletHistoriques::OngletHistoriques(Session &session, ServicesFenetre &services, QWidget *parent)
    : Onglet(session, services, "Keno8", parent)
{
    Label51 = new QLabel(InstructionHistorique, this);
    Label51->setObjectName("Label51");
    Label51->setAlignment(Qt::AlignCenter);
    RxLabel20 = new QLabel(this);
    RxLabel20->setObjectName("RxLabel20");
    RxLabel20->setAlignment(Qt::AlignCenter);
    QFont gras = RxLabel20->font();
    gras.setBold(true);
    RxLabel20->setFont(gras);

    // Hidden until RemplirHistoriqueNumero shows it, so no empty grid appears before a number is
    // chosen.
    Notebook5 = new QWidget(this);
    Notebook5->setObjectName("Notebook5");
    Notebook5->hide();
    AdvStringGrid3 = new GrilleChaines(Notebook5);
    AdvStringGrid3->setObjectName("AdvStringGrid3");
    // A header row plus one data row at first, with the first column fixed.
    AdvStringGrid3->FixerTaille(NbColonnesHistorique, 2);
    AdvStringGrid3->FixerNbColonnesFixes(1);
    const QStringList entetes = EnTetesHistorique();
    for (int colonne = 0; colonne < NbColonnesHistorique; ++colonne)
        AdvStringGrid3->FixerCellule(colonne, 0, entetes[colonne]);
    AdvStringGrid3->AjouterImage(QStringLiteral("C"), QImage(QStringLiteral(":/images/chance.png")),
                                 TexteChanceExport);
    ApparenceCellule normale = AdvStringGrid3->ApparenceNormale();
    normale.fond = Sarcelle;
    normale.texte = Qt::white;
    AdvStringGrid3->FixerApparenceNormale(normale);
    // The header row keeps its look. A data row is mapped to its line through LigneDeRangee, so a
    // sort does not break the link. The number's own cell in a drawn row gets yellow text on a
    // blue gradient, and a chance cell above 0 gets black text on a yellow gradient.
    AdvStringGrid3->SurApparence = [this](int colonne, int rangee, ApparenceCellule &apparence) {
        if (rangee < 1)
            return;
        apparence.alignement = Qt::AlignCenter;
        const LigneHistorique *ligne = LigneDeRangee(*AdvStringGrid3, rangee, lignes_);
        if (!ligne)
            return;
        // Sorties is indexed by draw number minus 1: draw 1 is index 0.
        const bool sorti = historique_.Sorties[std::size_t(ligne->Tirage - 1)];
        if (sorti && colonne >= ColHN1 && colonne < ColHChance &&
            ligne->Numeros[std::size_t(colonne - ColHN1)] == historique_.Numero) {
            apparence.texte = Qt::yellow;
            apparence.degrade = Degrade{{0, 0, 128}, {53, 53, 255}};
        } else if (colonne == ColHChance && ligne->Chance > 0) {
            apparence.texte = Qt::black;
            apparence.degrade = Degrade{{255, 255, 66}, {255, 255, 204}};
        }
    };
    // After a sort by click, the current row goes back to the first data row.
    connect(AdvStringGrid3, &GrilleChaines::triParClic, this,
            [this] { AdvStringGrid3->FixerRangeeCourante(1); });
    // The signal gives column then row; the handler takes row then column.
    connect(AdvStringGrid3, &GrilleChaines::celluleCliqueeDroite, this,
            [this](int colonne, int rangee) { AdvStringGrid3RightClickCell(rangee, colonne); });

    // With no margins and stretch 1, the grid takes the spare height and the summary stays under
    // it.
    auto *contenu = new QVBoxLayout(Notebook5);
    contenu->setContentsMargins(0, 0, 0, 0);
    contenu->addWidget(AdvStringGrid3, 1);
    contenu->addWidget(ConstruireResume(Notebook5));

    auto *disposition = new QVBoxLayout(this);
    disposition->addWidget(Label51);
    disposition->addWidget(RxLabel20);
    disposition->addWidget(Notebook5, 1);
}

QWidget *OngletHistoriques::ConstruireResume(QWidget *parent)
{
    auto *ligne = new QWidget(parent);
    auto *resume = new QHBoxLayout(ligne);
    resume->setContentsMargins(0, 0, 0, 0);
    Label41 = AjouterValeurResume(ligne, resume, "Label41", "Ecart\nActuel");
    Label43 = AjouterValeurResume(ligne, resume, "Label43", "Ecart\nMax");
    Label45 = AjouterValeurResume(ligne, resume, "Label45", "Ecart\nMoyen");
    Label47 = AjouterValeurResume(ligne, resume, "Label47", "Suite\nActuelle");
    Label49 = AjouterValeurResume(ligne, resume, "Label49", "Suite\nMax");
    Label50 = new QLabel(ligne);
    Label50->setObjectName("Label50");
    resume->addWidget(Label50);
    resume->addStretch();
    auto *vues = new QGroupBox(QStringLiteral("&Afficher : "), ligne);
    auto *dispositionVues = new QHBoxLayout(vues);
    RadioButton3 = CreerControle<QRadioButton>(vues, "RadioButton3", QStringLiteral("Sorties"));
    // Drawn rows are the starting view, matching the reset in RemplirHistoriqueNumero.
    RadioButton3->setChecked(true);
    RadioButton4 = CreerControle<QRadioButton>(vues, "RadioButton4", QStringLiteral("Tout"));
    // Leurs comptes vont jusqu'au nombre de tirages de la base.
    ReserverLargeur(RadioButton3, LibelleSorties(CapaciteTirages));
    ReserverLargeur(RadioButton4, LibelleTout(CapaciteTirages));
    dispositionVues->addWidget(RadioButton3);
    dispositionVues->addWidget(RadioButton4);
    resume->addWidget(vues);
    BitBtnWithColor16 = CreerControle<QPushButton>(ligne, "BitBtnWithColor16", QStringLiteral("&SAUVER"),
                                                   QStringLiteral("Sauver l'historique"));
    resume->addWidget(BitBtnWithColor16);
    // These react to clicked, which setChecked does not emit, so resetting the button in code does
    // not rewrite the rows.
    connect(RadioButton3, &QRadioButton::clicked, this, &OngletHistoriques::RadioButton3Click);
    connect(RadioButton4, &QRadioButton::clicked, this, &OngletHistoriques::RadioButton4Click);
    connect(BitBtnWithColor16, &QPushButton::clicked, this, &OngletHistoriques::BitBtnWithColor16Click);
    return ligne;
}

void OngletHistoriques::MettreAEchelle(double zoom)
{
    // Header and body rows get the scaled height of 21; the draw and date columns and every column
    // from ColHEcart onward are 80 wide, the others 60.
    AdvStringGrid3->FixerHauteurRangeesParDefaut(AEchelle(21, zoom));
    AdvStringGrid3->FixerHauteurRangee(0, AEchelle(21, zoom));
    for (int colonne = 0; colonne < NbColonnesHistorique; ++colonne) {
        const bool large = colonne == ColHTirage || colonne == ColHDate || colonne >= ColHEcart;
        AdvStringGrid3->FixerLargeurColonne(colonne, AEchelle(large ? 80 : 60, zoom));
    }
    ApparenceCellule fixe = AdvStringGrid3->ApparenceFixe();
    // Header text size 13 and body size 8, both scaled.
    fixe.police.setPointSize(TaillePoliceAEchelle(13, zoom));
    AdvStringGrid3->FixerApparenceFixe(fixe);
    ApparenceCellule normale = AdvStringGrid3->ApparenceNormale();
    normale.police.setPointSize(TaillePoliceAEchelle(8, zoom));
    AdvStringGrid3->FixerApparenceNormale(normale);
}

void OngletHistoriques::BaseChangee()
{
    // A number below 1 means no history is shown, so there is nothing to refresh; otherwise the
    // same number is shown again over the range the services give.
    if (historique_.Numero < 1)
        return;
    const PlageNumeros plage = services_.PlageOngletNumeros();
    MontrerNumeroSorti(historique_.Numero, plage.Premier, plage.Dernier);
}

void OngletHistoriques::MontrerHistoriqueNumeroHasard(int premier, int dernier)
{
    // Number 0 is passed with the session's Tirer as the draw function, leaving the choice to
    // NumeroSortiSurPlage.
    MontrerNumeroSorti(0, premier, dernier);
}

void OngletHistoriques::MontrerNumeroSorti(int numero, int premier, int dernier)
{
    // A result of 0 or less shows nothing and keeps the current history.
    if (const int sorti = NumeroSortiSurPlage(session_.Base(), numero, premier, dernier,
                                              std::bind_front(&Session::Tirer, &session_));
        sorti > 0)
        MontrerHistoriqueNumero(sorti, premier, dernier);
}

void OngletHistoriques::MontrerHistoriqueNumero(int numero, int premier, int dernier)
{
    const TablesTirages &tables = session_.Tables();
    // The number and the range are turned 0-based: number 7 over draws 1 to 100 becomes 6, 0 and
    // 99.
    const EcartsSuites es = CalculerEcartsSuitesIntervalle(tables.ListesSorties, tables.NbSorties, numero - 1,
                                                           premier - 1, dernier - 1);
    nbSorties_ = es.NbFois;
    RemplirHistoriqueNumero(numero, es.NbFois, es.Ecart, es.EcartMax, es.Suite, es.SuiteMax, premier,
                            dernier);
}

void OngletHistoriques::RemplirHistoriqueNumero(int numero, int nbSorties, int ecartActuel, int ecartMax,
                                                int suiteActuelle, int suiteMax, int premier, int dernier)
{
    const TablesTirages &tables = session_.Tables();
    Notebook5->show();
    // Unlike the gap computation, the history gets the 1-based number and range.
    historique_ = CalculerHistorique(tables.ListesSorties, tables.NbSorties, numero, premier, dernier);
    // No clicked signal comes from this, so the drawn rows are written explicitly below.
    RadioButton3->setChecked(true);
    RxLabel20->setText(TitreHistorique(numero));
    Label50->clear();
    EcrireLignesHistorique(LignesSorties(session_.Base(), historique_));
    RadioButton3->setText(LibelleSorties(nbSorties));
    // The "all" count is the inclusive span: draws 5 to 14 give 10.
    RadioButton4->setText(LibelleTout(historique_.DernierTirage - historique_.PremierTirage + 1));
    // The summary is built from the drawn rows just written into lignes_.
    resume_ = CalculerResume(lignes_, nbSorties, ecartActuel, ecartMax, suiteActuelle, suiteMax);
    Label41->setText(resume_.EcartActuel);
    Label43->setText(resume_.EcartMax);
    Label45->setText(resume_.EcartMoyen);
    Label47->setText(resume_.SuiteActuelle);
    Label49->setText(resume_.SuiteMax);
}

void OngletHistoriques::EcrireLignesHistorique(std::vector<LigneHistorique> lignes)
{
    // La grille a exactement une rangée par ligne, sous l'en-tête.
    lignes_ = std::move(lignes);
    // The bulk writes sit between DebutMiseAJour and FinMiseAJour; the row count is the line count
    // plus the header.
    AdvStringGrid3->DebutMiseAJour();
    AdvStringGrid3->FixerNbRangees(int(lignes_.size()) + 1);
    for (int i = 0; i < int(lignes_.size()); ++i) {
        // The data index links grid row i + 1 to lignes_[i], which the painter and the right click
        // use after any sort.
        AdvStringGrid3->FixerDonneeRangee(i + 1, i);
        const QStringList cellules = lignes_[std::size_t(i)].Cellules();
        for (int colonne = 0; colonne < NbColonnesHistorique; ++colonne)
            AdvStringGrid3->FixerCellule(colonne, i + 1, cellules[colonne]);
    }
    AdvStringGrid3->FinMiseAJour();
    // Each rewrite ends sorted on the draw column with the flag false.
    AdvStringGrid3->Trier({{ColHTirage, false}});
}

void OngletHistoriques::RadioButton3Click()
{
    // The rows are rebuilt from historique_ without recomputing resume_, so the summary does not
    // change with the view.
    if (RadioButton3->isChecked())
        EcrireLignesHistorique(LignesSorties(session_.Base(), historique_));
}

void OngletHistoriques::RadioButton4Click()
{
    if (RadioButton4->isChecked())
        EcrireLignesHistorique(LignesTout(session_.Base(), historique_));
}

void OngletHistoriques::AdvStringGrid3RightClickCell(int rangee, int colonne)
{
    // Le texte de la cellule : celui de l'en-tête, ou celui de la ligne montrée à la rangée.
    const LigneHistorique *ligne = LigneDeRangee(*AdvStringGrid3, rangee, lignes_);
    // Row 0 takes the header texts and a data row its line's cells; any other row is ignored, and
    // value() gives an empty string for a column out of range.
    if (rangee == 0 || ligne)
        session_.RetenirCelluleHistorique((ligne ? ligne->Cellules() : EnTetesHistorique()).value(colonne));
}

void OngletHistoriques::BitBtnWithColor16Click()
{
    // Save dialog opening in the program folder on the text filter and proposing the last export
    // path; a cancel ends here.
    DemandeFichier demande;
    demande.sorte = DemandeFichier::Sorte::Enregistrer;
    demande.titre = QStringLiteral("Sauver l'historique");
    demande.dossierDepart = session_.Config().RepertoireProgramme;
    demande.filtre = FiltreExportHistorique;
    demande.indexFiltre = FiltreTexte;
    demande.extensionParDefaut = QStringLiteral("TXT");
    demande.nomPropose = fichierExport_;
    const auto choix = ChoisirFichier(this, demande);
    if (!choix)
        return;
    // The path is kept even when the export then fails.
    fichierExport_ = choix->chemin;
    // An empty string means success; any other text is shown as the error detail.
    const QString erreur = ExporterHistorique(choix->chemin, choix->indexFiltre);
    if (!erreur.isEmpty())
        services_.Messages().MessageErreur(QStringLiteral("L'historique n'a pas pu être sauvé."),
                                           QStringLiteral("Erreur"), erreur);
}

QString OngletHistoriques::ExporterHistorique(const QString &chemin, int format) const
{
    // The export reads the grid, so it follows the current view and sort order.
    const TableExport table = AdvStringGrid3->ContenuExport();
    // Label50 est vidé à chaque remplissage : sa ligne reste vide.
    const EnTeteExportHistorique entete{TitreHistorique(historique_.Numero), InstructionHistorique, QString(),
                                        LigneResumeHistorique(resume_)};
    // Writes the bytes only when the export worked; otherwise it returns the export's own error.
    auto ecrire = [&chemin](const ResultatExport &export_) {
        return export_.ok() ? EcrireOctets(chemin, export_.octets) : export_.erreur;
    };
    // Text and HTML are framed with the header; the default branch covers CSV and any other index,
    // with ';' as separator.
    switch (format) {
    case FiltreTexte:
        return EcrireTexte(chemin, CadrerExportTexte(ExportTexte(table), entete));
    case FiltreHtml:
        return EcrireTexte(chemin, CadrerExportHtml(ExportHtml(table), entete));
    case FiltreWord:
        return ecrire(OctetsExport(table, FormatExport::Word));
    case FiltreExcel:
        return ecrire(OctetsExport(table, FormatExport::Excel));
    default:
        return ecrire(OctetsExport(table, FormatExport::Csv, u';'));
    }
}
