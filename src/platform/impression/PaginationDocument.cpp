/*
 * Paginates a rich-text document for a printer. The constructor lays the document out once at the
 * printer's resolution on the printable width, turns each laid-out line into a height, lets
 * CouperEnPages pick the first line of each page, and keeps the vertical offset at which each page
 * starts. DessinerPage paints the slice between two consecutive offsets; Apercu uses it to draw a
 * scaled image and Imprimer uses it for a print job. Progress goes through an optional callback at
 * the start, for each page and at the end.
 */
#include "platform/impression/PaginationDocument.h"

#include "platform/impression/TravailImpression.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace
{

// Calls the callback only when one is set, so callers may pass an empty SuiviPages.
void Signaler(const SuiviPages &suivi, EtapeProgression etape, int page = 0)
{
    if (suivi)
        suivi(etape, page);
}

// Une ligne du document mis en lignes, du haut de la ligne au haut de la suivante (le bas
// du bloc pour sa dernière ligne) : les lignes couvrent tout le document, sans trou.
struct LignePosee {
    // Offsets are in document coordinates; liee copies the block's ProprieteBlocLie flag onto
    // every line of that block.
    double haut = 0, bas = 0;
    bool liee = false;
};

std::vector<LignePosee> LignesPosees(const QTextDocument &document)
{
    std::vector<LignePosee> lignes;
    QAbstractTextDocumentLayout *mise = document.documentLayout();
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
        const QRectF cadre = mise->blockBoundingRect(bloc);
        const QTextLayout *texte = bloc.layout();
        // A block with no line still yields one entry spanning its bounding rect, which keeps the
        // list of lines without gaps.
        const int n = std::max(texte->lineCount(), 1);
        const bool lie = bloc.blockFormat().boolProperty(ProprieteBlocLie);
        for (int i = 0; i < n; ++i) {
            // The first line starts at the block's top and the last ends at the block's bottom, so
            // any spacing above and below the block is counted in those two lines' heights.
            const double haut = i == 0 ? cadre.top() : cadre.top() + texte->lineAt(i).y();
            const double bas = i + 1 < n ? cadre.top() + texte->lineAt(i + 1).y() : cadre.bottom();
            lignes.push_back({haut, bas, lie});
        }
    }
    return lignes;
}

} // namespace

std::vector<int> CouperEnPages(const std::vector<LigneAPlacer> &lignes, double hauteurPage)
{
    std::vector<int> debuts{0};
    const int n = int(lignes.size());
    double remplie = 0;
    for (int i = 0; i < n;) {
        // Builds a run: while a line is linked to the next, the next line joins the run. A linked
        // block therefore stays with the first line that follows it.
        int fin = i; // la dernière ligne de la suite liée qui commence en i
        double hauteur = lignes[i].hauteur;
        while (fin + 1 < n && lignes[fin].lieeALaSuivante)
            hauteur += lignes[++fin].hauteur;
        // The run is placed whole when it fits in what remains of the page, or on a new page when
        // it fits on a full page. Example with hauteurPage 100: with remplie at 70, a run of 50
        // starts a new page at i and leaves remplie at 50, while a run of 150 is split below.
        if (remplie + hauteur <= hauteurPage || (remplie > 0 && hauteur <= hauteurPage)) {
            if (remplie + hauteur > hauteurPage) {
                debuts.push_back(i);
                remplie = 0;
            }
            remplie += hauteur;
        } else {
            // Line-by-line split: a line that would overflow starts a new page unless the page is
            // still empty. Example with page 100 and lines of 60, 60 and 60: each line goes on its
            // own page, and a line taller than the page sits alone.
            for (int k = i; k <= fin; ++k) {
                if (remplie > 0 && remplie + lignes[k].hauteur > hauteurPage) {
                    debuts.push_back(k);
                    remplie = 0;
                }
                remplie += lignes[k].hauteur;
            }
        }
        i = fin + 1;
    }
    return debuts;
}

PaginationDocument::PaginationDocument(std::unique_ptr<QTextDocument> document, QPrinter &imprimante,
                                       const SuiviPages &suivi)
    : imprimante_(imprimante), document_(std::move(document))
{
    Signaler(suivi, EtapeProgression::Debut);
    // Mise en lignes aux points de l'imprimante (polices et images à leur taille réelle), sur
    // la largeur de la page et d'un seul tenant : les pages sont coupées ensuite, entre les
    // lignes.
    document_->documentLayout()->setPaintDevice(&imprimante_);
    // No document margin: the body size used below is the printable rectangle, and offsets start
    // at 0 for page 1.
    document_->setDocumentMargin(0);
    // The body size is in printer pixels at the printer's resolution, matching the paint device
    // set above.
    corps_ = imprimante_.pageLayout().paintRectPixels(imprimante_.resolution()).size();
    document_->setTextWidth(corps_.width());

    const std::vector<LignePosee> posees = LignesPosees(*document_);
    std::vector<LigneAPlacer> lignes;
    lignes.reserve(posees.size());
    for (const LignePosee &ligne : posees)
        lignes.push_back({ligne.bas - ligne.haut, ligne.liee});
    // Each page starts at the top of its first line. The added bottom of the last line closes the
    // last page, so page p spans debutsPages_[p-1] to debutsPages_[p]; an empty document gives 0.0
    // and 0.0.
    for (const int premiere : CouperEnPages(lignes, corps_.height()))
        debutsPages_.push_back(posees.empty() ? 0.0 : posees[std::size_t(premiere)].haut);
    debutsPages_.push_back(posees.empty() ? 0.0 : posees.back().bas);
    // Pages are known only after the whole split, so Avance is reported for every page in a row
    // here.
    for (int page = 1; page <= NbPages(); ++page)
        Signaler(suivi, EtapeProgression::Avance, page);
    Signaler(suivi, EtapeProgression::Fin);
}

PaginationDocument::~PaginationDocument() = default;

void PaginationDocument::DessinerPage(QPainter &peintre, int page) const
{
    // page must be between 1 and NbPages(); Apercu checks this, and Imprimer clamps its range.
    const double haut = debutsPages_[std::size_t(page - 1)];
    const QRectF vue(0, haut, corps_.width(), debutsPages_[std::size_t(page)] - haut);
    peintre.save();
    // Shifting up by the page's start brings that slice to the top of the body. The clip is set
    // after the shift, in document coordinates, and hides the lines of the next page.
    peintre.translate(0, -haut);
    peintre.setClipRect(vue);
    QAbstractTextDocumentLayout::PaintContext contexte;
    contexte.clip = vue;
    // Text is forced to black instead of the default palette's text colour.
    contexte.palette.setColor(QPalette::Text, Qt::black);
    document_->documentLayout()->draw(&peintre, contexte);
    peintre.restore();
}

QImage PaginationDocument::Apercu(int page, int pointsParPouce) const
{
    const QPageLayout mise = imprimante_.pageLayout();
    // The image covers the whole page, margins included, at the requested resolution. A page out
    // of range returns it blank and white.
    QImage image(mise.fullRectPixels(pointsParPouce).size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    if (page < 1 || page > NbPages())
        return image;
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawing is done in printer pixels scaled to the preview resolution: at 1200 dpi and 96
    // points per inch the scale is 0.08. Translating by the printable rect's top-left places the
    // body inside the page margins.
    const double echelle = double(pointsParPouce) / imprimante_.resolution();
    peintre.scale(echelle, echelle);
    peintre.translate(mise.paintRectPixels(imprimante_.resolution()).topLeft());
    DessinerPage(peintre, page);
    return image;
}

QString PaginationDocument::Imprimer(int de, int a, const SuiviPages &suivi) const
{
    // The range is clamped to existing pages. When de ends up greater than a, no page is drawn,
    // but the job is still started and finished.
    de = std::max(de, 1);
    a = std::min(a, NbPages());
    TravailImpression travail(imprimante_);
    if (!travail.Commencer())
        return travail.Message();
    Signaler(suivi, EtapeProgression::Debut);
    bool reussi = true;
    for (int page = de; page <= a && reussi; ++page) {
        // The first page needs no new page. A failed NouvellePage stops the loop and skips
        // Terminer, and the job's message is returned; Fin is still reported.
        reussi = page == de || travail.NouvellePage();
        if (reussi) {
            Signaler(suivi, EtapeProgression::Avance, page);
            DessinerPage(travail.Peintre(), page);
        }
    }
    reussi = reussi && travail.Terminer();
    Signaler(suivi, EtapeProgression::Fin);
    return reussi ? QString() : travail.Message();
}
