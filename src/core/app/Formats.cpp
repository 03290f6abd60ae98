#include "core/app/Formats.h"

#include <cmath>

namespace
{

const char *const Jours[] = {"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"};
const char *const Mois[] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                            "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};

QString GrouperMilliers(const QString &chiffres)
{
    QString resultat;
    const int n = chiffres.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            resultat += SeparateurMilliers;
        resultat += chiffres[i];
    }
    return resultat;
}

// Arrondi au plus proche, moitié loin de zéro (arrondi des monnaies).
long long ArrondiMonetaire(double valeur)
{
    return static_cast<long long>(std::llround(valeur));
}

} // namespace

QString FormatMontant(double valeur)
{
    const long long centimes = ArrondiMonetaire(valeur * 100.0);
    const long long absolu = centimes < 0 ? -centimes : centimes;
    QString texte = GrouperMilliers(QString::number(absolu / 100)) + ',' + FormatZeros(int(absolu % 100), 2);
    return centimes < 0 ? '-' + texte : texte;
}

QString FormatEntierGroupe(double valeur)
{
    const long long entier = ArrondiMonetaire(valeur);
    if (entier == 0)
        return {};
    const QString groupe = GrouperMilliers(QString::number(entier < 0 ? -entier : entier));
    return entier < 0 ? '-' + groupe : groupe;
}

QString FormatZeros(int valeur, int largeur)
{
    const QString chiffres = QString::number(valeur < 0 ? -valeur : valeur).rightJustified(largeur, '0');
    return valeur < 0 ? '-' + chiffres : chiffres;
}

QString TexteReel(double valeur)
{
    QString texte = QString::number(valeur, 'g', 15);
    texte.replace('.', ',');
    texte.replace('e', 'E');
    return texte;
}

QString TexteFlux(double valeur)
{
    return QString::number(valeur, 'g', 15);
}

QString NomJourSemaine(int jour)
{
    return QString::fromUtf8(Jours[jour - 1]);
}

QString NomJour(const QDate &date)
{
    return NomJourSemaine(date.dayOfWeek());
}

QString NomMois(int mois)
{
    return QString::fromUtf8(Mois[mois - 1]);
}

QString DateLongue(const QDate &date)
{
    return NomJour(date) + ' ' + QString::number(date.day()) + ' ' + NomMois(date.month()) + ' ' +
           QString::number(date.year());
}

QString DateCourte(const QDate &date)
{
    return FormatZeros(date.day(), 2) + '/' + FormatZeros(date.month(), 2) + '/' +
           FormatZeros(date.year(), 4);
}

QString TexteErreurConversion(const QString &valeur, bool entier)
{
    return QStringLiteral("« %1 » n'est pas %2 valide.")
        .arg(valeur, entier ? QStringLiteral("un nombre entier") : QStringLiteral("un nombre décimal"));
}

Resultat<int> LireEntier(const QString &texte)
{
    bool ok = false;
    const int valeur = texte.trimmed().toInt(&ok);
    if (!ok)
        return Resultat<int>::Erreur(TexteErreurConversion(texte, true));
    return valeur;
}

Resultat<double> LireReel(const QString &texte)
{
    const QString nettoye = texte.trimmed();
    bool ok = !nettoye.contains('.');
    const double valeur = ok ? QString(nettoye).replace(',', '.').toDouble(&ok) : 0.0;
    if (!ok || !std::isfinite(valeur))
        return Resultat<double>::Erreur(TexteErreurConversion(texte, false));
    return valeur;
}

void ConvertisseurEuro::FixerEuros(double montant)
{
    // Dix-millièmes d'euro, moitié au pair, puis centimes.
    const double dixMilliemes = std::nearbyint(montant * 10000.0);
    centimes_ = ArrondiMonetaire(dixMilliemes / 100.0);
}

double ConvertisseurEuro::Francs() const
{
    return static_cast<double>(ArrondiMonetaire(static_cast<double>(centimes_) * taux_)) / 100.0;
}
