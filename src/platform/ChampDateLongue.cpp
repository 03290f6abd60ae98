#include "platform/ChampDateLongue.h"

#include <algorithm>

namespace
{
// Ce qu'on tape d'une date ; le champ montre le nom du jour devant.
const QString FormatDate = QStringLiteral("d MMMM yyyy");
} // namespace

class ChampDateLongue::DateSansJour : public QDateEdit
{
public:
    using QDateEdit::validate;
};

ChampDateLongue::ChampDateLongue(const char *nom, QWidget *parent)
    : QDateEdit(parent), sansJour_(std::make_unique<DateSansJour>())
{
    setObjectName(QString::fromLatin1(nom));
    const QLocale francais(QLocale::French, QLocale::France);
    setLocale(francais);
    setDisplayFormat(QStringLiteral("dddd ") + FormatDate);
    setCalendarPopup(true);
    sansJour_->setLocale(francais);
    sansJour_->setDisplayFormat(FormatDate);
}

ChampDateLongue::~ChampDateLongue() = default;

QValidator::State ChampDateLongue::validate(QString &texte, int &position) const
{
    const int finJour = int(texte.indexOf(QLatin1Char(' ')));
    if (finJour < 0)
        return QDateEdit::validate(texte, position);
    // La date sans son nom de jour, jugée aux mêmes bornes : tant qu'elle n'est pas entière,
    // le nom du jour attend.
    sansJour_->setDateRange(minimumDate(), maximumDate());
    sansJour_->setDate(date());
    QString dateTapee = texte.sliced(finJour + 1);
    int positionDate = std::max(0, position - finJour - 1);
    const QValidator::State etatDate = sansJour_->validate(dateTapee, positionDate);
    if (etatDate != QValidator::Acceptable)
        return etatDate;
    // Entière, Qt la juge avec le nom du jour, qu'il récrit : le curseur suit la section tapée.
    const QValidator::State etat = QDateEdit::validate(texte, position);
    const int nouvelleFinJour = int(texte.indexOf(QLatin1Char(' ')));
    if (position > finJour && nouvelleFinJour >= 0)
        position += nouvelleFinJour - finJour;
    return etat;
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
