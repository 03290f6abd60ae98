// Balises d'image des textes de cellule.

#include "platform/grille/BalisesImage.h"
#include <gtest/gtest.h>

TEST(GrilleBalises, DecoupageEtTexteDeRemplacement)
{
    // Image C has a replacement text, and image E has an empty one, so E falls back to its name.
    const ImagesGrille images = {{QStringLiteral("C"), {QImage(), QStringLiteral("Numéro Chance")}},
                                 {QStringLiteral("E"), {QImage(), QString()}}};
    struct Cas {
        const char *texte;
        const char *morceaux; // images entre crochets
        const char *remplace;
    };
    const Cas cas[] = {
        {"<IMG src=\"C\">", "[C]", "Numéro Chance"},
        {"2 + <IMG src=\"C\">", "2 + |[C]", "2 + Numéro Chance"},
        {"<img  src = \"C\" >x<IMG src=\"E\">", "[C]|x|[E]",
         "Numéro ChancexE"},                             // casse, blancs ; sans texte : le nom
        {"<IMG src=\"Z\"> seul", "[Z]| seul", "Z seul"}, // image inconnue : son nom
        {"sans balise", "sans balise", "sans balise"},
        {"<IMG src=C>", "<IMG src=C>", "<IMG src=C>"}, // sans guillemets : du texte
        {"", "", ""},
    };
    for (const Cas &c : cas) {
        QStringList morceaux;
        // Image pieces are shown in brackets and pieces are joined with '|', so one expected
        // string checks both how the text is split and what kind each piece is.
        for (const auto &morceau : DecouperBalises(QString::fromUtf8(c.texte)))
            morceaux << (morceau.estImage ? u'[' + morceau.contenu + u']' : morceau.contenu);
        EXPECT_EQ(morceaux.join(u'|'), QString::fromUtf8(c.morceaux)) << c.texte;
        // TexteSansBalises replaces each tag with its image's text, or with the name when that
        // text is empty or the image is unknown; a src without quotes is left as plain text.
        EXPECT_EQ(TexteSansBalises(QString::fromUtf8(c.texte), images), QString::fromUtf8(c.remplace))
            << c.texte;
    }
}
