/*
 * Turns a DocumentRapport into an HTML page or a fixed-width text, looking up each text element's
 * style in the FeuilleStyles. In both exports, box-style text has its line and arrow characters
 * replaced. EnregistrerHtmlRapport first writes the background and each distinct image as numbered
 * BMP files, collecting their names in a map. It then builds the page with HtmlRapport, using a
 * lookup into that map, and writes it. The page is not written if writing an image failed.
 */
#include "core/analyses/ExportRapport.h"

#include "core/app/FichiersTexte.h"

#include <QDir>
#include <QFileInfo>

namespace
{

// Traits et flèches des boîtes, tels que les exports les écrivent.
QChar TraitExporte(QChar c)
{
    switch (c.unicode()) {
    case u'┌':
    case u'┐':
    case u'└':
    case u'┘':
    case u'─':
    case u'│':
    case u'┬':
    case u'┴':
    case u'├':
    case u'┤':
    case u'┼':
        return u'*';
    case u'↑':
        return u'+';
    case u'↓':
        return u'-';
    default:
        return c;
    }
}

QString TexteExporte(const QString &texte, const StyleTexte &style)
{
    // Only box styles are rewritten, so other text keeps those characters unchanged.
    if (!style.boite)
        return texte;
    QString resultat = texte;
    for (QChar &c : resultat)
        c = TraitExporte(c);
    return resultat;
}

QString CouleurHtml(std::uint32_t couleur)
{
    // The colour is written as six hexadecimal digits, zero-padded, quoted and uppercased: 0xFF00
    // gives "#00FF00" in quotes.
    return QStringLiteral("\"#%1\"").arg(couleur, 6, 16, QLatin1Char('0')).toUpper();
}

int TailleHtml(int points)
{
    // Maps points to the HTML font sizes 1 to 7: 8 gives 1, 11 gives 3, 20 gives 6, and 30 gives
    // 7.
    if (points < 9)
        return 1;
    if (points <= 10)
        return 2;
    if (points <= 12)
        return 3;
    if (points <= 14)
        return 4;
    if (points <= 18)
        return 5;
    if (points <= 24)
        return 6;
    return 7;
}

// "&", "<", ">" en références ; chaque paire de blancs en espace insécable suivi d'un blanc.
QString EchapperHtml(const QString &texte)
{
    QString resultat;
    resultat.reserve(texte.size() + 16);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        // Each pair of spaces becomes a non-breaking space followed by a space, and the second
        // space is skipped. Three spaces give "&nbsp;" and then two plain spaces, so the browser
        // keeps the width.
        if (c == u' ' && i + 1 < texte.size() && texte[i + 1] == u' ') {
            resultat += QStringLiteral("&nbsp; ");
            ++i;
        } else if (c == u'&') {
            resultat += QStringLiteral("&amp;");
        } else if (c == u'<') {
            resultat += QStringLiteral("&lt;");
        } else if (c == u'>') {
            resultat += QStringLiteral("&gt;");
        } else {
            resultat += c;
        }
    }
    return resultat;
}

QString TexteHtml(const ElementRapport &element, const FeuilleStyles &feuille)
{
    const StyleTexte &style = feuille.styles.at(element.style);
    const QString texte = EchapperHtml(TexteExporte(element.texte, style));
    // Style 0 is written bare, with no FONT tag or attribute tags.
    if (element.style == 0)
        return texte;
    QString ouvertures, fermetures;
    const std::pair<bool, const char *> attributs[] = {
        {style.gras, "B"}, {style.italique, "I"}, {style.souligne, "U"}, {style.barre, "S"}};
    for (const auto &[actif, balise] : attributs) {
        if (!actif)
            continue;
        ouvertures += QStringLiteral("<%1>").arg(QLatin1String(balise));
        // Closing tags are prepended, so they nest in reverse order: bold and italic give
        // <B><I>…</I></B>.
        fermetures.prepend(QStringLiteral("</%1>").arg(QLatin1String(balise)));
    }
    return QStringLiteral("<FONT size=%1 color=%2 face=\"%3\">")
               .arg(TailleHtml(style.taille))
               .arg(CouleurHtml(style.couleur), style.police) +
           ouvertures + texte + fermetures + QStringLiteral("</FONT>");
}

} // namespace

QString HtmlRapport(const DocumentRapport &document, const FeuilleStyles &feuille, const OptionsHtml &options,
                    const CibleLienHtml &cible, const std::function<QString(int image)> &fichierImage)
{
    QString html =
        QStringLiteral("<HTML><HEAD><TITLE>") + options.titre + QStringLiteral("</TITLE></HEAD>\n");
    html += QStringLiteral("<BODY bgcolor=") + CouleurHtml(feuille.couleurPage) + u'\n';
    if (!options.fichierFond.isEmpty())
        html +=
            QStringLiteral("      background=\"%1\"\n      bgproperties=fixed\n").arg(options.fichierFond);
    html += QStringLiteral("      leftmargin=%1>\n").arg(options.margeGauche);

    // No <BR> precedes the first visible element. Control points are skipped before this flag, so
    // they never count as first.
    bool premier = true;
    for (const ElementRapport &element : document.Elements()) {
        if (element.genre == GenreElement::PointControle) {
            html += QStringLiteral("<A name=RazadoRODO%1></A>").arg(element.numero);
            continue;
        }
        if (element.nouvelleLigne && !premier)
            html += QStringLiteral("\n<BR>");
        premier = false;
        QString contenu;
        switch (element.genre) {
        case GenreElement::Saut:
            contenu = QStringLiteral("<HR noshade size=1>");
            break;
        case GenreElement::Texte:
            contenu = TexteHtml(element, feuille);
            break;
        // Puce and PointChaud both become an image whose file name comes from fichierImage.
        default:
            contenu = QStringLiteral("<IMG src=\"%1\">").arg(fichierImage(element.image));
            break;
        }
        if (element.EstLien()) {
            const QString adresse = cible(element.numero);
            // A link whose target is empty keeps its content unwrapped.
            if (!adresse.isEmpty())
                contenu = QStringLiteral("<A href=") + adresse + u'>' + contenu + QStringLiteral("</A>");
        }
        html += element.centre ? QStringLiteral("<CENTER>") + contenu + QStringLiteral("</CENTER>") : contenu;
    }
    html += QStringLiteral("\n</BODY></HTML>\n");
    return html;
}

QString TexteRapport(const DocumentRapport &document, const FeuilleStyles &feuille, int largeur)
{
    QString texte;
    QString ligne;
    // No line is emitted until some element opens one, so an empty document, or one with only
    // control points, gives an empty string.
    bool ligneOuverte = false;
    for (const ElementRapport &element : document.Elements()) {
        if (element.genre == GenreElement::PointControle)
            continue;
        if (element.nouvelleLigne && ligneOuverte) {
            texte += ligne + u'\n';
            ligne.clear();
        }
        ligneOuverte = true;
        if (element.genre == GenreElement::Saut) {
            // A break replaces the line with a row of dashes the full width long.
            ligne = QString(largeur, u'-');
        } else if (element.genre == GenreElement::Texte) {
            const QString morceau = TexteExporte(element.texte, feuille.styles.at(element.style));
            // Centring pads on the left with half the free width, using integer division: a width
            // of 10 and a 5-character text give 2 spaces. Text as wide as the line, or wider, gets
            // no padding.
            if (element.centre && morceau.size() < largeur)
                ligne += QString((largeur - morceau.size()) / 2, u' ');
            ligne += morceau;
        }
    }
    if (ligneOuverte)
        texte += ligne + u'\n';
    return texte;
}

QString EnregistrerHtmlRapport(const QString &chemin, const DocumentRapport &document,
                               const FeuilleStyles &feuille, OptionsHtml options, const CibleLienHtml &cible,
                               const ImagesHtml &images, const QString &prefixe)
{
    const QDir dossier = QFileInfo(chemin).absoluteDir();
    int numero = 1;
    QString erreur;
    // Un nom libre ou remplaçable (pas en lecture seule), puis l'image écrite sous ce nom.
    const auto ecrireImage = [&](const QByteArray &octets) {
        constexpr int EssaisMax = 1000;
        // numero is shared across all calls, so successive images take increasing numbers. If
        // prefix1 is free, it is written and numero becomes 2. If prefix2 is read-only, it is
        // skipped and prefix3 is used.
        for (int essai = 0; essai < EssaisMax; ++essai, ++numero) {
            const QString nom = QStringLiteral("%1%2.bmp").arg(prefixe).arg(numero);
            const QFileInfo info(dossier.filePath(nom));
            if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner))
                continue; // fichier en lecture seule : gardé
            ++numero;
            // Only the first error is kept. After it, later images still get names but are no
            // longer written.
            if (erreur.isEmpty())
                erreur = EcrireOctets(info.filePath(), octets);
            return nom;
        }
        if (erreur.isEmpty())
            erreur = QStringLiteral("Aucun nom libre pour les images de « %1 ».").arg(chemin);
        return QString();
    };

    // The background is written first, so it takes the first free number.
    options.fichierFond = images.fond.isEmpty() ? QString() : ecrireImage(images.fond);
    std::map<int, QString> fichiers;
    for (const ElementRapport &element : document.Elements()) {
        if (element.genre != GenreElement::Puce && element.genre != GenreElement::PointChaud)
            continue;
        // An image number already in the map is not written again.
        if (fichiers.count(element.image))
            continue;
        const auto image = images.liste.find(element.image);
        // An image number missing from the list is written as an empty file.
        fichiers[element.image] = ecrireImage(image == images.liste.end() ? QByteArray() : image->second);
    }
    if (!erreur.isEmpty())
        return erreur;
    const QString html =
        HtmlRapport(document, feuille, options, cible, [&](int image) { return fichiers[image]; });
    return EcrireTexte(chemin, html);
}
