/*
 * Text pieces shared by the gain reports: currency-suffix tests, RedactionGains, rank labels, and
 * grid and JOKER+ lines. RedactionGains appends text fragments and sends each amount through its
 * ConvertisseurEuro. The converter keeps only the last amount given, so Euros and Francs read back
 * whatever was last converted.
 */
#include "core/grids/TextesGains.h"

#include <cmath>

namespace
{

// The euro sign, built from its Unicode code point.
const QChar SigneEuro(0x20AC);

// Labels are padded to the same width so the amounts after them line up; LibelleRang indexes them
// with rank minus one.
const char *const LibellesRangs[] = {
    "Rang1 (5N + C)   --> ", "Rang2 (5N)       --> ", "Rang3 (4N + C)   --> ",
    "Rang4 (4N)       --> ", "Rang5 (3N + C)   --> ", "Rang6 (3N)       --> ",
    "Rang7 (2N + C)   --> ", "Rang8 (2N)       --> ", "Rang9(1 + C ou C)--> "};
const char *const LibellesRangs2nd[] = {"Rang1 (5N)       --> ", "Rang2 (4N)       --> ",
                                        "Rang3 (3N)       --> ", "Rang4 (2N)       --> "};

} // namespace

bool CommenceParEuro(const QString &monnaie)
{
    return monnaie.startsWith(SigneEuro);
}

bool EstEuro(const QString &monnaie)
{
    return monnaie == SigneEuro;
}

QString QueueMonnaie(const QString &monnaie, bool euro)
{
    // A blank QChar plus a QString yields a QString, giving " " followed by the currency text.
    return euro ? QStringLiteral(" Euros") : ' ' + monnaie;
}

QString QueueMonnaie(const QString &monnaie)
{
    return QueueMonnaie(monnaie, CommenceParEuro(monnaie));
}

RedactionGains::RedactionGains(const ReglagesMonnaie &reglages)
    : monnaie_(reglages.MonnaieTexte), convertisseur_(reglages.TauxEuro)
{
}

RedactionGains &RedactionGains::operator<<(const QString &morceau)
{
    texte_ += morceau;
    return *this;
}

RedactionGains &RedactionGains::operator<<(int entier)
{
    texte_ += QString::number(entier);
    return *this;
}

QString RedactionGains::Groupe(double montant, MontantEcrit ecrit, const QString &queue,
                               const QString &ouverture, QString (*format)(double))
{
    // The converter must receive the amount first, because Euros and Francs return the last
    // converted value; the francs are always taken from the converter, even with Calcule.
    Convertir(montant);
    const double affiche = ecrit == MontantEcrit::Converti ? Euros() : montant;
    return format(affiche) + queue + ouverture + FormatMontant(Francs()) + QStringLiteral(" F)");
}

QString RedactionGains::Groupe(double montant)
{
    return Groupe(montant, MontantEcrit::Converti, Queue(), QStringLiteral(" ("));
}

QString LibelleRang(int rang)
{
    // The rank must be 1 to 9 here, and 1 to 4 in LibelleRang2nd.
    return QString::fromLatin1(LibellesRangs[rang - 1]);
}

QString LibelleRang2nd(int rang)
{
    return QString::fromLatin1(LibellesRangs2nd[rang - 1]);
}

QString LigneGrilleVerif(int g, const TGrille &grille, const QString &monnaie, bool euro)
{
    QString ligne = QStringLiteral("Combinaison %1 (%2N + %3C) N: ")
                        .arg(g)
                        .arg(grille.NbNumeros())
                        .arg(grille.NbChances());
    for (const int numero : grille.Numeros)
        ligne += QString::number(numero) + (numero < 10 ? QStringLiteral("  ") : QStringLiteral(" "));
    ligne += QStringLiteral(" C: ");
    for (const int chance : grille.Chances)
        ligne += QString::number(chance) + QStringLiteral("  ");
    ligne += QStringLiteral("(Mise: ") + TexteReel(grille.Mise);
    return ligne +
           (euro && std::trunc(grille.Mise) == 1.0 ? QStringLiteral(" Euro") : QueueMonnaie(monnaie, euro)) +
           ')';
}

QString TexteGrillesVerif(const ListeGrilles &grilles, const QString &monnaie)
{
    QString texte;
    for (std::size_t i = 0; i < grilles.size(); ++i)
        texte +=
            LigneGrilleVerif(static_cast<int>(i) + 1, grilles[i], monnaie, CommenceParEuro(monnaie)) + '\n';
    return texte;
}

QString TexteJokersVerif(const std::vector<TJoker> &jokers)
{
    QString texte;
    for (std::size_t e = 0; e < jokers.size(); ++e) {
        const TJoker &joker = jokers[e];
        texte += QStringLiteral("JOKER+ N°%1:  ").arg(e + 1);
        for (const int chiffre : joker.Chiffres)
            texte += QString::number(chiffre) + ' ';
        // Codes 1 and 2 are plain stakes where the code equals the euros paid; codes above 2 are
        // the +ou-1 options, so the paid amount comes from MisePayee.
        if (joker.Option == 1)
            texte += QStringLiteral(" (Mise: 1 Euro)");
        else if (joker.Option > 2)
            texte += QStringLiteral(" (Mise: %1 Euros avec +OU-1)").arg(joker.MisePayee());
        else
            texte += QStringLiteral(" (Mise: %1 Euros)").arg(joker.Option);
        texte += '\n';
    }
    return texte;
}
