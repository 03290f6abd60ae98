/*
 * Launches background tasks through the window's treatment controller, counts them from launch to
 * delivered end and times the current command. Each launch stores the task id in the caller's
 * reference; the end callback lowers the count, erases the reference, reports a failure, informs
 * the caller's issue callback and finally calls the tab's surFin_. The chronometer starts at
 * construction and restarts on DemarrerChrono.
 */
#include "ui/lists/LanceurRecherches.h"

#include "core/app/Formats.h"
#include "core/session/Session.h"
#include "ui/commun/ServicesFenetre.h"
#include "ui/lists/TraitementsListes.h"

LanceurRecherches::LanceurRecherches(Session &session, ServicesFenetre &services,
                                     std::function<void()> surFin)
    : session_(session), services_(services), surFin_(std::move(surFin))
{
    chrono_.start();
}

std::shared_ptr<const InstantaneTirages> LanceurRecherches::Instantane() const
{
    // Each call builds a fresh snapshot from the current base and interval; later interval changes
    // do not reach a task already holding one.
    return std::make_shared<const InstantaneTirages>(
        InstantaneDeBase(session_.Base(), session_.TirageInf(), session_.TirageSup()));
}

void LanceurRecherches::Lancer(std::shared_ptr<const TCombThread> tache, RecepteurRecherche recepteur,
                               std::uint64_t &reference, std::function<void(IssueTraitement)> issue)
{
    // The receiver is moved into a shared const pointer so the processing body and any copies of
    // it share one instance.
    auto partage = std::make_shared<const RecepteurRecherche>(std::move(recepteur));
    reference = services_.Traitements().Lancer(CorpsTraitement<ContexteTraitement>(std::move(tache), partage),
                                               [this, issue = std::move(issue)](const FinTraitement &fin) {
                                                   // Count down and erase the reference before issue
                                                   // and surFin_ run, so both already see this task as
                                                   // finished.
                                                   --nbEnCours_;
                                                   References.Effacer(fin.Id);
                                                   MontrerEchec(services_, fin);
                                                   if (issue)
                                                       issue(fin.Issue);
                                                   surFin_();
                                               });
    ++nbEnCours_; // la fin arrive plus tard, par la boucle des événements
}

void LanceurRecherches::DemanderArret(std::uint64_t reference)
{
    // A zero reference stands for no task and is ignored.
    if (reference != 0)
        services_.Traitements().DemanderArret(reference);
}

QString LanceurRecherches::TexteTempsCalcul() const
{
    // elapsed() is in milliseconds: 1250 ms gives 1.25 seconds.
    return QStringLiteral("Temps de calcul : ") + TexteReel(double(chrono_.elapsed()) * 0.001);
}
