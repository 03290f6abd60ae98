#include "core/analyses/PaginationRapport.h"

#include "core/analyses/StylesRapport.h"

namespace
{

// Le genre que donne à sa ligne l'élément qui la commence ; une ligne vide n'a que des blancs.
GenreLigne GenrePremierElement(const ElementRapport &element)
{
    if (element.genre != GenreElement::Texte) // saut, puce, point chaud
        return GenreLigne::Texte;
    if (element.style == StyleTitre || element.style == StyleSection || element.style == StyleSousTitre)
        return GenreLigne::Titre;
    if (element.style == StyleBoite)
        return GenreLigne::Boite;
    return element.texte.trimmed().isEmpty() ? GenreLigne::Vide : GenreLigne::Texte;
}

} // namespace

GenreLigne GenreLigneAvec(std::optional<GenreLigne> genre, const ElementRapport &element)
{
    if (!genre)
        return GenrePremierElement(element);
    if (*genre == GenreLigne::Vide && GenrePremierElement(element) != GenreLigne::Vide)
        return GenreLigne::Texte;
    return *genre;
}

std::vector<bool> LignesGardeesAvecLaSuivante(const std::vector<GenreLigne> &genres)
{
    const std::size_t n = genres.size();
    std::vector<bool> gardees(n, false);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        switch (genres[i]) {
        case GenreLigne::Titre:
            gardees[i] = true;
            break;
        case GenreLigne::Vide: // entre un titre et ce qu'il annonce
            gardees[i] = i > 0 && gardees[i - 1] && genres[i - 1] != GenreLigne::Boite;
            break;
        case GenreLigne::Boite:
            gardees[i] = genres[i + 1] == GenreLigne::Boite;
            break;
        case GenreLigne::Texte:
            break;
        }
    }
    return gardees;
}
