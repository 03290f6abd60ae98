#pragma once
// Un document de texte riche mis en pages pour une imprimante (papier et marges de sa mise
// en page) : nombre de pages, aperçu d'une page, impression d'une suite de pages. La mise en
// pages et l'impression annoncent leur avancement page par page.
//
// Les pages se coupent entre deux lignes, jamais au milieu d'une ligne ; un bloc (un
// paragraphe) peut demander à rester sur la page du bloc qui le suit (un titre avec ce qu'il
// annonce, les lignes d'un tableau en traits) : son format porte ProprieteBlocLie.

#include <QImage>
#include <QSizeF>
#include <QTextFormat>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;
class QTextDocument;

// Propriété booléenne du format d'un bloc : le bloc reste sur la page du bloc qui le suit.
inline constexpr int ProprieteBlocLie = QTextFormat::UserProperty + 1;

enum class EtapeProgression { Debut, Avance, Fin };
// page : la page faite (à partir de 1) pendant l'avancement, 0 au début et à la fin.
using SuiviPages = std::function<void(EtapeProgression etape, int page)>;

// Une ligne à placer : sa hauteur, et si elle doit rester sur la page de la suivante.
struct LigneAPlacer {
    double hauteur = 0;
    bool lieeALaSuivante = false;
};

// Les indices des premières lignes des pages (la première page commence à 0). Chaque suite
// de lignes liées va entière sur la page où elle tient, sinon sur une page neuve ; une suite
// plus haute qu'une page se coupe entre ses lignes, et une ligne plus haute qu'une page a la
// sienne.
std::vector<int> CouperEnPages(const std::vector<LigneAPlacer> &lignes, double hauteurPage);

class PaginationDocument
{
public:
    // L'imprimante doit vivre aussi longtemps que la pagination.
    PaginationDocument(std::unique_ptr<QTextDocument> document, QPrinter &imprimante,
                       const SuiviPages &suivi = {});
    ~PaginationDocument();

    int NbPages() const { return int(debutsPages_.size()) - 1; }
    // Le document mis en lignes d'un seul tenant, et le haut de chacune de ses pages suivi de
    // sa fin (en points de l'imprimante).
    const QTextDocument &Document() const { return *document_; }
    const std::vector<double> &DebutsPages() const { return debutsPages_; }
    // La page (à partir de 1) sur fond blanc, en entier, à la résolution donnée.
    QImage Apercu(int page, int pointsParPouce = 96) const;
    // Les pages de à a (à partir de 1, ramenées aux pages du document). Rend vide quand le
    // travail est arrivé entier à l'imprimante, sinon le message qui dit quoi et pourquoi.
    QString Imprimer(int de, int a, const SuiviPages &suivi = {}) const;

private:
    void DessinerPage(QPainter &peintre, int page) const;

    QPrinter &imprimante_;
    std::unique_ptr<QTextDocument> document_;
    QSizeF corps_; // zone de texte d'une page, en points de l'imprimante
    std::vector<double> debutsPages_;
};
