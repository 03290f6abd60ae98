// Cibles des systèmes réducteurs : lignes des catalogues, sélection « *.slt » de
// l'onglet, texte clair d'un système et fichier système « *.syr » entier (archive zip,
// chiffrement, texte clair).
#include "Cible.h"

#include "core/app/FichierIni.h"
#include "core/app/FichiersTexte.h"
#include "core/systems/CatalogueSystemes.h"
#include "core/systems/SelectionBase.h"
#include "core/systems/Systeme.h"
#include "ui/systems/FichierSysteme.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

CIBLE_FUZZ(catalogue)
{
    // The bytes are parsed straight from memory; a rejected input returns false, which the replay
    // tool counts as an error only for a file named « graine-… ».
    const auto catalogue = CatalogueDesOctets(donnees);
    if (!catalogue)
        return false;
    // Lignes and Entrees run in parallel, one entry per catalogue line, so their sizes must match,
    // and an accepted catalogue is never empty.
    Exiger(!catalogue->Lignes.isEmpty() && std::size_t(catalogue->Lignes.size()) == catalogue->Entrees.size(),
           "un catalogue accepté a une entrée par ligne, et au moins une");
    for (const EntreeCatalogue &entree : catalogue->Entrees) {
        Exiger(entree.TailleSelectionSysteme >= 0 && entree.GarantieX >= 0 && entree.ConditionY >= 0 &&
                   entree.NbBaseSysteme >= 0 && entree.NbGrillesSysteme >= 0,
               "une colonne du catalogue n'est jamais négative");
        // These two calls are made only to run the title and guarantee formatting on whatever
        // values were parsed; their results are discarded.
        TitreEntree(entree);
        TexteGarantieEntree(entree);
    }
    return true;
}

CIBLE_FUZZ(selection_systemes)
{
    const auto etats = LireSelectionSysteme(donnees);
    if (!etats)
        return false;
    NumerosSelection numeros = NumerosDesEtats(etats.valeur());
    // The total is taken before LimiterNumerosBase so the check below can prove the limit moves
    // numbers rather than drops them: 3 base and 5 chosen give 8, and must end as at most 2 base
    // with the rest chosen.
    const std::size_t nombre = numeros.Choisis.size() + numeros.Base.size();
    LimiterNumerosBase(numeros);
    Exiger(numeros.Base.size() <= std::size_t(MaxNumerosBaseSelection),
           "une sélection posée compte au plus deux numéros de base");
    Exiger(numeros.Choisis.size() + numeros.Base.size() == nombre, "aucun numéro du fichier n'est perdu");
    // The round trip starts from etats, not from numeros, because numeros has just been changed by
    // the limit.
    const auto relus = LireSelectionSysteme(TexteSelectionSysteme(etats.valeur()));
    Exiger(relus && relus.valeur() == etats.valeur(), "la sélection écrite se relit à l'identique");
    return true;
}

namespace
{

// Ce que l'onglet et l'import attendent d'un système lu : l'une des neuf garanties, et
// des grilles faites des numéros de la sélection, numéros de base compris.
void VerifierSysteme(const TSysteme &s)
{
    Exiger(s.GarantieX >= 2 && s.GarantieX <= s.ConditionY && s.ConditionY <= 5,
           "un système lu a l'une des garanties 2/2 à 4/5");
    // Only the first TailleSelection − NbBase entries of Selection are chosen numbers, and the
    // base numbers are Base[0..NbBase). With a selection of 10 and 2 base numbers, the searches
    // cover Selection[0..8) and Base[0..2).
    const int nbSelection = s.TailleSelection - s.NbBase;
    for (const GrilleSysteme &grille : s.Grilles) {
        for (const int n : grille)
            Exiger(std::find(s.Selection.begin(), s.Selection.begin() + nbSelection, n) !=
                           s.Selection.begin() + nbSelection ||
                       std::find(s.Base.begin(), s.Base.begin() + s.NbBase, n) != s.Base.begin() + s.NbBase,
                   "une grille d'un système lu ne tient que des numéros de sa sélection");
        for (int b = 0; b < s.NbBase; ++b)
            Exiger(std::find(grille.begin(), grille.end(), s.Base[b]) != grille.end(),
                   "une grille d'un système lu tient ses numéros de base");
    }
}

} // namespace

CIBLE_FUZZ(systeme_texte)
{
    const auto systeme = LireTexteSysteme(donnees);
    if (!systeme)
        return false;
    VerifierSysteme(systeme.valeur());
    const QByteArray texte = TexteSysteme(systeme.valeur());
    const auto relu = LireTexteSysteme(texte);
    // The texts are compared rather than the structures: the re-read system must write back the
    // same bytes.
    Exiger(relu && TexteSysteme(relu.valeur()) == texte, "le système écrit se relit à l'identique");
    return true;
}

// Le fichier passe par le disque comme dans le programme.
CIBLE_FUZZ(systeme_archive)
{
    // The key is read once from the shipped settings and kept for every later input.
    static const QByteArray cle = [] {
        const auto cle = CleSystemesDesReglages(ReglagesLivres());
        Exiger(cle.ok(), "les réglages livrés tiennent la clé des systèmes");
        return cle.valeur();
    }();
    const QString chemin = FichierEssai(QStringLiteral("essai.syr"), donnees);
    const auto systeme = OuvrirFichierSysteme(chemin, cle);
    if (!systeme)
        return false;
    // The copy goes in the same directory as the written input.
    const QString copie = QFileInfo(chemin).dir().filePath(QStringLiteral("copie.syr"));
    // An empty return from EnregistrerFichierSysteme is taken as success.
    Exiger(EnregistrerFichierSysteme(copie, systeme.valeur(), cle).isEmpty(), "le système s'enregistre");
    const auto relu = OuvrirFichierSysteme(copie, cle);
    Exiger(relu && TexteSysteme(relu.valeur()) == TexteSysteme(systeme.valeur()),
           "le fichier système enregistré se rouvre à l'identique");
    return true;
}
