#pragma once
// Un traitement de fond qui tourne jusqu'à ce qu'on le relâche : pour essayer une commande
// pendant un traitement, la garde d'occupation le comptant comme une recherche.

#include "commun/AttenteEvenements.h"
#include "platform/traitements/ControleurTraitements.h"

#include <chrono>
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
