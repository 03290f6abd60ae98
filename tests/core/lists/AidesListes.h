#pragma once
// Aides communes aux tests des listes : table des gains, fiches fabriquées.

#include "core/app/Tirages.h"
#include "core/lists/ListeCombinaisons.h"
#include <QDate>
#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <random>
#include <vector>

// Rangs gagnants de la table livrée : de 2 numéros trouvés à K (un seul rang pour K = 2).
inline TableGains GainsLivres()
{
    TableGains gains;
    for (int k = 0; k <= 10; ++k) {
        gains.NbRangsGain[std::size_t(k)] = std::int16_t(k >= 2 ? k - 1 : 0);
        gains.PremierRangGain[std::size_t(k)] = std::int16_t(k >= 2 ? 2 : -1);
    }
    return gains;
}

inline DispositionFiche Disposition(int k, int mode)
{
    return CalculerDisposition(k, mode, GainsLivres()).valeur();
}

// Fiche aux numéros donnés, compte du rang le plus haut nbFois, autres blocs à `remplissage`.
inline std::vector<std::uint16_t> Fiche(const DispositionFiche &d, std::initializer_list<int> numeros,
                                        int nbFois, std::uint16_t remplissage = 0)
{
    std::vector<std::uint16_t> fiche(std::size_t(d.NbMots), remplissage);
    fiche[std::size_t(d.DebutBlocHaut)] = std::uint16_t(nbFois);
    std::size_t j = std::size_t(d.DebutNumeros);
    for (const int n : numeros)
        fiche[j++] = std::uint16_t(n);
    return fiche;
}

// Liste de paires (mode 0, tirages 1 à 100) : la paire (a, b) de compte c pour chaque triplet.
inline ListeCombinaisons ListePaires(std::initializer_list<std::array<int, 3>> paires, int tirageSup = 100)
{
    ListeCombinaisons liste(Disposition(2, PremierRangStocke), 1, tirageSup);
    for (const auto &[a, b, c] : paires)
        liste.Ajouter(Fiche(liste.Disposition(), {a, b}, c));
    return liste;
}

inline QStringList Lignes(const ListeCombinaisons &liste)
{
    QStringList lignes;
    for (qsizetype i = 0; i < liste.Nombre(); ++i)
        lignes << liste.TexteLigne(i);
    return lignes;
}

// n tirages de cinq numéros pris parmi 1 à maxNumero (des numéros qui sortent souvent
// ensemble), numéro chance 0 à 10, dates d'un jour sur deux.
inline BaseTirages BaseSerree(std::mt19937 &alea, int n, int maxNumero)
{
    BaseTirages base;
    base.NbTirages = n;
    std::vector<int> numeros(static_cast<std::size_t>(maxNumero));
    std::iota(numeros.begin(), numeros.end(), 1);
    for (int d = 0; d < n; ++d) {
        TTirage &tirage = base.Tirages[std::size_t(d)];
        std::shuffle(numeros.begin(), numeros.end(), alea);
        std::copy_n(numeros.begin(), 5, tirage.Numeros);
        std::sort(tirage.Numeros, tirage.Numeros + 5);
        tirage.Chance = int(alea() % 11);
        tirage.Date = DateVersEntier(QDate(2022, 10, 3).addDays(2 * d));
        tirage.TirageDuJour = 1;
    }
    return base;
}

inline bool Contient(const TTirage &tirage, int numero)
{
    return std::find(tirage.Numeros, tirage.Numeros + 5, numero) != tirage.Numeros + 5;
}
