#include "core/app/Formats.h"

#include "core/nombres/FormeNombre.h"

#include <charconv>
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

// Chiffres décimaux d'un double entier et positif, exacts quelle que soit sa grandeur
// (le plus grand double fini compte 309 chiffres).
QString ChiffresEntier(double entier)
{
    char chiffres[320];
    const auto fin =
        std::to_chars(chiffres, chiffres + sizeof chiffres, entier, std::chars_format::fixed, 0).ptr;
    return QString::fromLatin1(chiffres, fin - chiffres);
}

// Une borne dans un message : entier groupé par milliers, sinon le format général.
QString TexteBorne(double borne)
{
    return borne != 0 && borne == std::trunc(borne) ? FormatEntierGroupe(borne) : TexteReel(borne);
}

QString TexteHorsBornes(const QString &texte, double minimum, double maximum)
{
    return QStringLiteral("« %1 » n'est pas un nombre compris entre %2 et %3.")
        .arg(Citation(texte), TexteBorne(minimum), TexteBorne(maximum));
}

} // namespace

// Les arrondis se font en double (moitié loin de zéro, comme les monnaies) : aucun
// entier machine ne peut déborder, et tout double fini s'écrit exactement.
QString FormatMontant(double valeur)
{
    if (!std::isfinite(valeur))
        return TexteReel(valeur);
    const double centimes = std::round(valeur * 100.0);
    // Au-delà de 1,8e306, le produit déborde ; un tel double est de toute façon entier.
    QString chiffres = std::isfinite(centimes) ? ChiffresEntier(std::fabs(centimes))
                                               : ChiffresEntier(std::fabs(valeur)) + QStringLiteral("00");
    chiffres = chiffres.rightJustified(3, '0');
    const QString texte = GrouperMilliers(chiffres.chopped(2)) + ',' + chiffres.right(2);
    return centimes < 0 ? '-' + texte : texte;
}

QString FormatEntierGroupe(double valeur)
{
    if (!std::isfinite(valeur))
        return TexteReel(valeur);
    const double entier = std::round(valeur);
    if (entier == 0)
        return {};
    const QString groupe = GrouperMilliers(ChiffresEntier(std::fabs(entier)));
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
        .arg(Citation(valeur),
             entier ? QStringLiteral("un nombre entier") : QStringLiteral("un nombre décimal"));
}

QString Citation(const QString &saisie)
{
    const QString texte = saisie.trimmed();
    return texte.size() <= LongueurCitation ? texte : texte.left(LongueurCitation - 1) + QChar(0x2026);
}

namespace
{
// Un texte déjà sans ses blancs de bord, qui ne sont pas du nombre : la règle des champs.
bool EstNombre(const QString &texte, int decimales)
{
    return LireFormeNombre(texte, decimales, true).etat == FormeNombre::Etat::Complet;
}
} // namespace

Resultat<int> LireEntier(const QString &texte)
{
    const QString nettoye = texte.trimmed();
    bool ok = EstNombre(nettoye, 0);
    const int valeur = ok ? nettoye.toInt(&ok) : 0;
    if (!ok)
        return Resultat<int>::Erreur(TexteErreurConversion(texte, true));
    return valeur;
}

Resultat<double> LireReel(const QString &texte)
{
    const QString nettoye = texte.trimmed();
    bool ok = EstNombre(nettoye, DecimalesLibres);
    const double valeur = ok ? QString(nettoye).replace(u',', u'.').toDouble(&ok) : 0.0;
    if (!ok || !std::isfinite(valeur))
        return Resultat<double>::Erreur(TexteErreurConversion(texte, false));
    return valeur;
}

Resultat<double> LireReelBorne(const QString &texte, double minimum, double maximum)
{
    auto valeur = LireReel(texte);
    if (valeur && (valeur.valeur() < minimum || valeur.valeur() > maximum))
        return Resultat<double>::Erreur(TexteHorsBornes(texte, minimum, maximum));
    return valeur;
}

Resultat<int> LireEntierBorne(const QString &texte, int minimum, int maximum)
{
    // Sur 64 bits : un entier trop grand pour un int est hors des bornes, non pas illisible.
    const QString nettoye = texte.trimmed();
    bool ok = EstNombre(nettoye, 0);
    const qlonglong valeur = ok ? nettoye.toLongLong(&ok) : 0;
    if (!ok)
        return Resultat<int>::Erreur(TexteErreurConversion(texte, true));
    if (valeur < minimum || valeur > maximum)
        return Resultat<int>::Erreur(TexteHorsBornes(texte, minimum, maximum));
    return static_cast<int>(valeur);
}

void ConvertisseurEuro::FixerEuros(double montant)
{
    // Dix-millièmes d'euro, moitié au pair, puis centimes, moitié loin de zéro.
    const double dixMilliemes = std::nearbyint(montant * 10000.0);
    centimes_ = std::round(dixMilliemes / 100.0);
}

double ConvertisseurEuro::Francs() const
{
    return std::round(centimes_ * taux_) / 100.0;
}
