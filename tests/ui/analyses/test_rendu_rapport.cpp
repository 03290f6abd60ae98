// Mise en forme du rapport « Analyses N » pour sa vue : liens, points de contrôle, polices.
#include "commun/ImpressionQt.h"
#include "core/analyses/RapportAnalyses.h"
#include "ui/analyses/RenduRapport.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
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
