/*
 * Draws the blank entry form once: a pink header band titled GRILLE, 49 numbered pink squares and
 * 10 numbered chance circles at positions from CaseNumero and CaseChance. It caches that image in
 * a function-local static. ImageGrilleBulletin copies it and paints a black rectangle, from
 * MarqueNumero or MarqueChance, for each grid number in 1..49 and each chance in 1..10. Values
 * outside those ranges are skipped.
 */
#include "ui/grids/ImageBulletin.h"

#include "core/grids/Bulletins.h"
#include "platform/Polices.h"

#include <QPainter>

namespace
{
const QColor Rose(0xE8, 0x3E, 0x6C);
const QColor RosePale(0xFC, 0xE4, 0xEC);

QImage DessinerVierge()
{
    QImage image(LargeurBulletin, HauteurBulletin, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing, false);
    // En-tête : une bande et le titre de la grille.
    peintre.fillRect(QRect(0, 0, LargeurBulletin, 40), Rose);
    QFont police(Polices::Sans, 14, QFont::Bold);
    peintre.setFont(police);
    peintre.setPen(Qt::white);
    peintre.drawText(QRect(0, 0, LargeurBulletin, 40), Qt::AlignCenter, QStringLiteral("GRILLE"));
    police.setPointSize(7);
    police.setBold(false);
    peintre.setFont(police);
    peintre.setPen(Rose);
    // Les cases des numéros et les ronds des chances, numérotés au-dessus de la marque.
    for (int numero = 1; numero <= 49; ++numero) {
        const auto [x, y] = CaseNumero(numero);
        peintre.fillRect(QRect(x, y, CoteCase, CoteCase), RosePale);
        // With a one-pixel pen, Qt's drawRect covers width+1 pixels, so CoteCase-1 keeps the
        // outline inside the filled square.
        peintre.drawRect(QRect(x, y, CoteCase - 1, CoteCase - 1));
        // The number sits in the top 9 pixels of the cell, above where the mark goes.
        peintre.drawText(QRect(x, y, CoteCase, 9), Qt::AlignCenter, QString::number(numero));
    }
    peintre.drawText(QRect(0, 436, LargeurBulletin, 16), Qt::AlignCenter, QStringLiteral("N° CHANCE"));
    for (int chance = 1; chance <= 10; ++chance) {
        const auto [x, y] = CaseChance(chance);
        peintre.setBrush(RosePale);
        peintre.drawEllipse(QRect(x, y, CoteCase - 1, CoteCase - 1));
        peintre.drawText(QRect(x, y, CoteCase, 9), Qt::AlignCenter, QString::number(chance));
    }
    return image;
}

void Marquer(QImage &image, const RectangleMarque &marque)
{
    // Bas and Droite are exclusive and every edge is clipped to the image: a mark with Haut -3
    // starts at row 0.
    for (int y = std::max(0, marque.Haut); y < std::min(HauteurBulletin, marque.Bas); ++y)
        for (int x = std::max(0, marque.Gauche); x < std::min(LargeurBulletin, marque.Droite); ++x)
            image.setPixel(x, y, qRgb(0, 0, 0));
}
} // namespace

const QImage &ImageBulletinVierge()
{
    // Drawn on the first call only; C++11 makes this static initialisation happen once, even
    // across threads.
    static const QImage vierge = DessinerVierge();
    return vierge;
}

QImage ImageGrilleBulletin(const TGrille &grille, int tailleMarques)
{
    // copy() makes a deep copy, so the marks never reach the shared cached image.
    QImage image = ImageBulletinVierge().copy();
    for (const int numero : grille.Numeros)
        if (numero >= 1 && numero <= 49)
            Marquer(image, MarqueNumero(numero, tailleMarques));
    for (const int chance : grille.Chances)
        if (chance >= 1 && chance <= 10)
            Marquer(image, MarqueChance(chance, tailleMarques));
    return image;
}
