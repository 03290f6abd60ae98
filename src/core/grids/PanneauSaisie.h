#pragma once
// Le panneau de saisie des numéros de l'onglet « Résultats » comme modèle : 59 boutons
// (contrôles 0 à 48 : numéros 1 à 49 ; contrôles 49 à 58 : chances 1 à 10), leur aspect
// (propriété explicite, jamais relue d'une couleur : le gris est ce qui rend un bouton
// impossible à presser), leur état enfoncé, les comptes de la grille en saisie et ce
// qu'une pression peut y ajouter selon les formes jouables.
//
// Le panneau sert deux usages : au mode normal, il montre le tirage affiché et tient la
// sélection libre (EtatBoutons de la session, indices 1 à 59) ; au mode de sélection des
// grilles, il est le clavier où se tape une grille.

#include "core/app/ModeResultats.h"
#include "core/app/PeintureTirage.h"
#include "core/grids/Grilles.h"

#include <QString>
#include <array>
#include <vector>

using EtatsBoutons = std::array<int, 60>; // indices 1 à 59 : 1 = bouton choisi

// Ce qu'est devenue une pression (le bouton vient de changer d'état).
enum class IssuePression {
    Grise,   // bouton gris : il est remonté, rien d'autre
    Refusee, // la forme ne serait pas jouable : il est remonté, avec le message
    Saisie,  // mode de sélection : la grille en saisie a changé
    Libre    // mode normal : la sélection libre suit le bouton
};

struct ReponsePression {
    IssuePression Issue = IssuePression::Grise;
    QString Message; // refus : le texte du message d'erreur (titre « Attention »)
};

class PanneauSaisie
{
public:
    static constexpr int NbBoutons = 59;
    static constexpr int PremiereChance = 49;

    static bool EstChance(int controle) { return controle >= PremiereChance; }
    // Le numéro (1 à 49) ou la chance (1 à 10) du bouton.
    static int Valeur(int controle)
    {
        return EstChance(controle) ? controle - PremiereChance + 1 : controle + 1;
    }
    static int ControleDeNumero(int numero) { return numero - 1; }
    static int ControleDeChance(int chance) { return PremiereChance + chance - 1; }

    // Refus d'une pression d'un numéro ou d'une chance de plus sur une grille de n numéros
    // et m chances : le texte du message, vide quand la pression est permise.
    static QString RefusNumero(int n, int m);
    static QString RefusChance(int n, int m);

    AspectBouton Aspect(int controle) const { return aspects_[controle]; }
    void FixerAspect(int controle, AspectBouton aspect) { aspects_[controle] = aspect; }
    void FixerAspectTous(AspectBouton aspect) { aspects_.fill(aspect); }
    bool Enfonce(int controle) const { return enfonces_[controle]; }
    void FixerEnfonce(int controle, bool enfonce) { enfonces_[controle] = enfonce; }

    // Button1Click : le bouton vient d'être mis dans l'état enfonce (par un clic, ou par le
    // code qui presse ou relâche), au mode donné : en sélection de grilles, le panneau est le
    // clavier des grilles ; dans les autres modes, il tient la sélection libre. Le modèle tient
    // l'état et les comptes ; l'appelant montre le message, la forme et les étiquettes, ou
    // fait suivre la sélection libre.
    ReponsePression Presser(int controle, bool enfonce, const ModeResultats &mode);
    // Les boutons enfoncés, dans l'ordre du panneau (DeSelectClick les relâche tous).
    std::vector<int> BoutonsEnfonces() const;

    // Les comptes de la grille en saisie repartent de zéro (entrée dans la sélection des
    // grilles et sortie, Session::EntrerSelectionGrilles et TerminerSelectionGrilles).
    void RemettreComptes();
    int NbNumerosSaisis() const { return nbNumeros_; }
    int NbChancesSaisies() const { return nbChances_; }
    // Les numéros et les chances enfoncés, croissants (les rangées d'étiquettes).
    std::vector<int> NumerosEnfonces() const;
    std::vector<int> ChancesEnfoncees() const;
    // « n + mC » de la grille en saisie ; vide quand rien n'est saisi.
    QString TexteForme() const;
    // Forme pas encore complète (moins de cinq numéros ou aucune chance).
    bool GrilleIncomplete() const;
    // La grille que forment les boutons enfoncés, au prix de sa forme.
    TGrille GrilleSaisie(bool secondTirage) const;

    // SauverSelection : la sélection libre est mise de côté ; rend les boutons à relâcher
    // (ceux qu'elle tenait), l'appelant les relâche puis la remet à zéro.
    std::vector<int> SauverSelection(const EtatsBoutons &etatBoutons);
    // ReappliquerSelection : la sélection mise de côté revient dans etatBoutons ; rend les
    // boutons à presser (ceux qu'elle tient et qui portent l'aspect du tirage affiché).
    std::vector<int> ReappliquerSelection(EtatsBoutons &etatBoutons) const;
    const EtatsBoutons &EtatBoutonsSauve() const { return etatBoutonsSauve_; }

private:
    std::array<AspectBouton, NbBoutons> aspects_{};
    std::array<bool, NbBoutons> enfonces_{};
    EtatsBoutons etatBoutonsSauve_{};
    int nbNumeros_ = 0;
    int nbChances_ = 0;
};
