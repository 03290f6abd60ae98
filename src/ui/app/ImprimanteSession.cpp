#include "ui/app/ImprimanteSession.h"

#include "core/session/Session.h"
#include "platform/impression/ChoixImprimante.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace
{

std::unique_ptr<QPrinter> ImprimanteDesReglages(const ReglagesImpression &reglages)
{
    auto imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!reglages.FichierPdf.isEmpty()) {
        imprimante->setOutputFormat(QPrinter::PdfFormat);
        imprimante->setOutputFileName(reglages.FichierPdf);
    } else if (!reglages.Imprimante.isEmpty()) {
        // Une imprimante que le service d'impression ne joint plus laisse celle par défaut :
        // le choix de l'imprimante le dit.
        imprimante->setPrinterName(reglages.Imprimante);
    }
    if (reglages.Papier.isValid())
        imprimante->setPageSize(QPageSize(reglages.Papier));
    imprimante->setPageOrientation(reglages.Paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
    return imprimante;
}

ReglagesImpression ReglagesDe(const QPrinter &imprimante)
{
    ReglagesImpression reglages;
    if (imprimante.outputFormat() == QPrinter::PdfFormat && !imprimante.outputFileName().isEmpty())
        reglages.FichierPdf = imprimante.outputFileName();
    else
        reglages.Imprimante = imprimante.printerName();
    reglages.Papier = imprimante.pageLayout().pageSize().sizePoints();
    reglages.Paysage = imprimante.pageLayout().orientation() == QPageLayout::Landscape;
    return reglages;
}

} // namespace

std::unique_ptr<QPrinter> ChoisirImprimanteSession(QWidget *parent, Session &session, Messagerie &messages,
                                                   const QString &titre)
{
    const ReglagesImpression &reglages = session.Impression();
    auto imprimante = ImprimanteDesReglages(reglages);
    if (!ChoisirImprimante(parent, *imprimante, reglages.Imprimante, titre, messages))
        return nullptr;
    session.ChangerReglagesImpression(ReglagesDe(*imprimante));
    return imprimante;
}
