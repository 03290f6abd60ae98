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
    Remplissage(const InstantaneTirages &t, const FichesARemplir &fiches, GenreRemplissage genre)
        : t_(t), d_(fiches.Disposition), genre_(genre),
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

FichesARemplir FichesDe(const ListeCombinaisons &liste)
{
    FichesARemplir fiches;
    fiches.Disposition = liste.Disposition();
    fiches.Numeros.reserve(std::size_t(liste.Nombre() * liste.K()));
    fiches.Marquees.reserve(std::size_t(liste.Nombre()));
    for (qsizetype i = 0; i < liste.Nombre(); ++i) {
        const auto numeros = liste.Numeros(i);
        fiches.Numeros.insert(fiches.Numeros.end(), numeros.begin(), numeros.end());
        fiches.Marquees.push_back(RangsACalculer(liste.Fiche(i), fiches.Disposition));
    }
    return fiches;
}

int PasRemplissage(qsizetype nombre)
{
    return nombre >= 100 ? 100 : int(nombre);
}

void RemplirRangs(const InstantaneTirages &tirages, const FichesARemplir &fiches, GenreRemplissage genre,
                  RapportRecherche &rapport)
{
    if (genre == GenreRemplissage::Rangs && fiches.Disposition.Mode == PremierRangStocke)
        return;
    const qsizetype n = fiches.Nombre();
    const auto K = std::size_t(fiches.Disposition.K);
    const qsizetype pas = n / 100;
    int progression = 0;
    Remplissage remplissage(tirages, fiches, genre);
    for (qsizetype r = 0; r < n; ++r) {
        if (n < 100) {
            rapport.AfficherProgression(int(r));
        } else if ((r + 1) % pas == 0 && progression < 100) {
            rapport.AfficherProgression(++progression);
        }
        if (genre == GenreRemplissage::Adaptation || fiches.Marquees[std::size_t(r)])
            rapport.AjouterResultat(
                remplissage.Blocs(std::span(fiches.Numeros).subspan(std::size_t(r) * K, K)));
        else
            rapport.AjouterResultat({});
        if (rapport.ArretDemande())
            return;
    }
}

void RetourRangs::Recevoir(ListeCombinaisons &liste, const LotFiches &lot)
{
    for (std::size_t i = 0; i < lot.size(); ++i) {
        const auto blocs = lot[i];
        std::copy(blocs.begin(), blocs.end(), liste.Fiche(passees_).begin());
        ++passees_;
    }
}
