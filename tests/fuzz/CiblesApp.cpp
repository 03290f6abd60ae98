// Cibles du socle : décodage des textes, nombres saisis et leur mise en forme,
// réglages, filtre de la base, cellules des rapports du mode de mise à jour.
#include "Cible.h"

#include "core/app/Configuration.h"
#include "core/app/FichierIni.h"
#include "core/app/FichiersTexte.h"
#include "core/app/FiltreBase.h"
#include "core/app/Formats.h"
#include "core/app/MiseAJour.h"
#include "core/grids/TextesGains.h"

#include <QRegularExpression>
#include <cmath>
#include <cstring>

namespace
{

// Relit un nombre mis en forme à la française (milliers insécables, virgule).
double Relire(QString texte)
{
    texte.remove(SeparateurMilliers).replace(',', '.');
    return texte.toDouble();
}

bool Proches(double a, double b)
{
    return std::fabs(a - b) <= 1e-12 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// "#,##0.00" : la forme exacte, et la valeur arrondie au centime.
void VerifierMontant(double valeur)
{
    static const QRegularExpression forme(QStringLiteral("^-?\\d{1,3}(\u00A0\\d{3})*,\\d\\d$"));
    const QString texte = FormatMontant(valeur);
    Exiger(forme.match(texte).hasMatch(), "FormatMontant a la forme #,##0.00");
    const double centimes = std::round(valeur * 100.0);
    Exiger(Proches(Relire(texte), std::isfinite(centimes) ? centimes / 100.0 : valeur),
           "FormatMontant écrit le montant arrondi au centime");
}

// "#,##" : la forme exacte (vide pour 0), et l'entier le plus proche.
void VerifierEntierGroupe(double valeur)
{
    static const QRegularExpression forme(QStringLiteral("^(-?\\d{1,3}(\u00A0\\d{3})*)?$"));
    const QString texte = FormatEntierGroupe(valeur);
    Exiger(forme.match(texte).hasMatch(), "FormatEntierGroupe a la forme #,##");
    Exiger(texte.isEmpty() == (std::round(valeur) == 0.0), "FormatEntierGroupe est vide pour 0 seulement");
    Exiger(Proches(Relire(texte), std::round(valeur)), "FormatEntierGroupe écrit l'entier le plus proche");
}

void VerifierFormats(double valeur)
{
    if (!std::isfinite(valeur))
        return;
    VerifierMontant(valeur);
    VerifierEntierGroupe(valeur);
    // Sur quinze chiffres, le plus grand double s'arrondit au-delà de lui-même ; le
    // convertisseur compte en dix-millièmes d'euro. Les montants du programme restent
    // de toute façon sous 1e20.
    if (std::fabs(valeur) < 1e300) {
        // Un nombre se lit sans exposant, comme dans un champ : TexteReel n'en écrit un qu'aux
        // valeurs qu'aucun champ ne tient (sous 1e-4, ou de 1e15).
        const QString texte = TexteReel(valeur);
        const auto relu = LireReel(texte);
        if (texte.contains(u'E'))
            Exiger(!relu, "LireReel refuse l'exposant de TexteReel");
        else
            Exiger(relu && Proches(relu.valeur(), valeur), "TexteReel se relit par LireReel");
        ConvertisseurEuro euro;
        euro.FixerEuros(valeur);
        VerifierMontant(euro.Euros());
        VerifierMontant(euro.Francs());
    }
}

} // namespace

CIBLE_FUZZ(decodage)
{
    const auto texte = DecoderTexte(donnees);
    if (!texte)
        return false;
    Exiger(!texte->contains(QChar(0)), "un texte accepté n'a pas d'octet nul");
    const QStringList lignes = DecouperLignes(texte.valeur());
    Exiger(lignes.size() <= texte->count('\n') + 1, "DecouperLignes ne crée pas de ligne");
    return true;
}

// LireEntier et LireReel sur le texte décodé ; les formats sur la valeur lue et sur
// tout double pris tel quel dans les huit premiers octets.
CIBLE_FUZZ(nombres)
{
    const auto texte = DecoderTexte(donnees);
    if (!texte)
        return false;
    const bool entier = LireEntier(texte.valeur()).ok();
    const auto reel = LireReel(texte.valeur());
    if (reel)
        VerifierFormats(reel.valeur());
    if (donnees.size() >= qsizetype(sizeof(double))) {
        double brut;
        std::memcpy(&brut, donnees.constData(), sizeof brut);
        VerifierFormats(brut);
    }
    return entier || reel;
}

CIBLE_FUZZ(reglages)
{
    const auto ini = FichierIni::DepuisOctets(donnees);
    if (!ini)
        return false;
    const auto config = ConfigurationDesReglages(ini.valeur());
    if (!config)
        return false;
    // Ce qu'en montre le programme : les gains de la table et leur conversion en francs.
    RedactionGains redaction({config->MonnaieTexte, config->EuroCalc1.Taux()});
    for (const auto &parK : config->Gains.GainsRangs)
        for (const auto &parR : parK)
            for (const double gain : parR)
                redaction.Groupe(gain);
    redaction.Groupe(MaxRapportRang);
    VerifierMontant(redaction.Francs());
    // Réécrit, le fichier se relit à l'identique (après une première normalisation).
    const QString texte = FichierIni::DepuisTexte(config->IniReglages.Texte()).Texte();
    Exiger(FichierIni::DepuisTexte(texte).Texte() == texte,
           "le fichier de réglages réécrit se relit à l'identique");
    return true;
}

CIBLE_FUZZ(filtre)
{
    const auto filtre = LireFichierFiltre(donnees);
    if (!filtre)
        return false;
    const auto relu = LireFichierFiltre(TexteFichierFiltre(filtre.valeur()));
    Exiger(relu && relu.valeur() == filtre.valeur(), "le filtre écrit se relit à l'identique");
    static const BaseTirages base = BaseCompilee();
    TiragesGardes(base, filtre.valeur());
    return true;
}

// Octet 0 : le rang et la monnaie ; octet 1 : la colonne ; le reste : le texte saisi.
CIBLE_FUZZ(cellule_rapport)
{
    if (donnees.size() < 2)
        return false;
    static const QString monnaies[] = {QStringLiteral("€"), QStringLiteral("CHF"), QString(),
                                       QStringLiteral("F")};
    const auto octet0 = static_cast<unsigned char>(donnees[0]);
    const int rang = 1 + octet0 % NbRangsRapport;
    const QString &monnaie = monnaies[(octet0 / NbRangsRapport) % 4];
    const int colonne = 1 + static_cast<unsigned char>(donnees[1]) % 2;
    const auto texte = DecoderTexte(donnees.mid(2));
    if (!texte)
        return false;
    TRapport rapport;
    const auto cellule = ValiderCelluleRapport(rapport, rang, colonne, texte.valeur(), monnaie);
    if (!cellule)
        return false;
    TRapport relu;
    const auto encore = ValiderCelluleRapport(relu, rang, colonne, cellule.valeur(), monnaie);
    Exiger(encore && encore.valeur() == cellule.valeur(), "le texte réécrit de la cellule se relit tel quel");
    Exiger(relu.Rangs[rang - 1].Gagnants == rapport.Rangs[rang - 1].Gagnants,
           "le nombre de gagnants rangé est celui que montre la cellule");
    // Le rapport d'un gagnant passe dans les rapports de gains, en euros et en francs.
    RedactionGains redaction({monnaie, 6.55957});
    redaction.Groupe(rapport.Rangs[rang - 1].Rapport);
    VerifierMontant(redaction.Francs());
    return true;
}
