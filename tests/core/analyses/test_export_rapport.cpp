// Exports HTML et texte d'un document de rapport : fichiers de référence, images, échecs.
#include "core/analyses/ExportRapport.h"
#include "core/analyses/OutilsRapport.h"
#include "core/app/FichiersTexte.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Un petit document qui passe par chaque règle des exports.
DocumentRapport DocumentEssai()
{
    // The title holds & and <, the box lines hold box-drawing and arrow characters, and the last
    // centred line is 120 characters, wider than the 100 passed to TexteRapport below, so both
    // reference files fix how escaping, non-ASCII text and an over-wide centred line come out.
    DocumentRapport doc{4, 5};
    doc.AjouterLigneCentree("Titre & <essai>", 1);
    doc.AjouterPuce(3, true);
    doc.Ajouter("   1.  ", 0);
    doc.Ajouter("Entrée", 4);
    doc.AjouterSaut();
    doc.AjouterPointControle("section");
    doc.AjouterLigneCentree("Section N°1", 2);
    // As DocumentLignesEtNumerotation shows for AjouterLignes, the string splits at each '\n' into
    // three lines, all in style 9.
    doc.AjouterLignes("┌──┬──┐\n│ 1│↑↓│\n└──┴──┘", 9);
    doc.AjouterLigne("x  y   z", 0);
    doc.AjouterTexte(" 7 ", 6);
    doc.AjouterPointChaud(1, true);
    doc.Ajouter(" Retour", 10);
    doc.AjouterLigneCentree(QString(120, 'w'), 11);
    return doc;
}

// Le premier lien vise la section 0 ; le second n'a pas de cible.
QString Cible(int lien)
{
    return lien == 0 ? QStringLiteral("#RazadoRODO0") : QString();
}

QString Reference(const QString &nom)
{
    // On a read failure the expectation records the error and an empty string comes back, so the
    // caller's EXPECT_EQ reports a mismatch instead of the test stopping.
    const auto texte = LireTexte(QStringLiteral(BRISAMUND_DONNEES_TESTS) + '/' + nom);
    EXPECT_TRUE(texte.ok()) << texte.erreur().toStdString();
    return texte.ok() ? texte.valeur() : QString();
}

} // namespace

TEST(ExportRapport, PageHtmlDeReference)
{
    const OptionsHtml options{"Analyses diverses appliquées au loto", 11, "kenoimg1.bmp"};
    // The options give kenoimg1.bmp as the background; the callback names image 3 (the bullet)
    // kenoimg2.bmp and every other image, here the hot spot's image 1, kenoimg3.bmp.
    const QString html = HtmlRapport(DocumentEssai(), FeuilleStyle2(), options, Cible, [](int image) {
        return QStringLiteral("kenoimg%1.bmp").arg(image == 3 ? 2 : 3);
    });
    EXPECT_EQ(html, Reference("Analyses.html"));
}

TEST(ExportRapport, TexteDeReference)
{
    EXPECT_EQ(TexteRapport(DocumentEssai(), FeuilleStyle1(), 100), Reference("Analyses.txt"));
}

TEST(ExportRapport, ImagesEcritesUneFoisEtFichiersEnLectureSeule)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath("Analyses.html");
    // kenoimg2.bmp en lecture seule : il est gardé et le numéro suivant est pris.
    ASSERT_TRUE(EcrireOctets(dossier.filePath("kenoimg2.bmp"), "garde").isEmpty());
    QFile::setPermissions(dossier.filePath("kenoimg2.bmp"), QFile::ReadOwner);

    DocumentRapport doc = DocumentEssai();
    doc.AjouterPointChaud(1, true); // même image : même fichier
    // Background bytes first, then contents per image number; with kenoimg1 taken by the
    // background and kenoimg2 kept, the test expects the bullet (image 3, first in the document)
    // at kenoimg3 and hot-spot image 1 at kenoimg4.
    const ImagesHtml images{"fond", {{1, "retour"}, {3, "puce"}}};
    const QString erreur =
        EnregistrerHtmlRapport(chemin, doc, FeuilleStyle2(), {"Titre", 11, {}}, Cible, images, "kenoimg");
    ASSERT_TRUE(erreur.isEmpty()) << erreur.toStdString();

    const auto lire = [&](const char *nom) { return LireOctets(dossier.filePath(nom)).valeur(); };
    EXPECT_EQ(lire("kenoimg1.bmp"), "fond");
    EXPECT_EQ(lire("kenoimg2.bmp"), "garde");
    EXPECT_EQ(lire("kenoimg3.bmp"), "puce");
    EXPECT_EQ(lire("kenoimg4.bmp"), "retour");
    // Both hot spots share kenoimg4, so no fifth file is created and the page holds two tags
    // pointing at it.
    EXPECT_FALSE(QFile::exists(dossier.filePath("kenoimg5.bmp")));
    const QString html = QString::fromUtf8(lire("Analyses.html"));
    EXPECT_TRUE(html.contains("background=\"kenoimg1.bmp\""));
    EXPECT_EQ(html.count("<IMG src=\"kenoimg4.bmp\">"), 2);
    EXPECT_EQ(html.count("<IMG src=\"kenoimg3.bmp\">"), 1);
    // Write permission is given back before QTemporaryDir removes the directory at the end of the
    // scope.
    QFile::setPermissions(dossier.filePath("kenoimg2.bmp"), QFile::ReadOwner | QFile::WriteOwner);
}

TEST(ExportRapport, EchecDEcritureSignale)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    // The folder absent is never created, so the first image write fails and the message names
    // kenoimg1.bmp.
    const QString chemin = dossier.filePath("absent/Analyses.html");
    const QString erreur = EnregistrerHtmlRapport(chemin, DocumentEssai(), FeuilleStyle2(), {}, Cible,
                                                  {{}, {{1, "r"}, {3, "p"}}}, "kenoimg");
    EXPECT_TRUE(erreur.contains("kenoimg1.bmp")) << erreur.toStdString();

    // La page elle-même : un dossier porte son nom.
    ASSERT_TRUE(QDir(dossier.path()).mkdir("Analyses.html"));
    // A text-only document writes no image, so the failure can come only from the page path.
    DocumentRapport texteSeul{4, 5};
    texteSeul.AjouterLigne("texte", 0);
    const QString echecPage = EnregistrerHtmlRapport(dossier.filePath("Analyses.html"), texteSeul,
                                                     FeuilleStyle2(), {}, Cible, {}, "kenoimg");
    EXPECT_TRUE(echecPage.contains("Analyses.html")) << echecPage.toStdString();
}
