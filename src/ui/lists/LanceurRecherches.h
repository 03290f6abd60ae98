#pragma once
// Les traitements de fond de l'onglet « Combinaisons N » (recherches, « &Rangs »,
// adaptation de la liste en mémoire) : chacun est lancé sur un instantané des tirages de
// l'intervalle du calcul par le contrôleur des traitements de la fenêtre (la garde
// d'occupation le compte du lancement à sa fin), et gardé sous sa référence
// (RecherchesEnCours) pour qu'un « STOP » l'atteigne ; sa fin efface la référence, signale un
// échec, puis appelle la fin de l'onglet. Le lanceur compte ses propres traitements : ceux
// d'un autre onglet ne retardent pas la fin de celui-ci.

#include "core/search/TachesRecherche.h"
#include "platform/traitements/ControleurTraitements.h"

#include <QElapsedTimer>
#include <functional>

class ServicesFenetre;
class Session;

class LanceurRecherches
{
public:
    // surFin : la fin de l'onglet (FinRechercheComb), une fois par traitement lancé.
    LanceurRecherches(Session &session, ServicesFenetre &services, std::function<void()> surFin);

    // Les tirages de l'intervalle du calcul, figés pour un traitement.
    std::shared_ptr<const InstantaneTirages> Instantane() const;
    // Lance la tâche et en range l'identifiant dans la référence ; à sa fin, issue (s'il y en a
    // une) apprend comment elle a fini, avant la fin de l'onglet.
    void Lancer(std::shared_ptr<const TCombThread> tache, RecepteurRecherche recepteur,
                std::uint64_t &reference, std::function<void(IssueTraitement)> issue = {});
    // Le traitement de cette référence s'arrêtera à son prochain point d'arrêt ; sans effet
    // sur une référence effacée.
    void DemanderArret(std::uint64_t reference);
    // Les traitements de fond lancés ici et en cours (celui dont la fin est livrée n'en est plus).
    int NbEnCours() const { return nbEnCours_; }

    RecherchesEnCours References;
    // Le chronomètre du calcul (DebutCalcul) : remis à zéro par chaque lancement d'une commande.
    void DemarrerChrono() { chrono_.start(); }
    // « Temps de calcul : 1,25 ».
    QString TexteTempsCalcul() const;

private:
    Session &session_;
    ServicesFenetre &services_;
    std::function<void()> surFin_;
    QElapsedTimer chrono_;
    int nbEnCours_ = 0;
};
