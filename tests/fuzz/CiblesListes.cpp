// Cibles des listes : sélection « *.slt » de l'onglet « Combinaisons N », lignes de
// sélections « *.sel », texte d'une liste « *.lst » (le membre de son archive) et liste
// N + C « *.dat ».
#include "Cible.h"

#include "core/app/Configuration.h"
#include "core/app/FichiersTexte.h"
#include "core/app/Tirages.h"
#include "core/lists/FichierListe.h"
#include "core/lists/FichierSelection.h"
#include "core/lists/ListeNC.h"
#include "core/lists/ListeSelections.h"
#include "ui/lists/ChargementListe.h"

#include <QDir>
#include <QFileInfo>

CIBLE_FUZZ(selection_combinaisons)
{
    const auto lue = LireFichierSelection(donnees);
    if (!lue)
        return false;
    const auto relue = LireFichierSelection(TexteFichierSelection(lue->Cases));
    Exiger(relue && relue->Cases == lue->Cases, "la sélection écrite se relit à l'identique");
    return true;
}

CIBLE_FUZZ(selections)
{
    const auto lignes = LireFichierSelections(donnees);
    if (!lignes)
        return false;
    const auto relues = LireFichierSelections(OctetsLignes(lignes.valeur()));
    Exiger(relues && relues.valeur() == lignes.valeur(), "les lignes de sélections écrites se relisent");
    return true;
}

namespace
{

// La table des gains des réglages livrés décide des modes de stockage permis.
const TableGains &GainsLivres()
{
    static const TableGains gains = [] {
        const auto config = ConfigurationDesReglages(ReglagesLivres());
        Exiger(config.ok(), "les réglages livrés sont valides");
        return config->Gains;
    }();
    return gains;
}

} // namespace

CIBLE_FUZZ(liste)
{
    const auto liste = LireTexteListe(donnees, GainsLivres(), CapaciteTirages);
    if (!liste)
        return false;
    // Les rangées que montre la boîte de liste.
    for (qsizetype i = 0; i < std::min<qsizetype>(liste->Nombre(), CapaciteListeDefaut); ++i)
        liste->TexteLigne(i);
    return true;
}

// Le lecteur zip sur une archive « *.lst » entière : rien n'est jamais extrait à côté.
CIBLE_FUZZ(liste_archive)
{
    const QString chemin = FichierEssai(QStringLiteral("essai.lst"), donnees);
    const auto liste = ChargerFichierListe(chemin, GainsLivres(), CapaciteTirages);
    Exiger(QFileInfo(chemin).dir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot) ==
               QStringList{QStringLiteral("essai.lst")},
           "la lecture d'une archive n'extrait rien sur disque");
    return liste.ok();
}

CIBLE_FUZZ(liste_nc)
{
    const auto liste = LireFichierNC(donnees);
    if (!liste)
        return false;
    const auto relue = LireFichierNC(OctetsLignes(liste->Lignes));
    Exiger(relue && relue->Lignes == liste->Lignes && relue->NbNumeros == liste->NbNumeros &&
               relue->NbChances == liste->NbChances,
           "la liste N + C écrite se relit à l'identique");
    return true;
}
