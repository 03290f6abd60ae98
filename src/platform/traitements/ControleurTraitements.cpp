#include "platform/traitements/ControleurTraitements.h"

#include "platform/traitements/ExecutionProtegee.h"

#include <QThread>

#include <utility>

struct ContexteTraitement::Etat {
    IdTraitement id = AucunTraitement;
    std::atomic<bool> arret{false};
    bool abandonne = false; // fil principal seulement : plus rien n'est livré
};

struct ControleurTraitements::Traitement {
    std::shared_ptr<ContexteTraitement::Etat> etat;
    std::thread fil;
};

bool ContexteTraitement::ArretDemande() const
{
    if (controleur_->SurPointArret)
        controleur_->SurPointArret(etat_->id);
    return etat_->arret.load(std::memory_order_relaxed);
}

void ContexteTraitement::Poster(std::function<void()> appel)
{
    controleur_->Confier(etat_, std::move(appel));
}

ControleurTraitements::ControleurTraitements(QObject *parent) : QObject(parent) {}

ControleurTraitements::~ControleurTraitements()
{
    ArreterEtAttendreTout();
}

IdTraitement ControleurTraitements::Lancer(Corps corps, SurFin surFin)
{
    const IdTraitement id = prochainId_++;
    auto etat = std::make_shared<ContexteTraitement::Etat>();
    etat->id = id;
    auto traitement = std::make_unique<Traitement>();
    traitement->etat = etat;
    traitement->fil =
        std::thread([this, etat, corps = std::move(corps), surFin = std::move(surFin)]() mutable {
            // La plus haute priorité sous le temps critique, là où le système la suit (voir
            // l'en-tête : sans effet sous Linux pour un utilisateur ordinaire).
            QThread::currentThread()->setPriority(QThread::HighestPriority);
            FinTraitement fin;
            fin.Id = etat->id;
            NoterMoment(fin.Id, MomentTraitement::CorpsCommence);
            ContexteTraitement contexte(this, etat);
            const bool acheve = ExecuterProtege(
                [&] {
                    corps(contexte);
                    return true;
                },
                [&](const QString &message) { fin.Erreur = message; });
            fin.Issue = !acheve              ? IssueTraitement::Echec
                        : etat->arret.load() ? IssueTraitement::Arrete
                                             : IssueTraitement::Termine;
            corps = nullptr; // ce que le corps retenait est libéré dans son fil
            NoterMoment(fin.Id, MomentTraitement::CorpsFini);
            Confier(etat, [this, fin, surFin = std::move(surFin)] {
                NoterMoment(fin.Id, MomentTraitement::FinLivree);
                if (const auto it = traitements_.find(fin.Id); it != traitements_.end()) {
                    it->second->fil.join(); // le fil a fini : il ne fait plus que rendre la main
                    traitements_.erase(it);
                }
                if (surFin)
                    surFin(fin);
            });
        });
    traitements_.emplace(id, std::move(traitement));
    return id;
}

void ControleurTraitements::NoterMoment(IdTraitement id, MomentTraitement moment) const
{
    if (SurMoment)
        SurMoment(id, moment);
}

void ControleurTraitements::DemanderArret(IdTraitement id)
{
    if (const auto it = traitements_.find(id); it != traitements_.end())
        it->second->etat->arret.store(true);
}

bool ControleurTraitements::EnCours(IdTraitement id) const
{
    return traitements_.count(id) != 0;
}

void ControleurTraitements::ArreterEtAttendreTout()
{
    for (auto &[id, traitement] : traitements_)
        traitement->etat->arret.store(true);
    for (auto &[id, traitement] : traitements_) {
        traitement->fil.join();
        traitement->etat->abandonne = true;
    }
    traitements_.clear();
    {
        std::lock_guard verrou(verrou_);
        envois_.clear();
    }
    {
        std::lock_guard verrou(verrouLiberations_);
        liberationsFermees_ = true;
    }
    reveilLiberations_.notify_one();
    if (filLiberations_.joinable())
        filLiberations_.join();
    liberationsFermees_ = false; // le fil joint : une libération suivante en démarre un autre
}

void ControleurTraitements::Liberer(std::shared_ptr<void> objet)
{
    std::lock_guard verrou(verrouLiberations_);
    aLiberer_.push_back(std::move(objet));
    if (!filLiberations_.joinable())
        filLiberations_ = std::thread([this] { Liberations(); });
    reveilLiberations_.notify_one();
}

void ControleurTraitements::Liberations()
{
    std::unique_lock verrou(verrouLiberations_);
    for (;;) {
        reveilLiberations_.wait(verrou, [this] { return !aLiberer_.empty() || liberationsFermees_; });
        if (aLiberer_.empty())
            return; // fermé, tout libéré
        std::vector<std::shared_ptr<void>> lot = std::exchange(aLiberer_, {});
        verrou.unlock();
        lot.clear();
        verrou.lock();
    }
}

void ControleurTraitements::Confier(std::shared_ptr<ContexteTraitement::Etat> etat,
                                    std::function<void()> appel)
{
    // Le réveil ne transporte rien : les envois passent par la file protégée par verrou_. Il
    // est posté sous ce verrou, que le fil principal prend en le recevant : l'événement que
    // Qt alloue ici est ainsi ordonné avant sa libération là-bas (ce que ThreadSanitizer
    // peut voir, les verrous internes de Qt lui échappant).
    std::lock_guard verrou(verrou_);
    envois_.push_back({std::move(etat), std::move(appel)});
    if (!reveilEnRoute_) {
        reveilEnRoute_ = true;
        QMetaObject::invokeMethod(this, "LivrerEnvois", Qt::QueuedConnection);
    }
}

void ControleurTraitements::LivrerEnvois()
{
    std::deque<Envoi> lot;
    {
        std::lock_guard verrou(verrou_);
        lot.swap(envois_);
        reveilEnRoute_ = false;
    }
    for (const Envoi &envoi : lot)
        if (!envoi.etat->abandonne)
            ExecuterProtege(
                [&] {
                    envoi.appel();
                    return true;
                },
                SurException);
}
