/*
 * Implements the two report channels. RapportDirect forwards each call at once to the matching
 * receiver function and skips unset ones. RapportParLots buffers records and lines in the worker
 * thread and posts closures to the main thread. A buffer holds either records or lines, never
 * both: adding the other kind flushes first, so posted calls keep the search's order. Each closure
 * captures the shared receiver pointer, which keeps the receiver alive until the closure runs.
 */
#include "core/search/RapportRecherche.h"

void RapportDirect::AjouterResultat(std::span<const std::uint16_t> mots)
{
    if (recepteur_.Resultats) {
        // Each record is forwarded as its own one-record batch.
        LotFiches lot;
        lot.Ajouter(mots);
        recepteur_.Resultats(lot);
    }
}

void RapportDirect::AjouterLigne(const QString &ligne)
{
    if (recepteur_.Lignes)
        recepteur_.Lignes({ligne});
}

void RapportDirect::AfficherProgression(int position)
{
    if (recepteur_.Progression)
        recepteur_.Progression(position);
}

void RapportDirect::EcrireBornes(int taille, std::optional<int> inf, int sup)
{
    if (recepteur_.Bornes)
        recepteur_.Bornes(taille, inf, sup);
}

void RapportDirect::CompterFiches(qsizetype nombre)
{
    if (recepteur_.FichesTrouvees)
        recepteur_.FichesTrouvees(nombre);
}

void RapportDirect::RemettreListe(ListeCombinaisons liste)
{
    if (recepteur_.Liste)
        recepteur_.Liste(liste);
}

RapportParLots::RapportParLots(std::function<bool()> arretDemande, Poster poster,
                               std::shared_ptr<const RecepteurRecherche> recepteur, std::size_t motsParLot)
    : arretDemande_(std::move(arretDemande)), poster_(std::move(poster)), recepteur_(std::move(recepteur)),
      motsParLot_(motsParLot)
{
}

void RapportParLots::AjouterResultat(std::span<const std::uint16_t> mots)
{
    // A pending count is posted before the record, so it precedes the record on the main thread.
    EnvoyerFiches();
    if (!lignes_.isEmpty())
        ViderLots(); // l'ordre des remises est gardé
    resultats_.Ajouter(mots);
    // The batch is flushed once it reaches motsParLot_ words, which is 65536 with the default.
    if (resultats_.NbMots() >= motsParLot_)
        Vider();
}

void RapportParLots::AjouterLigne(const QString &ligne)
{
    EnvoyerFiches();
    if (!resultats_.empty())
        ViderLots();
    lignes_.append(ligne);
    // Lines flush at an eighth of the word threshold: 8192 lines with the default 65536.
    if (lignes_.size() >= static_cast<qsizetype>(motsParLot_ / 8))
        Vider();
}

void RapportParLots::AfficherProgression(int position)
{
    // Un nombre en attente est plus récent que tout lot en attente (une remise après lui l'a
    // envoyé) : il part avec la progression.
    ViderLots();
    // std::exchange empties fiches_, so the count travels once, inside this progress call.
    poster_([recepteur = recepteur_, fiches = std::exchange(fiches_, std::nullopt), position] {
        if (fiches && recepteur->FichesTrouvees)
            recepteur->FichesTrouvees(*fiches);
        if (recepteur->Progression)
            recepteur->Progression(position);
    });
}

void RapportParLots::EcrireBornes(int taille, std::optional<int> inf, int sup)
{
    // Batches and any pending count are posted as separate calls before the bounds.
    Vider();
    poster_([recepteur = recepteur_, taille, inf, sup] {
        if (recepteur->Bornes)
            recepteur->Bornes(taille, inf, sup);
    });
}

void RapportParLots::CompterFiches(qsizetype nombre)
{
    // Earlier batches are posted first, so the count follows them. A second count arriving before
    // any flush replaces the first, and only the latest is posted.
    ViderLots();
    fiches_ = nombre;
}

void RapportParLots::RemettreListe(ListeCombinaisons liste)
{
    Vider();
    // Par un pointeur partagé : la liste passe d'un fil à l'autre sans jamais être copiée.
    poster_([recepteur = recepteur_, partagee = std::make_shared<ListeCombinaisons>(std::move(liste))] {
        if (recepteur->Liste)
            recepteur->Liste(*partagee);
    });
}

void RapportParLots::Vider()
{
    ViderLots();
    EnvoyerFiches();
}

void RapportParLots::EnvoyerFiches()
{
    if (fiches_)
        poster_([recepteur = recepteur_, fiches = *std::exchange(fiches_, std::nullopt)] {
            if (recepteur->FichesTrouvees)
                recepteur->FichesTrouvees(fiches);
        });
}

void RapportParLots::ViderLots()
{
    if (!resultats_.empty()) {
        // The buffer is moved into the closure and left empty for the next batch.
        poster_([recepteur = recepteur_, lot = std::exchange(resultats_, {})] {
            if (recepteur->Resultats)
                recepteur->Resultats(lot);
        });
    }
    if (!lignes_.isEmpty()) {
        poster_([recepteur = recepteur_, lignes = std::exchange(lignes_, {})] {
            if (recepteur->Lignes)
                recepteur->Lignes(lignes);
        });
    }
}
