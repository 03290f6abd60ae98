/*
 * Works on the 49 selection states of the systems tab. It covers counts derived from the states,
 * the base-number limit, conversion to ordered lists of chosen and base numbers, and random
 * selection through a draw function supplied by the caller.
 */
#include "core/systems/SelectionBase.h"

#include <algorithm>

ComptesSelection CompterSelection(const EtatsSelection &etats)
{
    ComptesSelection comptes;
    for (const int etat : etats) {
        // A base number also counts as selected.
        comptes.Selectionnes += etat == EtatBase || etat == EtatChoisi;
        comptes.Base += etat == EtatBase;
    }
    return comptes;
}

QString TexteComptesSelection(const ComptesSelection &comptes)
{
    return QStringLiteral("Sélection: %1     Base: %2").arg(comptes.Selectionnes).arg(comptes.Base);
}

bool BaseDeTrop(const EtatsSelection &etats, int index)
{
    int autres = 0;
    // The number at index is left out, so making an existing base number base again is not
    // refused. With bases at indices 2 and 6, index 10 is refused but index 2 is not.
    for (int i = 0; i < int(etats.size()); ++i)
        autres += i != index && etats[std::size_t(i)] == EtatBase;
    return autres >= MaxNumerosBaseSelection;
}

NumerosSelection NumerosDesEtats(const EtatsSelection &etats)
{
    NumerosSelection numeros;
    for (int i = 0; i < int(etats.size()); ++i) {
        if (etats[std::size_t(i)] == EtatChoisi)
            numeros.Choisis.push_back(i + 1);
        else if (etats[std::size_t(i)] == EtatBase)
            numeros.Base.push_back(i + 1);
    }
    return numeros;
}

bool LimiterNumerosBase(NumerosSelection &numeros)
{
    if (numeros.Base.size() <= std::size_t(MaxNumerosBaseSelection))
        return false;
    // With Base {4, 9, 20}, 20 moves to the end of Choisis and Base becomes {4, 9}.
    const auto refuses = numeros.Base.begin() + MaxNumerosBaseSelection;
    numeros.Choisis.insert(numeros.Choisis.end(), refuses, numeros.Base.end());
    numeros.Base.erase(refuses, numeros.Base.end());
    return true;
}

NumerosSelection SelectionAleatoire(int taille, int nbBase, const std::function<int(int)> &tirer)
{
    taille = std::clamp(taille, 0, 49);
    nbBase = std::clamp(nbBase, 0, taille);
    std::array<bool, 49> pris{};
    const auto tirerLibre = [&] {
        int r = 0;
        do
            r = tirer(49);
        while (pris[std::size_t(r)]);
        pris[std::size_t(r)] = true;
        return r + 1;
    };
    NumerosSelection numeros;
    for (int b = 0; b < nbBase; ++b)
        numeros.Base.push_back(tirerLibre());
    for (int c = nbBase; c < taille; ++c)
        numeros.Choisis.push_back(tirerLibre());
    return numeros;
}
