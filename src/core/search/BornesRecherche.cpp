/*
 * Reads, writes and resets the per-size search bounds, kept as one "tirages inf sup" line for each
 * size from 2 to 10. LireBornes parses that text into a BornesRecherche, and TexteBornes produces
 * the same layout again. EcrireCombcalcIni writes the text and copies it into memory only when the
 * write reports no error. RemettreBornes, BornesARecalculer and CalculerBornesSansTirage set the
 * values directly. AffichageBornesTaille turns one size into edit texts and tooltips, and shows
 * "NC" whenever the size's draw count differs from the interval length.
 */
#include "core/search/BornesRecherche.h"
#include "core/app/FichiersTexte.h"

#include <QList>
#include <algorithm>
#include <optional>

namespace
{

// La ligne d'une taille : ses trois entiers, ou rien quand elle ne se lit pas.
std::optional<std::array<int, 3>> ValeursLigne(const QByteArray &ligne)
{
    // simplified() trims the line and collapses runs of blanks, so "  12  0   3\r" gives exactly
    // three tokens; an empty line gives one empty token and is rejected.
    const QList<QByteArray> jetons = ligne.simplified().split(' ');
    if (jetons.size() != 3)
        return std::nullopt;
    std::array<int, 3> valeurs{};
    for (std::size_t v = 0; v < valeurs.size(); ++v) {
        bool ok = false;
        valeurs[v] = jetons[qsizetype(v)].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return valeurs;
}

} // namespace

void LireBornes(const QByteArray &contenu, int nbTirages, BornesRecherche &bornes)
{
    const QList<QByteArray> lignes = contenu.split('\n');
    for (int k = TailleMinBornes; k <= TailleMaxBornes; ++k) {
        // This runs before any line is checked, so sizes 6 to 10 take nbTirages even when their
        // line is missing or rejected.
        if (k > 5)
            bornes.Tirages(k) = nbTirages;
        const qsizetype i = k - TailleMinBornes;
        const auto valeurs = i < lignes.size() ? ValeursLigne(lignes[i]) : std::nullopt;
        if (!valeurs)
            continue;
        // Example with nbTirages 2000: "1500 3 40" for size 3 is capped at 1500 and kept; "0 3 40"
        // is capped at 2000 but stores 0 draws; for size 7, "123 0 0" stores 2000.
        const int tirages = k > 5 ? nbTirages : (*valeurs)[0];
        const int plafond = tirages >= 1 && tirages <= nbTirages ? tirages : nbTirages;
        const BorneInfSup borne{(*valeurs)[1], (*valeurs)[2]};
        // A rejected line leaves this size's previous values untouched.
        if (borne.Inf < 0 || borne.Inf > borne.Sup || borne.Sup > plafond)
            continue;
        bornes.Tirages(k) = tirages;
        bornes.Borne(k) = borne;
    }
}

QByteArray TexteBornes(const BornesRecherche &bornes)
{
    QByteArray texte;
    for (int k = TailleMinBornes; k <= TailleMaxBornes; ++k)
        texte += QByteArray::number(bornes.Tirages(k)) + ' ' + QByteArray::number(bornes.Borne(k).Inf) + ' ' +
                 QByteArray::number(bornes.Borne(k).Sup) + '\n';
    return texte;
}

QString EcrireCombcalcIni(const QString &chemin, BornesRecherche &bornes, std::span<const int> taillesEnCours)
{
    // The changes go into a copy, so a failed write leaves the caller's bounds as they were.
    BornesRecherche ecrites = bornes;
    // Each running size must be between 2 and 10, because Tirages indexes the array with k - 2.
    for (const int k : taillesEnCours)
        ecrites.Tirages(k) = bornes.NbTiragesSauve;
    const QString erreur = EcrireOctets(chemin, TexteBornes(ecrites));
    if (erreur.isEmpty())
        bornes = ecrites;
    return erreur;
}

void RemettreBornes(BornesRecherche &bornes, int nbTirages)
{
    for (int k = TailleMinBornes; k <= TailleMaxBornes; ++k) {
        // -10 never equals an interval length, so sizes 2 to 5 show "NC" until they are computed
        // again.
        bornes.Tirages(k) = k <= 5 ? TiragesBornesAucun : nbTirages;
        bornes.Borne(k) = {0, k <= 5 ? 1 : 0};
    }
}

BornesRecherche BornesARecalculer()
{
    // A default object has every draw count and NbTiragesSauve at 0.
    BornesRecherche bornes;
    for (int k = TailleMinBornes; k <= TailleMaxBornes; ++k)
        bornes.Borne(k) = {0, k <= 5 ? 1 : 0};
    return bornes;
}

void CalculerBornesSansTirage(BornesRecherche &bornes, int taille, int longueurIntervalle)
{
    // Storing the interval length makes AJour true for that interval.
    bornes.Tirages(taille) = longueurIntervalle;
    bornes.Borne(taille) = {0, 0};
}

AffichageBornes AffichageBornesTaille(const BornesRecherche &bornes, int taille, int longueurIntervalle)
{
    const BorneInfSup &borne = bornes.Borne(taille);
    AffichageBornes affichage;
    // The arrow limits are the bounds themselves, so each arrow starts at its own bound.
    affichage.Minimum = affichage.PositionInf = borne.Inf;
    affichage.Maximum = affichage.PositionSup = borne.Sup;
    if (bornes.AJour(taille, longueurIntervalle)) {
        affichage.TexteInf = QString::number(borne.Inf);
        affichage.TexteSup = QString::number(borne.Sup);
        const QString tirages = QString::number(bornes.Tirages(taille));
        affichage.BulleInf =
            QStringLiteral("Borne Inf calculée pour ") + tirages + QStringLiteral(" tirages");
        affichage.BulleSup =
            QStringLiteral("Borne Sup calculée pour ") + tirages + QStringLiteral(" tirages");
    } else {
        affichage.TexteInf = affichage.TexteSup = QStringLiteral("NC");
        affichage.BulleInf = QStringLiteral("Borne Inf en attente de calcul");
        affichage.BulleSup = QStringLiteral("Borne Sup en attente de calcul");
    }
    return affichage;
}
