#pragma once
// Traitements de fond : un seul contrôleur lance chaque calcul long dans un fil à part et
// en rapporte les résultats au fil principal.
//
// - Chaque traitement a son fil, qui demande QThread::HighestPriority : suivie sous Windows et
//   macOS, elle ne change rien sous Linux hors politique temps réel (SCHED_OTHER n'a qu'une
//   priorité, et Qt ne touche pas à nice).
// - Le corps d'un traitement reçoit un ContexteTraitement : il teste la demande d'arrêt
//   (un drapeau atomique) aux points qu'il choisit, et confie au fil principal des appels
//   (Poster) qui y sont exécutés plus tard, dans l'ordre où ils ont été confiés. Le fil de
//   travail n'attend jamais le fil principal.
// - La fin est livrée une seule fois, après le dernier appel confié, que le corps soit allé
//   au bout, ait été arrêté ou ait levé une exception (issue Echec, avec son message).
// - À la fermeture, ArreterEtAttendreTout demande l'arrêt de tout, attend la fin de chaque
//   fil, et ne livre plus rien : ni les appels encore en route, ni les fins.
//
// - Liberer détruit un objet dans le fil des libérations : le bloc d'une grande liste, que le
//   fil principal n'attend pas qu'on rende au système. Ce n'est pas un traitement : il n'est ni
//   compté ni livré. ArreterEtAttendreTout attend aussi que tout soit libéré.
//
// - SurMoment, quand elle est donnée (avant tout lancement), apprend les moments de chaque
//   traitement : son corps commencé et fini, dans son fil, et sa fin livrée, sur le fil principal,
//   juste avant sa fonction de fin. Les bancs en tirent les parts du temps d'une commande.
// - SurPointArret, donnée de même avant tout lancement, est appelée dans le fil d'un traitement
//   chaque fois que son corps teste la demande d'arrêt, avant que le drapeau ne soit lu : les essais
//   y retiennent un traitement à un point d'arrêt, le temps de voir où en est sa commande et d'en
//   demander l'arrêt, qu'il lit en repartant.
//
// Lancer, DemanderArret, EnCours, NbEnCours, Liberer et ArreterEtAttendreTout s'appellent depuis
// le fil principal seulement (le fil du contrôleur). Les appels confiés et la fin y sont
// exécutés ; une exception levée par l'un d'eux est arrêtée et signalée (SurException), et
// les suivants sont livrés quand même.

#include "platform/traitements/ExecutionProtegee.h"
#include <QObject>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using IdTraitement = std::uint64_t; // 0 : aucun traitement
constexpr IdTraitement AucunTraitement = 0;

enum class IssueTraitement {
    Termine, // le corps est allé au bout sans demande d'arrêt
    Arrete,  // l'arrêt était demandé quand le corps a rendu la main
    Echec,   // le corps a levé une exception
};

enum class MomentTraitement { CorpsCommence, CorpsFini, FinLivree };

struct FinTraitement {
    IdTraitement Id = AucunTraitement;
    IssueTraitement Issue = IssueTraitement::Termine;
    QString Erreur; // Echec : le message de l'exception
};

class ControleurTraitements;

// Ce que voit le corps d'un traitement, dans son fil.
class ContexteTraitement
{
public:
    bool ArretDemande() const;
    // L'appel sera exécuté sur le fil principal, après ceux confiés avant lui.
    void Poster(std::function<void()> appel);

private:
    friend class ControleurTraitements;
    struct Etat;
    ContexteTraitement(ControleurTraitements *controleur, std::shared_ptr<Etat> etat)
        : controleur_(controleur), etat_(std::move(etat))
    {
    }
    ControleurTraitements *controleur_;
    std::shared_ptr<Etat> etat_;
};

class ControleurTraitements : public QObject
{
    Q_OBJECT
public:
    using Corps = std::function<void(ContexteTraitement &)>;
    using SurFin = std::function<void(const FinTraitement &)>;

    explicit ControleurTraitements(QObject *parent = nullptr);
    ~ControleurTraitements() override; // arrête et attend tout

    // Démarre le corps dans un nouveau fil ; surFin sera appelée une fois, sur le fil principal.
    IdTraitement Lancer(Corps corps, SurFin surFin);
    // Lève le drapeau d'arrêt ; sans effet sur un traitement fini ou inconnu.
    void DemanderArret(IdTraitement id);
    // Vrai de Lancer jusqu'à la livraison de la fin.
    bool EnCours(IdTraitement id) const;
    int NbEnCours() const { return static_cast<int>(traitements_.size()); }
    // Fermeture : arrêt demandé à tous, attente de chaque fil et des libérations ; rien n'est plus
    // livré ensuite.
    void ArreterEtAttendreTout();
    // L'objet détruit dans le fil des libérations.
    template <class T> void Liberer(T objet)
    {
        Liberer(std::shared_ptr<void>(std::make_shared<T>(std::move(objet))));
    }
    void Liberer(std::shared_ptr<void> objet);

    // Exception levée par un appel confié ou par une fin (sans signalement : journal).
    SignalementException SurException;
    // Les moments de chaque traitement (voir plus haut), appelée dans le fil du moment.
    std::function<void(IdTraitement, MomentTraitement)> SurMoment;
    // Chaque test de la demande d'arrêt (voir plus haut), appelée dans le fil du traitement.
    std::function<void(IdTraitement)> SurPointArret;

private:
    friend class ContexteTraitement;
    struct Traitement;
    struct Envoi {
        std::shared_ptr<ContexteTraitement::Etat> etat;
        std::function<void()> appel;
    };
    void Confier(std::shared_ptr<ContexteTraitement::Etat> etat, std::function<void()> appel);
    void NoterMoment(IdTraitement id, MomentTraitement moment) const;
    Q_INVOKABLE void LivrerEnvois();
    void Liberations(); // le fil des libérations

    IdTraitement prochainId_ = 1;
    std::map<IdTraitement, std::unique_ptr<Traitement>> traitements_;
    std::mutex verrou_;          // protège envois_ et reveilEnRoute_
    std::deque<Envoi> envois_;   // appels confiés, pas encore livrés
    bool reveilEnRoute_ = false; // une livraison est déjà demandée au fil principal

    std::mutex verrouLiberations_; // protège aLiberer_ et liberationsFermees_ (le temps de la fermeture)
    std::condition_variable reveilLiberations_;
    std::vector<std::shared_ptr<void>> aLiberer_;
    bool liberationsFermees_ = false;
    std::thread filLiberations_; // démarré à la première libération
};
