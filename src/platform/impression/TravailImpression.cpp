/*
 * Runs one print job on a Qt printer through a QPainter and turns each failure into a French cause
 * that says what failed and why. Commencer checks that a printer is named and reachable before
 * starting the painter. NouvellePage and Terminer act only on a started job; Terminer ends the
 * painter, which hands the job to the print service, then reads the service's last status. Every
 * failure goes through Echec, which stores the step and the cause for later messages. When the
 * output is a named PDF file, the job never queries the print service.
 */
#include "platform/impression/TravailImpression.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

#include <dlfcn.h>
#include <optional>

namespace
{

// Statuts IPP des réponses du service d'impression.
constexpr int PremierStatutErreur = 0x0400;
// Statuses from PremierStatutErreur upward are errors. These named ones get their own wording in
// CauseStatutImpression; any other error status gets the generic refusal.
constexpr int StatutAccesInterdit = 0x0401;
constexpr int StatutNonAuthentifie = 0x0402;
constexpr int StatutNonAutorise = 0x0403;
constexpr int StatutIntrouvable = 0x0406;
constexpr int StatutDisparu = 0x0407;
constexpr int StatutServiceIndisponible = 0x0502;
constexpr int StatutPanne = 0x0504;
constexpr int StatutErreurPassagere = 0x0505;
constexpr int StatutRefusTravaux = 0x0506;
constexpr int StatutOccupe = 0x0507;

// Le statut de la dernière demande faite au service d'impression sur ce fil, par la
// bibliothèque de CUPS que le module d'impression de Qt a chargée ; rien sans elle.
std::optional<int> DernierStatutService()
{
    // RTLD_NOLOAD returns a handle only when the library is already loaded, so this never loads
    // it; dlclose then releases the reference this call took.
    void *cups = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!cups)
        return std::nullopt;
    std::optional<int> statut;
    // A missing symbol also yields no status.
    if (const auto dernierStatut = reinterpret_cast<int (*)()>(dlsym(cups, "cupsLastError")))
        statut = dernierStatut();
    dlclose(cups);
    return statut;
}

// Demande la liste des imprimantes au service : il ne répond pas quand elle échoue faute de lui.
bool ServiceJoignable()
{
    // The list is discarded: the call only makes a fresh request so that the last status reflects
    // it. Without the library, the service is assumed reachable.
    QPrinterInfo::availablePrinterNames();
    const auto statut = DernierStatutService();
    return !statut || *statut != StatutServiceIndisponible;
}

// La sortie va dans un fichier PDF (choisi dans le dialogue), et non au service d'impression.
bool VersFichierPdf(const QPrinter &imprimante)
{
    // PDF output without a file name does not count as a file, so it goes through the printer
    // checks.
    return imprimante.outputFormat() == QPrinter::PdfFormat && !imprimante.outputFileName().isEmpty();
}

QString NomFichierPdf(const QPrinter &imprimante)
{
    return QFileInfo(imprimante.outputFileName()).fileName();
}

QString CauseRefusDebut(const QPrinter &imprimante)
{
    if (VersFichierPdf(imprimante))
        return QStringLiteral("le fichier « %1 » n'a pas pu être créé (dossier absent ou protégé, ou disque "
                              "plein)")
            .arg(NomFichierPdf(imprimante));
    return QStringLiteral("l'imprimante « %1 » n'a pas pu préparer le travail").arg(imprimante.printerName());
}

// Le travail n'est pas arrivé entier à sa destination.
QString CauseTravailIncomplet(const QPrinter &imprimante)
{
    if (VersFichierPdf(imprimante))
        return QStringLiteral("le fichier « %1 » n'a pas pu être écrit en entier")
            .arg(NomFichierPdf(imprimante));
    return QStringLiteral("l'imprimante « %1 » n'a pas reçu tout le travail").arg(imprimante.printerName());
}

// Pourquoi le travail ne peut pas continuer (nouvelle page) ou finir, d'après l'état où
// l'imprimante l'a laissé.
QString CauseInterruption(const QPrinter &imprimante)
{
    const QString destination = VersFichierPdf(imprimante)
                                    ? QStringLiteral("le fichier « %1 »").arg(NomFichierPdf(imprimante))
                                    : QStringLiteral("l'imprimante « %1 »").arg(imprimante.printerName());
    // Idle means no job is in progress and Aborted means a cancelled job; any other state is
    // reported as an incomplete job.
    switch (imprimante.printerState()) {
    case QPrinter::Idle:
        return QStringLiteral("aucun travail n'est en cours pour %1").arg(destination);
    case QPrinter::Aborted:
        return QStringLiteral("le travail pour %1 a été abandonné").arg(destination);
    default:
        return CauseTravailIncomplet(imprimante);
    }
}

} // namespace

QString CauseImprimanteInjoignable(const QString &imprimante)
{
    // An empty result means nothing to report: there is no printer name, or the service lists it.
    // Otherwise the cause tells a missing printer from an unreachable service.
    if (imprimante.isEmpty() || QPrinterInfo::availablePrinterNames().contains(imprimante))
        return {};
    return CauseStatutImpression(ServiceJoignable() ? StatutIntrouvable : StatutServiceIndisponible,
                                 imprimante);
}

QString MessageEchecTravail(EtapeTravail etape, const QString &cause)
{
    QString quoi;
    switch (etape) {
    case EtapeTravail::Debut:
        quoi = QStringLiteral("Le travail d'impression n'a pas pu commencer");
        break;
    case EtapeTravail::NouvellePage:
        quoi = QStringLiteral("Une nouvelle page n'a pas pu commencer");
        break;
    case EtapeTravail::Fin:
        quoi = QStringLiteral("Le travail d'impression n'a pas pu se terminer");
        break;
    case EtapeTravail::Remise:
        quoi = QStringLiteral("Le travail d'impression n'a pas été accepté");
        break;
    }
    // Example: Debut with cause "x" gives "Le travail d'impression n'a pas pu commencer : x."; an
    // empty cause gives the bare sentence with its period.
    return cause.isEmpty() ? quoi + u'.' : QStringLiteral("%1 : %2.").arg(quoi, cause);
}

QString PhraseCause(const QString &cause)
{
    // Turns a lower-case cause into a sentence by capitalising its first letter and adding a final
    // period; an empty cause stays empty.
    return cause.isEmpty() ? cause : cause.front().toUpper() + cause.mid(1) + u'.';
}

QString CauseStatutImpression(int statut, const QString &imprimante)
{
    // Unlisted statuses, including ones below the error range, fall to the generic refusal.
    switch (statut) {
    case StatutRefusTravaux:
        return QStringLiteral("l'imprimante « %1 » refuse les travaux (sa file d'attente les rejette)")
            .arg(imprimante);
    case StatutServiceIndisponible:
        return QStringLiteral(
                   "le service d'impression (CUPS) ne répond pas, l'imprimante « %1 » est injoignable")
            .arg(imprimante);
    case StatutIntrouvable:
    case StatutDisparu:
        return QStringLiteral("l'imprimante « %1 » n'existe pas sur le service d'impression").arg(imprimante);
    case StatutAccesInterdit:
    case StatutNonAuthentifie:
    case StatutNonAutorise:
        return QStringLiteral("le service d'impression refuse l'accès à l'imprimante « %1 »").arg(imprimante);
    case StatutPanne:
        return QStringLiteral("l'imprimante « %1 » signale une panne").arg(imprimante);
    case StatutErreurPassagere:
    case StatutOccupe:
        return QStringLiteral("l'imprimante « %1 » est occupée, réessayez plus tard").arg(imprimante);
    default:
        return QStringLiteral("le service d'impression a refusé le travail destiné à l'imprimante « %1 »")
            .arg(imprimante);
    }
}

TravailImpression::TravailImpression(QPrinter &imprimante) : imprimante_(imprimante) {}

TravailImpression::~TravailImpression()
{
    // A job still running at destruction is aborted on the printer before the painter is released.
    if (EnCours()) {
        imprimante_.abort();
        peintre_.end();
    }
}

// Returns false so callers can write return Echec(...). The step and cause stay until replaced;
// Commencer clears only the cause.
bool TravailImpression::Echec(EtapeTravail etape, const QString &cause)
{
    etapeEchec_ = etape;
    cause_ = cause;
    return false;
}

bool TravailImpression::Commencer()
{
    // Keeps an earlier job's cause out of this job's messages.
    cause_.clear();
    // Sans imprimante, Qt se rabat sur un PDF sans nom de fichier, où rien ne sortirait.
    if (!VersFichierPdf(imprimante_) && imprimante_.printerName().isEmpty())
        return Echec(EtapeTravail::Debut,
                     ServiceJoignable() ? QStringLiteral("aucune imprimante n'est installée")
                                        : QStringLiteral("le service d'impression (CUPS) ne répond pas, "
                                                         "aucune imprimante n'est disponible"));
    // Named printers are checked against the service's list before any painting; PDF files skip
    // this check.
    if (const QString injoignable =
            VersFichierPdf(imprimante_) ? QString() : CauseImprimanteInjoignable(imprimante_.printerName());
        !injoignable.isEmpty())
        return Echec(EtapeTravail::Debut, injoignable);
    // The painter begins only after those checks; a refusal here is blamed on the file or the
    // printer itself.
    if (!peintre_.begin(&imprimante_))
        return Echec(EtapeTravail::Debut, CauseRefusDebut(imprimante_));
    return true;
}

bool TravailImpression::NouvellePage()
{
    // Fails both when no job is running and when Qt refuses the page; CauseInterruption tells
    // these cases apart by the printer state.
    if (EnCours() && imprimante_.newPage())
        return true;
    return Echec(EtapeTravail::NouvellePage, CauseInterruption(imprimante_));
}

bool TravailImpression::Terminer()
{
    if (!EnCours())
        return Echec(EtapeTravail::Fin, CauseInterruption(imprimante_));
    // Pour une imprimante, Qt confie le travail au service d'impression à la fin du peintre.
    const bool fini = peintre_.end();
    // The status is read right after the painter ends, because that is when Qt submits the job;
    // PDF output involves no service.
    const auto statut = VersFichierPdf(imprimante_) ? std::nullopt : DernierStatutService();
    // An error status is reported as the Remise step. If the service cannot be reached now, that
    // becomes the cause instead of the raw status.
    if (statut && *statut >= PremierStatutErreur)
        return Echec(EtapeTravail::Remise,
                     CauseStatutImpression(ServiceJoignable() ? *statut : StatutServiceIndisponible,
                                           imprimante_.printerName()));
    const auto etat = imprimante_.printerState();
    // Even without a service error, a painter that failed to end or an Error or Aborted printer
    // state means the job did not arrive whole.
    if (!fini || etat == QPrinter::Error || etat == QPrinter::Aborted)
        return Echec(EtapeTravail::Fin, CauseTravailIncomplet(imprimante_));
    return true;
}
