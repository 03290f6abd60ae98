/*
 * Manages the betting slips that hold the grids. It counts how many slips the grids need, keeps
 * the print range and the slip on display, and stores the options of each slip. The current mode
 * chooses which grid list feeds the slips, and the second-draw choice is written into each grid's
 * stake, mirrored into the working copy when consulting the chosen grids. It also maps the JOKER
 * option code to its three checkboxes and clamps typed numbers. Finally it computes the pixel
 * rectangle of each mark on the slip and writes the printer offsets into the configuration text.
 */
#include "core/grids/Bulletins.h"

#include "core/app/FichierIni.h"
#include "core/app/Formats.h"
#include "core/grids/TablesGains.h"

#include <algorithm>
#include <cmath>
#include <limits>

int NombreBulletins(int nbGrilles)
{
    // Rounding up with a minimum of one: 0 grids still give 1 slip, and one grid more than a full
    // slip gives 2.
    return std::max(1, (nbGrilles + GrillesParBulletin - 1) / GrillesParBulletin);
}

void EtatBulletins::Actualiser(int nbGrilles)
{
    NbGrillesBulletins = nbGrilles;
    NbBulletins = NombreBulletins(nbGrilles);
    // Each refresh resets the print range to all slips and shows the last slip.
    PremierImprime = 1;
    DernierImprime = NbBulletins;
    BulletinAffiche = NbBulletins;
}

void EtatBulletins::ActualiserApresSuppression(int nbGrilles)
{
    const int ancienDernier = NbBulletins;
    Actualiser(nbGrilles);
    // With no grids left, every option is forgotten. If the slip count changed, only the entry at
    // the old last slip number is cleared.
    if (nbGrilles == 0)
        OublierOptions();
    else if (NbBulletins != ancienDernier)
        Options[ancienDernier] = OptionsBulletin{};
}

// --- Les grilles des bulletins.

namespace
{

ListeGrilles &ListeBulletins(EtatGrilles &etat, const ModeResultats &mode)
{
    // Only in Selection mode on the Choix list do the slips read etat.Grilles; every other mode
    // reads GrillesChoix.
    return mode.Est(ModeResultats::Etat::Selection, ListeTravail::Choix) ? etat.Grilles : etat.GrillesChoix;
}

// La mise d'une grille avec ou sans second tirage ; une forme qui ne se joue pas la garde.
void FixerMise(TGrille &grille, bool second)
{
    // A form that cannot be played keeps its previous stake.
    if (FormeJouable(grille.NbNumeros(), grille.NbChances()))
        grille.Mise = MiseGrille(grille.NbNumeros(), grille.NbChances(), second);
}

// Arrondi des marques : la partie entière, plus 1 quand la partie décimale dépasse 0,5.
int Arrondir(double valeur)
{
    const double entier = std::floor(valeur);
    // An exact half rounds down: 2.5 gives 2, while 2.51 gives 3.
    return static_cast<int>(entier) + (valeur - entier > 0.5 ? 1 : 0);
}

RectangleMarque Marque(std::pair<int, int> coin, int taille)
{
    static constexpr double Cotes[] = {0.25, 0.3125, 0.375, 0.5}; // b ; la marge a = (1 − b) / 2
    // The size is clamped to 1..4. With size 4, b is 0.5 and a is 0.25, so the mark is the middle
    // half of the box, inset a quarter of CoteCase from its corner.
    const double b = Cotes[std::clamp(taille, 1, 4) - 1];
    const double a = (1.0 - b) / 2.0;
    const double x1 = coin.first + a * CoteCase, y1 = coin.second + a * CoteCase;
    return {Arrondir(x1), Arrondir(y1), Arrondir(x1 + b * CoteCase), Arrondir(y1 + b * CoteCase)};
}

} // namespace

const ListeGrilles &GrillesBulletins(const EtatGrilles &etat, const ModeResultats &mode)
{
    // The const_cast only serves to share the list choice; the caller gets a const reference.
    return ListeBulletins(const_cast<EtatGrilles &>(etat), mode);
}

int NombreGrillesBulletins(const EtatBulletins &bulletins, const EtatGrilles &etat, const ModeResultats &mode)
{
    // Taking the minimum means that a list now shorter than the count recorded by Actualiser still
    // bounds the access.
    return std::min(bulletins.NbGrillesBulletins, static_cast<int>(GrillesBulletins(etat, mode).size()));
}

const TGrille *GrilleBulletin(const EtatBulletins &bulletins, const EtatGrilles &etat,
                              const ModeResultats &mode, int g)
{
    if (g < 0 || g >= NombreGrillesBulletins(bulletins, etat, mode))
        return nullptr;
    return &GrillesBulletins(etat, mode)[g];
}

void FixerSecondTirageBulletin(EtatGrilles &etat, const ModeResultats &mode, int g, bool second)
{
    ListeGrilles &liste = ListeBulletins(etat, mode);
    if (g < 0 || g >= static_cast<int>(liste.size()))
        return;
    FixerMise(liste[g], second);
    // En consultation des grilles au choix, la copie de travail montre la même mise.
    if (mode.Est(ModeResultats::Etat::Consultation, ListeTravail::Choix) &&
        g < static_cast<int>(etat.Grilles.size()) && MemesNumeros(etat.Grilles[g], liste[g]))
        etat.Grilles[g].Mise = liste[g].Mise;
}

void AppliquerATousLesBulletins(EtatBulletins &bulletins, EtatGrilles &etat, const ModeResultats &mode,
                                const std::array<bool, GrillesParBulletin> &secondTirage)
{
    // The options of the slip on display are copied to every slip. The index is clamped to
    // 1..CapaciteBulletins−1, so entry 0 is never read.
    const OptionsBulletin options =
        bulletins.Options[std::clamp(bulletins.BulletinAffiche, 1, CapaciteBulletins - 1)];
    const int nbGrilles = NombreGrillesBulletins(bulletins, etat, mode);
    for (int t = 1; t <= bulletins.NbBulletins && t < CapaciteBulletins; ++t) {
        bulletins.Options[t] = options;
        for (int p = 0; p < GrillesParBulletin; ++p)
            if (const int g = GrillesParBulletin * (t - 1) + p; g < nbGrilles)
                FixerSecondTirageBulletin(etat, mode, g, secondTirage[p]);
    }
}

// --- Options.

CasesJoker CasesDuCode(int code)
{
    if (code < 0 || code > 3)
        return {};
    // An even code checks Un and an odd code checks Deux; 2 and 3 also check PlusOuMoins1. A code
    // outside 0..3 gives a default CasesJoker.
    return {code % 2 == 0, code % 2 == 1, code >= 2};
}

std::optional<int> CodeJokerApresClic(int code, int element, bool coche)
{
    const CasesJoker cases = CasesDuCode(code);
    code = std::clamp(code, -1, 3);
    // Element 2 is the ±1 box. Unchecking it subtracts 2, down to no lower than −1. Checking it
    // needs Un or Deux already on, otherwise the click is refused with nullopt.
    if (element == 2) {
        if (!coche)
            return std::max(-1, code - 2);
        if (!cases.Un && !cases.Deux)
            return std::nullopt;
        return std::min(3, code + 2);
    }
    // Checking Un or Deux keeps ±1: from code 2, checking element 1 gives 3. Unchecking either
    // gives −1.
    return coche ? element + (cases.PlusOuMoins1 ? 2 : 0) : -1;
}

int BornerNumero(const QString &texte, int maximum)
{
    bool ok = false;
    const qlonglong tape = texte.toLongLong(&ok);
    // Des chiffres seulement : un texte qui ne se lit pas est un nombre trop long.
    const qlonglong valeur = texte.isEmpty() ? 0 : ok ? tape : std::numeric_limits<qlonglong>::max();
    // An empty text gives 1, text that does not parse gives the maximum, and "75" with maximum 49
    // gives 49. A maximum below 1 is treated as 1.
    return static_cast<int>(std::clamp<qlonglong>(valeur, 1, std::max(1, maximum)));
}

// --- Marques.

std::pair<int, int> CaseNumero(int numero)
{
    // Numbers run five to a row. For example, 12 is row 3, column 2, whose corner is at (71, 129).
    const int rangee = (numero + 4) / 5;
    const int colonne = numero - 5 * (rangee - 1);
    return {33 + 38 * (colonne - 1), 55 + 37 * (rangee - 1)};
}

std::pair<int, int> CaseChance(int chance)
{
    // Chances 1–5 form the first row starting at x 52, and 6–10 a second row starting at x 14, 38
    // apart: chance 7 is at (52, 496).
    return chance <= 5 ? std::pair{52 + 38 * (chance - 1), 459} : std::pair{14 + 38 * (chance - 6), 496};
}

RectangleMarque MarqueNumero(int numero, int taille)
{
    return Marque(CaseNumero(numero), taille);
}

RectangleMarque MarqueChance(int chance, int taille)
{
    return Marque(CaseChance(chance), taille);
}

QString TexteConfigurationDecalages(const QString &ancien, double haut, double gauche)
{
    // The existing text is loaded and both offset keys of section CONFIGURATION are set in it; the
    // whole text is then returned.
    FichierIni ini = FichierIni::DepuisTexte(ancien);
    const QString section = QStringLiteral("CONFIGURATION");
    ini.FixerValeur(section, QStringLiteral("DecalageImprimanteBordHaut"), TexteReel(haut));
    ini.FixerValeur(section, QStringLiteral("DecalageImprimanteBordGauche"), TexteReel(gauche));
    return ini.Texte();
}
