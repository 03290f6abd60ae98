// Mise en forme du rapport « Analyses N » pour sa vue et son impression : liens, points de
// contrôle, polices, blocs gardés sur la page du suivant.
#include "commun/ImpressionQt.h"
#include "core/analyses/RapportAnalyses.h"
#include "ui/analyses/RenduRapport.h"

#include <QAbstractTextDocumentLayout>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace
{
QTextCharFormat FormatA(const QTextDocument &document, int position)
{
    QTextCursor curseur(const_cast<QTextDocument *>(&document));
    curseur.setPosition(position + 1);
    return curseur.charFormat();
}
} // namespace

TEST(RenduRapport, LiensPointsDeControleEtStyles)
{
    const RapportAnalyses rapport = ConstruireRapportAnalyses(TiragesCompiles(), 0, 99);
    const DocumentAffiche affiche = RendreRapport(rapport.document, FeuilleStyle2(), 11);
    const QTextDocument &texte = *affiche.texte;
    ASSERT_EQ(int(affiche.plagesLiens.size()), 119);
    ASSERT_EQ(int(affiche.positionsPoints.size()), 64);

    // Chaque lien est une ancre qui porte son numéro ; les images des retours aussi.
    for (int lien = 0; lien < 119; ++lien) {
        const auto [debut, fin] = affiche.plagesLiens[lien];
        ASSERT_LT(debut, fin) << lien;
        const QTextCharFormat format = FormatA(texte, debut);
        EXPECT_TRUE(format.isAnchor()) << lien;
        EXPECT_EQ(format.anchorHref(), QString::number(lien));
    }
    EXPECT_TRUE(FormatA(texte, affiche.plagesLiens[118].first).isImageFormat());

    // Un point de contrôle est au début du titre de sa section, centré, dans le style 2.
    int precedente = -1;
    for (int point = 0; point < 64; ++point) {
        const int position = affiche.positionsPoints[point];
        EXPECT_GT(position, precedente);
        precedente = position;
        const QTextBlock bloc = texte.findBlock(position);
        EXPECT_EQ(bloc.position(), position);
        EXPECT_EQ(bloc.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    const QTextBlock titreCase3 = texte.findBlock(affiche.positionsPoints[11]);
    EXPECT_EQ(titreCase3.text(), "CASE N°3");
    const QTextCharFormat format = FormatA(texte, titreCase3.position());
    EXPECT_EQ(format.font().family(), "Liberation Sans");
    EXPECT_TRUE(format.font().bold());
    EXPECT_TRUE(format.font().italic());
    EXPECT_EQ(format.foreground().color(), QColor(0x00, 0x00, 0x80));
    // Le bloc qui précède chaque titre de section est une règle horizontale.
    EXPECT_TRUE(
        titreCase3.previous().blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth));

    const QTextCharFormat lienBoite = FormatA(texte, affiche.plagesLiens[20].first);
    EXPECT_EQ(lienBoite.font().family(), "DejaVu Sans Mono");
    EXPECT_TRUE(lienBoite.font().underline());
    EXPECT_FALSE(ImagesRapport().at(ImagePuce).isNull());
    EXPECT_EQ(ImageFondStyle(1).size(), QSize(85, 84));
    EXPECT_EQ(ImageFondStyle(2).size(), QSize(300, 300));
}

TEST(RenduRapport, PagesImprimeesCoupeesEntreLesLignes)
{
    // Le rapport sur A4 portrait, comme « Imprimer » le met en pages : aucune ligne à cheval
    // sur deux pages, chaque titre sur la page de ce qu'il annonce, chaque boîte entière.
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    const double hauteurPage = imprimante.pageLayout().paintRectPixels(imprimante.resolution()).height();
    for (const auto &[premier, dernier] : {std::pair{17, 99}, std::pair{0, 99}, std::pair{70, 99}}) {
        const RapportAnalyses rapport = ConstruireRapportAnalyses(TiragesCompiles(), premier, dernier);
        const auto pagination = PaginerRapport(rapport.document, imprimante);
        const std::vector<double> &debuts = pagination->DebutsPages();
        ASSERT_GE(pagination->NbPages(), 2);
        for (int page = 1; page <= pagination->NbPages(); ++page)
            EXPECT_LE(debuts[page] - debuts[page - 1], hauteurPage + 0.5) << page;
        const auto pageDe = [&](double y) {
            return int(std::upper_bound(debuts.begin(), debuts.end() - 1, y) - debuts.begin());
        };

        const QTextDocument &document = pagination->Document();
        int pageFinPrecedent = 0;
        for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
            const QRectF cadre = document.documentLayout()->blockBoundingRect(bloc);
            for (int i = 0; i < bloc.layout()->lineCount(); ++i) {
                const QTextLine ligne = bloc.layout()->lineAt(i);
                const double haut = cadre.top() + ligne.y();
                EXPECT_EQ(pageDe(haut), pageDe(haut + ligne.height() - 0.5))
                    << premier + 1 << ".." << dernier + 1 << " : " << bloc.text().toStdString();
            }
            if (bloc.previous().isValid() && bloc.previous().blockFormat().boolProperty(ProprieteBlocLie)) {
                EXPECT_EQ(pageDe(cadre.top()), pageFinPrecedent)
                    << premier + 1 << ".." << dernier + 1 << " : " << bloc.text().toStdString();
            }
            pageFinPrecedent = pageDe(cadre.bottom() - 0.5);
        }
    }
}

// Les blocs que le rendu marque gardés sur la page du suivant : un titre avec ce qu'il annonce
// (et les lignes vides entre eux), une boîte entière.
TEST(RenduRapport, TitresEtBoitesMarquesGardesAvecLaSuite)
{
    DocumentRapport document;
    document.AjouterPointControle(QStringLiteral("section"));
    document.AjouterLigneCentree(QStringLiteral("Rayonnement N°16"), StyleSection); // 0
    document.AjouterLignes(QStringLiteral("  "), StyleCorps);                       // 1
    document.AjouterLigneCentree(QStringLiteral("┌───┐"), StyleBoite);              // 2
    document.AjouterLigneCentree(QStringLiteral("│ 3 │"), StyleBoite);              // 3
    document.AjouterLigneCentree(QStringLiteral("└───┘"), StyleBoite);              // 4
    document.AjouterLignes(QStringLiteral("  "), StyleCorps);                       // 5
    document.AjouterLignes(QStringLiteral("Choix des cases"), StyleSousTitre);      // 6
    document.AjouterTexte(QStringLiteral(" : \n \n"), StyleCorps);                  // 6 et 7
    document.AjouterLignes(QStringLiteral("Le numéro  3 est sorti"), StyleCorps);   // 8
    document.AjouterLignes(QStringLiteral(" "), StyleCorps);                        // 9
    document.AjouterPointChaud(1, true);                                            // 10
    document.Ajouter(QStringLiteral(" Retour"), StyleRetour);
    document.AjouterSaut(); // 11
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    const auto pagination = PaginerRapport(document, imprimante);
    std::vector<bool> lies;
    for (QTextBlock bloc = pagination->Document().begin(); bloc.isValid(); bloc = bloc.next())
        lies.push_back(bloc.blockFormat().boolProperty(ProprieteBlocLie));
    EXPECT_EQ(lies, (std::vector<bool>{true, true, true, true, false, false, true, true, false, false, false,
                                       false}));
}

// Un texte qui contient "\n" fait deux blocs : le titre qui le suit reste sur la page de sa
// ligne, où que tombe la coupure (le nombre de lignes avant le titre fait passer le titre
// par le bas de la première page).
TEST(RenduRapport, TitreApresUnTexteDeDeuxBlocsGardeAvecSaLigne)
{
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setPageSize(QPageSize(QPageSize::A6));
    imprimante.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    bool titreEnBasDePage = false; // le titre a été essayé là où il serait seul
    for (int lignes = 1; lignes <= 40; ++lignes) {
        DocumentRapport document;
        document.AjouterLigne(QStringLiteral("un\ndeux"), StyleCorps);
        for (int i = 0; i < lignes; ++i)
            document.AjouterLigne(QStringLiteral("ligne %1").arg(i), StyleCorps);
        document.AjouterLigneCentree(QStringLiteral("Titre"), StyleSection);
        document.AjouterLigne(QStringLiteral("annoncée"), StyleCorps);
        document.AjouterLigne(QStringLiteral("suite"), StyleCorps);
        const auto pagination = PaginerRapport(document, imprimante);
        const QTextDocument &texte = pagination->Document();
        const std::vector<double> &debuts = pagination->DebutsPages();
        const auto pageDe = [&](const QTextBlock &bloc) {
            const double haut = texte.documentLayout()->blockBoundingRect(bloc).top();
            return int(std::upper_bound(debuts.begin(), debuts.end() - 1, haut) - debuts.begin());
        };
        QTextBlock titre = texte.begin();
        while (titre.isValid() && titre.text() != "Titre")
            titre = titre.next();
        ASSERT_TRUE(titre.isValid());
        EXPECT_EQ(pageDe(titre), pageDe(titre.next())) << lignes << " lignes avant le titre";
        titreEnBasDePage = titreEnBasDePage || pageDe(titre.next()) > pageDe(titre.previous());
    }
    EXPECT_TRUE(titreEnBasDePage);
}
