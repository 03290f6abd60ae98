#pragma once
// Des traitements de fond retenus : un traitement qui tourne jusqu'à ce qu'on le relâche, pour
// essayer une commande pendant un traitement (la garde d'occupation le comptant comme une
// recherche) ; et la retenue des traitements d'une commande à un point de leur fil, pour voir où
// elle en est avant qu'elle n'aille plus loin, quelle que soit la charge de la machine.

#include "commun/AttenteEvenements.h"
#include "platform/traitements/ControleurTraitements.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class TraitementRetenu
{
public:
    explicit TraitementRetenu(ControleurTraitements &traitements) : traitements_(traitements)
    {
        id_ = traitements_.Lancer(
            [](ContexteTraitement &contexte) {
                while (!contexte.ArretDemande())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            },
            {});
    }
    ~TraitementRetenu() { Relacher(); }
    TraitementRetenu(const TraitementRetenu &) = delete;
    TraitementRetenu &operator=(const TraitementRetenu &) = delete;

    // L'arrêt demandé, puis la fin livrée : la garde ne le compte plus.
    void Relacher()
    {
        traitements_.DemanderArret(id_);
        AttendreQue([this] { return !traitements_.EnCours(id_); });
    }

private:
    ControleurTraitements &traitements_;
    IdTraitement id_ = AucunTraitement;
};

// La retenue des traitements à un point de leur fil, où le contrôleur appelle Attendre (chaque test
// de la demande d'arrêt, ControleurTraitements::SurPointArret, ou un moment de SurMoment). Posée
// (Retenir), chaque traitement qui arrive à ce point y attend que l'essai le laisse passer : un seul
// passage à la fois (Avancer), ou tous désormais (Relacher). Un essai relâche tout avant de fermer la
// fenêtre, qui attend la fin de chaque fil.
class RetenueTraitements
{
public:
    // Dans le fil d'un traitement, au point retenu.
    void Attendre()
    {
        std::unique_lock verrou(verrou_);
        if (!retenue_)
            return;
        ++enAttente_;
        reveil_.wait(verrou, [this] { return !retenue_ || passages_ > 0; });
        if (retenue_)
            --passages_;
        --enAttente_;
    }
    void Retenir()
    {
        const std::lock_guard verrou(verrou_);
        retenue_ = true;
    }
    // Un traitement attend au point retenu, sans passage accordé.
    bool UnTraitementAttend() const
    {
        const std::lock_guard verrou(verrou_);
        return enAttente_ > passages_;
    }
    void Avancer()
    {
        const std::lock_guard verrou(verrou_);
        ++passages_;
        reveil_.notify_all();
    }
    void Relacher()
    {
        const std::lock_guard verrou(verrou_);
        retenue_ = false;
        passages_ = 0;
        reveil_.notify_all();
    }

private:
    mutable std::mutex verrou_;
    std::condition_variable reveil_;
    bool retenue_ = false;
    int enAttente_ = 0;
    int passages_ = 0;
};
