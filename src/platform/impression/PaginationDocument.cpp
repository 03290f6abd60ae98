#include "platform/impression/PaginationDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>

namespace
{
void Signaler(const SuiviPages &suivi, EtapeProgression etape, int page = 0)
{
    if (suivi)
        suivi(etape, page);
}
} // namespace

PaginationDocument::PaginationDocument(std::unique_ptr<QTextDocument> document, QPrinter &imprimante,
                                       const SuiviPages &suivi)
    : imprimante_(imprimante), document_(std::move(document))
{
    Signaler(suivi, EtapeProgression::Debut);
    // Mise en forme aux points de l'imprimante : polices et images à leur taille réelle.
    document_->documentLayout()->setPaintDevice(&imprimante_);
    document_->setDocumentMargin(0);
    corps_ = imprimante_.pageLayout().paintRectPixels(imprimante_.resolution()).size();
    document_->setPageSize(corps_);
    nbPages_ = document_->pageCount();
    for (int page = 1; page <= nbPages_; ++page)
        Signaler(suivi, EtapeProgression::Avance, page);
    Signaler(suivi, EtapeProgression::Fin);
}

PaginationDocument::~PaginationDocument() = default;

void PaginationDocument::DessinerPage(QPainter &peintre, int page) const
{
    const QRectF vue(0, (page - 1) * corps_.height(), corps_.width(), corps_.height());
    peintre.save();
    peintre.translate(0, -vue.top());
    peintre.setClipRect(vue);
    QAbstractTextDocumentLayout::PaintContext contexte;
    contexte.clip = vue;
    contexte.palette.setColor(QPalette::Text, Qt::black);
    document_->documentLayout()->draw(&peintre, contexte);
    peintre.restore();
}

QImage PaginationDocument::Apercu(int page, int pointsParPouce) const
{
    const QPageLayout mise = imprimante_.pageLayout();
    QImage image(mise.fullRectPixels(pointsParPouce).size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    if (page < 1 || page > nbPages_)
        return image;
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    const double echelle = double(pointsParPouce) / imprimante_.resolution();
    peintre.scale(echelle, echelle);
    peintre.translate(mise.paintRectPixels(imprimante_.resolution()).topLeft());
    DessinerPage(peintre, page);
    return image;
}

bool PaginationDocument::Imprimer(int de, int a, const SuiviPages &suivi) const
{
    de = std::max(de, 1);
    a = std::min(a, nbPages_);
    QPainter peintre;
    if (!peintre.begin(&imprimante_))
        return false;
    Signaler(suivi, EtapeProgression::Debut);
    for (int page = de; page <= a; ++page) {
        if (page > de)
            imprimante_.newPage();
        Signaler(suivi, EtapeProgression::Avance, page);
        DessinerPage(peintre, page);
    }
    peintre.end();
    Signaler(suivi, EtapeProgression::Fin);
    return true;
}
