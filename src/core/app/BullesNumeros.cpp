/*
 * Builds tooltips of the form "short|long" for number buttons and splits them back. The long part
 * repeats the short statistics after the button's kind and value.
 */
#include "core/app/BullesNumeros.h"

QString TexteBulleBouton(const StatsBulle &s, bool allume, int valeur, bool chance)
{
    QString corps = QStringLiteral("Sorties: %1").arg(s.Sorties);
    // A lit button whose Suite is 1 shows SuitePrecedente instead of Suite.
    if (allume && s.Suite == 1)
        corps +=
            QStringLiteral(", Ecartprec: %1, Suiteprec: %2").arg(s.EcartPrecedent).arg(s.SuitePrecedente);
    else if (allume)
        corps += QStringLiteral(", Suite: %1, Ecartprec: %2").arg(s.Suite).arg(s.EcartPrecedent);
    else
        corps += QStringLiteral(", Ecart: %1, Suiteprec: %2").arg(s.Ecart).arg(s.SuitePrecedente);
    const QString nom = chance ? QStringLiteral("Chance") : QStringLiteral("Numéro");
    return corps + '|' + nom + QStringLiteral(": %1, ").arg(valeur) + corps;
}

std::pair<QString, QString> SeparerBulle(const QString &bulle)
{
    // Only the first "|" splits; any later bar stays in the long part.
    const int barre = bulle.indexOf('|');
    if (barre < 0)
        return {bulle, bulle};
    return {bulle.left(barre), bulle.mid(barre + 1)};
}
