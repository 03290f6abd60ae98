/*
 * Builds a high-resolution QPrinter from the session's print settings and lets
 * PreparationImprimante build the next one on a std::async thread. ChoisirImprimanteSession takes
 * the prepared printer and applies the settings again. It then runs the print dialog and stores an
 * accepted choice in the session through ReglagesDe. Finally it starts the next preparation from
 * the session's settings as they now stand.
 */
#include "ui/commun/ImprimanteSession.h"

#include "core/session/Session.h"
#include "platform/impression/ChoixImprimante.h"
#include "ui/commun/ServicesFenetre.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace
{

// Le fichier PDF proposé pour un document : son titre, dans le dossier du dernier fichier PDF.
QString FichierPdfPropose(const QString &dossier, const QString &titre)
{
    // QDir::filePath joins the two parts, so folder "/docs" and title "Liste" give
    // "/docs/Liste.pdf"; the title is used as is.
    return QDir(dossier).filePath(titre + QStringLiteral(".pdf"));
}

// Rien n'est demandé au service d'impression quand l'imprimante suit déjà les réglages. Une
// sortie PDF reste sur l'imprimante : le dialogue d'impression la choisit (ChoisirImprimante).
void Regler(QPrinter &imprimante, const ReglagesImpression &reglages)
{
    // Une imprimante que le service d'impression ne joint plus laisse celle par défaut : le
    // choix de l'imprimante le dit.
    if (!reglages.Imprimante.isEmpty())
        imprimante.setPrinterName(reglages.Imprimante);
    if (reglages.Papier.isValid())
        imprimante.setPageSize(QPageSize(reglages.Papier));
    imprimante.setPageOrientation(reglages.Paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
}

std::unique_ptr<QPrinter> ImprimanteDesReglages(const ReglagesImpression &reglages)
{
    auto imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    Regler(*imprimante, reglages);
    return imprimante;
}

// A PDF output with a file name keeps only that file's folder and leaves Imprimante empty, so
// Regler sets no printer name next time. Any other output keeps the printer name and no PDF
// folder.
ReglagesImpression ReglagesDe(const QPrinter &imprimante)
{
    ReglagesImpression reglages;
    if (imprimante.outputFormat() == QPrinter::PdfFormat && !imprimante.outputFileName().isEmpty())
        reglages.DossierPdf = QFileInfo(imprimante.outputFileName()).absolutePath();
    else
        reglages.Imprimante = imprimante.printerName();
    reglages.Papier = imprimante.pageLayout().pageSize().sizePoints();
    reglages.Paysage = imprimante.pageLayout().orientation() == QPageLayout::Landscape;
    return reglages;
}

} // namespace

PreparationImprimante::~PreparationImprimante() = default;

void PreparationImprimante::Preparer(const ReglagesImpression &reglages)
{
    // Assigning over a future from std::async destroys the previous one, which waits for its task,
    // so this call may block until an earlier preparation ends.
    preparation_ = std::async(std::launch::async, ImprimanteDesReglages, reglages);
}

std::unique_ptr<QPrinter> PreparationImprimante::Prendre(const ReglagesImpression &reglages)
{
    // The future is not valid before any Preparer, or once get() has consumed it; the printer is
    // then built here, synchronously.
    if (!preparation_.valid())
        return ImprimanteDesReglages(reglages);
    auto imprimante = preparation_.get();
    Regler(*imprimante, reglages);
    return imprimante;
}

std::unique_ptr<QPrinter> ChoisirImprimanteSession(QWidget *parent, Session &session,
                                                   ServicesFenetre &services, const QString &titre)
{
    AttenteImprimantes attente(parent, [&services](const QString &texte) { services.AfficherStatut(texte); });
    PreparationImprimante &preparation = services.ImprimantePreparee();
    const ReglagesImpression &reglages = session.Impression();
    auto imprimante = preparation.Prendre(reglages);
    const SortieProposee sortie{reglages.Imprimante, reglages.DossierPdf.isEmpty()
                                                         ? QString()
                                                         : FichierPdfPropose(reglages.DossierPdf, titre)};
    const bool accepte = ChoisirImprimante(parent, *imprimante, sortie, titre, services.Messages(), attente);
    if (accepte)
        session.ChangerReglagesImpression(ReglagesDe(*imprimante));
    // This also runs after a cancel, and after an accepted choice has updated the session, so the
    // next printer follows the newest settings.
    preparation.Preparer(session.Impression());
    if (!accepte)
        return nullptr;
    return imprimante;
}
