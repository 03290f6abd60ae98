#include "core/search/ResultatsStockes.h"
#include "core/app/FichiersTexte.h"

QString NomFichierResultats(int taille, GenreResultats genre)
{
    const QString prefixe = genre == GenreResultats::Base         ? QStringLiteral("comb")
                            : genre == GenreResultats::Intervalle ? QStringLiteral("cmbtmp")
                                                                  : QStringLiteral("succ");
    return prefixe + QString::number(taille) + QStringLiteral(".dat");
}

GenreResultats GenreDesResultats(bool series, int longueurIntervalle, int nbTirages)
{
    if (series)
        return GenreResultats::Series;
    return longueurIntervalle == nbTirages ? GenreResultats::Base : GenreResultats::Intervalle;
}

std::optional<int> NbFoisLigne(const QString &ligne)
{
    const qsizetype ouvrante = ligne.indexOf(QLatin1Char('('));
    const qsizetype fermante = ligne.indexOf(QLatin1Char(')'));
    if (ouvrante < 0 || fermante < ouvrante)
        return std::nullopt;
    bool ok = false;
    const int nbFois = ligne.mid(ouvrante + 1, fermante - ouvrante - 1).toInt(&ok);
    return ok ? std::optional(nbFois) : std::nullopt;
}

QString CleLigne(const QString &ligne)
{
    const qsizetype ouvrante = ligne.indexOf(QLatin1Char('('));
    QString cle = ouvrante < 0 ? ligne : ligne.left(ouvrante);
    while (cle.endsWith(QLatin1Char(' ')))
        cle.chop(1);
    return cle;
}

QByteArray TexteResultats(const QStringList &lignes)
{
    QByteArray texte;
    for (const QString &ligne : lignes)
        texte += ligne.toUtf8() + "\r\n";
    return texte;
}

QStringList LignesDuTexte(const QByteArray &octets)
{
    QString texte = DecoderTexte(octets);
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n')); // fins de ligne à l'ancienne mode
    return DecouperLignes(texte);
}

Resultat<QStringList> LireResultats(const QString &chemin)
{
    auto octets = LireOctets(chemin);
    if (!octets)
        return Resultat<QStringList>::Erreur(octets.erreur());
    return LignesDuTexte(octets.valeur());
}

QString EcrireResultats(const QString &chemin, const QStringList &lignes)
{
    return EcrireOctets(chemin, TexteResultats(lignes));
}

void CouperApresParenthese(QStringList &lignes)
{
    for (QString &ligne : lignes)
        ligne.truncate(ligne.indexOf(QLatin1Char(')')) + 1);
}

void FusionNouveauxTirages(QStringList &lignes, int &minimum, int &maximum)
{
    if (minimum != 0)
        minimum = 1000;
    maximum = 0;
    qsizetype i = 0;
    while (i < lignes.size()) {
        if (i + 1 < lignes.size() && CleLigne(lignes[i]) == CleLigne(lignes[i + 1])) {
            lignes.removeAt(i);
            continue;
        }
        if (const auto nbFois = NbFoisLigne(lignes[i])) {
            if (minimum != 0 && *nbFois < minimum)
                minimum = *nbFois;
            maximum = std::max(maximum, *nbFois);
        }
        ++i;
    }
}
