#include "ui/lists/TraitementsListes.h"

#include "core/session/Session.h"
#include "platform/Messagerie.h"
#include "ui/commun/ServicesFenetre.h"
#include "ui/lists/ChargementListe.h"

#include <memory>

namespace
{

constexpr int PasProgression = 1000;

// Le suivi d'un traitement dans son fil : l'arrêt du contrôleur, et la progression confiée à la
// barre d'état quand elle gagne un millième.
class SuiviContexte final : public SuiviTraitement
{
public:
    SuiviContexte(ContexteTraitement &contexte, ServicesFenetre &services)
        : contexte_(contexte), services_(services)
    {
    }
    bool ArretDemande() const override { return contexte_.ArretDemande(); }
    void Progression(qint64 position, qint64 maximum) const override
    {
        const int millieme = maximum > 0 ? int(position * PasProgression / maximum) : 0;
        if (millieme == dernier_)
            return;
        dernier_ = millieme;
        contexte_.Poster(
            [&services = services_, millieme] { services.AfficherProgression(millieme, PasProgression); });
    }

private:
    ContexteTraitement &contexte_;
    ServicesFenetre &services_;
    mutable int dernier_ = -1;
};

} // namespace

TraitementsListes::TraitementsListes(Session &session, ServicesFenetre &services, QObject *parent)
    : QObject(parent), session_(session), services_(services)
{
}

std::optional<ListeStockee> TraitementsListes::ListeEnCours() const
{
    return EnCours() ? std::optional(liste_) : std::nullopt;
}

void TraitementsListes::Arreter()
{
    if (EnCours())
        services_.Traitements().DemanderArret(id_);
}

void TraitementsListes::Lancer(ListeStockee quelle, qsizetype nombre, const QString &statut, Corps corps,
                               std::function<void(bool fait, IssueTraitement issue)> fin)
{
    liste_ = quelle;
    nombre_ = nombre;
    services_.AfficherStatut(statut);
    services_.AfficherProgression(0, PasProgression);
    // Écrit dans le fil du traitement, lu à sa fin : le contrôleur a attendu le fil entre les deux.
    auto fait = std::make_shared<bool>(false);
    id_ = services_.Traitements().Lancer(
        [corps = std::move(corps), fait, &services = services_](ContexteTraitement &contexte) {
            const SuiviContexte suivi(contexte, services);
            *fait = corps(suivi);
        },
        [this, fait, fin = std::move(fin)](const FinTraitement &issue) {
            id_ = AucunTraitement;
            services_.AfficherStatut(QString());
            services_.AfficherProgression(0, PasProgression);
            if (issue.Issue == IssueTraitement::Echec)
                services_.Messages().MessageErreur(QStringLiteral("Le calcul a échoué."),
                                                   QStringLiteral("Erreur"), issue.Erreur);
            fin(*fait, issue.Issue);
            emit enCoursChange();
        });
    emit enCoursChange();
}

void TraitementsListes::Changer(ListeStockee quelle, const QString &statut, Travail travail, Fin fin)
{
    auto prise = std::make_shared<ListeCombinaisons>(session_.PrendreListe(quelle));
    Lancer(
        quelle, prise->Nombre(), statut,
        [prise, travail = std::move(travail)](const SuiviTraitement &suivi) {
            return travail(*prise, suivi);
        },
        [this, quelle, prise, fin = std::move(fin)](bool fait, IssueTraitement) {
            session_.RendreListe(quelle, std::move(*prise));
            if (fin)
                fin(fait);
        });
}

void TraitementsListes::Charger(Tampon tampon, const QString &chemin)
{
    const ListeStockee quelle = ListeDuTampon(tampon);
    auto lue = std::make_shared<std::optional<Resultat<ListeCombinaisons>>>();
    Lancer(
        quelle, session_.Liste(quelle).Nombre(), QStringLiteral("Chargement en cours..."),
        [lue, chemin, gains = session_.Config().Gains,
         nbTirages = session_.Base().NbTirages](const SuiviTraitement &suivi) {
            *lue = ChargerFichierListe(chemin, gains, nbTirages, suivi);
            return (*lue)->ok();
        },
        [this, quelle, lue](bool fait, IssueTraitement issue) {
            if (fait)
                session_.RemplacerListe(quelle, std::move(**lue).valeur());
            else if (*lue && issue == IssueTraitement::Termine)
                services_.Messages().MessageErreur(QStringLiteral("Cette liste ne peut pas être ouverte."),
                                                   QStringLiteral("Erreur"), (*lue)->erreur());
        });
}
