#include "core/search/RechercheExtremes.h"
#include "core/lists/Combinaisons.h"
#include "core/search/Combinatoire.h"
#include "core/search/ResultatsStockes.h"
#include "core/stats/ParcoursPaires.h"

#include <vector>

namespace
{

constexpr int MinimumDepart = 1000;

class Extremes
{
public:
    Extremes(const ParametresExtremes &parametres, RapportRecherche &rapport)
        : parametres_(parametres), rapport_(rapport), maximum_(parametres.SupEnPlace)
    {
    }

    void Examiner(std::span<const std::uint16_t> numeros, int nbFois)
    {
        const auto c = static_cast<std::int16_t>(nbFois);
        if (c > 0 || JamaisSortiesAuMaximum()) {
            if (c >= maximum_) {
                maximum_ = c;
                departAtteint_ = true;
                Remettre(numeros, c);
            } else if (!departAtteint_) {
                NoterSousDepart(numeros, c);
            }
        }
        if (!parametres_.MaximaSeuls && c <= minimum_) {
            minimum_ = c;
            Remettre(numeros, c);
        }
    }

    // À la fin : quand aucune combinaison n'a atteint la borne Sup de départ, celles du plus grand
    // compte sont remises, et ce compte est le maximum ; puis les bornes.
    void Finir()
    {
        if (!departAtteint_ && !sousDepart_.empty()) {
            maximum_ = maximumSousDepart_;
            for (const NumerosCombinaison &numeros : sousDepart_)
                Remettre(std::span(numeros.data(), std::size_t(parametres_.Taille)), maximum_);
        }
        rapport_.EcrireBornes(parametres_.Taille,
                              parametres_.MaximaSeuls ? std::nullopt : std::optional<int>(minimum_),
                              maximum_);
    }

private:
    // Les paires, et les séries (au plus 48), peuvent faire un maximum de 0 ; au-delà des paires,
    // hors séries, les combinaisons jamais sorties se comptent par millions.
    bool JamaisSortiesAuMaximum() const { return parametres_.Taille == 2 || parametres_.Series; }

    void NoterSousDepart(std::span<const std::uint16_t> numeros, std::int16_t c)
    {
        if (sousDepart_.empty() || c > maximumSousDepart_) {
            maximumSousDepart_ = c;
            sousDepart_.clear();
        }
        if (c == maximumSousDepart_) {
            NumerosCombinaison copie{};
            std::copy(numeros.begin(), numeros.end(), copie.begin());
            sousDepart_.push_back(copie);
        }
    }

    void Remettre(std::span<const std::uint16_t> numeros, int nbFois)
    {
        if (parametres_.MaximaSeuls) {
            rapport_.AjouterLigne(TexteLigneCombinaison(numeros, nbFois));
            return;
        }
        std::array<std::uint16_t, TailleMaxCombinaison + 1> fiche{};
        fiche[0] = static_cast<std::uint16_t>(nbFois);
        std::copy(numeros.begin(), numeros.end(), fiche.begin() + 1);
        rapport_.AjouterResultat(std::span(fiche.data(), numeros.size() + 1));
    }

    const ParametresExtremes &parametres_;
    RapportRecherche &rapport_;
    std::int16_t maximum_;
    std::int16_t minimum_ = MinimumDepart;
    // Tant qu'aucune combinaison n'atteint la borne Sup de départ : les combinaisons du plus
    // grand compte vu, en dessous d'elle.
    bool departAtteint_ = false;
    std::int16_t maximumSousDepart_ = 0;
    std::vector<NumerosCombinaison> sousDepart_;
};

// Paires (a, b), b > a (b = a + 1 seulement en séries), avec les comptes des tirages de a.
void ExaminerPaires(const InstantaneTirages &tirages, bool series, int a, Extremes &extremes)
{
    std::array<std::uint16_t, 49> nb{};
    ParcourirPaires(tirages.Masques, tirages.ListesSortiesIntervalle[a - 1], a - 1,
                    [&](int b, int) { ++nb[b]; });
    for (int b = a + 1; b <= (series ? a + 1 : 49); ++b) {
        const std::array<std::uint16_t, 2> numeros{std::uint16_t(a), std::uint16_t(b)};
        extremes.Examiner(numeros, nb[b - 1]);
    }
}

// Les k numéros consécutifs depuis a : les tirages de a qui les contiennent tous.
void ExaminerSerie(const InstantaneTirages &tirages, int k, int a, Extremes &extremes)
{
    NumerosCombinaison numeros{};
    for (int i = 0; i < k; ++i)
        numeros[i] = static_cast<std::uint16_t>(a + i);
    const std::span<const std::uint16_t> serie(numeros.data(), k);
    const std::uint64_t masque = MasqueNumeros(serie);
    int nbFois = 0;
    for (const int d : tirages.ListesSortiesIntervalle[a - 1])
        nbFois += (tirages.Masques[d] & masque) == masque;
    extremes.Examiner(serie, nbFois);
}

// Combinaisons de k numéros qui commencent par a. Les maxima seuls ne lisent que celles qui
// sont sorties ; sinon toutes, pour les minima, les comptes venant des combinaisons sorties.
void ExaminerCombinaisons(const CombinaisonsSorties &sorties, int k, int a, bool toutes, Extremes &extremes)
{
    NumerosCombinaison numeros{};
    const std::span<std::uint16_t> combinaison(numeros.data(), k);
    const int decalage = 6 * (k - 1);
    std::size_t i = sorties.Chercher(std::uint64_t(a) << decalage);
    const std::size_t fin = sorties.Chercher(std::uint64_t(a + 1) << decalage);
    if (!toutes) {
        for (; i < fin; ++i) {
            NumerosDeCle(sorties.Cle(i), combinaison);
            extremes.Examiner(combinaison, sorties.NbFois(i));
        }
        return;
    }
    // Les k - 1 numéros suivants parmi a + 1 à 49, dans l'ordre lexicographique.
    std::array<int, TailleMaxCombinaison> choix{};
    const std::span<int> suivants(choix.data(), k - 1);
    for (int j = 0; j < k - 1; ++j)
        suivants[j] = j;
    numeros[0] = static_cast<std::uint16_t>(a);
    do {
        for (int j = 0; j < k - 1; ++j)
            numeros[j + 1] = static_cast<std::uint16_t>(a + 1 + suivants[j]);
        const std::uint64_t cle = CleCombinaison(combinaison);
        int nbFois = 0;
        if (i < fin && sorties.Cle(i) == cle)
            nbFois = sorties.NbFois(i++);
        extremes.Examiner(combinaison, nbFois);
    } while (CombinaisonSuivante(suivants, 49 - a));
}

} // namespace

int PasRechercheExtremes(int taille)
{
    return 50 - taille;
}

std::optional<QString> MessageTailleSansTirage(int taille)
{
    if (taille <= 5)
        return std::nullopt;
    return QStringLiteral("Aucune combinaison de %1 numéros ne peut sortir : un tirage n'en compte que cinq.")
        .arg(taille);
}

void RechercherExtremes(const InstantaneTirages &tirages, const ParametresExtremes &parametres,
                        RapportRecherche &rapport)
{
    const int k = parametres.Taille;
    Extremes extremes(parametres, rapport);
    std::optional<CombinaisonsSorties> sorties;
    if (k > 2 && !parametres.Series)
        sorties.emplace(tirages, k);
    for (int a = 1; a <= PasRechercheExtremes(k); ++a) {
        rapport.AfficherProgression(a);
        if (k == 2)
            ExaminerPaires(tirages, parametres.Series, a, extremes);
        else if (parametres.Series)
            ExaminerSerie(tirages, k, a, extremes);
        else
            ExaminerCombinaisons(*sorties, k, a, !parametres.MaximaSeuls, extremes);
        if (rapport.ArretDemande())
            return;
    }
    extremes.Finir();
}
