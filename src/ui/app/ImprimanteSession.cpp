/*
 * Builds a printer from the session's print settings, lets the user confirm or change it through
 * ChoisirImprimante, and then stores what the user chose back into the session. The settings keep
 * either a PDF folder or a printer name, never both, and a PDF folder takes priority when the
 * printer is built. If the user cancels, the result is null and the session is left as it was.
 */
#include "ui/app/ImprimanteSession.h"

#include "core/session/Session.h"
#include "platform/impression/ChoixImprimante.h"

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
    // QDir::filePath joins the folder and the title, with ".pdf" added.
    return QDir(dossier).filePath(titre + QStringLiteral(".pdf"));
}

std::unique_ptr<QPrinter> ImprimanteDesReglages(const ReglagesImpression &reglages, const QString &titre)
{
    // The printer belongs to the caller through the unique_ptr.
    auto imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // When a PDF folder is set, any stored printer name is ignored.
    if (!reglages.DossierPdf.isEmpty()) {
        imprimante->setOutputFormat(QPrinter::PdfFormat);
        imprimante->setOutputFileName(FichierPdfPropose(reglages.DossierPdf, titre));
    } else if (!reglages.Imprimante.isEmpty()) {
        // Une imprimante que le service d'impression ne joint plus laisse celle par défaut :
        // le choix de l'imprimante le dit.
        imprimante->setPrinterName(reglages.Imprimante);
    }
    // An invalid size leaves the printer's default paper.
    if (reglages.Papier.isValid())
        imprimante->setPageSize(QPageSize(reglages.Papier));
    imprimante->setPageOrientation(reglages.Paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
    return imprimante;
}

ReglagesImpression ReglagesDe(const QPrinter &imprimante)
{
    ReglagesImpression reglages;
    // PDF output with a file name keeps only its folder. Anything else keeps the printer name.
    // This decides which branch ImprimanteDesReglages takes next time.
    if (imprimante.outputFormat() == QPrinter::PdfFormat && !imprimante.outputFileName().isEmpty())
        reglages.DossierPdf = QFileInfo(imprimante.outputFileName()).absolutePath();
    else
        reglages.Imprimante = imprimante.printerName();
    // The paper is stored as a size in points.
    reglages.Papier = imprimante.pageLayout().pageSize().sizePoints();
    reglages.Paysage = imprimante.pageLayout().orientation() == QPageLayout::Landscape;
    return reglages;
}

} // namespace

std::unique_ptr<QPrinter> ChoisirImprimanteSession(QWidget *parent, Session &session, Messagerie &messages,
                                                   const QString &titre)
{
    const ReglagesImpression &reglages = session.Impression();
    auto imprimante = ImprimanteDesReglages(reglages, titre);
    // Gets the stored name so the choice can notice when that printer is no longer reachable.
    if (!ChoisirImprimante(parent, *imprimante, reglages.Imprimante, titre, messages))
        return nullptr;
    session.ChangerReglagesImpression(ReglagesDe(*imprimante));
    return imprimante;
}
