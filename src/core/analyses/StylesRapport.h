#pragma once
// Les deux feuilles de styles du rapport d'analyses (« Style 1 » sombre, « Style 2 »
// clair) : douze styles de texte aux mêmes rôles, numérotés 0 à 11.
//  0 corps du texte          4 liens du sommaire            8 « Choix des cases », « Détail »
//  1 titre                   5 liens des deux boîtes        9 traits des boîtes
//  2 titres de sections      6 numéros en commun           10 textes des liens de retour
//  3 (inutilisé)             7 compte d'une case de sortie 11 tableau des statistiques
// Les polices sont celles de Debian : Liberation pour les polices métriques, DejaVu Sans
// Mono pour les styles des boîtes (traits et flèches en Unicode).

#include <QString>
#include <array>
#include <cstdint>

struct StyleTexte {
    QString police;
    int taille = 12;           // points
    std::uint32_t couleur = 0; // 0xRRGGBB
    bool gras = false, italique = false, souligne = false, barre = false;
    bool boite = false; // jeu des boîtes : traits et flèches
};

struct FeuilleStyles {
    std::array<StyleTexte, 12> styles;
    std::uint32_t couleurPage = 0;   // fond de la page
    std::uint32_t couleurSurvol = 0; // lien sous la souris
};

constexpr int NbStylesRapport = 12;
enum StyleRapport : int {
    StyleCorps = 0,
    StyleTitre = 1,
    StyleSection = 2,
    StyleLienSommaire = 4,
    StyleLienBoite = 5,
    StyleCommun = 6,
    StyleCompteCase = 7,
    StyleSousTitre = 8,
    StyleBoite = 9,
    StyleRetour = 10,
    StyleTableau = 11,
};

const FeuilleStyles &FeuilleStyle1();
const FeuilleStyles &FeuilleStyle2();
// « Style 1 » pour 1, « Style 2 » sinon.
const FeuilleStyles &FeuilleStyleNumero(int numero);
