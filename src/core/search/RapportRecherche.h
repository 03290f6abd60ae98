#pragma once
// Ce qu'une recherche rapporte pendant qu'elle tourne, et comment ses rapports arrivent au
// fil principal.
//
// Le corps d'une recherche ne connaît que RapportRecherche : il y teste la demande d'arrêt
// et y remet, dans l'ordre, ses fiches, ses lignes, sa progression et les bornes calculées ;
// une recherche selon les bornes garde ses fiches dans sa propre liste et ne remet que leur
// nombre à chaque pas, puis la liste entière, une fois, à sa fin.
// - RapportParLots, dans le fil de travail, regroupe fiches et lignes par lots et confie
//   chaque lot au fil principal par une fonction de l'appelant (le contrôleur des
//   traitements de fond) ; un lot part aussi avant chaque progression et chaque borne, pour
//   que tout arrive dans l'ordre où la recherche l'a remis. Un nombre de fiches trouvées part
//   avec la progression qui le suit (un appel confié par pas, et non deux), ou seul avant tout
//   autre envoi. Il n'attend jamais.
// - RapportDirect remet tout de suite au récepteur (recherche faite sur le fil principal).
// Le récepteur, sur le fil principal, est le seul à écrire les listes et les bornes.

#include "core/lists/ListeCombinaisons.h"
#include "core/lists/LotFiches.h"
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class RapportRecherche
{
public:
    virtual ~RapportRecherche() = default;
    virtual bool ArretDemande() const = 0;
    // Une fiche de mots de 16 bits (combinaison extrême, TCombinaison, blocs d'une fiche).
    virtual void AjouterResultat(std::span<const std::uint16_t> mots) = 0;
    virtual void AjouterLigne(const QString &ligne) = 0;
    virtual void AfficherProgression(int position) = 0;
    // Bornes calculées pour une taille, à la fin normale d'une recherche ; inf absente : la
    // borne inférieure en place ne change pas.
    virtual void EcrireBornes(int taille, std::optional<int> inf, int sup) = 0;
    // Le nombre de fiches trouvées jusqu'ici par une recherche qui les garde jusqu'à sa fin.
    virtual void CompterFiches(qsizetype nombre) = 0;
    // Les fiches d'une telle recherche, toutes ensemble, à sa fin (même arrêtée), triées par le
    // tri demandé au lancement.
    virtual void RemettreListe(ListeCombinaisons liste) = 0;
};

// Ce que le fil principal fait de chaque rapport ; un appel absent est sauté.
struct RecepteurRecherche {
    std::function<void(const LotFiches &)> Resultats;
    std::function<void(const QStringList &)> Lignes;
    std::function<void(int position)> Progression;
    std::function<void(int taille, std::optional<int> inf, int sup)> Bornes;
    std::function<void(qsizetype nombre)> FichesTrouvees;
    // La liste remise : le récepteur la prend (std::move) ou la laisse.
    std::function<void(ListeCombinaisons &liste)> Liste;
};

class RapportDirect final : public RapportRecherche
{
public:
    RapportDirect(const RecepteurRecherche &recepteur, std::function<bool()> arretDemande = {})
        : recepteur_(recepteur), arretDemande_(std::move(arretDemande))
    {
    }
    bool ArretDemande() const override { return arretDemande_ && arretDemande_(); }
    void AjouterResultat(std::span<const std::uint16_t> mots) override;
    void AjouterLigne(const QString &ligne) override;
    void AfficherProgression(int position) override;
    void EcrireBornes(int taille, std::optional<int> inf, int sup) override;
    void CompterFiches(qsizetype nombre) override;
    void RemettreListe(ListeCombinaisons liste) override;

private:
    const RecepteurRecherche &recepteur_;
    std::function<bool()> arretDemande_;
};

class RapportParLots final : public RapportRecherche
{
public:
    // Confie un appel au fil principal, sans attendre (dans l'ordre des remises).
    using Poster = std::function<void(std::function<void()>)>;
    RapportParLots(std::function<bool()> arretDemande, Poster poster,
                   std::shared_ptr<const RecepteurRecherche> recepteur, std::size_t motsParLot = 1 << 16);
    bool ArretDemande() const override { return arretDemande_(); }
    void AjouterResultat(std::span<const std::uint16_t> mots) override;
    void AjouterLigne(const QString &ligne) override;
    void AfficherProgression(int position) override;
    void EcrireBornes(int taille, std::optional<int> inf, int sup) override;
    void CompterFiches(qsizetype nombre) override;
    void RemettreListe(ListeCombinaisons liste) override;
    // Confie les fiches, les lignes et le nombre de fiches en attente.
    void Vider();

private:
    std::function<bool()> arretDemande_;
    Poster poster_;
    std::shared_ptr<const RecepteurRecherche> recepteur_;
    std::size_t motsParLot_;
    void ViderLots();
    void EnvoyerFiches();
    LotFiches resultats_;
    QStringList lignes_;
    std::optional<qsizetype> fiches_; // un nombre de fiches pas encore confié
};

// Le corps d'un traitement de fond qui exécute la tâche sur un contexte du contrôleur des
// traitements (ArretDemande, Poster) et en remet les rapports au récepteur. Les rapports en
// attente partent aussi quand la tâche lève une exception.
template <class Contexte, class Tache>
std::function<void(Contexte &)> CorpsTraitement(std::shared_ptr<Tache> tache,
                                                std::shared_ptr<const RecepteurRecherche> recepteur)
{
    return [tache = std::move(tache), recepteur = std::move(recepteur)](Contexte &contexte) {
        RapportParLots rapport(
            [&contexte] { return contexte.ArretDemande(); },
            [&contexte](std::function<void()> appel) { contexte.Poster(std::move(appel)); }, recepteur);
        try {
            tache->Execute(rapport);
        } catch (...) {
            rapport.Vider();
            throw;
        }
        rapport.Vider();
    };
}
