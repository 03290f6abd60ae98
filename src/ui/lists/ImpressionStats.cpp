/*
 * Prints one combination's statistics grid. The grid's exported content becomes text lines headed
 * by the session's base and draw interval; a QuickPrint1 text printer gets the job title, margins
 * and a font fitted to the page width; the job then runs with status-bar messages at its start and
 * end. An ErreurImpression clears the status bar and shows an error message carrying its cause.
 */
#include "ui/lists/ImpressionStats.h"

#include "core/lists/StatsCombinaison.h"
#include "core/session/Session.h"
#include "platform/Controles.h"
#include "platform/Messagerie.h"
#include "platform/grille/GrilleChaines.h"
#include "platform/impression/QuickPrint.h"
#include "ui/commun/ImprimanteSession.h"
#include "ui/commun/ServicesFenetre.h"

#include <QPrinter>
#include <QPushButton>

QStringList LignesImpressionGrille(const Session &session, const GrilleChaines &grille, const QString &titre)
{
    // The interval is the session's at the moment of printing, read through TirageInf and
    // TirageSup.
    return LignesImpressionStats(session.Base(), session.TirageInf(), session.TirageSup(), titre,
                                 ExportTexte(grille.ContenuExport(true)));
}

QPushButton *CreerBoutonImpressionStats(QWidget *parent, const char *nom)
{
    return CreerControle<QPushButton>(parent, nom, QStringLiteral("Imprimer"),
                                      QStringLiteral("Imprimer les stats sur la combinaison en cours"));
}

namespace
{
const QString TitreImpression = QStringLiteral("Statistiques sur les Numéros");
} // namespace

void PreparerQuickPrint1(TQuickPrint &QuickPrint1, SurfaceImprimante &surface, const QStringList &lignes)
{
    QuickPrint1.SetPrintTitle(TitreImpression);
    // The lines are assigned before AjusterPoliceALaLargeur, which sizes the font from them and
    // the surface, so they must be in place first.
    QuickPrint1.SetMargins(4.0, 2.0, 15.0, 5.0);
    QuickPrint1.Lines = lignes;
    AjusterPoliceALaLargeur(QuickPrint1, surface);
}

void ImprimerStatsCombinaison(QWidget *parent, Session &session, ServicesFenetre &services,
                              const GrilleChaines &grille, const QString &titre)
{
    const auto imprimante = ChoisirImprimanteSession(parent, session, services, TitreImpression);
    // A cancelled printer choice returns before any surface or job exists.
    if (!imprimante)
        return;
    SurfaceImprimante surface(*imprimante);
    TQuickPrint QuickPrint1(surface);
    PreparerQuickPrint1(QuickPrint1, surface, LignesImpressionGrille(session, grille, titre));
    // The callbacks capture services by reference; the job runs to its end inside this function,
    // so the reference outlives them.
    QuickPrint1.OnBeginDoc = [&services] {
        services.AfficherStatut(QStringLiteral("Impression en cours..."));
    };
    QuickPrint1.OnEndDoc = [&services] { services.AfficherStatut(QStringLiteral("Impression terminée")); };
    try {
        QuickPrint1.BeginJob();
        QuickPrint1.PrintLines();
        QuickPrint1.EndJob();
    } catch (const ErreurImpression &erreur) {
        // The status bar is cleared so "Impression en cours..." does not stay after a failure;
        // only ErreurImpression is caught here, any other exception leaves the function.
        services.AfficherStatut(QString());
        services.Messages().MessageErreur(QStringLiteral("L'impression a échoué."), QStringLiteral("Erreur"),
                                          QString::fromStdString(erreur.what()));
    }
}
