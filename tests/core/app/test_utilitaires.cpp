/*
 * Checks three small stateful helpers: zip progress reporting, copy and paste menu state by kind
 * of control, and the help key lock. The progress object remembers totals and file sizes between
 * events, so each assertion depends on the calls before it.
 */
#include "commun/ImpressionQt.h"
#include "core/app/Utilitaires.h"
#include <gtest/gtest.h>

TEST(Utilitaires, ProgressionZip)
{
    ProgressionZip zip;
    // The total in bytes is shown in whole kilobytes, rounded down: 10240 gives 10, 1023 gives 0.
    EXPECT_EQ(zip.Suivre(EvenementZip::TailleTotaleCompression, 10240).texte,
              QString("Taille totale: 10 Kb, Compression en cours..."));
    EXPECT_EQ(zip.Suivre(EvenementZip::TailleTotaleCompression, 1023).texte,
              QString("Taille totale: 0 Kb, Compression en cours..."));
    EXPECT_EQ(zip.Suivre(EvenementZip::TailleTotaleCompression, 4000).position, 0);
    EXPECT_EQ(zip.Suivre(EvenementZip::NouveauFichier, 2000).position, 0);
    // With a 4000-byte total, 1000 bytes done gives 2501 and the next 1000 gives 5001: progress
    // out of 10000 plus one, over the running sum.
    EXPECT_EQ(zip.Suivre(EvenementZip::Avancement, 1000).position, 2501); // la part du lot l'emporte
    EXPECT_EQ(zip.Suivre(EvenementZip::Avancement, 1000).position, 5001);
    // The end of a batch clears the text and resets the position to 0.
    const auto fin = zip.Suivre(EvenementZip::FinLot, 0);
    EXPECT_EQ(fin.texte, QString());
    EXPECT_EQ(fin.position, 0);
    EXPECT_FALSE(zip.Suivre(EvenementZip::NombreFichiers, 3).position.has_value());

    ProgressionZip lecture; // décompression, sans taille de lot
    EXPECT_EQ(lecture.Suivre(EvenementZip::TailleTotale, 0).texte,
              QString::fromUtf8("Décompression en cours..."));
    lecture.Suivre(EvenementZip::NouveauFichier, 0);
    // With no total, progress is taken over the current file: 100 of 300 gives 3334.
    EXPECT_EQ(lecture.Suivre(EvenementZip::Avancement, 10).position, 10001);
    lecture.Suivre(EvenementZip::NouveauFichier, 300);
    EXPECT_EQ(lecture.Suivre(EvenementZip::Avancement, 100).position, 3334);
    // Grandes tailles : le produit est calculé sur 64 bits.
    ProgressionZip gros;
    gros.Suivre(EvenementZip::NouveauFichier, 2000000000);
    // 1000000000 of 2000000000 must still give 5001.
    EXPECT_EQ(gros.Suivre(EvenementZip::Avancement, 1000000000).position, 5001);
}

TEST(Utilitaires, MenuCopierColler)
{
    const EtatMenu edition = EtatMenuCopier(SorteMenu::Edition, false);
    // An edit field shows copy and paste, with copy enabled only when the flag is set; a masked
    // field shows neither, and memo and other controls beep.
    EXPECT_TRUE(edition.copierVisible && edition.collerVisible && !edition.copierActif && !edition.bip);
    EXPECT_TRUE(EtatMenuCopier(SorteMenu::Edition, true).copierActif);
    const EtatMenu masque = EtatMenuCopier(SorteMenu::Masque, true);
    EXPECT_FALSE(masque.copierVisible || masque.collerVisible || masque.bip);
    const EtatMenu grille = EtatMenuCopier(SorteMenu::Grille, false);
    EXPECT_TRUE(grille.copierVisible && grille.copierActif && !grille.collerVisible);
    EXPECT_TRUE(EtatMenuCopier(SorteMenu::Memo, true).bip);
    EXPECT_TRUE(EtatMenuCopier(SorteMenu::Autre, true).bip);
}

TEST(Utilitaires, VerrouF1)
{
    VerrouAide verrou;
    // The first F1 is accepted and the next ones are refused.
    EXPECT_TRUE(verrou.F1());
    EXPECT_FALSE(verrou.F1());
    for (int top = 1; top < 10; ++top) {
        EXPECT_FALSE(verrou.Top());
        EXPECT_FALSE(verrou.F1()) << top;
    }
    // Only the tenth Top call unlocks; after that, with help closed, F1 is accepted again.
    EXPECT_TRUE(verrou.Top());
    EXPECT_FALSE(verrou.AideOuverte());
    EXPECT_TRUE(verrou.F1());
}
