#pragma once
// Le tirage affiché sur les 59 boutons du panneau de saisie (contrôles 0 à 48 :
// numéros 1 à 49 ; 49 à 58 : chances 1 à 10) et sur les six boules. Le plan ne
// touche que les boutons qui changent d'aspect.

#include "core/app/Tirages.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// Neutre : le gris, qui ne se presse pas ; Saisie : le panneau du mode de mise à jour ;
// Selection : le panneau ouvert au choix libre et à la saisie des grilles.
enum class AspectBouton { Neutre, NumeroTire, ChanceTiree, Saisie, Selection };

// Couleurs 0x00BBGGRR.
namespace Couleurs
{
constexpr std::uint32_t Noir = 0x000000, Jaune = 0x00FFFF, Fuchsia = 0xFF00FF, Aqua = 0xFFFF00,
                        Bordeaux = 0x000080, Bleu = 0xFF0000, Marine = 0x800000, Neutre = 0xDFDFDF;
}

struct ChangementAspect {
    int controle; // 0 à 58
    AspectBouton aspect;
};

// Écriture d'une position du tirage sur sa boule (1 à 6) et sur son bouton.
struct EcritureBoule {
    int boule = 0;
    int controle = -1; // -1 : aucun bouton (pas de chance)
    QString texte;
    std::uint32_t couleur = Couleurs::Jaune;
    bool enfonce = false;
};

struct PlanPeinture {
    std::vector<ChangementAspect> aspects;
    std::vector<EcritureBoule> boules;
};

int ControleNumero(int numero); // numéro 1..49 -> contrôle
int ControleChance(int chance); // chance 1..10 -> contrôle

class PeintureTirage
{
public:
    // etatBoutons[1..59] : 1 quand le bouton est coché pour la grille en saisie ; hors des
    // numéros en commun, un bouton coché s'écrit en noir, un autre en jaune.
    PlanPeinture Peindre(const BaseTirages &base, int n, bool communs,
                         const std::array<int, 60> &etatBoutons);
    PlanPeinture Effacer();

    bool AucunTirageAffiche = true;
    std::array<int, 5> NumerosAffiches{};
    int ChanceAffichee = 0;

private:
    EcritureBoule Ecrire(const BaseTirages &base, int n, int i, int &curseur, bool communs,
                         const std::array<int, 60> &etatBoutons) const;
};
