/*
 * Formats the texts of the results tab. It turns each rank of a draw report into a winner count
 * and an amount followed by the currency, and splits the day number and year out of a draw
 * identifier. It also converts a JOKER+ number to seven dotted digits and back, and picks the
 * label for the current mode.
 */
#include "core/app/TextesResultats.h"

#include "core/app/Formats.h"
#include "core/nombres/FormeNombre.h"

std::vector<TexteRang> TextesRapports(const TRapport &rapport, int nbRangs, const QString &monnaie)
{
    std::vector<TexteRang> textes;
    for (int r = 0; r < nbRangs; ++r) {
        const QString gagnants = FormatEntierGroupe(rapport.Rangs[r].Gagnants);
        // A zero winner count formats to an empty text, so it is shown as "0" instead.
        textes.push_back({gagnants.isEmpty() ? QStringLiteral("0") : gagnants,
                          FormatMontant(rapport.Rangs[r].Rapport) + ' ' + monnaie});
    }
    return textes;
}

JourEtAnnee JourEtAnneeDuNumero(int numeroTirage)
{
    const QString s = QString::number(numeroTirage);
    // With 8 digits the day is the three characters after the year and the extra digit (20222119
    // gives "119"). With 7 digits it follows the year directly (2023005 gives "005", which reads
    // as 5).
    return {(s.size() == 8 ? s.mid(5, 3) : s.mid(4, 3)).toInt(), s.left(4).toInt()};
}

QString TexteJoker(int jokerPlus)
{
    int chiffres[7];
    DecomposerNumeroJoker(jokerPlus, chiffres);
    QStringList textes;
    for (int chiffre : chiffres)
        textes << QString::number(chiffre);
    return textes.join('.');
}

std::optional<std::array<int, 7>> LireNumeroJoker(const QString &texte)
{
    // The dots are removed from a copy, so "1.2.3.4.5.6.7" and "1234567" read the same.
    const QString chiffres = QString(texte).remove(u'.');
    if (chiffres.size() != 7 || LireFormeNombre(chiffres, 0, false).etat != FormeNombre::Etat::Complet)
        return std::nullopt;
    std::array<int, 7> numero{};
    // Each character is turned into a digit value by subtracting '0'; the most significant digit
    // goes first.
    for (int i = 0; i < 7; ++i)
        numero[i] = chiffres[i].unicode() - u'0';
    return numero;
}

QString TexteMode(const ModeResultats &mode)
{
    // Selection, and any value outside the listed cases, leaves the switch and gets the final
    // label.
    switch (mode.Valeur()) {
    case ModeResultats::Etat::Consultation:
        return QStringLiteral("Mode Consultation");
    case ModeResultats::Etat::Normal:
    case ModeResultats::Etat::ChoixLibre:
        return QStringLiteral("Mode Normal");
    case ModeResultats::Etat::MiseAJour:
        return mode.AjoutLibre() ? QStringLiteral("Mode Ajout Libre") : QStringLiteral("Mode Mise à jour");
    case ModeResultats::Etat::Selection:
        break;
    }
    return QStringLiteral("Mode Sélection");
}
