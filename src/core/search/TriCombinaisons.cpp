#include "core/search/TriCombinaisons.h"
#include <algorithm>
#include <numeric>
#include <utility>

namespace
{

// La clé de tri d'une statistique : ses 16 bits lus en entier signé (^ 0x8000 en garde l'ordre
// en non signé), retournés en ordre décroissant ; la plus petite clé vient la première.
std::uint16_t CleTri(std::uint16_t valeur, bool croissant)
{
    const auto cle = std::uint16_t(valeur ^ 0x8000u);
    return croissant ? cle : std::uint16_t(0xFFFFu - cle);
}

int Comparer(std::uint16_t a, std::uint16_t b, bool croissant)
{
    const std::uint16_t x = CleTri(a, croissant), y = CleTri(b, croissant);
    return x == y ? 0 : x > y ? 1 : -1;
}

bool CritereValide(const ParametresTri &p)
{
    return p.CritereTri >= 0 && p.CritereTri < NbMotsBloc;
}

// Le mot du critère dans le bloc b.
std::size_t Mot(int bloc, const ParametresTri &p)
{
    return std::size_t(NbMotsBloc * bloc + p.CritereTri);
}

// Le mot que compare le tri simple : le critère dans le bloc du rang le plus haut (mode 2 : le
// rang 5 au plus).
std::size_t MotSimple(const DispositionFiche &d, const ParametresTri &p)
{
    return Mot(d.Mode == TousRangsStockes ? std::min(d.K, 5) : d.NbBlocs - 1, p);
}

} // namespace

int ComparerCombinaisonsSimple(std::span<const std::uint16_t> fiche1, std::span<const std::uint16_t> fiche2,
                               const DispositionFiche &d, const ParametresTri &p)
{
    if (!CritereValide(p))
        return 0;
    const std::size_t mot = MotSimple(d, p);
    return Comparer(fiche1[mot], fiche2[mot], p.OrdreCroissantTri);
}

void TrierListeSimple(ListeCombinaisons &liste, const ParametresTri &p)
{
    if (!CritereValide(p))
        return;
    const std::size_t mot = MotSimple(liste.Disposition(), p);
    const auto n = std::size_t(liste.Nombre());
    const auto cle = [&](std::size_t i) {
        return CleTri(liste.Fiche(qsizetype(i))[mot], p.OrdreCroissantTri);
    };
    std::size_t dansLOrdre = 1;
    while (dansLOrdre < n && cle(dansLOrdre - 1) <= cle(dansLOrdre))
        ++dansLOrdre;
    if (dansLOrdre >= n)
        return;
    // Le début de chaque clé dans la liste triée ; à clé égale, l'ordre d'avant reste.
    std::vector<std::uint16_t> cles(n);
    std::vector<std::uint32_t> debuts(std::size_t(1) << 16, 0);
    for (std::size_t i = 0; i < n; ++i) {
        cles[i] = cle(i);
        ++debuts[cles[i]];
    }
    std::uint32_t debut = 0;
    for (std::uint32_t &d : debuts)
        debut += std::exchange(d, debut);
    std::vector<std::uint32_t> ordre(n);
    for (std::size_t i = 0; i < n; ++i)
        ordre[debuts[cles[i]]++] = std::uint32_t(i);
    cles = {};
    debuts = {};
    liste.Reordonner(std::move(ordre));
}

int ComparerCombinaisonsProfondeur(std::span<const std::uint16_t> fiche1,
                                   std::span<const std::uint16_t> fiche2, const DispositionFiche &d,
                                   const ParametresTri &p)
{
    if (!CritereValide(p) || d.Mode == PremierRangStocke)
        return 0;
    // Le rang de départ, ramené à 5 puis au rang le plus haut de la fiche (K).
    const int depart = std::min({p.RangDebutTri, 5, d.K});
    const int dernier = d.Mode == TousRangsStockes ? 0 : d.PremierRang;
    for (int rang = depart; rang >= dernier; --rang) {
        const int bloc = rang - (d.Mode == TousRangsStockes ? 0 : d.PremierRang);
        if (const int c = Comparer(fiche1[Mot(bloc, p)], fiche2[Mot(bloc, p)], p.OrdreCroissantTri))
            return c;
    }
    return 0;
}

double GainsCombinaison(std::span<const std::uint16_t> fiche, const DispositionFiche &d,
                        const TableGains &gains)
{
    const auto &montants = gains.GainsRangs[std::size_t(d.K)];
    double total = 0.0;
    auto ajouter = [&](int bloc, int rang) {
        total += double(fiche[std::size_t(NbMotsBloc * bloc)]) * montants[std::size_t(rang)][1];
    };
    if (d.Mode == RangsGainStockes) {
        for (int i = 0; i < d.NbBlocs; ++i)
            ajouter(i, d.PremierRang + i);
    } else if (d.Mode == TousRangsStockes) {
        if (d.K >= 8)
            ajouter(0, 0);
        const int premier = d.K >= 8 ? 5 : std::max<int>(gains.PremierRangGain[std::size_t(d.K)], 0);
        for (int rang = premier; rang <= d.K; ++rang)
            ajouter(rang, rang);
    }
    return total;
}

std::optional<GenreTri> ChoisirTri(bool trier, bool profondeur, bool parGains, bool rangsRemplis,
                                   const DispositionFiche &d)
{
    if (!trier)
        return std::nullopt;
    const bool rangsOuverts =
        rangsRemplis && ((d.Mode == RangsGainStockes && d.K > 2) || d.Mode == TousRangsStockes);
    if (rangsOuverts && profondeur)
        return GenreTri::Profondeur;
    if (rangsOuverts && parGains)
        return GenreTri::Gains;
    return GenreTri::Simple;
}

void TrierListeMemoire(ListeCombinaisons &liste, std::optional<GenreTri> genre,
                       const ParametresTri &parametres, const TableGains &gains, EtatTriMemoire &etat)
{
    const DispositionFiche &d = liste.Disposition();
    etat.ModeStockageTriMemoire = std::uint16_t(d.Mode);
    if (!genre) {
        etat.TypeTriMemoire = AucunTri;
        return;
    }
    etat.TypeTriMemoire = std::uint16_t(*genre);
    if (*genre == GenreTri::Profondeur && liste.Nombre() >= 2)
        etat.RangDebutTriMemoire = std::uint16_t(parametres.RangDebutTri);
    if (*genre == GenreTri::Simple) {
        TrierListeSimple(liste, parametres);
        return;
    }
    std::vector<std::uint32_t> ordre(std::size_t(liste.Nombre()));
    std::iota(ordre.begin(), ordre.end(), 0u);
    if (*genre == GenreTri::Gains) {
        std::vector<double> valeurs(ordre.size());
        for (std::size_t i = 0; i < ordre.size(); ++i)
            valeurs[i] = GainsCombinaison(liste.Fiche(qsizetype(i)), d, gains);
        std::stable_sort(ordre.begin(), ordre.end(), [&](std::uint32_t a, std::uint32_t b) {
            return parametres.OrdreCroissantTri ? valeurs[a] < valeurs[b] : valeurs[a] > valeurs[b];
        });
    } else {
        std::stable_sort(ordre.begin(), ordre.end(), [&](std::uint32_t a, std::uint32_t b) {
            return ComparerCombinaisonsProfondeur(liste.Fiche(a), liste.Fiche(b), d, parametres) < 0;
        });
    }
    liste.Reordonner(std::move(ordre));
}
