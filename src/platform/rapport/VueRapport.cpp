/*
 * A read-only rich-text viewer that shows prebuilt documents, rescales them and tracks links by
 * number. Afficher takes ownership of a document and records its design font, margin, point sizes
 * and image sizes in ReleverConception. AppliquerEchelle rewrites those properties from the
 * recorded values times ratio_, so repeated rescaling never compounds. Link addresses are their
 * numbers: hovering recolours the link's text range and restores its earlier colour on leaving,
 * and a click emits lienActive. Vertical positions of control points and links come from the
 * layout; the background is a colour or a fixed image.
 */
#include "platform/rapport/VueRapport.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QTextLayout>

namespace
{

bool EstSeparateur(QChar c)
{
    // Zero entries in SeparateursMots are skipped and never match a character.
    for (const char16_t s : SeparateursMots)
        if (s != 0 && c == QChar(s))
            return true;
    return false;
}

// Numéro d'un lien par son adresse ; -1 pour une adresse vide (la souris quitte le lien).
int NumeroLien(const QUrl &adresse)
{
    bool ok = false;
    // Any address that is not a whole number, the empty one included, gives -1.
    const int numero = adresse.toString().toInt(&ok);
    return ok ? numero : -1;
}

} // namespace

QString MotAutour(const QString &ligne, int position)
{
    // There is no word when the position is off the line or falls on a separator.
    if (position < 0 || position >= ligne.size() || EstSeparateur(ligne[position]))
        return {};
    // Grows both ways up to the nearest separators. With space as a separator, position 4 in "ab
    // cd" gives start 3 and end 5, so the word is "cd".
    int debut = position, fin = position + 1;
    while (debut > 0 && !EstSeparateur(ligne[debut - 1]))
        --debut;
    while (fin < ligne.size() && !EstSeparateur(ligne[fin]))
        ++fin;
    return ligne.mid(debut, fin - debut);
}

VueRapport::VueRapport(QWidget *parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setUndoRedoEnabled(false);
    viewport()->setAutoFillBackground(true);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl &adresse) {
        const int lien = NumeroLien(adresse);
        if (lien >= 0)
            emit lienActive(lien);
    });
    connect(this, qOverload<const QUrl &>(&QTextBrowser::highlighted), this,
            [this](const QUrl &adresse) { Survoler(NumeroLien(adresse)); });
    AppliquerFond();
}

void VueRapport::Afficher(DocumentAffiche document)
{
    // The hover is cleared while document() and plagesLiens_ still describe the old document, so
    // the old link gets its colour back there.
    Survoler(-1);
    // L'ancien document reste vivant jusqu'à ce que la vue ait pris le nouveau.
    QTextDocument *ancien = document_;
    document_ = document.texte.release();
    document_->setParent(this);
    document_->setUndoRedoEnabled(false);
    positionsPoints_ = std::move(document.positionsPoints);
    plagesLiens_ = std::move(document.plagesLiens);
    // Design values are recorded and scaled before setDocument, so the document appears at the
    // right size at once.
    ReleverConception();
    if (ratio_ != 1)
        AppliquerEchelle();
    setDocument(document_);
    delete ancien;
    DefilerVers(0);
}

void VueRapport::ChangerEchelle(double ratio)
{
    if (ratio == ratio_)
        return;
    ratio_ = ratio;
    AppliquerEchelle();
}

void VueRapport::ReleverConception()
{
    morceaux_.clear();
    policeConception_ = document_->defaultFont();
    margeConception_ = document_->documentMargin();
    for (QTextBlock bloc = document_->begin(); bloc.isValid(); bloc = bloc.next()) {
        for (auto morceau = bloc.begin(); !morceau.atEnd(); ++morceau) {
            const QTextFragment fragment = morceau.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Each fragment is one run of identical format, and its [start, end) range is kept for
            // AppliquerEchelle.
            MorceauAEchelle releve{fragment.position(), fragment.position() + fragment.length(), {}};
            if (format.isImageFormat()) {
                const QTextImageFormat image = format.toImageFormat();
                releve.image = QSizeF(image.width(), image.height());
                // An image without an explicit size takes the size of its resource image; one
                // whose size stays empty is not scaled.
                if (releve.image.isEmpty())
                    releve.image = document_->resource(QTextDocument::ImageResource, QUrl(image.name()))
                                       .value<QImage>()
                                       .size();
                if (!releve.image.isEmpty())
                    morceaux_.push_back(releve);
            } else if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0) {
                releve.points = format.fontPointSize();
                morceaux_.push_back(releve);
            }
        }
    }
}

void VueRapport::AppliquerEchelle()
{
    if (!document_)
        return;
    document_->setDefaultFont(PoliceAEchelle(policeConception_, ratio_));
    document_->setDocumentMargin(margeConception_ * ratio_);
    QTextCursor curseur(document_);
    curseur.beginEditBlock();
    for (const MorceauAEchelle &morceau : morceaux_) {
        curseur.setPosition(morceau.debut);
        curseur.setPosition(morceau.fin, QTextCursor::KeepAnchor);
        if (!morceau.image.isEmpty()) {
            QTextImageFormat image;
            image.setWidth(morceau.image.width() * ratio_);
            image.setHeight(morceau.image.height() * ratio_);
            // Merging changes only width and height, so a 100×50 image at ratio 1.5 becomes 150×75
            // and keeps its name.
            curseur.mergeCharFormat(image);
        } else {
            QTextCharFormat format;
            format.setFontPointSize(PointsAEchelle(morceau.points, ratio_));
            curseur.mergeCharFormat(format);
        }
    }
    curseur.endEditBlock();
}

int VueRapport::PositionVerticale(int position) const
{
    const QTextBlock bloc = document()->findBlock(position);
    if (!bloc.isValid())
        return 0;
    const QRectF cadre = document()->documentLayout()->blockBoundingRect(bloc);
    const QTextLayout *disposition = bloc.layout();
    const QTextLine ligne =
        disposition ? disposition->lineForTextPosition(position - bloc.position()) : QTextLine();
    // Block top plus the line's offset inside the block, so a position on the third line of a
    // wrapped paragraph gives that line's y.
    return int(cadre.top() + (ligne.isValid() ? ligne.y() : 0.0));
}

int VueRapport::PositionPointControle(int point) const
{
    if (point < 0 || point >= int(positionsPoints_.size()))
        return 0;
    return PositionVerticale(positionsPoints_[point]);
}

int VueRapport::PositionLien(int lien) const
{
    if (lien < 0 || lien >= NbLiens())
        return 0;
    return PositionVerticale(plagesLiens_[lien].first);
}

void VueRapport::DefilerVers(int y)
{
    verticalScrollBar()->setValue(y);
}

void VueRapport::FixerCouleurs(const QColor &page, const QColor &survol)
{
    couleurPage_ = page;
    couleurSurvol_ = survol;
    AppliquerFond();
}

void VueRapport::FixerImageFond(const QPixmap &image)
{
    imageFond_ = image;
    AppliquerFond();
}

void VueRapport::MontrerImageFond(bool montrer)
{
    fondMontre_ = montrer;
    AppliquerFond();
}

void VueRapport::AppliquerFond()
{
    QPalette palette = viewport()->palette();
    palette.setBrush(QPalette::Base, ImageFondMontree() ? QBrush(imageFond_) : QBrush(couleurPage_));
    viewport()->setPalette(palette);
    viewport()->update();
}

void VueRapport::scrollContentsBy(int dx, int dy)
{
    QTextBrowser::scrollContentsBy(dx, dy);
    // L'image de fond reste fixe : la vue entière est repeinte plutôt que décalée.
    if (ImageFondMontree())
        viewport()->update();
}

QString VueRapport::TexteSelectionne() const
{
    QString texte = textCursor().selectedText();
    texte.replace(QChar::ParagraphSeparator, u'\n');
    texte.replace(QChar::LineSeparator, u'\n');
    return texte;
}

QString VueRapport::MotSous(const QPoint &position) const
{
    const QPoint dansDocument =
        position + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const int caractere = document()->documentLayout()->hitTest(dansDocument, Qt::ExactHit);
    // ExactHit gives -1 away from the text, which yields no word.
    if (caractere < 0)
        return {};
    const QTextBlock bloc = document()->findBlock(caractere);
    return MotAutour(bloc.text(), caractere - bloc.position());
}

void VueRapport::contextMenuEvent(QContextMenuEvent *evenement)
{
    emit clicDroit(MotSous(evenement->pos()), evenement->globalPos());
    // Not passed on to the base class, so its own context menu never opens.
    evenement->accept();
}

void VueRapport::ColorerLien(int lien, const QBrush &couleur)
{
    QTextCursor curseur(document());
    curseur.setPosition(plagesLiens_[lien].first);
    curseur.setPosition(plagesLiens_[lien].second, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(couleur);
    curseur.mergeCharFormat(format);
}

void VueRapport::Survoler(int lien)
{
    if (lien == lienSurvole_)
        return;
    // The link losing hover gets back the colour saved when it was entered.
    if (lienSurvole_ >= 0 && lienSurvole_ < NbLiens())
        ColorerLien(lienSurvole_, couleurLienSurvole_);
    lienSurvole_ = lien >= 0 && lien < NbLiens() ? lien : -1;
    if (lienSurvole_ >= 0) {
        QTextCursor curseur(document());
        // Read one character inside the range, because a cursor's format is that of the character
        // before it.
        curseur.setPosition(plagesLiens_[lienSurvole_].first + 1);
        couleurLienSurvole_ = curseur.charFormat().foreground();
        ColorerLien(lienSurvole_, couleurSurvol_);
    }
    // Also emitted for -1, so listeners learn that the pointer has left every link.
    emit lienSurvole(lienSurvole_);
}
