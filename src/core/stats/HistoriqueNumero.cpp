/*
 * Builds one number's history over a range of draws, and the texts shown or exported with it.
 * CalculerHistorique marks in Sorties, indexed by draw index, each draw of the range that contains
 * the number. LignesSorties and LignesTout read those marks over the same range through DebutPlage
 * and FinPlage, and turn the chosen draws into rows via LigneTirage, adding gaps and runs.
 * CalculerResume condenses them into five label texts, and the framing functions put the header
 * texts above an exported grid.
 */
#include "core/stats/HistoriqueNumero.h"

#include "core/app/FichiersTexte.h"
#include "core/stats/DatesTirages.h"

#include <algorithm>
#include <cmath>

namespace
{

// Rangée du tirage d'indice d (colonnes 0 à 7 et 10) ; l'écart et la suite restent à remplir.
LigneHistorique LigneTirage(const BaseTirages &base, int d)
{
    const TTirage &tirage = base.Tirages[d];
    LigneHistorique l;
    l.Tirage = d + 1;
    l.Date = DateCourteTirage(base, d);
    std::copy(std::begin(tirage.Numeros), std::end(tirage.Numeros), l.Numeros.begin());
    l.Chance = tirage.Chance;
    // The weight starts at the chance and adds the five numbers: 3, 12, 25, 33, 41 with chance 7
    // give 121.
    l.Poids = tirage.Chance;
    for (const int numero : tirage.Numeros)
        l.Poids += numero;
    return l;
}

// Indices de tirages de la plage : DebutPlage inclus, FinPlage exclu.
int DebutPlage(const HistoriqueNumero &h)
{
    // PremierTirage is a 1-based draw number, so minus one gives its index; the clamp makes a
    // value of 0 start at index 0.
    return std::max(h.PremierTirage - 1, 0);
}
int FinPlage(const HistoriqueNumero &h)
{
    // As a 1-based number, DernierTirage equals the exclusive end index, so that draw is included;
    // the clamp keeps Sorties[p] inside its array.
    return std::min(h.DernierTirage, CapaciteTirages);
}

// Les huit lignes de tête, chaque texte encadré par cadre.
QString LignesDeTete(const EnTeteExportHistorique &entete, const QString &avant, const QString &apres)
{
    QString tete;
    // Each text is followed by a line holding one blank, so four texts make eight lines.
    for (const QString *texte : {&entete.Titre, &entete.Instruction, &entete.Note, &entete.Resume})
        tete += avant + *texte + apres + QStringLiteral("\n \n");
    return tete;
}

// Le texte découpé en lignes, chacune terminée par "\n".
QString LignesTerminees(const QString &texte)
{
    QString resultat;
    for (const QString &ligne : DecouperLignes(texte))
        resultat += ligne + '\n';
    return resultat;
}

} // namespace

const QString InstructionHistorique =
    QStringLiteral("Historique des sorties d'un numéro tiré au hasard parmi les numéros sortis,\n"
                   "sur l'intervalle des tirages choisi dans l'onglet « Numéros » au démarrage.");

QStringList LigneHistorique::Cellules() const
{
    QStringList cellules{QString::number(Tirage), Date};
    for (const int numero : Numeros)
        cellules << QString::number(numero);
    cellules << QString::number(Chance) << QString::number(Ecart) << QString::number(Suite)
             << QString::number(Poids);
    return cellules;
}

int HistoriqueNumero::NbSorties() const
{
    return int(std::count(Sorties.begin(), Sorties.end(), true));
}

QStringList EnTetesHistorique()
{
    return {QStringLiteral("Tirage"), QStringLiteral("Date"),  QStringLiteral("N1"),   QStringLiteral("N2"),
            QStringLiteral("N3"),     QStringLiteral("N4"),    QStringLiteral("N5"),   EnTeteChanceHistorique,
            QStringLiteral("Ecart"),  QStringLiteral("Suite"), QStringLiteral("Poids")};
}

HistoriqueNumero CalculerHistorique(const ListesNumeros &listes, const CompteursNumeros &nb, int numero,
                                    int premierTirage, int dernierTirage)
{
    HistoriqueNumero h;
    h.Numero = numero;
    h.PremierTirage = premierTirage;
    h.DernierTirage = dernierTirage;
    // Out-of-range numbers yield a history whose Sorties entries are all false.
    if (numero < 1 || numero > NbNumeros)
        return h;
    const LigneTirages &liste = listes[numero - 1];
    for (int i = 0; i < nb[numero - 1]; ++i) {
        const int p = liste[i];
        // p is an index and dernierTirage a 1-based number, so p >= dernierTirage is past the
        // range; stopping here relies on the list being in increasing order.
        if (p >= dernierTirage)
            break;
        if (p >= premierTirage - 1)
            h.Sorties[p] = true;
    }
    return h;
}

std::vector<LigneHistorique> LignesSorties(const BaseTirages &base, const HistoriqueNumero &historique)
{
    std::vector<LigneHistorique> lignes;
    // precedente is the index just after the last counted appearance, starting at the first index
    // of the range, so p - precedente counts the draws between without the number.
    int precedente = historique.PremierTirage - 1;
    int suite = 0;
    for (int p = DebutPlage(historique); p < FinPlage(historique); ++p) {
        if (!historique.Sorties[p])
            continue;
        LigneHistorique l = LigneTirage(base, p);
        l.Ecart = p - precedente;
        // A zero gap means this appearance directly follows the previous one and extends the run;
        // any other gap restarts it at 1. With PremierTirage 1 and appearances at indices 4, 5, 9:
        // gaps 4, 0, 3, runs 1, 2, 1.
        suite = l.Ecart != 0 ? 1 : suite + 1;
        l.Suite = suite;
        precedente = p + 1;
        lignes.push_back(l);
    }
    return lignes;
}

std::vector<LigneHistorique> LignesTout(const BaseTirages &base, const HistoriqueNumero &historique)
{
    std::vector<LigneHistorique> lignes;
    int ecart = 0;
    int suite = 0;
    for (int p = DebutPlage(historique); p < FinPlage(historique); ++p) {
        LigneHistorique l = LigneTirage(base, p);
        // The gap is taken before this draw is counted, while the run is updated first, so a row
        // shows the gap leading to it and the run including it: absent, present, present gives
        // gaps 0, 1, 0 and runs 0, 1, 2.
        l.Ecart = ecart;
        if (historique.Sorties[p]) {
            ++suite;
            ecart = 0;
        } else {
            suite = 0;
            ++ecart;
        }
        l.Suite = suite;
        lignes.push_back(l);
    }
    return lignes;
}

ResumeHistorique CalculerResume(const std::vector<LigneHistorique> &sorties, int nbSorties, int ecartActuel,
                                int ecartMax, int suiteActuelle, int suiteMax)
{
    // The current gap counts as one more interval, hence the divisor nbSorties + 1: gaps 4, 0, 3
    // with current gap 7 and three appearances give 14 / 4 = 3.5, which llround makes 4.
    long long somme = ecartActuel;
    for (const LigneHistorique &l : sorties)
        somme += l.Ecart;
    const double moyenne = static_cast<double>(somme) / (nbSorties + 1);
    return {QString::number(ecartActuel), QString::number(ecartMax), QString::number(std::llround(moyenne)),
            QString::number(suiteActuelle), QString::number(suiteMax)};
}

QString LigneResumeHistorique(const ResumeHistorique &r)
{
    return QStringLiteral("Ecart Actuel=") + r.EcartActuel + QStringLiteral(", Ecart Max=") + r.EcartMax +
           QStringLiteral(", Ecart Moyen=") + r.EcartMoyen + QStringLiteral(", Suite Actuelle=") +
           r.SuiteActuelle + QStringLiteral(", Suite Max=") + r.SuiteMax;
}

QString TitreHistorique(int numero)
{
    return QStringLiteral("Exemple sur tout l'intervalle des tirages pour le numéro aléatoire suivant: ") +
           QString::number(numero);
}

QString LibelleSorties(int nbSorties)
{
    return QStringLiteral("Sorties (%1)").arg(nbSorties);
}

QString LibelleTout(int nbTirages)
{
    return QStringLiteral("Tout (%1)").arg(nbTirages);
}

QString CadrerExportTexte(const QString &texteGrille, const EnTeteExportHistorique &entete)
{
    QString grille = texteGrille;
    // The chance header is an image tag in the grid; plain text gets a readable label instead.
    grille.replace(EnTeteChanceHistorique, TexteChanceExport);
    return LignesDeTete(entete, QString(), QString()) + LignesTerminees(grille);
}

QString CadrerExportHtml(const QString &texteGrille, const EnTeteExportHistorique &entete)
{
    const QString tete =
        LignesDeTete(entete, QStringLiteral("<center><b>"), QStringLiteral("<BR><BR> </b></center>"));
    const QString page = LignesTerminees(texteGrille);
    // The header goes right after the line holding <body>, matched in any case, so it opens the
    // page body rather than landing in the head.
    const qsizetype corps = page.indexOf(QStringLiteral("<body>"), 0, Qt::CaseInsensitive);
    if (corps < 0)
        return tete + page;
    const qsizetype finLigne = page.indexOf('\n', corps);
    // With no line break after <body>, the header is appended at the very end.
    const qsizetype insertion = finLigne < 0 ? page.size() : finLigne + 1;
    return page.left(insertion) + tete + page.mid(insertion);
}
