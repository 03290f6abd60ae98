#pragma once
// Lecture d'un document de rapport dans les tests : ses lignes (textes joints, sans
// centrage) et celles d'une section, du point de contrôle au saut qui la ferme.

#include "commun/ImpressionQt.h"
#include "core/analyses/DocumentRapport.h"
#include "core/app/Tirages.h"

#include <QDate>
#include <QStringList>
#include <vector>

inline QStringList LignesElements(const std::vector<ElementRapport> &elements, size_t debut, size_t fin)
{
    QStringList lignes;
    for (size_t i = debut; i < fin; ++i) {
        const ElementRapport &e = elements[i];
        if (e.genre == GenreElement::PointControle)
            continue;
        if (e.nouvelleLigne || lignes.isEmpty())
            lignes.append(QString());
        if (e.genre == GenreElement::Saut)
            lignes.last() = QStringLiteral("<saut>");
        else
            lignes.last() += e.texte;
    }
    return lignes;
}

// Les lignes de la section, du titre au dernier élément avant son saut.
inline QStringList LignesSection(const DocumentRapport &document, const QString &nom)
{
    const auto &elements = document.Elements();
    size_t debut = 0;
    while (debut < elements.size() &&
           !(elements[debut].genre == GenreElement::PointControle && elements[debut].texte == nom))
        ++debut;
    size_t fin = debut;
    while (fin < elements.size() && elements[fin].genre != GenreElement::Saut)
        ++fin;
    return LignesElements(elements, debut, fin);
}

inline TTirage TirageEssai(std::initializer_list<int> numeros, QDate date)
{
    TTirage tirage{};
    std::copy(numeros.begin(), numeros.end(), tirage.Numeros);
    tirage.Date = DateVersEntier(date);
    tirage.TirageDuJour = 1;
    return tirage;
}
