/*
 * Builds a report document as an ordered list of elements, all passing through AjouterElement.
 * That step fixes the line start, the control-point number and the link number at insertion. The
 * public Ajouter methods only fill an ElementRapport. They differ in whether it starts a line, is
 * centred, or is split on "\n". Effacer clears elements, control-point names and the link counter
 * together, so both numberings restart at 0.
 */
#include "core/analyses/DocumentRapport.h"

namespace
{
// Les morceaux d'un texte à plusieurs lignes ; un "\n" final n'en ajoute pas.
QStringList Morceaux(const QString &texte)
{
    // split keeps empty pieces, so "a\n\nb" gives three. Dropping the piece after a final "\n"
    // makes "a\nb\n" give two, and "\n" give one empty piece.
    QStringList morceaux = texte.split(u'\n');
    if (texte.endsWith(u'\n'))
        morceaux.removeLast();
    return morceaux;
}
} // namespace

DocumentRapport::DocumentRapport(std::initializer_list<int> stylesLiens)
{
    // Each link style sets its own bit, which EstStyleLien reads back.
    for (const int style : stylesLiens)
        stylesLiens_ |= 1u << style;
}

void DocumentRapport::Effacer()
{
    elements_.clear();
    nomsPoints_.clear();
    nbLiens_ = 0;
}

void DocumentRapport::AjouterElement(ElementRapport element)
{
    // The first element always starts a line, whatever the caller asked.
    if (elements_.empty())
        element.nouvelleLigne = true;
    if (element.genre == GenreElement::PointControle) {
        // Control points never start a line. Their number is the count of names so far, so names
        // and numbers stay aligned.
        element.nouvelleLigne = false;
        element.numero = int(nomsPoints_.size());
        nomsPoints_.append(element.texte);
    } else if (element.genre == GenreElement::PointChaud ||
               (element.genre == GenreElement::Texte && EstStyleLien(element.style))) {
        // Hot spots and link-style texts share one counter. The post-increment gives 0 to the
        // first link.
        element.numero = nbLiens_++;
    }
    elements_.push_back(std::move(element));
}

void DocumentRapport::Ajouter(const QString &texte, int style)
{
    AjouterElement({.genre = GenreElement::Texte, .style = style, .texte = texte});
}

void DocumentRapport::AjouterLigne(const QString &texte, int style)
{
    AjouterElement({.genre = GenreElement::Texte, .nouvelleLigne = true, .style = style, .texte = texte});
}

void DocumentRapport::AjouterTexte(const QString &texte, int style)
{
    const QStringList morceaux = Morceaux(texte);
    // Only pieces after the first start a line, so the first continues the current line.
    for (qsizetype i = 0; i < morceaux.size(); ++i)
        AjouterElement(
            {.genre = GenreElement::Texte, .nouvelleLigne = i > 0, .style = style, .texte = morceaux[i]});
}

void DocumentRapport::AjouterLignes(const QString &texte, int style)
{
    for (const QString &morceau : Morceaux(texte))
        AjouterLigne(morceau, style);
}

void DocumentRapport::AjouterLigneCentree(const QString &texte, int style)
{
    AjouterElement({.genre = GenreElement::Texte,
                    .nouvelleLigne = true,
                    .centre = true,
                    .style = style,
                    .texte = texte});
}

void DocumentRapport::AjouterSaut()
{
    AjouterElement({.genre = GenreElement::Saut, .nouvelleLigne = true, .texte = {}});
}

void DocumentRapport::AjouterPointControle(const QString &nom)
{
    AjouterElement({.genre = GenreElement::PointControle, .texte = nom});
}

void DocumentRapport::AjouterPuce(int image, bool nouvelleLigne)
{
    AjouterElement(
        {.genre = GenreElement::Puce, .nouvelleLigne = nouvelleLigne, .image = image, .texte = {}});
}

void DocumentRapport::AjouterPointChaud(int image, bool nouvelleLigne)
{
    AjouterElement(
        {.genre = GenreElement::PointChaud, .nouvelleLigne = nouvelleLigne, .image = image, .texte = {}});
}
