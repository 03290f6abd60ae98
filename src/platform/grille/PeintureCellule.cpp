/*
 * Paints grid cells. A text is split into text pieces and image pieces by DecouperBalises,
 * measured by TailleTexte and then drawn piece by piece from left to right, so LargeurCellule and
 * PeindreTexte work from the same sizes. Images are scaled down to the cell's inner height but
 * never enlarged. An image piece whose name is not found among the images takes no width and is
 * skipped when drawing. Progress bars choose one of three gradients by comparing the integer
 * percentage with two thresholds.
 */
#include "platform/grille/PeintureCellule.h"

#include "platform/Pourcentage.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace
{

// Inset in pixels between each side of the cell rectangle and its content; LargeurCellule adds it
// twice to the width and removes it twice from the height allowed for images.
constexpr int Marge = 2;

// The gradient runs from the rectangle's top-left to its bottom-left, so colours change only
// vertically, and each filled rectangle gets the whole gradient within its own height.
QBrush Pinceau(const QRect &rect, const Degrade &degrade)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, degrade.debut);
    gradient.setColorAt(1, degrade.fin);
    return QBrush(gradient);
}

// Keeps the aspect ratio with integer division, which rounds the width down: a 40x30 image with
// hauteurMax 20 becomes 26x20 (800/30). A null image or a non-positive limit gives an empty size,
// which takes no room.
QSize TailleImage(const QImage &image, int hauteurMax)
{
    if (image.isNull() || hauteurMax <= 0)
        return {};
    if (image.height() <= hauteurMax)
        return image.size();
    return {image.width() * hauteurMax / image.height(), hauteurMax};
}

// Taille du texte et de ses images, celles-ci d'au plus hauteurMax pixels de haut.
QSize TailleTexte(const QFont &police, const std::vector<MorceauCellule> &morceaux,
                  const ImagesGrille &images, int hauteurMax)
{
    const QFontMetrics mesures(police);
    int largeur = 0;
    // Height starts at the font's line height, so a text with no pieces or with only small images
    // still measures one line high.
    int hauteur = mesures.height();
    for (const auto &morceau : morceaux) {
        if (morceau.estImage) {
            const auto image = images.find(morceau.contenu);
            const QSize taille =
                image == images.end() ? QSize() : TailleImage(image->second.image, hauteurMax);
            largeur += taille.width();
            hauteur = std::max(hauteur, taille.height());
        } else {
            largeur += mesures.horizontalAdvance(morceau.contenu);
        }
    }
    return {largeur, hauteur};
}

} // namespace

QString TexteProgression(int valeur, const Progression &progression)
{
    return TextePourcentage(PourcentageEntier(valeur, progression.minimum, progression.maximum));
}

void PeindreFond(QPainter &peintre, const QRect &rect, const ApparenceCellule &apparence)
{
    if (apparence.degrade)
        peintre.fillRect(rect, Pinceau(rect, *apparence.degrade));
    else
        peintre.fillRect(rect, apparence.fond);
}

int LargeurCellule(const QFont &police, const QString &texte, const ImagesGrille &images, int hauteurCellule)
{
    return TailleTexte(police, DecouperBalises(texte), images, hauteurCellule - 2 * Marge).width() +
           2 * Marge;
}

void PeindreTexte(QPainter &peintre, const QRect &rect, const ApparenceCellule &apparence,
                  const QString &texte, const ImagesGrille &images)
{
    const QRect zone = rect.adjusted(Marge, Marge, -Marge, -Marge);
    const QFontMetrics mesures(apparence.police);
    const auto morceaux = DecouperBalises(texte);
    // Measured with the same height limit that is used to draw the images below, so the alignment
    // computed from this size matches what is drawn.
    const QSize taille = TailleTexte(apparence.police, morceaux, images, zone.height());
    const int largeur = taille.width(), hauteur = taille.height();

    // Left by default. Example: zone width 100 and content width 60, centred, gives x = left + 20.
    // Content wider than the zone puts x left of the zone, and the clip on rect cuts the overflow.
    int x = zone.left();
    if (apparence.alignement & Qt::AlignHCenter)
        x = zone.left() + (zone.width() - largeur) / 2;
    else if (apparence.alignement & Qt::AlignRight)
        x = zone.right() + 1 - largeur;
    // Centred vertically unless AlignTop or AlignBottom is set; bottom() is one pixel above
    // top()+height(), hence the +1.
    int y = zone.top() + (zone.height() - hauteur) / 2;
    if (apparence.alignement & Qt::AlignTop)
        y = zone.top();
    else if (apparence.alignement & Qt::AlignBottom)
        y = zone.bottom() + 1 - hauteur;

    peintre.save();
    // The clip is on the whole cell rather than the inner zone, so content may run into the
    // margins but is not painted outside the cell.
    peintre.setClipRect(rect);
    peintre.setFont(apparence.police);
    peintre.setPen(apparence.texte);
    for (const auto &morceau : morceaux) {
        if (morceau.estImage) {
            const auto image = images.find(morceau.contenu);
            if (image == images.end())
                continue;
            const QSize taille = TailleImage(image->second.image, zone.height());
            peintre.drawImage(QRect(QPoint(x, y + (hauteur - taille.height()) / 2), taille),
                              image->second.image);
            x += taille.width();
        } else {
            // Each text piece gets a box exactly as wide as its advance, centred within the line
            // height hauteur; TextDontClip keeps glyph overhangs from being cut at the box edge.
            const QRect boite(x, y + (hauteur - mesures.height()) / 2,
                              mesures.horizontalAdvance(morceau.contenu), mesures.height());
            peintre.drawText(boite, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, morceau.contenu);
            x += boite.width();
        }
    }
    peintre.restore();
}

void PeindreProgression(QPainter &peintre, const QRect &rect, int valeur, const Progression &progression,
                        const AspectProgression &aspect, const QFont &police)
{
    // The extra -1 on the right and bottom keeps the outline drawn by drawRect, which reaches one
    // pixel past the rectangle with a one-pixel pen, inside the margin.
    const QRect barre = rect.adjusted(Marge, Marge, -Marge - 1, -Marge - 1);
    const int pourcent = PourcentageEntier(valeur, progression.minimum, progression.maximum);
    // With the default thresholds 33 and 66, 70% picks niveaux[2], 40% picks niveaux[1] and 10%
    // picks niveaux[0]; a percentage equal to a threshold goes to the upper level.
    const Degrade &niveau = pourcent >= aspect.seuilHaut    ? aspect.niveaux[2]
                            : pourcent >= aspect.seuilMoyen ? aspect.niveaux[1]
                                                            : aspect.niveaux[0];
    peintre.save();
    peintre.fillRect(barre, aspect.vide);
    const QRect rempli(barre.left(), barre.top(),
                       int(PartEntiere(valeur, progression.minimum, progression.maximum, barre.width())),
                       barre.height());
    // Nothing is filled when the computed width is zero or less.
    if (rempli.width() > 0)
        peintre.fillRect(rempli, Pinceau(rempli, niveau));
    peintre.setPen(aspect.bord);
    peintre.drawRect(barre);
    peintre.setPen(aspect.texte);
    peintre.setFont(police);
    // The percentage is drawn last, on top of the fill and the outline, centred in the bar.
    peintre.drawText(barre, Qt::AlignCenter, TexteProgression(valeur, progression));
    peintre.restore();
}
