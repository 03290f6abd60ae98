/*
 * Builds the « Options » page from a sort group and a number-selection group, and drives sorting
 * of the in-memory list. A sort click either stops the running background job, when the sort group
 * shows one in progress, or, if the window allows a job, calls TrierEtAfficherComb. That method
 * picks a sort kind from the group's options and hands the list to TraitementsListes; its
 * completion callback notes the sort in the session, refills the zone's list and runs the caller's
 * continuation. The page keeps the last criterion and order and the filled-ranks count, which feed
 * later sorts and the state that the sort group reads through its callback.
 */
#include "ui/lists/PageOptionsCalcul.h"

#include "core/lists/OptionsTri.h"
#include "core/lists/Selection.h"
#include "core/session/Session.h"
#include "platform/Controles.h"
#include "ui/commun/ServicesFenetre.h"
#include "ui/lists/GroupeSelectionNumeros.h"
#include "ui/lists/GroupeTri.h"
#include "ui/lists/TraitementsListes.h"
#include "ui/lists/TriEcartAvance.h"
#include "ui/lists/ZoneListeCombinaisons.h"
#include "ui/search/PanneauBornes.h"

#include <QVBoxLayout>

PageOptionsCalcul::PageOptionsCalcul(Session &session, ServicesFenetre &services,
                                     TraitementsListes &traitements, ZoneListeCombinaisons &zone,
                                     PanneauBornes &bornes, QWidget *parent)
    : QWidget(parent), session_(session), services_(services), traitements_(traitements), zone_(zone),
      bornes_(bornes)
{
    setObjectName("Options");
    // The group gets a callback rather than a value, so each time it asks it reads the current
    // count, mode and K of the memory list and the filled-ranks count.
    GroupBoxTri = new GroupeTri([this] { return EtatListe(); }, this);
    GroupBoxNumeros = new GroupeSelectionNumeros(session_, services_, this);
    auto *colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0); // la page de l'onglet a déjà les siennes
    colonne->addWidget(GroupBoxTri);
    colonne->addWidget(GroupBoxNumeros, 1);
    // Cachés hors du mode selon les bornes, ils gardent leur place : la page, comme la fenêtre
    // placée au démarrage, est à la taille du mode qui les montre.
    GarderPlaceCache({GroupBoxTri, GroupBoxNumeros});

    connect(GroupBoxTri, &GroupeTri::triDemande, this, &PageOptionsCalcul::ButtonTriClick);
    connect(GroupBoxTri, &GroupeTri::teaDemande, this, &PageOptionsCalcul::ButtonTEAClick);
    connect(&traitements_, &TraitementsListes::enCoursChange, this, &PageOptionsCalcul::SuivreTraitements);
}

EtatListeTri PageOptionsCalcul::EtatListe() const
{
    const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
    return EtatListeTri{memoire.Nombre(), nbRangsRemplis_, memoire.Mode(), memoire.K()};
}

void PageOptionsCalcul::SuivreTraitements()
{
    // The button shows « STOP » only when the running job holds the memory list; a job on another
    // list leaves it as a sort command.
    GroupBoxTri->FixerTriEnCours(traitements_.ListeEnCours() == ListeStockee::Memoire);
}

void PageOptionsCalcul::MontrerGroupes(bool visibles)
{
    GroupBoxTri->setVisible(visibles);
    GroupBoxNumeros->setVisible(visibles);
}

void PageOptionsCalcul::ButtonTriClick()
{
    // While a sort runs, the same button stops it, so a second click never starts a second sort.
    if (GroupBoxTri->TriEnCours()) {
        traitements_.Arreter();
        return;
    }
    if (!services_.TraitementPossible())
        return;
    // The memory list's own K is passed as the size, which meets the assertion in
    // TrierEtAfficherComb; no continuation is given.
    TrierEtAfficherComb(session_.Listes().ListeMemoire.K(), {});
}

void PageOptionsCalcul::ButtonTEAClick()
{
    if (!TriEcartAvanceBox)
        return;
    TriEcartAvanceBox->FixerLongueurIntervalle(session_.LongueurIntervalle());
    TriEcartAvanceBox->exec();
    bornes_.MontrerTea(TriEcartAvanceBox->Actif() ? TriEcartAvanceBox->Taille() : 0);
}

void PageOptionsCalcul::ArreterTriEcartAvance()
{
    if (TriEcartAvanceBox)
        TriEcartAvanceBox->Desactiver();
    bornes_.MontrerTea(0);
}

void PageOptionsCalcul::ReinitialiserOptionsTri()
{
    const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
    GroupBoxTri->FixerTypeTri(TexteTriSimple);
    const int mode = memoire.Mode();
    // A mode outside 0 to 2 resets only the sort type and leaves the group's layout as it was.
    if (mode < 0 || mode > 2)
        return;
    // Only mode 0 keeps the filled-ranks count; any other storage mode zeroes it.
    if (mode != 0)
        nbRangsRemplis_ = 0;
    const int K = memoire.K();
    // PremierRangGain is indexed by K, so a K outside 0 to 10 falls back to 0 instead of reading
    // outside the table.
    const int premier = K >= 0 && K <= 10 ? session_.Config().Gains.PremierRangGain[std::size_t(K)] : 0;
    GroupBoxTri->Disposer(DispositionOptionsTri(mode, K, premier), memoire.Nombre());
}

void PageOptionsCalcul::TrierEtAfficherComb(int taille, std::function<void()> ensuite)
{
    const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
    Q_ASSERT(memoire.EstVide() || memoire.K() == taille);
    // The criterion and order are updated only when the group asks for a sort; otherwise the
    // previous ones go into the parameters below.
    if (GroupBoxTri->Trier()) {
        const ParametresTri choisis = ParametresTriChoisis();
        critereTri_ = choisis.CritereTri;
        ordreCroissantTri_ = choisis.OrdreCroissantTri;
    }
    // ChoisirTri is told whether every record has its ranks filled: 500 records with
    // nbRangsRemplis_ at 500 gives true, and at 499 gives false.
    const std::optional<GenreTri> genre =
        ChoisirTri(GroupBoxTri->Trier(), GroupBoxTri->Profondeur(), GroupBoxTri->Gains(),
                   nbRangsRemplis_ == memoire.Nombre(), memoire.Disposition());
    const ParametresTri parametres{critereTri_, ordreCroissantTri_, GroupBoxTri->RangDebutTri()};
    // Le tri noté et la liste montrée ; arrêté, le tri laisse la liste et son état comme avant.
    const auto montrer = [this, genre, parametres, ensuite](bool trie) {
        if (trie)
            session_.NoterTriMemoire(genre, parametres);
        zone_.RemplirListeMemoire();
        if (ensuite)
            ensuite();
    };
    // With no sort kind the list is shown as it stands, but montrer(true) still notes the empty
    // sort kind in the session.
    if (!genre) {
        montrer(true);
        return;
    }
    // Une liste déjà dans l'ordre ne bouge pas.
    traitements_.Changer(
        {ListeStockee::Memoire}, TexteOperationMemoire,
        [genre = *genre, parametres, gains = session_.Config().Gains](auto prises,
                                                                      const SuiviTraitement &suivi) {
            // The init-captures copy the sort kind, the parameters and the gain settings, so the
            // job never reads the session's configuration while it runs; prises[0] is the memory
            // list taken for the job.
            return TrierListe(*prises[0], genre, parametres, gains, suivi);
        },
        montrer);
}

void PageOptionsCalcul::AfficherListeTrouvee(std::optional<ParametresTri> tri)
{
    if (tri) {
        critereTri_ = tri->CritereTri;
        ordreCroissantTri_ = tri->OrdreCroissantTri;
    }
    session_.NoterTriMemoire(tri ? std::optional(GenreTri::Simple) : std::nullopt,
                             tri.value_or(ParametresTri{}));
    zone_.RemplirListeMemoire();
}

ParametresTri PageOptionsCalcul::ParametresTriChoisis() const
{
    const int critere = GroupBoxTri->CritereTri(), ordre = GroupBoxTri->OrdreTri();
    // A criterion outside 0 to 4, or an order other than 0 or 1 (for example -1 when nothing is
    // chosen), falls back to the last sort's; order 0 means ascending.
    return {critere >= 0 && critere <= 4 ? critere : critereTri_,
            ordre == 0 || ordre == 1 ? ordre == 0 : ordreCroissantTri_, GroupBoxTri->RangDebutTri()};
}

std::optional<ParametresTri> PageOptionsCalcul::TriSimpleDemande() const
{
    if (!GroupBoxTri->Trier())
        return std::nullopt;
    return ParametresTriChoisis();
}

void PageOptionsCalcul::ChoisirSelection(const std::vector<std::uint16_t> &numeros)
{
    CasesSelection cases{};
    // Numbers are 1-based: number 7 checks case 6.
    for (const std::uint16_t numero : numeros)
        cases[std::size_t(numero - 1)] = EtatCase::Cochee;
    GroupBoxNumeros->FixerCases(cases);
    // Validating right after setting the cases makes the line act as a selection the user
    // confirmed.
    GroupBoxNumeros->Valider();
}
