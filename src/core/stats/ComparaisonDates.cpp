// Clé de tri des textes de dates longues des grilles de statistiques.
#include "core/stats/ComparaisonDates.h"

#include "core/app/Formats.h"

namespace
{

// Ôte les caractères de code 32 ou moins en tête et en fin.
QString SansBlancsAuxBords(const QString &texte)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && texte[debut].unicode() <= 32)
        ++debut;
    while (fin > debut && texte[fin - 1].unicode() <= 32)
        --fin;
    return texte.mid(debut, fin - debut);
}

const QString CleMarqueur = QStringLiteral("00001225");

} // namespace

QString CleDateCellule(const QString &texte, const QString &marqueur)
{
    QString cle = SansBlancsAuxBords(texte);
    if (cle == marqueur)
        return CleMarqueur;
    for (int jour = 1; jour <= 7; ++jour)
        cle.remove(NomJourSemaine(jour) + ' ', Qt::CaseSensitive);
    for (int mois = 1; mois <= 12; ++mois)
        cle.replace(NomMois(mois), FormatZeros(mois, 2), Qt::CaseSensitive);
    if (cle.size() < 10)
        cle.prepend(QLatin1Char('0'));
    // Positions 7 à 10, 4 à 5 puis 1 à 2 (comptées à partir de 1) : aaaa mm jj.
    return cle.mid(6, 4) + cle.mid(3, 2) + cle.mid(0, 2);
}

int ComparerDatesCellules(const QString &texte1, const QString &texte2, const QString &marqueur)
{
    const int ordre = QString::compare(CleDateCellule(texte1, marqueur), CleDateCellule(texte2, marqueur),
                                       Qt::CaseSensitive);
    return ordre < 0 ? 1 : (ordre == 0 ? 0 : -1);
}
