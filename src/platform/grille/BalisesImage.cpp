/*
 * Splits cell text into plain runs and image-tag names, and builds the text that replaces each
 * image, so exports that cannot show images can call TexteSansBalises and get text only.
 */
#include "platform/grille/BalisesImage.h"

#include <QRegularExpression>

std::vector<MorceauCellule> DecouperBalises(const QString &texte)
{
    // Compiled once. Matching ignores case and allows spaces around "=". Group 1 is the image name
    // between the quotes, and it may be empty.
    static const QRegularExpression balise(QStringLiteral(R"re(<IMG\s+src\s*=\s*"([^"]*)"\s*>)re"),
                                           QRegularExpression::CaseInsensitiveOption);
    std::vector<MorceauCellule> morceaux;
    qsizetype debut = 0;
    for (auto it = balise.globalMatch(texte); it.hasNext();) {
        const auto correspondance = it.next();
        // Only text that is not empty gets a run. For example, a<IMG src="x">b gives text "a",
        // image "x", text "b", and two tags side by side give no empty run between them.
        if (correspondance.capturedStart() > debut)
            morceaux.push_back({false, texte.mid(debut, correspondance.capturedStart() - debut)});
        morceaux.push_back({true, correspondance.captured(1)});
        debut = correspondance.capturedEnd();
    }
    // Adds the text after the last tag. An empty input gives an empty vector.
    if (debut < texte.size())
        morceaux.push_back({false, texte.mid(debut)});
    return morceaux;
}

QString TexteImage(const QString &nom, const ImagesGrille &images)
{
    const auto image = images.find(nom);
    // The name is used both when it is missing from the map and when the image's text is empty.
    return image != images.end() && !image->second.texte.isEmpty() ? image->second.texte : nom;
}

QString TexteSansBalises(const QString &texte, const ImagesGrille &images)
{
    QString resultat;
    for (const auto &morceau : DecouperBalises(texte))
        resultat += morceau.estImage ? TexteImage(morceau.contenu, images) : morceau.contenu;
    return resultat;
}
