#include "platform/ChampDateLongue.h"

#include <algorithm>

ChampDateLongue::ChampDateLongue(const char *nom, QWidget *parent) : QDateEdit(parent)
{
    setObjectName(QString::fromLatin1(nom));
    setLocale(QLocale(QLocale::French, QLocale::France));
    setDisplayFormat(QStringLiteral("dddd d MMMM yyyy"));
    setCalendarPopup(true);
}

int ChampDateLongue::LargeurTexte(const QDate &jour) const
{
    return fontMetrics().horizontalAdvance(textFromDateTime(jour.startOfDay()));
}

int ChampDateLongue::LargeurDateLaPlusLongue() const
{
    if (largeurMesuree_ >= 0 && policeMesuree_ == font())
        return largeurMesuree_;
    // Les jours 22 à 28 de chaque mois : chaque nom de jour avec chaque nom de mois, en
    // deux chiffres.
    largeurMesuree_ = 0;
    for (int mois = 1; mois <= 12; ++mois)
        for (int jour = 22; jour <= 28; ++jour)
            largeurMesuree_ = std::max(largeurMesuree_, LargeurTexte(QDate(date().year(), mois, jour)));
    policeMesuree_ = font();
    return largeurMesuree_;
}

QSize ChampDateLongue::sizeHint() const
{
    // Qt ne mesure que les dates extrêmes : la taille grandit de ce qui manque au plus long texte.
    const int mesuree = std::max(LargeurTexte(minimumDate()), LargeurTexte(maximumDate()));
    QSize taille = QDateEdit::sizeHint();
    taille.rwidth() += std::max(0, LargeurDateLaPlusLongue() - mesuree);
    return taille;
}
