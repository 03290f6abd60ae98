#include "core/search/RechercheBornes.h"
#include "core/app/Formats.h"
#include "core/search/CoSorties.h"
#include "core/search/Combinatoire.h"
#include "core/stats/EcartsSuites.h"
#include "core/stats/ParcoursPaires.h"

namespace
{

using Numeros = std::span<const std::uint16_t>;

enum class Famille { Toutes, Series, Completees, Selection, SousEnsembles };

// Les combinaisons examinées : leur famille, les numéros cochés et ceux qui les complètent.
struct Candidats {
    Famille famille = Famille::Toutes;
    int K = 2;
    std::vector<std::uint16_t> coches;
    std::vector<std::uint16_t> reserve; // numéros qui complètent les cochés

    std::uint64_t Masque(Numeros numeros) const { return MasqueNumeros(numeros); }
    std::uint64_t Nombre() const
    {
        switch (famille) {
        case Famille::Toutes:
            return NbCombinaisons(49, K);
        case Famille::Series:
            return std::uint64_t(50 - K);
        case Famille::Completees:
            return NbCombinaisons(int(reserve.size()), K - int(coches.size()));
        case Famille::Selection:
            return 1;
        case Famille::SousEnsembles:
            return NbCombinaisons(int(coches.size()), K);
        }
        return 0;
    }
    // La combinaison sortie (son masque) est-elle de la famille ?
    bool Contient(std::uint64_t combinaison) const
    {
        const std::uint64_t masqueCoches = Masque(coches);
        switch (famille) {
        case Famille::Toutes:
            return true;
        case Famille::Series:
            return std::popcount(combinaison + (combinaison & -combinaison)) == 1; // bits contigus
        case Famille::Completees:
            return (combinaison & masqueCoches) == masqueCoches &&
                   (combinaison & ~masqueCoches & ~Masque(reserve)) == 0;
        case Famille::Selection:
            return combinaison == masqueCoches;
        case Famille::SousEnsembles:
            return (combinaison & ~masqueCoches) == 0;
        }
        return false;
    }
};

Candidats CandidatsDe(const ParametresBornes &p)
{
    Candidats c;
    c.K = p.Disposition.K;
    const int k = int(p.Coches.size());
    if (k == 0 || k == 49) {
        c.famille = p.Series ? Famille::Series : Famille::Toutes;
        return c;
    }
    c.coches = p.Coches;
    if (k > c.K) {
        c.famille = Famille::SousEnsembles;
    } else if (k == c.K) {
        c.famille = Famille::Selection;
    } else {
        c.famille = Famille::Completees;
        if (!p.Grises.empty()) {
            c.reserve = p.Grises;
        } else {
            for (std::uint16_t x = 1; x <= 49; ++x)
                if (!std::binary_search(p.Coches.begin(), p.Coches.end(), x))
                    c.reserve.push_back(x);
        }
    }
    return c;
}

// Les r éléments de valeurs choisis dans l'ordre lexicographique parmi ceux qui commencent
// par valeurs[i] : action(choisis).
template <class Action> bool ParcourirAvecPremier(Numeros valeurs, int i, int r, Action action)
{
    NumerosCombinaison choisis{};
    choisis[0] = valeurs[std::size_t(i)];
    std::array<int, TailleMaxCombinaison> choix{};
    const std::span<int> suivants(choix.data(), std::size_t(r - 1));
    for (int j = 0; j < r - 1; ++j)
        suivants[std::size_t(j)] = j;
    const Numeros reste = valeurs.subspan(std::size_t(i + 1));
    do {
        for (int j = 0; j < r - 1; ++j)
            choisis[std::size_t(j + 1)] = reste[std::size_t(suivants[std::size_t(j)])];
        if (!action(Numeros(choisis.data(), std::size_t(r))))
            return false;
    } while (CombinaisonSuivante(suivants, int(reste.size())));
    return true;
}

// Fusion de deux suites croissantes de numéros.
Numeros Fusionner(Numeros a, Numeros b, NumerosCombinaison &resultat)
{
    std::merge(a.begin(), a.end(), b.begin(), b.end(), resultat.begin());
    return Numeros(resultat.data(), a.size() + b.size());
}

// Tirages de l'intervalle qui contiennent tous les numéros (au moins un).
ListeTirages TiragesDe(const InstantaneTirages &t, Numeros numeros)
{
    const std::uint64_t masque = MasqueNumeros(numeros);
    ListeTirages tirages;
    for (const std::uint16_t d : t.ListesSortiesIntervalle[numeros[0] - 1u])
        if ((t.Masques[d] & masque) == masque)
            tirages.push_back(d);
    return tirages;
}

class Recherche
{
public:
    Recherche(const InstantaneTirages &t, const ParametresBornes &p, RapportRecherche &rapport)
        : t_(t), p_(p), rapport_(rapport), candidats_(CandidatsDe(p)),
          fiche_(std::size_t(p.Disposition.NbMots))
    {
        MarquerBlocsRangs(fiche_, p_.Disposition, false);
    }

    void Executer()
    {
        const int K = candidats_.K;
        switch (candidats_.famille) {
        case Famille::Toutes:
        case Famille::Series:
            if (K == 2)
                Paires();
            else if (candidats_.famille == Famille::Series)
                Series();
            else
                Toutes();
            break;
        case Famille::Completees:
            if (int(candidats_.coches.size()) == K - 1)
                CompleteesParUnNumero();
            else
                Completees();
            break;
        case Famille::Selection:
            Proposer(candidats_.coches, TiragesDe(t_, candidats_.coches));
            break;
        case Famille::SousEnsembles:
            if (K == 2)
                PairesDeLaSelection();
            else
                SousEnsembles();
            break;
        }
    }

private:
    // Le test des bornes ; une combinaison acceptée est remise. Faux : arrêt demandé.
    bool Proposer(Numeros numeros, Numeros tirages)
    {
        const auto c = static_cast<std::int16_t>(tirages.size());
        if (static_cast<std::int16_t>(p_.BorneInf) <= c && c <= static_cast<std::int16_t>(p_.BorneSup)) {
            const auto bloc = CalculerEcartsSuites(tirages, t_.TirageInf, t_.TirageSup);
            std::copy(bloc.begin(), bloc.end(), fiche_.begin() + p_.Disposition.DebutBlocHaut);
            std::copy(numeros.begin(), numeros.end(), fiche_.begin() + p_.Disposition.DebutNumeros);
            rapport_.AjouterResultat(fiche_);
        }
        return !rapport_.ArretDemande();
    }

    // Combinaison examinée d'après les combinaisons sorties (aucun tirage si absente).
    bool ProposerSortie(Numeros numeros)
    {
        const std::uint64_t cle = CleCombinaison(numeros);
        const std::size_t i = Sorties().Chercher(cle);
        const bool sortie = i < Sorties().size() && Sorties().Cle(i) == cle;
        return Proposer(numeros, sortie ? Sorties().Tirages(i) : Numeros{});
    }

    const CombinaisonsSorties &Sorties()
    {
        if (!sorties_)
            sorties_.emplace(t_, candidats_.K);
        return *sorties_;
    }

    // Toutes les paires, ou les paires de numéros consécutifs, avec les tirages de a.
    void Paires()
    {
        const bool series = candidats_.famille == Famille::Series;
        std::array<ListeTirages, 49> lignes;
        for (int a = 1; a <= 48; ++a) {
            rapport_.AfficherProgression(a);
            for (ListeTirages &ligne : lignes)
                ligne.clear();
            ParcourirPaires(t_.Masques, t_.ListesSortiesIntervalle[std::size_t(a - 1)], a - 1,
                            [&](int b, int d) { lignes[std::size_t(b)].push_back(std::uint16_t(d)); });
            for (int b = a + 1; b <= (series ? a + 1 : 49); ++b) {
                const std::uint16_t paire[] = {std::uint16_t(a), std::uint16_t(b)};
                if (!Proposer(paire, lignes[std::size_t(b - 1)]))
                    return;
            }
            if (rapport_.ArretDemande())
                return;
        }
    }

    void Series()
    {
        const int K = candidats_.K;
        for (int a = 1; a <= 50 - K; ++a) {
            rapport_.AfficherProgression(a);
            NumerosCombinaison serie{};
            for (int i = 0; i < K; ++i)
                serie[std::size_t(i)] = std::uint16_t(a + i);
            const Numeros numeros(serie.data(), std::size_t(K));
            if (!Proposer(numeros, TiragesDe(t_, numeros)))
                return;
        }
    }

    // Toutes les combinaisons de K numéros : les sorties seules quand la borne inférieure
    // écarte les combinaisons jamais sorties.
    void Toutes()
    {
        const int K = candidats_.K;
        static constexpr auto numeros = [] {
            std::array<std::uint16_t, 49> n{};
            for (int x = 0; x < 49; ++x)
                n[std::size_t(x)] = std::uint16_t(x + 1);
            return n;
        }();
        const bool sortiesSeules = static_cast<std::int16_t>(p_.BorneInf) > 0;
        for (int a = 1; a <= 50 - K; ++a) {
            rapport_.AfficherProgression(a);
            bool suite = true;
            if (sortiesSeules) {
                const int decalage = 6 * (K - 1);
                NumerosCombinaison combinaison{};
                const std::span<std::uint16_t> numerosSortie(combinaison.data(), std::size_t(K));
                const std::size_t fin = Sorties().Chercher(std::uint64_t(a + 1) << decalage);
                for (std::size_t i = Sorties().Chercher(std::uint64_t(a) << decalage); suite && i < fin;
                     ++i) {
                    NumerosDeCle(Sorties().Cle(i), numerosSortie);
                    suite = Proposer(numerosSortie, Sorties().Tirages(i));
                }
            } else {
                suite = ParcourirAvecPremier(numeros, a - 1, K, [&](Numeros n) { return ProposerSortie(n); });
            }
            if (!suite || rapport_.ArretDemande())
                return;
        }
    }

    // Les cochés et un numéro de plus : les tirages des cochés, rangés par numéro de plus.
    void CompleteesParUnNumero()
    {
        const ListeTirages tiragesCoches = TiragesDe(t_, candidats_.coches);
        const std::uint64_t masqueCoches = MasqueNumeros(Numeros(candidats_.coches));
        std::array<ListeTirages, 49> lignes;
        for (const std::uint16_t d : tiragesCoches)
            for (const int x : t_.Numeros[d])
                if (!((masqueCoches >> (x - 1)) & 1))
                    lignes[std::size_t(x - 1)].push_back(d);
        for (std::size_t i = 0; i < candidats_.reserve.size(); ++i) {
            rapport_.AfficherProgression(int(i));
            const std::uint16_t x = candidats_.reserve[i];
            NumerosCombinaison fusion{};
            if (!Proposer(Fusionner(candidats_.coches, Numeros(&x, 1), fusion), lignes[x - 1u]))
                return;
        }
    }

    void Completees()
    {
        const int r = candidats_.K - int(candidats_.coches.size());
        const Numeros reserve(candidats_.reserve);
        for (int i = 0; i + r <= int(reserve.size()); ++i) {
            rapport_.AfficherProgression(i);
            const bool suite = ParcourirAvecPremier(reserve, i, r, [&](Numeros ajoutes) {
                NumerosCombinaison fusion{};
                return ProposerSortie(Fusionner(candidats_.coches, ajoutes, fusion));
            });
            if (!suite)
                return;
        }
    }

    // Les paires des cochés : pour chacun, ses tirages avec chacun des suivants.
    void PairesDeLaSelection()
    {
        const Numeros coches(candidats_.coches);
        std::vector<ListeTirages> listes;
        std::vector<std::uint16_t> nb;
        for (int i = 1; i < int(coches.size()); ++i) {
            rapport_.AfficherProgression(i);
            const std::uint16_t a = coches[std::size_t(i - 1)];
            ListerCoSortiesSelection(t_, t_.ListesSortiesIntervalle[a - 1u], listes, nb, i, coches);
            for (int j = i + 1; j <= int(coches.size()); ++j) {
                const std::uint16_t paire[] = {a, coches[std::size_t(j - 1)]};
                if (!Proposer(paire, listes[std::size_t(j - 1)]))
                    return;
            }
            if (rapport_.ArretDemande())
                return;
        }
    }

    void SousEnsembles()
    {
        const int K = candidats_.K;
        const Numeros coches(candidats_.coches);
        for (int i = 1; i + K - 1 <= int(coches.size()); ++i) {
            rapport_.AfficherProgression(i);
            if (!ParcourirAvecPremier(coches, i - 1, K, [&](Numeros n) { return ProposerSortie(n); }))
                return;
        }
    }

    const InstantaneTirages &t_;
    const ParametresBornes &p_;
    RapportRecherche &rapport_;
    const Candidats candidats_;
    std::vector<std::uint16_t> fiche_;
    std::optional<CombinaisonsSorties> sorties_;
};

} // namespace

int PasRechercheBornes(const ParametresBornes &parametres)
{
    const Candidats c = CandidatsDe(parametres);
    switch (c.famille) {
    case Famille::Toutes:
    case Famille::Series:
        return 50 - c.K;
    case Famille::Completees:
        return int(c.reserve.size()) - (c.K - int(c.coches.size()));
    case Famille::Selection:
        return 0;
    case Famille::SousEnsembles:
        return int(c.coches.size()) - c.K + 1;
    }
    return 0;
}

DenombrementBornes DenombrerBornes(const InstantaneTirages &tirages, const ParametresBornes &parametres)
{
    const auto inf = static_cast<std::int16_t>(parametres.BorneInf);
    const auto sup = static_cast<std::int16_t>(parametres.BorneSup);
    const Candidats c = CandidatsDe(parametres);
    DenombrementBornes d;
    d.ZeroDansBornes = inf <= 0 && 0 <= sup;
    std::uint64_t sorties = 0;
    const CombinaisonsSorties toutes(tirages, c.K);
    NumerosCombinaison numeros{};
    for (std::size_t i = 0; i < toutes.size(); ++i) {
        NumerosDeCle(toutes.Cle(i), std::span(numeros.data(), std::size_t(c.K)));
        if (!c.Contient(MasqueNumeros(Numeros(numeros.data(), std::size_t(c.K)))))
            continue;
        ++sorties;
        const auto n = static_cast<std::int16_t>(toutes.NbFois(i));
        d.SortiesDansBornes += inf <= n && n <= sup;
    }
    d.NonSorties = c.Nombre() - sorties;
    return d;
}

namespace
{

std::optional<QString> MessageRefus(const DenombrementBornes &d)
{
    if (!d.ZeroDansBornes || d.NonSorties <= PlafondNonSorties)
        return std::nullopt;
    return QStringLiteral(
               "La recherche donnerait %1 combinaisons, dont %2 jamais sorties : c'est plus que "
               "les %3 que la liste en mémoire peut recevoir. Relevez la borne inférieure au-dessus "
               "de 0, ou cochez des numéros pour en réduire le nombre.")
        .arg(FormatEntierGroupe(double(d.Fiches())), FormatEntierGroupe(double(d.NonSorties)),
             FormatEntierGroupe(double(PlafondNonSorties)));
}

// Les fiches de la recherche rangées dans une liste, et leur nombre remis à chaque pas.
class RapportVersListe final : public RapportRecherche
{
public:
    RapportVersListe(RapportRecherche &rapport, ListeCombinaisons &liste) : rapport_(rapport), liste_(liste)
    {
    }
    bool ArretDemande() const override { return rapport_.ArretDemande(); }
    void AjouterResultat(std::span<const std::uint16_t> mots) override { liste_.Ajouter(mots); }
    void AjouterLigne(const QString &ligne) override { rapport_.AjouterLigne(ligne); }
    void AfficherProgression(int position) override
    {
        rapport_.CompterFiches(liste_.Nombre());
        rapport_.AfficherProgression(position);
    }
    void EcrireBornes(int taille, std::optional<int> inf, int sup) override
    {
        rapport_.EcrireBornes(taille, inf, sup);
    }
    void CompterFiches(qsizetype nombre) override { rapport_.CompterFiches(nombre); }
    void RemettreListe(ListeCombinaisons liste, bool triee) override
    {
        rapport_.RemettreListe(std::move(liste), triee);
    }

private:
    RapportRecherche &rapport_;
    ListeCombinaisons &liste_;
};

// Le tri de la liste entière trouvée, dans le fil de la recherche, s'arrête avec elle.
class SuiviDuRapport final : public SuiviTraitement
{
public:
    explicit SuiviDuRapport(const RapportRecherche &rapport) : rapport_(rapport) {}
    bool ArretDemande() const override { return rapport_.ArretDemande(); }

private:
    const RapportRecherche &rapport_;
};

} // namespace

std::optional<QString> RefusRechercheBornes(const InstantaneTirages &tirages,
                                            const ParametresBornes &parametres)
{
    // Le dénombrement n'est utile que si les combinaisons jamais sorties peuvent dépasser le plafond.
    const bool zeroPossible = static_cast<std::int16_t>(parametres.BorneInf) <= 0 &&
                              static_cast<std::int16_t>(parametres.BorneSup) >= 0;
    if (!zeroPossible || CandidatsDe(parametres).Nombre() <= PlafondNonSorties)
        return std::nullopt;
    return MessageRefus(DenombrerBornes(tirages, parametres));
}

void RechercherBornes(const InstantaneTirages &tirages, const ParametresBornes &parametres,
                      const std::optional<ParametresTri> &tri, RapportRecherche &rapport)
{
    const DenombrementBornes denombrement = DenombrerBornes(tirages, parametres);
    if (const auto refus = MessageRefus(denombrement))
        throw RefusRecherche(*refus);
    ListeCombinaisons liste(parametres.Disposition, tirages.TirageInf, tirages.TirageSup);
    liste.Reserver(qsizetype(denombrement.Fiches()));
    RapportVersListe versListe(rapport, liste);
    Recherche(tirages, parametres, versListe).Executer();
    const bool parcoursArrete = rapport.ArretDemande();
    rapport.CompterFiches(liste.Nombre());
    // Arrêtée pendant le parcours, la recherche finit comme une autre : ce qu'elle a trouvé est
    // trié (l'arrêt a déjà été obéi ; le tri ne prend que quelques dizaines de millisecondes à la
    // plus grande liste). Un arrêt demandé pendant le tri d'un parcours complet l'abandonne : la
    // liste reste dans l'ordre de la recherche.
    bool triee = false;
    if (tri)
        triee = parcoursArrete ? TrierListe(liste, GenreTri::Simple, *tri, {})
                               : TrierListe(liste, GenreTri::Simple, *tri, {}, SuiviDuRapport(rapport));
    rapport.RemettreListe(std::move(liste), triee);
}

std::array<std::uint16_t, NbMotsBloc> CalculerEcartsSuites(std::span<const std::uint16_t> tirages,
                                                           int tirageInf, int tirageSup)
{
    const EcartsSuites es = CalculerEcartsSuitesApparitions(tirages, tirageInf - 1, tirageSup - 1);
    return {es.NbFois, es.Ecart, es.EcartMax, es.Suite, es.SuiteMax};
}
