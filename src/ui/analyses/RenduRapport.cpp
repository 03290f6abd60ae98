/*
 * Turns a DocumentRapport into a QTextDocument for display or printing. RendreRapport walks the
 * elements in order: it opens a block for each element that starts a line, inserts styled text or
 * images, and records where each control point and link lands. Each block also gets a property
 * giving the genre of its line. PaginerRapport renders with style 2 and no margin, then uses those
 * genres to mark the blocks that must stay on the same page as the next one, before handing the
 * document to PaginationDocument.
 */
#include "ui/analyses/RenduRapport.h"

#include "core/analyses/PaginationRapport.h"
#include "core/analyses/RapportAnalyses.h"
#include "ui/commun/Ressources.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <optional>

namespace
{

QString NomImage(int image)
{
    // The same name serves as the resource URL registered in RendreRapport and as the name each
    // inserted image refers to, so image 3 is "image3" on both sides.
    return QStringLiteral("image%1").arg(image);
}

QTextCharFormat FormatStyle(const StyleTexte &style)
{
    QTextCharFormat format;
    format.setFont(PoliceStyle(style));
    format.setForeground(QColor::fromRgb(style.couleur));
    return format;
}

void MarquerLien(QTextCharFormat &format, int lien)
{
    format.setAnchor(true);
    // The href is just the link number as text, so link 5 carries "5".
    format.setAnchorHref(QString::number(lien));
}

// Propriété entière du format d'un bloc : le genre de la ligne (GenreLigne) qu'il pose. Un
// texte qui contient "\n" fait plusieurs blocs, qui reçoivent tous ce format.
constexpr int ProprieteGenreLigne = QTextFormat::UserProperty + 2;

void MarquerBloc(QTextCursor &curseur, int propriete, const QVariant &valeur)
{
    QTextBlockFormat marque;
    marque.setProperty(propriete, valeur);
    // Merging keeps the block's alignment and rule and adds only this property.
    curseur.mergeBlockFormat(marque);
}

// Chaque bloc qui doit rester sur la page du suivant porte ProprieteBlocLie, d'après les
// genres notés au rendu.
void MarquerBlocsLies(QTextDocument &texte)
{
    std::vector<GenreLigne> genres;
    for (QTextBlock bloc = texte.begin(); bloc.isValid(); bloc = bloc.next())
        genres.push_back(GenreLigne(bloc.blockFormat().intProperty(ProprieteGenreLigne)));
    const std::vector<bool> lies = LignesGardeesAvecLaSuivante(genres);
    QTextCursor curseur(&texte);
    for (QTextBlock bloc = texte.begin(); bloc.isValid(); bloc = bloc.next()) {
        if (!lies[std::size_t(bloc.blockNumber())])
            continue;
        curseur.setPosition(bloc.position());
        MarquerBloc(curseur, ProprieteBlocLie, true);
    }
}

} // namespace

const std::map<int, QImage> &ImagesRapport()
{
    static const std::map<int, QImage> images =
        (InitialiserRessources(), std::map<int, QImage>{
                                      {ImageRetour, QImage(QStringLiteral(":/images/rapport_retour.png"))},
                                      {ImagePuce, QImage(QStringLiteral(":/images/rapport_puce.png"))},
                                  });
    return images;
}

QImage ImageFondStyle(int style)
{
    InitialiserRessources();
    // Style 1 gets its own background; any other number gets the style 2 background.
    return QImage(style == 1 ? QStringLiteral(":/images/fond_style1.png")
                             : QStringLiteral(":/images/fond_style2.png"));
}

QFont PoliceStyle(const StyleTexte &style)
{
    QFont police(style.police);
    police.setPointSize(style.taille);
    police.setBold(style.gras);
    police.setItalic(style.italique);
    police.setUnderline(style.souligne);
    police.setStrikeOut(style.barre);
    if (style.boite) {
        police.setStyleHint(QFont::Monospace);
        police.setKerning(false);
    }
    return police;
}

DocumentAffiche RendreRapport(const DocumentRapport &document, const FeuilleStyles &feuille, int marge)
{
    DocumentAffiche affiche;
    affiche.texte = std::make_unique<QTextDocument>();
    QTextDocument &texte = *affiche.texte;
    texte.setUndoRedoEnabled(false);
    texte.setDocumentMargin(marge);
    texte.setDefaultFont(PoliceStyle(feuille.styles[0]));
    for (const auto &[numero, image] : ImagesRapport())
        texte.addResource(QTextDocument::ImageResource, QUrl(NomImage(numero)), image);

    std::array<QTextCharFormat, NbStylesRapport> formats;
    for (int s = 0; s < NbStylesRapport; ++s)
        formats[s] = FormatStyle(feuille.styles[s]);
    QTextBlockFormat gauche, centre, saut;
    centre.setAlignment(Qt::AlignHCenter);
    saut.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                     QTextLength(QTextLength::PercentageLength, 100));

    affiche.positionsPoints.resize(document.NbPointsControle());
    affiche.plagesLiens.resize(document.NbLiens());
    std::vector<int> pointsEnAttente; // placés au début de l'élément qui les suit
    QTextCursor curseur(&texte);
    bool premiereLigne = true;
    std::optional<GenreLigne> genre; // de la ligne courante, une fois commencée
    for (const ElementRapport &element : document.Elements()) {
        if (element.genre == GenreElement::PointControle) {
            pointsEnAttente.push_back(element.numero);
            continue;
        }
        if (element.nouvelleLigne) {
            const QTextBlockFormat &bloc = element.genre == GenreElement::Saut ? saut
                                           : element.centre                    ? centre
                                                                               : gauche;
            // A new document already holds one empty block. The first line reuses it instead of
            // inserting a second block, which would leave an empty line at the top.
            if (premiereLigne)
                curseur.setBlockFormat(bloc);
            else
                curseur.insertBlock(bloc);
            premiereLigne = false;
            genre.reset();
        }
        const std::optional<GenreLigne> avant = genre;
        genre = GenreLigneAvec(genre, element);
        // The block property is written only when the genre changes, not for every element of the
        // line.
        if (genre != avant)
            MarquerBloc(curseur, ProprieteGenreLigne, int(*genre));
        // Control points waiting before this element land at its start, so scrolling to one shows
        // the element.
        for (const int point : pointsEnAttente)
            affiche.positionsPoints[point] = curseur.position();
        pointsEnAttente.clear();

        const int debut = curseur.position();
        if (element.genre == GenreElement::Texte) {
            // at() throws for a style number outside the table instead of reading past it.
            QTextCharFormat format = formats.at(element.style);
            if (element.EstLien())
                MarquerLien(format, element.numero);
            curseur.insertText(element.texte, format);
        } else if (element.genre != GenreElement::Saut) {
            QTextImageFormat image;
            image.setName(NomImage(element.image));
            image.setVerticalAlignment(QTextCharFormat::AlignMiddle);
            if (element.EstLien())
                MarquerLien(image, element.numero);
            curseur.insertImage(image);
        }
        if (element.EstLien())
            affiche.plagesLiens[element.numero] = {debut, curseur.position()};
    }
    for (const int point : pointsEnAttente)
        affiche.positionsPoints[point] = curseur.position();
    return affiche;
}

std::unique_ptr<PaginationDocument> PaginerRapport(const DocumentRapport &document, QPrinter &imprimante,
                                                   const SuiviPages &suivi)
{
    // Printing always uses style 2 and no margin, whatever style the screen shows.
    DocumentAffiche affiche = RendreRapport(document, FeuilleStyle2(), 0);
    MarquerBlocsLies(*affiche.texte);
    // The document moves into the pagination, and the positions and link ranges of affiche are
    // dropped.
    return std::make_unique<PaginationDocument>(std::move(affiche.texte), imprimante, suivi);
}
