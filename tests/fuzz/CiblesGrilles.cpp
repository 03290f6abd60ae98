// Cibles des grilles : fichiers de grilles « *.grl » (dont « Grlbak.grl », même
// lecteur) et reçus « *.rdj », puis les rapports de gains que le programme en tire ;
// « BRISAMUND.INI » réécrit avec les décalages d'imprimante.
#include "Cible.h"

#include "core/app/FichiersTexte.h"
#include "core/app/Formats.h"
#include "core/grids/Bulletins.h"
#include "core/grids/FichiersGrilles.h"
#include "core/grids/RapportBilanGains.h"
#include "core/grids/RapportVerifGains.h"

#include <cmath>

namespace
{

// Écrite puis relue, une liste garde ses numéros et ses chances ; la mise, écrite
// sur quinze chiffres, reste au plus près.
void VerifierRelecture(const ListeGrilles &avant, const ListeGrilles &apres)
{
    Exiger(avant.size() == apres.size(), "la liste écrite se relit avec autant de grilles");
    for (std::size_t i = 0; i < avant.size(); ++i) {
        Exiger(MemesNumeros(avant[i], apres[i]), "une grille écrite se relit avec ses numéros");
        Exiger(std::fabs(avant[i].Mise - apres[i].Mise) <= 1e-12 * std::max(1.0, avant[i].Mise),
               "une grille écrite se relit avec sa mise");
    }
}

// « &Vérifier gains » contre le dernier tirage (un jour à deux tirages) et « &Bilan
// Gains » sur les deux derniers tirages.
void EcrireRapportsGains(const ListeGrilles &grilles, const std::vector<TJoker> &jokers)
{
    static const BaseTirages base = BaseCompilee();
    static const ReglagesMonnaie euros{QStringLiteral("€"), 6.55957};
    const int p = base.NbTirages;
    Exiger(TexteVerifGains(DemandeVerifTirage(base, grilles, jokers, p, euros)).ok(),
           "la vérification des gains s'écrit");
    TexteBilanGains(QStringLiteral("Tirages"), grilles, CalculerBilan(base, grilles, p - 1, p), euros);
}

} // namespace

CIBLE_FUZZ(grilles)
{
    const auto grilles = LireGrilles(donnees);
    if (!grilles)
        return false;
    const auto relues = LireGrilles(EcrireGrilles(grilles.valeur()));
    Exiger(relues.ok(), "le fichier de grilles écrit se relit");
    VerifierRelecture(grilles.valeur(), relues.valeur());
    EcrireRapportsGains(grilles.valeur(), {});
    return true;
}

CIBLE_FUZZ(recu)
{
    const auto recu = LireGrillesEtJokers(donnees);
    if (!recu)
        return false;
    const auto relu = LireGrillesEtJokers(EcrireRecu(recu.valeur()));
    Exiger(relu.ok(), "le reçu écrit se relit");
    VerifierRelecture(recu->Grilles, relu->Grilles);
    Exiger(relu->Jokers == recu->Jokers, "le reçu écrit se relit avec ses numéros JOKER+");
    EcrireRapportsGains(recu->Grilles, recu->Jokers);
    return true;
}

// « BRISAMUND.INI » tel qu'il est, réécrit avec les deux décalages : relu, il les donne, et
// le réécrire encore ne change plus rien.
CIBLE_FUZZ(configuration)
{
    const auto ancien = DecoderTexte(donnees);
    if (!ancien)
        return false;
    const QString texte = TexteConfigurationDecalages(ancien.valeur(), 1.5, -0.3);
    const FichierIni relu = FichierIni::DepuisTexte(texte);
    Exiger(relu.Valeur(QStringLiteral("CONFIGURATION"), QStringLiteral("DecalageImprimanteBordHaut")) ==
                   TexteReel(1.5) &&
               relu.Valeur(QStringLiteral("CONFIGURATION"), QStringLiteral("DecalageImprimanteBordGauche")) ==
                   TexteReel(-0.3),
           "les décalages écrits se relisent");
    Exiger(TexteConfigurationDecalages(texte, 1.5, -0.3) == texte, "une seconde écriture ne change rien");
    return true;
}
