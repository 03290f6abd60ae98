/*
 * Builds sort keys and comparisons for combination lists and applies them. The criterion of the
 * block for rank r sits at word block·NbMotsBloc + criterion. The simple sort reads one such word,
 * the depth sort reads it rank by rank downward from the start rank, and the gains sort uses a
 * money total. OrdreDuTri turns the chosen sort into 16-bit digits for OrdreStable, and
 * RangerDansLOrdre then moves the fiches. The two Compare functions rank one fiche against another
 * using the same CleTriSimple keys and rank order.
 */
#include "core/search/TriCombinaisons.h"
#include "core/lists/OrdreStable.h"

#include <algorithm>
#include <bit>

namespace
{

int Comparer(std::uint16_t a, std::uint16_t b, bool croissant)
{
    // The direction is already built into the CleTriSimple keys, so a plain comparison gives -1, 0
    // or 1.
    const std::uint16_t x = CleTriSimple(a, croissant), y = CleTriSimple(b, croissant);
    return x == y ? 0 : x > y ? 1 : -1;
}

bool CritereValide(const ParametresTri &p)
{
    return p.CritereTri >= 0 && p.CritereTri < NbMotsBloc;
}

// Le mot du critère dans le bloc b.
std::size_t Mot(int bloc, const ParametresTri &p)
{
    // For example, criterion 1 in block 2 is word 2·NbMotsBloc + 1.
    return std::size_t(NbMotsBloc * bloc + p.CritereTri);
}

// Le mot que compare le tri simple : le critère dans le bloc du rang le plus haut (mode 2 : le
// rang 5 au plus).
std::size_t MotSimple(const DispositionFiche &d, const ParametresTri &p)
{
    // In TousRangsStockes the block index equals the rank, so min(K, 5) caps the block at rank 5.
    // Otherwise the last block is used.
    return Mot(d.Mode == TousRangsStockes ? std::min(d.K, 5) : d.NbBlocs - 1, p);
}

// Les gains en clé de 64 bits du même ordre (le signe retourné, zéro sans signe).
std::uint64_t CleGains(double gains)
{
    // -0.0 compares equal to 0.0 and is replaced by it, so both get the same key.
    const auto bits = std::bit_cast<std::uint64_t>(gains == 0.0 ? 0.0 : gains);
    // For negative values every bit is flipped, so a larger magnitude gives a smaller key.
    // Positive values get the sign bit set, which places them above every negative. For example,
    // 1.0 (0x3FF0…) becomes 0xBFF0…, and -1.0 becomes 0x400F….
    return bits >> 63 ? ~bits : bits | (std::uint64_t(1) << 63);
}

// L'ordre du tri, ses chiffres de 16 bits lus dans chaque fiche (le chiffre 0 le plus fort) ; aucun
// chiffre, l'ordre ne change pas.
std::optional<OrdreFiches> OrdreDuTri(const ListeCombinaisons &liste, GenreTri genre, const ParametresTri &p,
                                      const TableGains &gains, const SuiviTraitement &suivi)
{
    const DispositionFiche &d = liste.Disposition();
    const auto largeur = std::size_t(d.NbMots);
    // The gains sort splits the 64-bit key into four 16-bit digits and complements it for a
    // decreasing order. This branch does not check the criterion.
    if (genre == GenreTri::Gains)
        return OrdreStable(
            liste, 4,
            [&](const std::uint16_t *fiche) {
                const std::uint64_t cle = CleGains(GainsCombinaison({fiche, largeur}, d, gains));
                return CleFiche(p.OrdreCroissantTri ? cle : ~cle);
            },
            suivi);
    // Only this branch uses a single digit: the criterion word of the block chosen by MotSimple.
    if (CritereValide(p) && genre == GenreTri::Simple)
        return OrdreStable(
            liste, 1,
            [&, mot = MotSimple(d, p)](const std::uint16_t *fiche) {
                return CleFiche(CleTriSimple(fiche[mot], p.OrdreCroissantTri));
            },
            suivi);
    // Rang par rang, du rang de départ (le chiffre 0) au dernier rang comparé.
    const int depart = std::min({p.RangDebutTri, 5, d.K});
    const int premierBloc = d.Mode == TousRangsStockes ? 0 : d.PremierRang;
    // For example, RangsGainStockes with PremierRang 3, K 5 and start rank 5 gives 3 digits:
    // blocks 2, 1 and 0, with rank 5 the most significant. An invalid criterion or
    // PremierRangStocke gives 0 digits.
    const int nbChiffres =
        CritereValide(p) && d.Mode != PremierRangStocke ? std::max(0, depart - premierBloc + 1) : 0;
    return OrdreStable(
        liste, nbChiffres,
        [&](const std::uint16_t *fiche) {
            CleFiche cle = 0;
            for (int c = 0; c < nbChiffres; ++c)
                cle = cle << 16 | CleTriSimple(fiche[Mot(depart - c - premierBloc, p)], p.OrdreCroissantTri);
            return cle;
        },
        suivi);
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

std::optional<std::size_t> MotTriSimple(const DispositionFiche &d, const ParametresTri &p)
{
    return CritereValide(p) ? std::optional(MotSimple(d, p)) : std::nullopt;
}

int ComparerCombinaisonsProfondeur(std::span<const std::uint16_t> fiche1,
                                   std::span<const std::uint16_t> fiche2, const DispositionFiche &d,
                                   const ParametresTri &p)
{
    // These cases compare every pair as equal, which matches the zero-digit key in OrdreDuTri.
    if (!CritereValide(p) || d.Mode == PremierRangStocke)
        return 0;
    // Le rang de départ, ramené à 5 puis au rang le plus haut de la fiche (K).
    const int depart = std::min({p.RangDebutTri, 5, d.K});
    const int dernier = d.Mode == TousRangsStockes ? 0 : d.PremierRang;
    // The highest rank decides first, and a lower rank is read only on a tie.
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
        // Only word 0 of each block is weighted, using column 1 of that rank's amount for size K.
        total += double(fiche[std::size_t(NbMotsBloc * bloc)]) * montants[std::size_t(rang)][1];
    };
    // For example, PremierRang 3 with 2 blocks adds block 0 at rank 3 and block 1 at rank 4.
    if (d.Mode == RangsGainStockes) {
        for (int i = 0; i < d.NbBlocs; ++i)
            ajouter(i, d.PremierRang + i);
    } else if (d.Mode == TousRangsStockes) {
        // From K 8 upward, rank 0 is added and the loop starts at rank 5. Below K 8, the loop
        // starts at the first paying rank for K, clamped at 0. Any other mode gives a total of 0.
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
    // Depth and gains sorts are offered only when ranks are filled, in RangsGainStockes with K
    // above 2 or in TousRangsStockes.
    const bool rangsOuverts =
        rangsRemplis && ((d.Mode == RangsGainStockes && d.K > 2) || d.Mode == TousRangsStockes);
    // Depth takes priority over gains, and every other case falls back to the simple sort.
    if (rangsOuverts && profondeur)
        return GenreTri::Profondeur;
    if (rangsOuverts && parGains)
        return GenreTri::Gains;
    return GenreTri::Simple;
}

bool TrierListe(ListeCombinaisons &liste, GenreTri genre, const ParametresTri &parametres,
                const TableGains &gains, const SuiviTraitement &suivi)
{
    // Returns whatever RangerDansLOrdre returns for the order built from the chosen sort.
    return RangerDansLOrdre(liste, OrdreDuTri(liste, genre, parametres, gains, suivi), suivi);
}

void NoterTriMemoire(EtatTriMemoire &etat, std::optional<GenreTri> genre, const ParametresTri &parametres,
                     const ListeCombinaisons &liste)
{
    etat.ModeStockageTriMemoire = std::uint16_t(liste.Mode());
    // When there is no sort, AucunTri is stored.
    etat.TypeTriMemoire = genre ? std::uint16_t(*genre) : AucunTri;
    // The start rank is recorded only for a depth sort of at least two fiches; otherwise the
    // earlier value stays.
    if (genre == GenreTri::Profondeur && liste.Nombre() >= 2)
        etat.RangDebutTriMemoire = std::uint16_t(parametres.RangDebutTri);
}
