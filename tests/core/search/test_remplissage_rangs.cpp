#include "AidesRecherche.h"
#include "core/search/RemplissageRangs.h"
#include <gtest/gtest.h>

namespace
{

// Blocs attendus d'une fiche, par force brute : le bloc du rang r compte les tirages de
// l'intervalle qui tiennent exactement r numéros de la fiche.
std::vector<std::uint16_t> BlocsReference(const InstantaneTirages &t, std::span<const std::uint16_t> numeros,
                                          int premierRang, int nbBlocs)
{
    std::vector<std::uint16_t> blocs;
    for (int b = 0; b < nbBlocs; ++b) {
        std::vector<std::uint16_t> tirages;
        for (int d = t.Debut(); d <= t.Fin(); ++d) {
            const auto m = std::count_if(numeros.begin(), numeros.end(),
                                         [&](int x) { return Contient(t.Numeros[std::size_t(d)], x); });
            if (m == premierRang + b)
                tirages.push_back(std::uint16_t(d));
        }
        const auto bloc = EcartsSuitesReference(tirages, t.TirageInf, t.TirageSup);
        blocs.insert(blocs.end(), bloc.begin(), bloc.end());
    }
    return blocs;
}

// Liste de n fiches au hasard de la disposition donnée ; une sur trois sans marque.
ListeCombinaisons ListeAuHasard(std::mt19937 &alea, const DispositionFiche &d, int n, int inf, int sup)
{
    ListeCombinaisons liste(d, inf, sup);
    std::array<std::uint16_t, 49> tous;
    std::iota(tous.begin(), tous.end(), 1);
    for (int i = 0; i < n; ++i) {
        std::vector<std::uint16_t> fiche(std::size_t(d.NbMots), 7);
        std::shuffle(tous.begin(), tous.end(), alea);
        std::copy_n(tous.begin(), d.K, fiche.begin() + d.DebutNumeros);
        std::sort(fiche.begin() + d.DebutNumeros, fiche.end());
        if (i % 3 != 0)
            MarquerBlocsRangs(fiche, d, false);
        liste.Ajouter(fiche);
    }
    return liste;
}

// Remplit la liste sur place comme le traitement de fond ; le nombre de fiches passées en plus.
struct Remplissage {
    Collecte collecte;
    qsizetype passees = 0;
};
Remplissage Remplir(const InstantaneTirages &t, ListeCombinaisons &liste, GenreRemplissage genre,
                    std::optional<int> arretApres = std::nullopt)
{
    Remplissage r;
    r.collecte = Executer(
        [&](RapportRecherche &rapport) { r.passees = RemplirRangs(t, liste, genre, rapport); }, arretApres);
    EXPECT_TRUE(r.collecte.fiches.empty()); // rien n'est remis : la liste est remplie sur place
    return r;
}

} // namespace

TEST(RemplissageRangs, EquivalentALaForceBrute)
{
    std::mt19937 alea(43);
    const std::vector<NumerosTirage> tirages = TiragesAleatoires(alea, 200);
    struct Cas {
        int K, mode, premier;
    };
    // Les tirages se lisent 64 par 64 : des intervalles d'un tirage, d'un mot tout juste, de
    // deux mots tout juste, et à cheval sur deux ou trois mots.
    for (const auto &[inf, sup] : {std::pair{7, 93}, {50, 50}, {1, 64}, {3, 130}, {10, 200}})
        for (const Cas c : {Cas{2, 0, -1}, Cas{2, 2, -1}, Cas{3, 1, 2}, Cas{4, 1, 3}, Cas{5, 0, -1},
                            Cas{5, 1, 1}, Cas{6, 2, -1}, Cas{6, 1, 4}, Cas{2, 1, 2}, Cas{10, 2, -1}}) {
            const InstantaneTirages t = InstantaneDeTirages(tirages, inf, sup);
            const DispositionFiche d = Disposition(c.K, c.mode, c.premier);
            for (const GenreRemplissage genre : {GenreRemplissage::Rangs, GenreRemplissage::Adaptation}) {
                SCOPED_TRACE(testing::Message()
                             << "tirages " << inf << "-" << sup << ", K " << c.K << " mode " << c.mode
                             << " premier " << c.premier
                             << (genre == GenreRemplissage::Rangs ? " rangs" : " adaptation"));
                ListeCombinaisons liste = ListeAuHasard(alea, d, 60, t.TirageInf, t.TirageSup);
                const ListeCombinaisons avant = liste;
                const Remplissage remplissage = Remplir(t, liste, genre);
                if (genre == GenreRemplissage::Rangs && c.mode == PremierRangStocke) {
                    EXPECT_EQ(remplissage.passees, 0);
                    EXPECT_TRUE(remplissage.collecte.progression.empty());
                    EXPECT_TRUE(std::ranges::equal(liste.Mots(), avant.Mots()));
                    continue;
                }
                ASSERT_EQ(remplissage.passees, 60);
                const int nbBlocs = genre == GenreRemplissage::Rangs ? d.NbBlocs - 1 : d.NbBlocs;
                for (qsizetype i = 0; i < liste.Nombre(); ++i) {
                    const auto fiche = liste.Fiche(i);
                    const auto numeros = liste.Numeros(i);
                    EXPECT_TRUE(std::ranges::equal(numeros, avant.Numeros(i)));
                    if (genre == GenreRemplissage::Rangs && !RangsACalculer(avant.Fiche(i), d)) {
                        EXPECT_TRUE(std::ranges::equal(fiche, avant.Fiche(i))); // passée sans changer
                        continue;
                    }
                    const auto attendus =
                        BlocsReference(t, numeros, d.Mode == TousRangsStockes ? 0 : d.PremierRang, nbBlocs);
                    EXPECT_TRUE(std::ranges::equal(fiche.first(attendus.size()), attendus)) << "fiche " << i;
                    // « &Rangs » laisse le bloc du rang le plus haut tel quel.
                    EXPECT_TRUE(std::ranges::equal(fiche.subspan(attendus.size()),
                                                   avant.Fiche(i).subspan(attendus.size())));
                }
            }
        }
}

TEST(RemplissageRangs, SommeDesApparitionsEnModeDeux)
{
    std::mt19937 alea(47);
    const InstantaneTirages t = InstantaneDeTirages(TiragesAleatoires(alea, 100), 20, 80);
    const DispositionFiche d = Disposition(6, TousRangsStockes);
    ListeCombinaisons liste = ListeAuHasard(alea, d, 30, t.TirageInf, t.TirageSup);
    Remplir(t, liste, GenreRemplissage::Adaptation);
    for (qsizetype i = 0; i < liste.Nombre(); ++i) {
        int somme = 0;
        for (int b = 0; b < d.NbBlocs; ++b)
            somme += liste.Fiche(i)[std::size_t(5 * b)];
        EXPECT_EQ(somme, t.Longueur());
    }
}

TEST(RemplissageRangs, ArretEtProgression)
{
    std::mt19937 alea(53);
    const InstantaneTirages t = InstantaneDeTirages(TiragesAleatoires(alea, 100), 1, 100);
    const DispositionFiche d = Disposition(3, TousRangsStockes);

    // Arrêt après la fiche 10 : les fiches 0 à 10 sont complètes, les autres comme avant.
    ListeCombinaisons liste = ListeAuHasard(alea, d, 40, 1, 100);
    const ListeCombinaisons avant = liste;
    EXPECT_EQ(Remplir(t, liste, GenreRemplissage::Adaptation, 10).passees, 11);
    for (qsizetype i = 11; i < liste.Nombre(); ++i)
        EXPECT_TRUE(std::ranges::equal(liste.Fiche(i), avant.Fiche(i)));

    // 40 fiches : 0 à 39.
    const Collecte quarante = Remplir(t, liste, GenreRemplissage::Adaptation).collecte;
    std::vector<int> attendue(40);
    std::iota(attendue.begin(), attendue.end(), 0);
    EXPECT_EQ(quarante.progression, attendue);
    EXPECT_EQ(PasRemplissage(40), 40);

    // 250 fiches : un pas toutes les deux fiches, jamais au-delà de 100.
    ListeCombinaisons grande = ListeAuHasard(alea, d, 250, 1, 100);
    const Collecte deuxCentCinquante = Remplir(t, grande, GenreRemplissage::Adaptation).collecte;
    attendue.resize(100);
    std::iota(attendue.begin(), attendue.end(), 1);
    EXPECT_EQ(deuxCentCinquante.progression, attendue);
    EXPECT_EQ(PasRemplissage(250), 100);
}
