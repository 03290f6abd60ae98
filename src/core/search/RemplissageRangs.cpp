#include "core/search/RemplissageRangs.h"
#include "core/stats/EcartsSuites.h"

#include <algorithm>
#include <bit>

namespace
{

constexpr int NbBlocsMax = MaxNumerosCombinaison + 1;

// Distance de chaque tirage d au prochain tirage après d qui tient le numéro x + 1 (ou à la
// fin de la base) : distances[d * 49 + x].
std::vector<std::uint16_t> Distances(const InstantaneTirages &t)
{
    std::vector<std::uint16_t> distances(std::size_t(t.NbTirages) * 49);
    for (int x = 0; x < 49; ++x) {
        int prochain = t.NbTirages;
        for (int d = t.NbTirages - 1; d >= 0; --d) {
            distances[std::size_t(d) * 49 + std::size_t(x)] = std::uint16_t(prochain - d);
            if ((t.Masques[std::size_t(d)] >> x) & 1)
                prochain = d;
        }
    }
    return distances;
}

class Remplissage
{
public:
    Remplissage(const InstantaneTirages &t, const DispositionFiche &d, GenreRemplissage genre)
        : t_(t), d_(d), genre_(genre),
          distances_(d_.Mode == TousRangsStockes ? std::vector<std::uint16_t>{} : Distances(t))
    {
    }

    // Les blocs calculés de la fiche aux numéros donnés.
    std::span<const std::uint16_t> Blocs(std::span<const std::uint16_t> numeros)
    {
        const int K = d_.K;
        const int nbBlocs = genre_ == GenreRemplissage::Adaptation ? d_.NbBlocs : d_.NbBlocs - 1;
        for (int b = 0; b < nbBlocs; ++b)
            std::copy_n(BlocVide, NbMotsBloc, blocs_.begin() + NbMotsBloc * b);
        // Le bloc d'un tirage où m numéros de la fiche sont sortis, s'il y en a un.
        const int premier = d_.Mode == TousRangsStockes ? 0 : d_.PremierRang;
        auto bloc = [&](int m) { return m >= premier && m - premier < nbBlocs ? m - premier : -1; };
        const std::uint64_t masque = MasqueNumeros(numeros);
        const int debut = t_.TirageInf - 1, fin = t_.TirageSup - 1;
        for (int d = debut; d <= fin;) {
            const int m = std::popcount(t_.Masques[std::size_t(d)] & masque);
            if (const int b = bloc(m); b >= 0) {
                std::uint16_t *w = blocs_.data() + NbMotsBloc * b;
                MettreAJourEcartsSuitesSimple(w[0], w[1], w[2], w[3], w[4], d, t_.TirageInf);
            }
            d += d_.Mode == TousRangsStockes ? 1 : Saut(numeros, d, premier == 0 ? K : premier);
        }
        for (int b = 0; b < nbBlocs; ++b) {
            std::uint16_t *w = blocs_.data() + NbMotsBloc * b;
            TerminerEcartsSuitesSimple(w[1], w[2], w[3], w[4], t_.TirageSup, t_.TirageInf);
        }
        return std::span(blocs_.data(), std::size_t(NbMotsBloc * nbBlocs));
    }

private:
    static constexpr std::uint16_t BlocVide[NbMotsBloc] = {0, 0xFFFF, 0, 0, 0};

    // Aucun tirage avant d + S[seuil] (S : les distances des numéros à leur prochaine
    // sortie, croissantes) ne tient seuil numéros de la fiche ou plus.
    int Saut(std::span<const std::uint16_t> numeros, int d, int seuil)
    {
        const std::uint16_t *ligne = distances_.data() + std::size_t(d) * 49;
        const auto k = numeros.size();
        for (std::size_t i = 0; i < k; ++i)
            tri_[i] = ligne[numeros[i] - 1u];
        std::nth_element(tri_.begin(), tri_.begin() + (seuil - 1), tri_.begin() + std::ptrdiff_t(k));
        return tri_[std::size_t(seuil - 1)];
    }

    const InstantaneTirages &t_;
    const DispositionFiche d_;
    const GenreRemplissage genre_;
    const std::vector<std::uint16_t> distances_;
    std::array<std::uint16_t, NbMotsBloc * NbBlocsMax> blocs_{};
    std::array<std::uint16_t, MaxNumerosCombinaison> tri_{};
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
