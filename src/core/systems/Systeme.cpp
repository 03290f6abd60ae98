/*
 * Turns a reduction system into its plain text and reads that text back with checks. TexteSysteme
 * writes a header of six values, then the selection numbers outside the base, then the base
 * numbers, then one line per grid. It reports progress after each grid line. LireTexteSysteme
 * reads the same order through an AnalyseurValeurs. It checks ranges, duplicates, that each grid
 * number is in the selection and that each grid holds the base numbers, and returns a Refus on the
 * first failure.
 */
#include "core/systems/Systeme.h"

#include "core/app/AnalyseurValeurs.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace
{

constexpr int MaxGrillesSysteme = 9999;

// Appends the first nombre entries, each followed by a blank, then a newline: {3, 7} with nombre 2
// gives "3 7 \n", and nombre 0 gives only "\n".
void AjouterNumerosSuivisDUnBlanc(QByteArray &texte, const auto &numeros, int nombre)
{
    for (int i = 0; i < nombre; ++i)
        texte.append(QByteArray::number(numeros[i])).append(' ');
    texte.append('\n');
}

Resultat<TSysteme> Refus(const QString &raison)
{
    return Resultat<TSysteme>::Erreur(QStringLiteral("Le fichier système est invalide : %1.").arg(raison));
}

} // namespace

QByteArray TexteSysteme(const TSysteme &s, const SuiviTraitement &suivi)
{
    QByteArray texte = QByteArray::number(s.NbGrilles) + ' ' + QByteArray::number(s.NbNumeros) + ' ' +
                       QByteArray::number(s.TailleSelection) + ' ' + QByteArray::number(s.NbBase) + ' ' +
                       QByteArray::number(s.GarantieX) + ' ' + QByteArray::number(s.ConditionY) + '\n';
    // Selection holds S - B numbers: with S = 8 and B = 2, six numbers go on this line and two on
    // the next.
    AjouterNumerosSuivisDUnBlanc(texte, s.Selection, s.TailleSelection - s.NbBase);
    AjouterNumerosSuivisDUnBlanc(texte, s.Base, s.NbBase);
    const auto nbGrilles = qint64(s.Grilles.size());
    for (qint64 g = 0; g < nbGrilles; ++g) {
        AjouterNumerosSuivisDUnBlanc(texte, s.Grilles[std::size_t(g)], s.NbNumeros);
        // Progress is g of G with g counted from 0, so the last grid reports G - 1 of G.
        suivi.Progression(g, nbGrilles);
    }
    return texte;
}

Resultat<TSysteme> LireTexteSysteme(const QByteArray &texte, const SuiviTraitement &suivi)
{
    AnalyseurValeurs a(texte);
    const auto nbGrilles = a.Entier(QStringLiteral("le nombre de grilles"), 1, MaxGrillesSysteme);
    const auto nbNumeros = a.Entier(QStringLiteral("le nombre de numéros par grille"), 5, 5);
    const auto taille = a.Entier(QStringLiteral("la taille de la sélection"), 0, 49);
    // The base can never outnumber the selection or exceed 3: a size of 2 allows 0 to 2, and an
    // unread size gives an upper bound of 0.
    const auto nbBase =
        a.Entier(QStringLiteral("le nombre de numéros de base"), 0, std::min(3, taille.value_or(0)));
    // Les neuf garanties des catalogues : 2/2 à 4/5.
    const auto garantie = a.Entier(QStringLiteral("la garantie"), 2, 4);
    // The lower bound is the guarantee just read, which keeps Y >= X: a guarantee of 3 allows
    // conditions 3 to 5.
    const auto condition = a.Entier(QStringLiteral("la condition de la garantie"), garantie.value_or(2), 5);
    if (!condition)
        return Refus(a.Erreur());
    TSysteme s;
    s.NbGrilles = *nbGrilles;
    s.NbNumeros = *nbNumeros;
    s.TailleSelection = *taille;
    s.NbBase = *nbBase;
    s.GarantieX = *garantie;
    s.ConditionY = *condition;

    const QString numerosSelection = QStringLiteral("les numéros de la sélection");
    // Indexed by the number itself (1..49), so slot 0 stays unused.
    std::array<bool, 50> dansSelection{};
    const int nbSelection = s.TailleSelection - s.NbBase;
    for (int i = 0; i < s.TailleSelection; ++i) {
        const std::optional<int> numero = a.Entier(numerosSelection, 1, 49);
        if (!numero)
            return Refus(a.Erreur());
        // std::exchange returns the old flag, so true means this number was already read.
        if (std::exchange(dansSelection[std::size_t(*numero)], true))
            return Refus(QStringLiteral("le numéro %1 est deux fois dans la sélection").arg(*numero));
        (i < nbSelection ? s.Selection[std::size_t(i)] : s.Base[std::size_t(i - nbSelection)]) =
            qint16(*numero);
    }

    const QString numerosGrilles = QStringLiteral("les numéros des grilles");
    // Each grid is a fixed array of five, matching the only accepted count of numbers per grid.
    s.Grilles.resize(std::size_t(s.NbGrilles));
    for (int g = 0; g < s.NbGrilles; ++g) {
        std::array<bool, 50> dansGrille{};
        for (int &numero : s.Grilles[std::size_t(g)]) {
            const std::optional<int> lu = a.Entier(numerosGrilles, 1, 49);
            if (!lu)
                return Refus(a.Erreur());
            if (std::exchange(dansGrille[std::size_t(*lu)], true))
                return Refus(
                    QStringLiteral("la grille %1 contient deux fois le numéro %2").arg(g + 1).arg(*lu));
            // Base numbers also count here, since they were marked in dansSelection with the rest.
            if (!dansSelection[std::size_t(*lu)])
                return Refus(QStringLiteral("la grille %1 contient le numéro %2, hors de la sélection")
                                 .arg(g + 1)
                                 .arg(*lu));
            numero = *lu;
        }
        // Each base number must appear among this grid's five numbers.
        for (int b = 0; b < s.NbBase; ++b)
            if (!dansGrille[std::size_t(s.Base[std::size_t(b)])])
                return Refus(QStringLiteral("la grille %1 ne contient pas le numéro de base %2")
                                 .arg(g + 1)
                                 .arg(s.Base[std::size_t(b)]));
        suivi.Progression(g, s.NbGrilles);
    }
    // After the last grid, the analyser must report that the text is finished; otherwise its own
    // message becomes the reason.
    if (!a.Termine())
        return Refus(a.Erreur());
    return s;
}
