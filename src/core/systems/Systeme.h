#pragma once
// Le système réducteur en mémoire et son texte clair (celui que chiffre un fichier
// système) : ligne 1 "G P S B X Y", ligne 2 les S - B numéros de la sélection, ligne 3
// les B numéros de base, puis une grille par ligne ; chaque numéro des lignes 2 et
// suivantes est suivi d'un blanc.

#include "core/app/Resultat.h"
#include "core/lists/SuiviTraitement.h"
#include "core/systems/VerificationGarantie.h"
#include <QByteArray>
#include <array>
#include <vector>

struct TSysteme {
    qint32 NbGrilles = 3;
    qint32 NbNumeros = 5;
    qint32 TailleSelection = 6;
    qint32 NbBase = 0;
    qint32 GarantieX = 2;
    qint32 ConditionY = 2;
    std::vector<GrilleSysteme> Grilles = std::vector<GrilleSysteme>(3);
    std::array<qint16, 49> Selection{}; // les S - B numéros hors base, dans l'ordre du fichier
    std::array<qint16, 3> Base{};       // les B numéros de base, dans l'ordre du fichier
    bool operator==(const TSysteme &) const = default;
};

// Le texte clair ; sa progression rapportée après la ligne de chaque grille g (à partir de 0) :
// g sur G.
QByteArray TexteSysteme(const TSysteme &systeme, const SuiviTraitement &suivi = SansSuivi);
// Analyse et valide tout le texte, dans l'ordre, grille après grille, la progression rapportée
// après chaque grille g (à partir de 0) : g sur G ; le message d'erreur dit ce qui ne va pas.
Resultat<TSysteme> LireTexteSysteme(const QByteArray &texte, const SuiviTraitement &suivi = SansSuivi);
