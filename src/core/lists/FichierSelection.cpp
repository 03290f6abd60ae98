/*
 * Converts the 49 number states of a selection to and from the space-separated text of a selection
 * file, and stores a written or read selection as raw states in SelectionNumeros.
 */
#include "core/lists/FichierSelection.h"

#include "core/app/AnalyseurValeurs.h"

QByteArray TexteFichierSelection(const CasesSelection &cases)
{
    // Slot 0 of the raw checked states opens the text. Each number then adds a blank and its
    // digit, so there is no trailing blank.
    QByteArray texte = QByteArray::number(EtatsBruts(cases, EtatCase::Cochee)[0]);
    for (const EtatCase etat : cases)
        texte += etat == EtatCase::Cochee ? " 1" : etat == EtatCase::Grisee ? " 2" : " 0";
    return texte;
}

Resultat<SelectionLue> LireFichierSelection(const QByteArray &octets)
{
    AnalyseurValeurs a(octets);
    SelectionLue lue;
    lue.Compte = a.Compte(QStringLiteral("le nombre de numéros cochés"), NbNumeros).value_or(0);
    // The loop stops at the first parse error. value_or(0) only fills a case until Termine returns
    // that error.
    for (int n = 1; n <= NbNumeros && !a.EnErreur(); ++n) {
        const int etat = a.Entier(QStringLiteral("l'état du numéro %1").arg(n), 0, 2).value_or(0);
        lue.Cases[std::size_t(n - 1)] = etat == 1   ? EtatCase::Cochee
                                        : etat == 2 ? EtatCase::Grisee
                                                    : EtatCase::Vide;
    }
    if (!a.Termine())
        return Resultat<SelectionLue>::Erreur(a.Erreur());
    return lue;
}

void RetenirSelectionFichier(const CasesSelection &cases, int compte, SelectionNumeros &selection)
{
    selection.SelectionFichier = EtatsBruts(cases, EtatCase::Cochee);
    // The given count replaces slot 0, so a read file keeps the count it declared.
    selection.SelectionFichier[0] = std::uint16_t(compte);
    selection.SelectionFichierGrisee = EtatsBruts(cases, EtatCase::Grisee);
}
