#pragma once
// Mise en forme d'un document de rapport pour la vue ou l'impression : chaque style de la
// feuille devient une police et une couleur, chaque lien une ancre qui porte son numéro,
// chaque saut une règle horizontale ; les images viennent de la liste d'images du rapport.

#include "core/analyses/DocumentRapport.h"
#include "core/analyses/StylesRapport.h"
#include "platform/impression/PaginationDocument.h"
#include "platform/rapport/VueRapport.h"

#include <QFont>
#include <QImage>
#include <map>
#include <memory>

class QPrinter;

// La liste d'images du rapport, par numéro (puce, retour).
const std::map<int, QImage> &ImagesRapport();
// L'image de fond de « Style 1 » (85 × 84) ou de « Style 2 » (300 × 300).
QImage ImageFondStyle(int style);
QFont PoliceStyle(const StyleTexte &style);

// marge : marges du texte dans la vue, en points.
DocumentAffiche RendreRapport(const DocumentRapport &document, const FeuilleStyles &feuille, int marge);

// Le rapport mis en pages pour l'imprimante, dans les couleurs du style clair : pages
// coupées entre les lignes, chaque titre sur la page de ce qu'il annonce, chaque boîte
// entière (les blocs qui doivent rester avec le suivant portent ProprieteBlocLie, d'après le
// genre de ligne que le rendu note sur chaque bloc).
std::unique_ptr<PaginationDocument> PaginerRapport(const DocumentRapport &document, QPrinter &imprimante,
                                                   const SuiviPages &suivi = {});
