/*
 * Zip progress keeps per-file and per-batch byte counters between calls. NouveauFichier resets the
 * file counter, and the two TailleTotale events reset the batch counter and announce the batch.
 * Avancement adds bytes to both counters and turns them into a status-bar position from 1 to
 * 10001. The same file also holds the state table of the copy/paste menu and the F1 help lock,
 * which counts timer ticks before help can open again.
 */
#include "core/app/Utilitaires.h"

#include <QSet>

AffichageProgression ProgressionZip::Suivre(EvenementZip evenement, qint64 taille)
{
    AffichageProgression affichage;
    switch (evenement) {
    case EvenementZip::NouveauFichier:
        affichage.position = 0;
        TailleFichierZip = static_cast<qint32>(taille);
        ProgressionFichierZip = 0;
        break;
    case EvenementZip::Avancement: {
        ProgressionFichierZip += static_cast<qint32>(taille);
        ProgressionTotaleZip += static_cast<qint32>(taille);
        qint64 position =
            TailleFichierZip == 0 ? 10001 : qint64(ProgressionFichierZip) * 10000 / TailleFichierZip + 1;
        // When a batch size is known, the batch position replaces the per-file one.
        if (TailleTotaleZip != 0)
            position = qint64(ProgressionTotaleZip) * 10000 / TailleTotaleZip + 1;
        affichage.position = static_cast<int>(position);
        break;
    }
    case EvenementZip::TailleTotale:
    case EvenementZip::TailleTotaleCompression:
        affichage.texte =
            evenement == EvenementZip::TailleTotale
                ? QStringLiteral("Décompression en cours...")
                : QStringLiteral("Taille totale: %1 Kb, Compression en cours...").arg(taille / 1024);
        affichage.position = 0;
        TailleTotaleZip = static_cast<qint32>(taille);
        ProgressionTotaleZip = 0;
        break;
    case EvenementZip::FinLot:
        affichage.texte = QString();
        affichage.position = 0;
        break;
    // NombreFichiers leaves both optional fields empty, so the status bar is left unchanged.
    case EvenementZip::NombreFichiers:
        break;
    }
    return affichage;
}

EtatMenu EtatMenuCopier(SorteMenu sorte, bool texteSelectionne)
{
    switch (sorte) {
    case SorteMenu::Edition:
        return {true, texteSelectionne, true, false};
    case SorteMenu::Masque:
        return {false, false, false, false};
    case SorteMenu::Grille:
        return {true, true, false, false};
    case SorteMenu::Memo:
    case SorteMenu::Autre:
        break;
    }
    // A Memo or Autre control shows neither entry and only beeps.
    return {false, false, false, true};
}

bool VerrouAide::F1()
{
    if (AideF1Ouverte != 0)
        return false;
    AideF1Ouverte = 1;
    return true;
}

bool VerrouAide::Top()
{
    // Ticks are counted whether or not help is open; the tenth tick clears the lock and restarts
    // the count.
    if (++TopsTimer4 < 10)
        return false;
    TopsTimer4 = 0;
    AideF1Ouverte = 0;
    return true;
}
