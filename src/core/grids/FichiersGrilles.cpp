/*
 * Turns grid lists and play receipts into bytes and reads them back. Writers build a grid block:
 * the count, CR LF, then for each grid its stake, number count, numbers, chance count and chances.
 * A receipt appends a JOKER+ block to it. Readers wrap the bytes in an Analyseur that hands out
 * values one by one. Each helper returns nothing as soon as a value fails, and the message stays
 * in the analyser for the top-level reader to return. The Enregistrer and Charger functions only
 * join these to file writing and loading.
 */
#include "core/grids/FichiersGrilles.h"

#include "core/app/AnalyseurValeurs.h"
#include "core/app/FichiersTexte.h"
#include "core/app/Formats.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{

const QByteArray FinLigne = QByteArrayLiteral("\r\n");
// These caps bind the reader only and are separate from the tariff limits.
constexpr int MaxNumerosFichier = 10;
constexpr int MaxChancesFichier = 10;

QByteArray Nombre(double valeur)
{
    return TexteFlux(valeur).toLatin1();
}

// La plus forte mise lue : celle de la forme la plus chère plus un demi-centime, prise
// comme le double le plus proche d'un décimal court. Toute mise jusque-là, réécrite sur
// quinze chiffres, se relit donc encore en deçà.
double MiseLimite()
{
    // The limit is computed once. The maximum is rounded to cents and half a cent is added: a
    // maximum of 250.0 gives (25000 + 0.5) / 100 = 250.005.
    static const double limite = (std::round(MiseMaximaleGrille() * 100.0) + 0.5) / 100.0;
    return limite;
}

// Lecture des valeurs des grilles : les valeurs entières des fichiers de grilles peuvent
// s'écrire avec des décimales nulles, les mises sont des montants.
class Analyseur : public AnalyseurValeurs
{
public:
    using AnalyseurValeurs::AnalyseurValeurs;

    // Valeur entière (écrite ou non avec des décimales nulles) comprise entre minimum et maximum.
    std::optional<int> Entier(const QString &quoi, int minimum, int maximum)
    {
        // When Suivante yields nothing, the same empty result is passed on.
        const auto valeur = Suivante(quoi);
        if (!valeur)
            return std::nullopt;
        bool ok = false;
        const double reel = valeur->toDouble(&ok);
        // "7" and "7.00" both give 7. A fractional value, NaN, infinity or a value out of range
        // fails. Because of these checks, the cast only sees whole values between the bounds.
        if (!ok || !std::isfinite(reel) || reel != std::trunc(reel) || reel < minimum || reel > maximum)
            return Echec(QStringLiteral("%1 : « %2 » n'est pas un entier de %3 à %4")
                             .arg(quoi, QString::fromLatin1(*valeur))
                             .arg(minimum)
                             .arg(maximum));
        return static_cast<int>(reel);
    }

    // Mise de 0 à la plus forte mise d'une grille, au demi-centime près.
    std::optional<double> Mise(const QString &quoi)
    {
        const auto valeur = Suivante(quoi);
        if (!valeur)
            return std::nullopt;
        bool ok = false;
        const double mise = valeur->toDouble(&ok);
        // The bound uses MiseLimite, while the message shows MiseMaximaleGrille.
        if (!ok || !std::isfinite(mise) || mise < 0.0 || mise > MiseLimite())
            return Echec(QStringLiteral("%1 : « %2 » n'est pas un montant de 0 à %3")
                             .arg(quoi, QString::fromLatin1(*valeur), TexteReel(MiseMaximaleGrille())));
        return mise;
    }
};

// Valeurs distinctes comprises entre 1 et maximum.
std::optional<std::vector<int>> LireValeurs(Analyseur &a, int nombre, int maximum, const QString &quoi)
{
    std::vector<int> valeurs;
    for (int i = 0; i < nombre; ++i) {
        const auto v = a.Entier(quoi, 1, maximum);
        if (!v)
            return std::nullopt;
        // Each value is compared with those already read, so "3 12 3" fails on the second 3.
        if (std::find(valeurs.begin(), valeurs.end(), *v) != valeurs.end())
            return a.Echec(QStringLiteral("%1 : %2 figure deux fois").arg(quoi).arg(*v));
        valeurs.push_back(*v);
    }
    return valeurs;
}

std::optional<TGrille> LireGrille(Analyseur &a, int rang)
{
    const QString grille = QStringLiteral("la grille %1").arg(rang);
    // File order is stake, number count, numbers, chance count, chances. Both the stake and the
    // count are read before either is checked.
    const auto mise = a.Mise(QStringLiteral("la mise de %1").arg(grille));
    const auto n = a.Entier(QStringLiteral("le nombre de numéros de %1").arg(grille), 0, MaxNumerosFichier);
    if (!mise || !n)
        return std::nullopt;
    auto numeros = LireValeurs(a, *n, 49, QStringLiteral("un numéro de %1").arg(grille));
    const auto m = a.Entier(QStringLiteral("le nombre de chances de %1").arg(grille), 0, MaxChancesFichier);
    if (!numeros || !m)
        return std::nullopt;
    auto chances = LireValeurs(a, *m, 10, QStringLiteral("un numéro chance de %1").arg(grille));
    if (!chances)
        return std::nullopt;
    return TGrille{*mise, std::move(*numeros), std::move(*chances)};
}

std::optional<ListeGrilles> LireBlocGrilles(Analyseur &a)
{
    // Compte bounds the count by CapaciteGrilles.
    const auto nombre = a.Compte(QStringLiteral("le nombre de grilles"), CapaciteGrilles);
    if (!nombre)
        return std::nullopt;
    ListeGrilles grilles;
    grilles.reserve(*nombre);
    for (int i = 1; i <= *nombre; ++i) {
        auto grille = LireGrille(a, i);
        if (!grille)
            return std::nullopt;
        grilles.push_back(std::move(*grille));
    }
    return grilles;
}

std::optional<std::vector<TJoker>> LireBlocJokers(Analyseur &a)
{
    const auto nombre = a.Compte(QStringLiteral("le nombre de numéros JOKER+"), CapaciteJokers);
    if (!nombre)
        return std::nullopt;
    // Entries are default-built and then filled. Each entry takes one digit from 0 to 9 per slot
    // of Chiffres, then an option from 1 to 4.
    std::vector<TJoker> jokers(*nombre);
    for (int i = 0; i < *nombre; ++i) {
        const QString entree = QStringLiteral("du numéro JOKER+ %1").arg(i + 1);
        for (int &chiffre : jokers[i].Chiffres) {
            const auto c = a.Entier(QStringLiteral("un chiffre %1").arg(entree), 0, 9);
            if (!c)
                return std::nullopt;
            chiffre = *c;
        }
        const auto option = a.Entier(QStringLiteral("l'option %1").arg(entree), 1, 4);
        if (!option)
            return std::nullopt;
        jokers[i].Option = *option;
    }
    return jokers;
}

} // namespace

QString NomFichierRecu(int dateCle)
{
    return QString::number(dateCle) + ExtensionRecu;
}

QByteArray EcrireGrilles(const ListeGrilles &grilles)
{
    QByteArray octets = QByteArray::number(static_cast<qsizetype>(grilles.size())) + FinLigne;
    for (const TGrille &g : grilles) {
        // The stake is written through TexteFlux, and each number is followed by a blank.
        octets += Nombre(g.Mise) + ' ' + QByteArray::number(g.NbNumeros()) + ' ';
        for (const int numero : g.Numeros)
            octets += QByteArray::number(numero) + ' ';
        octets += QByteArray::number(g.NbChances());
        if (g.Chances.empty()) {
            octets += ' '; // sans chance : pas de fin de ligne, la grille suivante continue la ligne
            continue;
        }
        for (const int chance : g.Chances)
            octets += ' ' + QByteArray::number(chance);
        octets += FinLigne;
    }
    return octets;
}

QByteArray EcrireJokers(const std::vector<TJoker> &jokers)
{
    QByteArray octets = QByteArray::number(static_cast<qsizetype>(jokers.size())) + FinLigne;
    for (const TJoker &j : jokers) {
        for (const int chiffre : j.Chiffres)
            octets += QByteArray::number(chiffre) + ' ';
        // The option is followed by a blank and then CR LF, as the reader's blank-tolerant scan
        // accepts.
        octets += QByteArray::number(j.Option) + ' ' + FinLigne;
    }
    return octets;
}

QByteArray EcrireRecu(const ContenuRecu &recu)
{
    return EcrireGrilles(recu.Grilles) + EcrireJokers(recu.Jokers);
}

Resultat<ListeGrilles> LireGrilles(const QByteArray &octets)
{
    Analyseur a(octets);
    auto grilles = LireBlocGrilles(a);
    // The read fails unless the block was read and the analyser also reports Termine; in either
    // failure the message comes from a.Erreur().
    if (!grilles || !a.Termine())
        return Resultat<ListeGrilles>::Erreur(a.Erreur());
    return std::move(*grilles);
}

Resultat<ContenuRecu> LireGrillesEtJokers(const QByteArray &octets)
{
    Analyseur a(octets);
    auto grilles = LireBlocGrilles(a);
    // The JOKER+ block is read only after the grids succeed, so an empty jokers covers both
    // failures.
    auto jokers = grilles ? LireBlocJokers(a) : std::nullopt;
    if (!jokers || !a.Termine())
        return Resultat<ContenuRecu>::Erreur(a.Erreur());
    // grilles is engaged here, because jokers can only be engaged when grilles was.
    return ContenuRecu{std::move(*grilles), std::move(*jokers)};
}

QString EnregistrerGrilles(const QString &chemin, const ListeGrilles &grilles)
{
    return EcrireOctets(chemin, EcrireGrilles(grilles));
}

QString EnregistrerRecu(const QString &chemin, const ContenuRecu &recu)
{
    return EcrireOctets(chemin, EcrireRecu(recu));
}

Resultat<ListeGrilles> ChargerGrilles(const QString &chemin)
{
    return ChargerFichier(chemin, LireGrilles);
}

Resultat<ContenuRecu> ChargerRecu(const QString &chemin)
{
    return ChargerFichier(chemin, LireGrillesEtJokers);
}
