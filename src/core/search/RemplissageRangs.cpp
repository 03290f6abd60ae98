#include "core/search/RemplissageRangs.h"
#include "core/stats/EcartsSuites.h"

#include <algorithm>
#include <bit>

namespace
{

constexpr int NbBlocsMax = MaxNumerosCombinaison + 1;

// Les tirages de l'intervalle en ensembles de bits, 64 par mot : le bit i du mot i / 64 est
// le i-ième tirage de l'intervalle. Pour une fiche, le nombre de ses numéros sortis à chaque
// tirage est tenu en tranches de bits (le bit j de ce nombre dans la tranche j), si bien que les
// tirages d'un rang sont quelques opérations par mot ; chaque bloc se lit alors suite par
// suite, sans passer les tirages un à un.
class Remplissage
{
public:
    Remplissage(const InstantaneTirages &t, const DispositionFiche &d, GenreRemplissage genre)
        : longueur_(std::max(t.Longueur(), 0)), nbMots_((longueur_ + 63) / 64),
          nbBlocs_(genre == GenreRemplissage::Adaptation ? d.NbBlocs : d.NbBlocs - 1),
          premierRang_(d.Mode == TousRangsStockes ? 0 : d.PremierRang), sorties_(std::size_t(49 * nbMots_)),
          comptes_(std::size_t(NbTranches * nbMots_))
    {
        for (int i = 0; i < longueur_; ++i) {
            const std::uint64_t masque = t.Masques[std::size_t(t.Debut() + i)];
            for (int x = 0; x < 49; ++x)
                if ((masque >> x) & 1)
                    sorties_[std::size_t(x * nbMots_ + i / 64)] |= std::uint64_t(1) << (i % 64);
        }
    }

    // Les blocs calculés de la fiche aux numéros donnés.
    std::span<const std::uint16_t> Blocs(std::span<const std::uint16_t> numeros)
    {
        CompterSorties(numeros);
        for (int b = 0; b < nbBlocs_; ++b)
            BlocDuRang(premierRang_ + b, blocs_.data() + NbMotsBloc * b);
        return std::span(blocs_.data(), std::size_t(NbMotsBloc * nbBlocs_));
    }

private:
    // Un tirage tient cinq numéros : leur nombre tient sur trois bits, et aucun tirage n'en
    // tient huit ou plus.
    static constexpr int NbTranches = 3;
    static constexpr int RangSansTirage = 1 << NbTranches;

    // Additionne les ensembles des numéros de la fiche, tranche par tranche.
    void CompterSorties(std::span<const std::uint16_t> numeros)
    {
        for (int w = 0; w < nbMots_; ++w) {
            std::uint64_t c0 = 0, c1 = 0, c2 = 0;
            for (const std::uint16_t x : numeros) {
                const std::uint64_t s = sorties_[std::size_t((x - 1) * nbMots_ + w)];
                const std::uint64_t r0 = c0 & s;
                c0 ^= s;
                const std::uint64_t r1 = c1 & r0;
                c1 ^= r0;
                c2 ^= r1;
            }
            std::uint64_t *c = comptes_.data() + NbTranches * w;
            c[0] = c0, c[1] = c1, c[2] = c2;
        }
    }

    // Les tirages du mot w qui tiennent exactement m numéros de la fiche.
    std::uint64_t TiragesDuRang(int w, int m) const
    {
        if (m >= RangSansTirage)
            return 0;
        const std::uint64_t *c = comptes_.data() + NbTranches * w;
        std::uint64_t tirages = ~std::uint64_t(0);
        for (int j = 0; j < NbTranches; ++j)
            tirages &= (m >> j) & 1 ? c[j] : ~c[j];
        const int reste = longueur_ - 64 * w;
        return reste >= 64 ? tirages : tirages & ((std::uint64_t(1) << reste) - 1);
    }

    // Le bloc {NbFois, Ecart, EcartMax, Suite, SuiteMax} des tirages du rang m, d'une suite à
    // l'autre : chaque bit qui diffère du précédent ouvre une suite ou la ferme.
    void BlocDuRang(int m, std::uint16_t *bloc) const
    {
        std::uint16_t nbFois = 0, ecartMax = 0, suite = 0, suiteMax = 0;
        int finPrecedente = -1; // le tirage qui suit la dernière suite fermée ; -1 avant
        int debutSuite = 0;
        bool dansSuite = false;
        std::uint64_t retenue = 0;
        for (int w = 0; w < nbMots_; ++w) {
            const std::uint64_t tirages = TiragesDuRang(w, m);
            std::uint64_t bords = tirages ^ ((tirages << 1) | retenue);
            retenue = tirages >> 63;
            for (; bords != 0; bords &= bords - 1) {
                const int i = 64 * w + std::countr_zero(bords);
                if (dansSuite) {
                    suite = std::uint16_t(i - debutSuite);
                    nbFois = std::uint16_t(nbFois + suite);
                    finPrecedente = i;
                } else {
                    if (finPrecedente < 0) {
                        ecartMax = std::uint16_t(i);
                        suiteMax = 1;
                    } else {
                        suiteMax = Plus16(suiteMax, suite);
                        ecartMax = Plus16(ecartMax, std::uint16_t(i - finPrecedente));
                    }
                    debutSuite = i;
                }
                dansSuite = !dansSuite;
            }
        }
        if (dansSuite) {
            suite = std::uint16_t(longueur_ - debutSuite);
            nbFois = std::uint16_t(nbFois + suite);
            finPrecedente = longueur_;
        }
        const int ecartFinal = finPrecedente < 0 ? longueur_ : longueur_ - finPrecedente;
        suiteMax = Plus16(suiteMax, suite);
        if (ecartFinal > 0) {
            suite = 0;
            ecartMax = Plus16(ecartMax, std::uint16_t(ecartFinal));
        }
        bloc[0] = nbFois, bloc[1] = std::uint16_t(ecartFinal), bloc[2] = ecartMax, bloc[3] = suite,
        bloc[4] = suiteMax;
    }

    const int longueur_, nbMots_, nbBlocs_, premierRang_;
    std::vector<std::uint64_t> sorties_; // sorties_[x * nbMots_ + w] : le numéro x + 1
    std::vector<std::uint64_t> comptes_; // comptes_[NbTranches * w + j] : la tranche j du mot w
    std::array<std::uint16_t, NbMotsBloc * NbBlocsMax> blocs_{};
};

} // namespace

int PasRemplissage(qsizetype nombre)
{
    return nombre >= 100 ? 100 : int(nombre);
}

qsizetype RemplirRangs(const InstantaneTirages &tirages, ListeCombinaisons &liste, GenreRemplissage genre,
                       RapportRecherche &rapport)
{
    const DispositionFiche &d = liste.Disposition();
    if (genre == GenreRemplissage::Rangs && d.Mode == PremierRangStocke)
        return 0;
    const qsizetype n = liste.Nombre();
    const qsizetype pas = n / 100;
    int progression = 0;
    Remplissage remplissage(tirages, d, genre);
    for (qsizetype r = 0; r < n; ++r) {
        if (n < 100) {
            rapport.AfficherProgression(int(r));
        } else if ((r + 1) % pas == 0 && progression < 100) {
            rapport.AfficherProgression(++progression);
        }
        const std::span<std::uint16_t> fiche = liste.Fiche(r);
        if (genre == GenreRemplissage::Adaptation || RangsACalculer(fiche, d)) {
            const auto blocs = remplissage.Blocs(liste.Numeros(r));
            std::copy(blocs.begin(), blocs.end(), fiche.begin());
        }
        if (rapport.ArretDemande())
            return r + 1;
    }
    return n;
}
