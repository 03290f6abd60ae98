/*
 * Builds a combination list from a system. It checks for five-number grids and computes the card
 * layout for the storage mode. It then fills one contiguous buffer with a card per grid and hands
 * it to the list, turning the list's rejection into an error message.
 */
#include "core/systems/ImportSysteme.h"

#include <algorithm>
#include <stdexcept>

Resultat<ListeCombinaisons> ListeDuSysteme(const TSysteme &systeme, int choixStockage,
                                           const TableGains &gains, int tirageInf, int tirageSup)
{
    using R = Resultat<ListeCombinaisons>;
    if (systeme.NbNumeros != int(std::tuple_size_v<GrilleSysteme>))
        return R::Erreur(QStringLiteral("chaque grille du système doit avoir 5 numéros"));
    const int mode = choixStockage == 0 ? PremierRangStocke : RangsGainStockes;
    const Resultat<DispositionFiche> disposition = CalculerDisposition(systeme.NbNumeros, mode, gains);
    if (!disposition)
        return R::Erreur(disposition.erreur());
    const DispositionFiche &d = disposition.valeur();
    ListeCombinaisons liste(d, tirageInf, tirageSup);
    // NbMots words per grid, laid end to end: grid g starts at word g * NbMots.
    std::vector<std::uint16_t> mots(std::size_t(d.NbMots) * systeme.Grilles.size());
    for (std::size_t g = 0; g < systeme.Grilles.size(); ++g) {
        const std::span<std::uint16_t> fiche(mots.data() + g * std::size_t(d.NbMots), std::size_t(d.NbMots));
        if (mode == RangsGainStockes)
            MarquerBlocsRangs(fiche, d, true);
        const GrilleSysteme &grille = systeme.Grilles[g];
        const auto numeros = fiche.subspan(std::size_t(d.DebutNumeros), std::size_t(d.K));
        std::copy_n(grille.begin(), d.K, numeros.begin());
        // Only the numbers area is sorted, so the rank blocks marked above stay where the layout
        // puts them.
        std::sort(numeros.begin(), numeros.end());
    }
    try {
        liste.Ajouter(mots);
    } catch (const std::invalid_argument &) {
        return R::Erreur(QStringLiteral("une grille du système n'a pas cinq numéros distincts de 1 à 49"));
    }
    return liste;
}
