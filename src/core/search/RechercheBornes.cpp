#include "core/search/RechercheBornes.h"
#include "core/app/Formats.h"
#include "core/search/CoSorties.h"
#include "core/search/Combinatoire.h"
#include "core/stats/EcartsSuites.h"
#include "core/stats/ParcoursPaires.h"

#include <map>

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
    std::uint64_t masqueCoches = 0;
    std::uint64_t masqueReserve = 0;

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
    // La combinaison sortie (sa clé, CleCombinaison) est-elle de la famille ?
    bool Contient(std::uint64_t cle) const
    {
        switch (famille) {
        case Famille::Toutes:
            return true;
        case Famille::Series: {
            const std::uint64_t combinaison = Masque(cle);
            return std::popcount(combinaison + (combinaison & -combinaison)) == 1; // bits contigus
        }
        case Famille::Completees: {
            const std::uint64_t combinaison = Masque(cle);
            return (combinaison & masqueCoches) == masqueCoches &&
                   (combinaison & ~masqueCoches & ~masqueReserve) == 0;
        }
        case Famille::Selection:
            return Masque(cle) == masqueCoches;
        case Famille::SousEnsembles:
            return (Masque(cle) & ~masqueCoches) == 0;
        }
        return false;
    }
    std::uint64_t Masque(std::uint64_t cle) const
    {
        NumerosCombinaison numeros{};
        NumerosDeCle(cle, std::span(numeros.data(), std::size_t(K)));
        return MasqueNumeros(Numeros(numeros.data(), std::size_t(K)));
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
    c.masqueCoches = MasqueNumeros(Numeros(c.coches));
    c.masqueReserve = MasqueNumeros(Numeros(c.reserve));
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

// Le compte d'une combinaison est-il entre les bornes (comparées en entiers signés de 16 bits) ?
bool DansBornes(const ParametresBornes &p, int compte)
{
    const auto c = static_cast<std::int16_t>(compte);
    return static_cast<std::int16_t>(p.BorneInf) <= c && c <= static_cast<std::int16_t>(p.BorneSup);
}

using Bloc = std::array<std::uint16_t, NbMotsBloc>;

// La fiche modèle de la recherche : les blocs sous le plus haut marqués (rangs pas encore
// calculés) ; chaque fiche trouvée en est une copie, complétée de son bloc du rang le plus haut
// et de ses numéros (leurs mots ici à zéro).
std::vector<std::uint16_t> FicheModele(const DispositionFiche &disposition)
{
    std::vector<std::uint16_t> modele(std::size_t(disposition.NbMots));
    MarquerBlocsRangs(modele, disposition, false);
    return modele;
}

// La clé de rangement d'une fiche, copie du modèle complétée de son bloc du rang le plus haut :
// celle du tri simple demandé ; sans tri, la même pour toutes, comme quand le tri lit un mot hors
// de ce bloc (un bloc marqué du modèle).
class CleRangement
{
public:
    CleRangement(const std::optional<ParametresTri> &tri, const DispositionFiche &disposition,
                 std::span<const std::uint16_t> modele)
        : croissant_(tri && tri->OrdreCroissantTri)
    {
        const std::optional<std::size_t> mot = tri ? MotTriSimple(disposition, *tri) : std::nullopt;
        const auto debutBloc = std::size_t(disposition.DebutBlocHaut);
        if (mot && *mot >= debutBloc && *mot < debutBloc + NbMotsBloc)
            motBloc_ = *mot - debutBloc;
        else if (mot)
            constante_ = CleTriSimple(modele[*mot], croissant_);
    }
    std::uint16_t operator()(const Bloc &blocHaut) const
    {
        return motBloc_ ? CleTriSimple(blocHaut[*motBloc_], croissant_) : constante_;
    }
    // La clé lit-elle une autre statistique du bloc que son compte (NbFois, le mot 0) ?
    bool LitLesEcartsEtSuites() const { return motBloc_ && *motBloc_ != 0; }

private:
    bool croissant_;
    std::optional<std::size_t> motBloc_; // le mot lu dans le bloc du rang le plus haut
    std::uint16_t constante_ = 0;
};

// Le nombre de fiches de chaque clé de rangement, par clé croissante.
using ComptesParCle = std::map<std::uint16_t, qsizetype>;

struct Comptes {
    DenombrementBornes denombrement;
    ComptesParCle parCle; // vide sans clé
};

// Le dénombrement d'après les combinaisons sorties, et, avec une clé, le nombre de fiches de chaque
// clé : une combinaison sortie a celle de son bloc, d'après ses tirages ; les combinaisons jamais
// sorties ont toutes la même (leur bloc ne dépend que de l'intervalle). Le bloc entier n'est
// calculé que si la clé en lit une autre statistique que le compte ; sinon les combinaisons
// sorties sont comptées par compte, et la clé de chaque compte n'est prise qu'une fois.
Comptes Compter(const InstantaneTirages &t, const ParametresBornes &p, const CleRangement *cle)
{
    const Candidats c = CandidatsDe(p);
    Comptes comptes;
    DenombrementBornes &d = comptes.denombrement;
    d.ZeroDansBornes = DansBornes(p, 0);
    const auto compterFiches = [&](const Bloc &bloc, qsizetype nombre) {
        comptes.parCle[(*cle)(bloc)] += nombre;
    };
    const bool parBloc = cle && cle->LitLesEcartsEtSuites();
    std::vector<qsizetype> parCompte(cle && !parBloc ? std::size_t(t.Longueur()) + 1 : 0);
    std::uint64_t sorties = 0;
    const CombinaisonsSorties toutes(t, c.K);
    for (std::size_t i = 0; i < toutes.size(); ++i) {
        if (!c.Contient(toutes.Cle(i)))
            continue;
        ++sorties;
        if (!DansBornes(p, toutes.NbFois(i)))
            continue;
        ++d.SortiesDansBornes;
        if (parBloc)
            compterFiches(CalculerBlocEcartsSuites(toutes.Tirages(i), t.TirageInf, t.TirageSup), 1);
        else if (cle)
            ++parCompte[std::size_t(toutes.NbFois(i))];
    }
    for (std::size_t compte = 0; compte < parCompte.size(); ++compte)
        if (parCompte[compte] > 0)
            compterFiches(Bloc{std::uint16_t(compte)}, parCompte[compte]);
    d.NonSorties = c.Nombre() - sorties;
    if (cle && d.ZeroDansBornes && d.NonSorties > 0)
        compterFiches(parBloc ? CalculerBlocEcartsSuites({}, t.TirageInf, t.TirageSup) : Bloc{},
                      qsizetype(d.NonSorties));
    return comptes;
}

// Les fiches trouvées, chacune rangée à sa place dans la liste : par clé du tri croissante, et à
// clé égale dans l'ordre où la recherche les trouve (sans tri, une seule clé). Le nombre de fiches
// de chaque clé est compté avant la recherche (ComptesParCle) ; la liste en est dimensionnée d'un
// coup, sans être écrite (ses pages ne sont prises qu'à l'écriture de ses fiches, au fil de la
// recherche, qui reste arrêtable), et aucune fiche n'est plus déplacée. Une recherche arrêtée
// laisse des places vides au bout de chaque clé : Resserrer les retire, sans les lire ni changer
// l'ordre des fiches rangées.
class Rangement
{
public:
    Rangement(ListeCombinaisons &liste, const ComptesParCle &comptes, std::span<const std::uint16_t> modele)
        : liste_(liste), blocsBas_(modele.first(std::size_t(liste.Disposition().DebutBlocHaut)))
    {
        qsizetype debut = 0;
        if (!comptes.empty()) {
            premiereCle_ = comptes.begin()->first;
            groupes_.assign(std::size_t(comptes.rbegin()->first - premiereCle_) + 1, AucunGroupe);
        }
        for (const auto &[cle, nombre] : comptes) {
            groupes_[std::size_t(cle - premiereCle_)] = debuts_.size();
            debuts_.push_back(debut);
            debut += nombre;
        }
        places_ = debuts_;
        debuts_.push_back(debut);
        liste_.Dimensionner(debut);
    }

    void Ranger(std::uint16_t cle, const Bloc &blocHaut, Numeros numeros)
    {
        const auto rang = std::size_t(cle - premiereCle_); // immense sous la première clé
        const std::size_t groupe = rang < groupes_.size() ? groupes_[rang] : AucunGroupe;
        if (groupe == AucunGroupe || places_[groupe] == debuts_[groupe + 1])
            throw std::logic_error("fiche hors du compte fait avant la recherche");
        liste_.EcrireFiche(places_[groupe]++, blocsBas_, blocHaut, numeros);
        ++ranges_;
    }
    qsizetype Nombre() const { return ranges_; }

    void Resserrer()
    {
        if (ranges_ == liste_.Nombre())
            return;
        std::size_t groupe = 0;
        liste_.GarderSi([&](qsizetype i) {
            while (i >= debuts_[groupe + 1])
                ++groupe;
            return i < places_[groupe];
        });
    }

private:
    ListeCombinaisons &liste_;
    const Numeros blocsBas_; // ceux du modèle
    // Le groupe de chaque clé, de la première à la dernière comptée : son rang parmi les clés
    // comptées (par clé croissante), AucunGroupe pour une clé qui n'a pas été comptée. Les clés
    // d'un tri simple lisent une statistique d'un bloc, entre 0 et le nombre de tirages.
    static constexpr std::size_t AucunGroupe = std::size_t(-1);
    int premiereCle_ = 0;
    std::vector<std::size_t> groupes_;
    std::vector<qsizetype> debuts_; // une entrée de plus par groupe : la fin du dernier
    std::vector<qsizetype> places_; // la prochaine place de chaque groupe
    qsizetype ranges_ = 0;
};

class Recherche
{
public:
    Recherche(const InstantaneTirages &t, const ParametresBornes &p, const CleRangement &cle,
              Rangement &rangement, RapportRecherche &rapport)
        : t_(t), p_(p), cle_(cle), rangement_(rangement), rapport_(rapport), candidats_(CandidatsDe(p)),
          blocNonSortie_(CalculerBlocEcartsSuites({}, t.TirageInf, t.TirageSup))
    {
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
    // Le test des bornes ; une combinaison acceptée est rangée. Faux : arrêt demandé.
    bool Proposer(Numeros numeros, Numeros tirages)
    {
        if (DansBornes(p_, int(tirages.size()))) {
            const Bloc bloc = tirages.empty() ? blocNonSortie_
                                              : CalculerBlocEcartsSuites(tirages, t_.TirageInf, t_.TirageSup);
            rangement_.Ranger(cle_(bloc), bloc, numeros);
        }
        return ++examinees_ % PasArretRecherche != 0 || !rapport_.ArretDemande();
    }

    // Combinaison examinée d'après les combinaisons sorties (aucun tirage si absente). Les
    // combinaisons examinées viennent dans l'ordre de leurs clés : un curseur avance dans les
    // sorties ; une clé plus petite que la précédente le replace par une recherche.
    bool ProposerSortie(Numeros numeros)
    {
        const std::uint64_t cle = CleCombinaison(numeros);
        const CombinaisonsSorties &sorties = Sorties();
        if (curseur_ > 0 && sorties.Cle(curseur_ - 1) >= cle)
            curseur_ = sorties.Chercher(cle);
        while (curseur_ < sorties.size() && sorties.Cle(curseur_) < cle)
            ++curseur_;
        const bool sortie = curseur_ < sorties.size() && sorties.Cle(curseur_) == cle;
        return Proposer(numeros, sortie ? sorties.Tirages(curseur_) : Numeros{});
    }

    // Le début d'un pas : les fiches rangées jusque-là, la position.
    void Progression(int position)
    {
        rapport_.CompterFiches(rangement_.Nombre());
        rapport_.AfficherProgression(position);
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
        // La ligne de b : les tirages de a avec b, parmi ceux de b ; toutes dans un seul bloc, chacune
        // à la place des tirages de b.
        std::array<std::size_t, 50> debuts{};
        for (std::size_t b = 0; b < 49; ++b)
            debuts[b + 1] = debuts[b] + t_.ListesSortiesIntervalle[b].size();
        std::vector<std::uint16_t> lignes(debuts[49]);
        std::array<std::size_t, 49> fins{};
        for (int a = 1; a <= 48; ++a) {
            Progression(a);
            std::copy(debuts.begin() + a, debuts.begin() + 49, fins.begin() + a); // les numéros après a
            ParcourirPaires(t_.Masques, t_.ListesSortiesIntervalle[std::size_t(a - 1)], a - 1,
                            [&](int b, int d) { lignes[fins[std::size_t(b)]++] = std::uint16_t(d); });
            for (int b = a + 1; b <= (series ? a + 1 : 49); ++b) {
                const std::uint16_t paire[] = {std::uint16_t(a), std::uint16_t(b)};
                const std::size_t ligne = std::size_t(b - 1);
                if (!Proposer(paire, Numeros(lignes).subspan(debuts[ligne], fins[ligne] - debuts[ligne])))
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
            Progression(a);
            NumerosCombinaison serie{};
            for (int i = 0; i < K; ++i)
                serie[std::size_t(i)] = std::uint16_t(a + i);
            const Numeros numeros(serie.data(), std::size_t(K));
            if (!Proposer(numeros, TiragesDe(t_, numeros)) || rapport_.ArretDemande())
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
            Progression(a);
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
            Progression(int(i));
            const std::uint16_t x = candidats_.reserve[i];
            NumerosCombinaison fusion{};
            if (!Proposer(Fusionner(candidats_.coches, Numeros(&x, 1), fusion), lignes[x - 1u]) ||
                rapport_.ArretDemande())
                return;
        }
    }

    void Completees()
    {
        const int r = candidats_.K - int(candidats_.coches.size());
        const Numeros reserve(candidats_.reserve);
        for (int i = 0; i + r <= int(reserve.size()); ++i) {
            Progression(i);
            const bool suite = ParcourirAvecPremier(reserve, i, r, [&](Numeros ajoutes) {
                NumerosCombinaison fusion{};
                return ProposerSortie(Fusionner(candidats_.coches, ajoutes, fusion));
            });
            if (!suite || rapport_.ArretDemande())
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
            Progression(i);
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
            Progression(i);
            if (!ParcourirAvecPremier(coches, i - 1, K, [&](Numeros n) { return ProposerSortie(n); }) ||
                rapport_.ArretDemande())
                return;
        }
    }

    const InstantaneTirages &t_;
    const ParametresBornes &p_;
    const CleRangement &cle_;
    Rangement &rangement_;
    RapportRecherche &rapport_;
    const Candidats candidats_;
    const Bloc blocNonSortie_;
    std::optional<CombinaisonsSorties> sorties_;
    std::size_t curseur_ = 0;
    std::uint32_t examinees_ = 0;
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
    return Compter(tirages, parametres, nullptr).denombrement;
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
    const std::vector<std::uint16_t> modele = FicheModele(parametres.Disposition);
    const CleRangement cle(tri, parametres.Disposition, modele);
    const Comptes comptes = Compter(tirages, parametres, &cle);
    if (const auto refus = MessageRefus(comptes.denombrement))
        throw RefusRecherche(*refus);
    ListeCombinaisons liste(parametres.Disposition, tirages.TirageInf, tirages.TirageSup);
    Rangement rangement(liste, comptes.parCle, modele);
    Recherche(tirages, parametres, cle, rangement, rapport).Executer();
    rangement.Resserrer();
    rapport.CompterFiches(liste.Nombre());
    rapport.RemettreListe(std::move(liste));
}
