#pragma once
// Un document de texte riche mis en pages pour une imprimante (papier et marges de sa mise
// en page) : nombre de pages, aperçu d'une page, impression d'une suite de pages. La mise en
// pages et l'impression annoncent leur avancement page par page.

#include <QImage>
#include <QSizeF>

#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QTextDocument;

enum class EtapeProgression { Debut, Avance, Fin };
// page : la page faite (à partir de 1) pendant l'avancement, 0 au début et à la fin.
using SuiviPages = std::function<void(EtapeProgression etape, int page)>;

class PaginationDocument
{
public:
    // L'imprimante doit vivre aussi longtemps que la pagination.
    PaginationDocument(std::unique_ptr<QTextDocument> document, QPrinter &imprimante,
                       const SuiviPages &suivi = {});
    ~PaginationDocument();

    int NbPages() const { return nbPages_; }
    // La page (à partir de 1) sur fond blanc, en entier, à la résolution donnée.
    QImage Apercu(int page, int pointsParPouce = 96) const;
    // Les pages de à a (à partir de 1, ramenées aux pages du document) ; faux quand
    // l'imprimante refuse de commencer.
    bool Imprimer(int de, int a, const SuiviPages &suivi = {}) const;

private:
    void DessinerPage(QPainter &peintre, int page) const;

    QPrinter &imprimante_;
    std::unique_ptr<QTextDocument> document_;
    QSizeF corps_; // zone de texte d'une page, en points de l'imprimante
    int nbPages_ = 0;
};
