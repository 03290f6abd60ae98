/*
 * Runs the tab's list commands one at a time. ATonTour queues a command while another runs,
 * Commencer marks it running and fills the status bar, and Terminer clears that state, runs the
 * command's end work, then starts the next queued command. Changer takes its lists in place
 * through Prendre (vitrines built in a controller task, then swapped in on the main thread) and
 * changes them in a second task through Travailler. Remplacer builds a new list in one task and
 * swaps it in at the end. id_ holds the current controller task for Arreter, and arretDemande_
 * keeps a STOP between tasks.
 */
#include "ui/lists/TraitementsListes.h"

#include "core/session/Session.h"
#include "platform/Messagerie.h"
#include "ui/commun/ServicesFenetre.h"
#include "ui/commun/SuiviBarreEtat.h"
#include "ui/lists/ChargementListe.h"

#include <memory>

void MontrerEchec(ServicesFenetre &services, const FinTraitement &fin)
{
    // Only a failed issue shows a message, with the controller's error text; a stopped or finished
    // task shows nothing.
    if (fin.Issue == IssueTraitement::Echec)
        services.Messages().MessageErreur(QStringLiteral("Le calcul a échoué."), QStringLiteral("Erreur"),
                                          fin.Erreur);
}

TraitementsListes::TraitementsListes(Session &session, ServicesFenetre &services, QObject *parent)
    : QObject(parent), session_(session), services_(services)
{
}

std::optional<ListeStockee> TraitementsListes::ListeEnCours() const
{
    // liste_ keeps its last value after Terminer, so EnCours gates it and an idle state gives
    // nullopt.
    return EnCours() ? std::optional(liste_) : std::nullopt;
}

void TraitementsListes::Arreter()
{
    if (!EnCours())
        return;
    // The flag is needed beside the controller stop: once the vitrines are built that task is
    // over, and Prendre's end reads this flag through its arrete callback.
    arretDemande_ = true;
    services_.Traitements().DemanderArret(id_);
}

void TraitementsListes::ATonTour(std::function<void()> commande)
{
    // Queued in request order; Terminer pops the front one.
    if (enCours_)
        enAttente_.push_back(std::move(commande));
    else
        commande();
}

void TraitementsListes::Commencer(ListeStockee quelle, const QString &statut)
{
    enCours_ = true;
    arretDemande_ = false;
    liste_ = quelle;
    // Counted before Prendre swaps in the vitrine, so NombreEnCours keeps the full count while the
    // session shows only the first fiches.
    nombre_ = session_.Liste(quelle).Nombre();
    services_.AfficherStatut(statut);
    services_.AfficherProgression(0, PartsJaugeBarreEtat);
    emit enCoursChange();
}

void TraitementsListes::Etape(Corps corps, Suite suite)
{
    // Écrit dans le fil du traitement, lu à sa fin : le contrôleur a attendu le fil entre les deux.
    auto fait = std::make_shared<bool>(false);
    // id_ lets Arreter stop this task; the end resets it to AucunTraitement before suite, so a
    // later STOP targets nothing. fait stays false unless corps returned true.
    id_ = services_.Traitements().Lancer(
        [corps = std::move(corps), fait, &services = services_](ContexteTraitement &contexte) {
            const SuiviBarreEtat suivi(contexte, services, SuiviBarreEtat::Echelle::Parts);
            *fait = corps(suivi);
        },
        [this, fait, suite = std::move(suite)](const FinTraitement &issue) {
            id_ = AucunTraitement;
            MontrerEchec(services_, issue);
            suite(*fait, issue.Issue);
        });
}

void TraitementsListes::Terminer(const std::function<void()> &ensuite)
{
    // Cleared before ensuite so that ATonTour runs a command started there at once instead of
    // queuing it.
    enCours_ = false;
    services_.AfficherStatut(QString());
    services_.AfficherProgression(0, PartsJaugeBarreEtat);
    ensuite();
    emit enCoursChange();
    // Une commande que la fin a lancée passe avant celles qui attendent.
    if (enCours_ || enAttente_.empty())
        return;
    // Popped before the call, so the deque stays consistent if suivante queues further commands.
    const std::function<void()> suivante = std::move(enAttente_.front());
    enAttente_.pop_front();
    suivante();
}

void TraitementsListes::Changer(std::vector<ListeStockee> quelles, const QString &statut, Travail travail,
                                Fin fin)
{
    ATonTour([this, quelles, statut, travail = std::move(travail), fin = std::move(fin)] {
        // Status and STOP follow the first named list; quelles must not be empty since front() is
        // read.
        Commencer(quelles.front(), statut);
        // Storing Prendre's id lets Arreter stop the vitrine building; arretDemande_ covers a STOP
        // that arrives after it.
        id_ = Prendre(
            quelles, [this] { return arretDemande_; },
            [this, quelles, travail, fin](Prises prises) {
                id_ = AucunTraitement;
                // Nothing taken (stopped, failed, or STOP after the vitrines): the command ends
                // with fin(false) and no list has changed.
                if (!prises) {
                    Terminer([&] {
                        if (fin)
                            fin(false);
                    });
                    return;
                }
                Travailler(quelles, prises, travail, fin);
            });
    });
}

IdTraitement TraitementsListes::Prendre(std::vector<ListeStockee> quelles, std::function<bool()> arrete,
                                        std::function<void(Prises)> suite)
{
    auto vitrines = std::make_shared<std::vector<ListeCombinaisons>>();
    std::vector<const ListeCombinaisons *> lues;
    for (const ListeStockee quelle : quelles)
        lues.push_back(&session_.Liste(quelle));
    return services_.Traitements().Lancer(
        [vitrines, lues](ContexteTraitement &) {
            for (const ListeCombinaisons *liste : lues)
                vitrines->push_back(PremieresFiches(*liste, CapaciteListeDefaut));
        },
        [this, quelles, vitrines, arrete = std::move(arrete),
         suite = std::move(suite)](const FinTraitement &issue) {
            MontrerEchec(services_, issue);
            // Arrêté pendant les vitrines, ou depuis qu'elles sont faites : rien n'est pris.
            if (issue.Issue != IssueTraitement::Termine || arrete()) {
                suite(nullptr);
                return;
            }
            auto prises = std::make_shared<std::vector<ListeCombinaisons>>();
            for (std::size_t i = 0; i < quelles.size(); ++i)
                prises->push_back(session_.PrendreListe(quelles[i], std::move((*vitrines)[i])));
            suite(prises);
        });
}

void TraitementsListes::Travailler(std::vector<ListeStockee> quelles, Prises prises, Travail travail, Fin fin)
{
    Etape(
        [prises, travail = std::move(travail)](const SuiviTraitement &suivi) {
            // Un « STOP » venu depuis que les listes sont prises : le travail ne commence pas.
            if (suivi.ArretDemande())
                return false;
            // Travail takes a span of pointers, in the order the command named the lists.
            std::vector<ListeCombinaisons *> listes;
            for (ListeCombinaisons &liste : *prises)
                listes.push_back(&liste);
            return travail(listes, suivi);
        },
        [this, quelles, prises, fin = std::move(fin)](bool fait, IssueTraitement) {
            Terminer([&] {
                // Each list goes back whatever the issue, changed or as it was; the block
                // RendreListe returns is freed off the main thread.
                for (std::size_t i = 0; i < quelles.size(); ++i)
                    services_.Traitements().Liberer(
                        session_.RendreListe(quelles[i], std::move((*prises)[i])));
                if (fin)
                    fin(fait);
            });
        });
}

void TraitementsListes::Remplacer(ListeStockee quelle, const QString &statut, Fabrication fabriquer,
                                  std::function<void(const QString &)> refus)
{
    ATonTour([this, quelle, statut, fabriquer = std::move(fabriquer), refus = std::move(refus)] {
        Commencer(quelle, statut);
        // Shared between the task and its end; stays empty if fabriquer never stored a result.
        auto faite = std::make_shared<std::optional<Resultat<ListeCombinaisons>>>();
        Etape(
            [faite, fabriquer](const SuiviTraitement &suivi) {
                *faite = fabriquer(suivi);
                // A refused list returns false, so the end sees fait false and keeps the old list.
                return (*faite)->ok();
            },
            [this, quelle, faite, refus](bool fait, IssueTraitement issue) {
                Terminer([&] {
                    if (fait)
                        services_.Traitements().Liberer(
                            session_.RemplacerListe(quelle, std::move(**faite).valeur()));
                    else if (*faite && issue == IssueTraitement::Termine && refus)
                        refus((*faite)->erreur());
                });
            });
    });
}

void TraitementsListes::Charger(Tampon tampon, const QString &chemin)
{
    Remplacer(
        ListeDuTampon(tampon), QStringLiteral("Chargement en cours..."),
        [chemin, gains = session_.Config().Gains, nbTirages = session_.Base().NbTirages](
            const SuiviTraitement &suivi) { return ChargerFichierListe(chemin, gains, nbTirages, suivi); },
        [this](const QString &raison) {
            services_.Messages().MessageErreur(QStringLiteral("Cette liste ne peut pas être ouverte."),
                                               QStringLiteral("Erreur"), raison);
        });
}

void TraitementsListes::Vider(ListeStockee quelle)
{
    // Not queued through ATonTour: the list is emptied right away, and only the block it held is
    // freed off the main thread.
    services_.Traitements().Liberer(session_.ViderListe(quelle));
}
