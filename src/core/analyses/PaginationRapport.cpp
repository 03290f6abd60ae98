#include "core/analyses/PaginationRapport.h"

#include "core/analyses/StylesRapport.h"

namespace
{

enum class GenreLigne { Vide, Texte, Titre, Boite };

// Le genre d'une ligne vient de son premier élément ; une ligne vide n'a que des blancs.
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

std::vector<GenreLigne> GenresLignes(const DocumentRapport &document)
{
    std::vector<GenreLigne> genres(1, GenreLigne::Vide);
    bool premiereLigne = true; // la première ligne existe avant son premier élément
    bool ligneCommencee = false;
    for (const ElementRapport &element : document.Elements()) {
        if (element.genre == GenreElement::PointControle)
            continue;
        if (element.nouvelleLigne) {
            if (!premiereLigne)
                genres.push_back(GenreLigne::Vide);
            premiereLigne = false;
            ligneCommencee = false;
        }
        GenreLigne &genre = genres.back();
        if (!ligneCommencee)
            genre = GenrePremierElement(element);
        else if (genre == GenreLigne::Vide && GenrePremierElement(element) != GenreLigne::Vide)
            genre = GenreLigne::Texte;
        ligneCommencee = true;
    }
    return genres;
}

} // namespace

std::vector<bool> LignesGardeesAvecLaSuivante(const DocumentRapport &document)
{
    const std::vector<GenreLigne> genres = GenresLignes(document);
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
