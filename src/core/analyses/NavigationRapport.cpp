/*
 * Classifies every link of the analysis report by its position in document order and gives the
 * checkpoint section it targets. The draw count chooses a disposition, which fixes K, the number
 * of summary entries before the « Rayonnement » entry. Links then run in this order: K summary
 * entries, that entry, five case links, five case returns, 49 number links, 49 number returns, and
 * the return to the summary. ClasserLien derives kind, section and status text from that order,
 * and AncreLien turns the section into an HTML anchor, so the view and the export resolve a link
 * the same way.
 */
#include "core/analyses/NavigationRapport.h"

namespace
{
constexpr int NbCases = 5;
constexpr int NbNumerosRapport = 49;
// Liens après les K premières entrées : l'entrée « Rayonnement », les cinq cases, leurs
// cinq retours, les 49 numéros, leurs 49 retours, le retour au sommaire.
constexpr int LiensApresEntrees = 1 + NbCases + NbCases + NbNumerosRapport + NbNumerosRapport + 1;
} // namespace

// Counts of 0 or below also give UnTirage; 2 to 10 give Court.
DispositionRapport DispositionPourTirages(int nbTirages)
{
    if (nbTirages >= 11)
        return DispositionRapport::Long;
    return nbTirages <= 1 ? DispositionRapport::UnTirage : DispositionRapport::Court;
}

// Long leaves the switch and returns 9. Each K is one less than the number of summary titles (6, 9
// or 10), so the title at index K is always the « Rayonnement » entry.
int EntreesAvantRayonnement(DispositionRapport disposition)
{
    switch (disposition) {
    case DispositionRapport::UnTirage:
        return 5;
    case DispositionRapport::Court:
        return 8;
    case DispositionRapport::Long:
        break;
    }
    return 9;
}

// LiensApresEntrees is 110, so a report has 115, 118 or 119 links.
int NbLiensRapport(DispositionRapport disposition)
{
    return EntreesAvantRayonnement(disposition) + LiensApresEntrees;
}

QString TitreStatistiques(int nbTirages)
{
    return nbTirages == 1 ? QStringLiteral("Statistiques sur 1 tirage")
                          : QStringLiteral("Statistiques sur %1 tirages").arg(nbTirages);
}

QStringList TitresSommaire(DispositionRapport disposition, int nbTirages)
{
    QStringList titres;
    if (disposition != DispositionRapport::UnTirage)
        titres << QStringLiteral(
                      "Calcul du Maximum/Minimum des numéros en commun sur les tirages consécutifs")
               << QStringLiteral("Bilan du Maximum/Minimum des communs")
               << QStringLiteral("Numéros en commun en moyenne");
    if (disposition == DispositionRapport::Long)
        titres << QStringLiteral("Numéros en commun sur les 10 derniers tirages");
    titres << TitreStatistiques(nbTirages) << QStringLiteral("Terminaisons finales")
           << QStringLiteral("Nombres pairs et impairs") << QStringLiteral("Analyse des septaines")
           << QStringLiteral("Analyse des différentes cases de sortie des numéros")
           << QStringLiteral("Rayonnement des numéros selon les cases de sortie");
    return titres;
}

std::optional<CibleLien> ClasserLien(DispositionRapport disposition, int nbTirages, int lien)
{
    const int k = EntreesAvantRayonnement(disposition);
    // Summary entry K-1 is the cases section. Case p is section K-1+p, the « Rayonnement » section
    // is K+5, and number m is K+5+m, in the order the report builder opens them.
    const int sectionCases = k - 1;
    const int sectionRayonnement = k + NbCases;
    if (lien < 0 || lien >= NbLiensRapport(disposition))
        return std::nullopt;
    if (lien <= k) {
        const QString titre = TitresSommaire(disposition, nbTirages)[lien];
        return lien < k ? CibleLien{GenreLien::Sommaire, lien, titre, false}
                        : CibleLien{GenreLien::Rayonnement, sectionRayonnement, titre, false};
    }
    int i = lien - k - 1;
    if (i < NbCases)
        return CibleLien{GenreLien::Case, sectionCases + 1 + i, QStringLiteral("Case N°%1").arg(i + 1),
                         false};
    i -= NbCases;
    if (i < NbCases)
        return CibleLien{GenreLien::RetourCases, sectionCases, QStringLiteral("Retour au choix des cases"),
                         false};
    i -= NbCases;
    if (i < NbNumerosRapport) {
        // La grille des numéros se lit rangée par rangée ; les numéros descendent les colonnes.
        const int numero = 1 + i / NbCases + 10 * (i % NbCases);
        return CibleLien{GenreLien::Numero, sectionRayonnement + numero,
                         QStringLiteral("Numéro %1").arg(numero), false};
    }
    i -= NbNumerosRapport;
    if (i < NbNumerosRapport)
        return CibleLien{GenreLien::RetourNumeros, sectionRayonnement,
                         QStringLiteral("Retour au choix des numéros"), false};
    return CibleLien{GenreLien::RetourSommaire, 0, QStringLiteral("Retour au Sommaire"), true};
}

QString NomAncre(int section)
{
    return QStringLiteral("RazadoRODO%1").arg(section);
}

QString AncreLien(DispositionRapport disposition, int nbTirages, int lien)
{
    const auto cible = ClasserLien(disposition, nbTirages, lien);
    return cible ? u'#' + NomAncre(cible->section) : QString();
}
