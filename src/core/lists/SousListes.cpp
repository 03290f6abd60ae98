/*
 * Splits a list into numbered sub-lists of at most M consecutive fiches, and copies one of them
 * into a buffer list. NbSousListes gives how many sub-lists there are. PlageSousListe gives the
 * half-open range of sub-list N, clamped to the current size. CopierSousListe builds a new list
 * over that range, with the source's layout and draw bounds, then moves it into the buffer.
 */
#include "core/lists/SousListes.h"

#include <algorithm>

qsizetype NbSousListes(qsizetype nbFiches, qsizetype parSousListe)
{
    if (nbFiches <= 0 || parSousListe <= 0)
        return 0;
    // Rounds up: 10 fiches at 4 per sub-list gives 2 + 1 = 3 sub-lists.
    return nbFiches / parSousListe + (nbFiches % parSousListe != 0 ? 1 : 0);
}

PlageFiches PlageSousListe(qsizetype numero, qsizetype parSousListe, qsizetype nbFiches)
{
    if (numero < 1 || parSousListe < 1)
        return {};
    // numero et parSousListe vont jusqu'à 14 000 000 : le produit tient sur 64 bits.
    const qsizetype debut = std::min((numero - 1) * parSousListe, nbFiches);
    return {debut, std::min(debut + parSousListe, nbFiches)};
}

qsizetype MaximumParSousListe(qsizetype nbFiches, int capacite)
{
    return std::min<qsizetype>(nbFiches, capacite);
}

NumerosDepart NumerosSousListesDepart(qsizetype nbSousListes)
{
    const qsizetype n = std::max<qsizetype>(nbSousListes, 1);
    return {1, (n + 1) / 2, n};
}

QString TexteSousListesGenerees(qsizetype nbSousListes)
{
    const QString debut =
        nbSousListes == 1
            ? QStringLiteral(
                  "1 sous-liste a été générée...\nPour la visualiser et la travailler, passez au mode ")
            : QStringLiteral(
                  "%1 sous-listes ont été générées...\nPour les visualiser et les travailler, passez au "
                  "mode ")
                  .arg(nbSousListes);
    return debut + QStringLiteral("\"Manipulation de Listes\".");
}

void CopierSousListe(const ListeCombinaisons &memoire, qsizetype numero, qsizetype parSousListe,
                     ListeCombinaisons &tampon)
{
    const PlageFiches plage = PlageSousListe(numero, parSousListe, memoire.Nombre());
    ListeCombinaisons sousListe(memoire.Disposition(), memoire.TirageInf(), memoire.TirageSup());
    sousListe.Reserver(plage.Fin - plage.Debut);
    for (qsizetype i = plage.Debut; i < plage.Fin; ++i)
        sousListe.AjouterCopie(memoire, i);
    tampon = std::move(sousListe);
}
