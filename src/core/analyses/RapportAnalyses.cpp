/*
 * Builds the « Analyses N » report for a range of draws into a DocumentRapport in one pass.
 * ConstruireRapportAnalyses records the disposition and the 1-based bounds. Constructeur then
 * writes the title and summary and walks the draws once. During the walk it fills its counters
 * (per-number gaps and runs, per-position exits, parity, endings, septaines) and writes the max
 * and min common-number blocks. It then emits one section per statistic. Sections sort the counter
 * arrays in place, and SectionCase fills the per-number tables that SectionNumero reads, so the
 * call order in Construire matters.
 */
#include "core/analyses/RapportAnalyses.h"

#include "core/analyses/StylesRapport.h"
#include "core/app/Formats.h"

#include <algorithm>

namespace
{

constexpr int NbNumerosRapport = 49;
constexpr int NbCases = 5;
// A negative value that no real gap can take: FaireAvancerEcarts turns it into 0 instead of adding
// 1, so a number drawn now ends with gap 0.
constexpr int MarqueSorti = -9; // écart d'un numéro sorti dans le tirage en cours

// Traits des boîtes.
const QString LigneHautCases =
    QStringLiteral("┌───────────┬───────────┬───────────┬───────────┬───────────┐");
const QString LigneVideCases =
    QStringLiteral("│           │           │           │           │           │");
const QString LigneBasCases = QStringLiteral("└───────────┴───────────┴───────────┴───────────┴───────────┘");
const QString LigneHautNumeros = QStringLiteral("┌────┬────┬────┬────┬────┐");
const QString LigneMilieuNumeros = QStringLiteral("├────┼────┼────┼────┼────┤");
const QString LigneBasNumeros = QStringLiteral("└────┴────┴────┴────┴────┘");
constexpr char16_t Vertical = u'│';

// Indexed by the septaine index (m - 1) / 7, so 1 to 7 is 0 and 43 to 49 is 6.
const char *const LibellesSeptaines[] = {" 1 à 7 ",  "8 à 14 ",  "15 à 21 ", "22 à 28 ",
                                         "29 à 35 ", "36 à 42 ", "43 à 49 "};

// "%<largeur>d".
QString Cadre(int valeur, int largeur)
{
    // Wider values are not cut: Cadre(7, 4) gives "   7", while Cadre(12345, 4) keeps all five
    // digits.
    return QString::number(valeur).rightJustified(largeur, u' ');
}
QString Espaces(int n)
{
    return QString(n, u' ');
}

QString DateDuTirage(const TTirage &tirage)
{
    // A date that cannot be converted yields an empty string, so the title line keeps only its
    // prefix.
    const auto date = EntierVersDate(tirage.Date);
    return date ? DateLongue(*date) : QString();
}

// Running state for one number: ecart counts complete draws since it last came out, and suite
// counts the current run of consecutive draws containing it. The Max fields keep the longest
// finished ones.
struct LigneNumero {
    int numero = 0, nbFois = 0, ecart = 0, ecartMax = 0, suite = 0, suiteMax = 0;
};

// Exits of one number at one position. dernierTirage is the 1-based index in the whole draw list,
// not in the range.
struct Sortie {
    int numero = 0, nbFois = 0, dernierTirage = 0;
};

struct Compte {
    int indice = 0, nb = 0; // chiffre final ou septaine, et son compte
};

// Sorts descending by count, and the sort is stable, so ties keep their previous order. Each array
// starts in number or index order and is sorted only once, so ties stay ascending.
template <typename Ligne, std::size_t N, typename Cle>
void TrierParCompte(std::array<Ligne, N> &lignes, Cle cle)
{
    std::stable_sort(lignes.begin(), lignes.end(),
                     [&](const Ligne &a, const Ligne &b) { return cle(a) > cle(b); });
}

class Constructeur
{
public:
    // Labels every counter with its number or index before any sort moves the entries. titres_
    // follows the caller's disposition, so its size (6, 9 or 10) matches the sections opened for
    // n_.
    Constructeur(RapportAnalyses &rapport, std::span<const TTirage> tirages, int premier, int dernier)
        : doc_(rapport.document), tirages_(tirages), premier_(premier), dernier_(dernier),
          n_(dernier - premier + 1), titres_(TitresSommaire(rapport.disposition, n_))
    {
        for (int m = 0; m < NbNumerosRapport; ++m) {
            numeros_[m].numero = m + 1;
            for (auto &position : sorties_)
                position[m].numero = m + 1;
        }
        for (int d = 0; d < 10; ++d)
            terminaisons_[d].indice = d;
        for (int g = 0; g < 7; ++g)
            septaines_[g].indice = g;
    }

    // Sections are opened in summary order. The common-number section is opened before the walk
    // because ParcourirTirages writes its blocks while it walks.
    void Construire()
    {
        doc_.Effacer();
        Titre();
        Sommaire();
        // A single draw has no consecutive pair, so it gets no common-number sections, matching
        // the UnTirage summary.
        if (n_ >= 2)
            OuvrirSection(QStringLiteral("calculcommuns"), titres_[0]);
        ParcourirTirages();
        if (n_ >= 2) {
            doc_.AjouterSaut();
            SectionsCommuns();
        }
        SectionStatistiques();
        SectionTerminaisons();
        SectionPairsImpairs();
        SectionSeptaines();
        SectionsCases();
        SectionsRayonnement();
        LignesVides(2);
        doc_.AjouterPointChaud(ImageRetour, true);
        doc_.Ajouter(QStringLiteral(" Retour au Sommaire"), StyleRetour);
    }

private:
    void LignesVides(int n) { doc_.AjouterLignes(QStringLiteral(" \n").repeated(n), StyleCorps); }

    // Each call adds one checkpoint before the title, and the order of calls fixes the section
    // numbers. SectionNumero passes two spaces as the line under its title.
    void OuvrirSection(const QString &nom, const QString &titre,
                       const QString &ligneVide = QStringLiteral(" "))
    {
        doc_.AjouterPointControle(nom);
        doc_.AjouterLigneCentree(titre, StyleSection);
        doc_.AjouterLignes(ligneVide, StyleCorps);
    }

    void Titre()
    {
        const QString premiere = DateDuTirage(tirages_[premier_]);
        const QString derniere = DateDuTirage(tirages_[dernier_]);
        if (n_ == 1) {
            doc_.AjouterLigneCentree(QStringLiteral("ANALYSES DES NUMÉROS SUR 1 TIRAGE"), StyleTitre);
            doc_.AjouterLigneCentree(QStringLiteral("le ") + derniere, StyleTitre);
        } else {
            doc_.AjouterLigneCentree(QStringLiteral("ANALYSES DES NUMÉROS SUR %1 TIRAGES").arg(n_),
                                     StyleTitre);
            doc_.AjouterLigneCentree(QStringLiteral("du ") + premiere, StyleTitre);
            doc_.AjouterLigneCentree(QStringLiteral("au ") + derniere, StyleTitre);
        }
    }

    void Sommaire()
    {
        LignesVides(1);
        doc_.AjouterLigneCentree(QStringLiteral("Sommaire"), StyleSection);
        LignesVides(1);
        for (int entree = 0; entree < titres_.size(); ++entree) {
            doc_.AjouterPuce(ImagePuce, true);
            doc_.Ajouter(QStringLiteral("%1.  ").arg(entree + 1, 4), StyleCorps);
            doc_.Ajouter(titres_[entree], StyleLienSommaire);
        }
        LignesVides(1);
        doc_.AjouterSaut();
    }

    // --- Passage sur les tirages et numéros en commun.

    void ParcourirTirages()
    {
        // Each draw except the last is compared with the next one, which makes n_ - 1 comparisons.
        // Gaps advance only after a complete draw.
        for (int i = premier_; i <= dernier_; ++i) {
            if (CompterTirage(i))
                FaireAvancerEcarts();
            if (i < dernier_)
                ComparerAuSuivant(i);
        }
        // Un dernier tirage incomplet laisse la marque à ses numéros : ils sont sortis au dernier tirage.
        for (LigneNumero &ligne : numeros_)
            if (ligne.ecart == MarqueSorti)
                ligne.ecart = 0;
    }

    // Vrai quand le tirage a ses cinq numéros ; un numéro manquant arrête le compte du tirage.
    bool CompterTirage(int i)
    {
        // An incomplete draw stops at its first bad number. Numbers before it stay counted and
        // marked, and because the caller then skips FaireAvancerEcarts, the marks carry into the
        // next draw.
        for (int k = 0; k < NbCases; ++k) {
            const int m = tirages_[i].Numeros[k];
            if (m < 1 || m > NbNumerosRapport)
                return false;
            Sortie &sortie = sorties_[k][m - 1];
            ++sortie.nbFois;
            sortie.dernierTirage = i + 1;
            ++(m % 2 == 0 ? nbPairs_ : nbImpairs_);
            // Example: 49 goes to septaine 6 and ending 9, and 10 goes to septaine 1 and ending 0.
            ++septaines_[(m - 1) / 7].nb;
            ++terminaisons_[m % 10].nb;
            LigneNumero &ligne = numeros_[m - 1];
            ++ligne.nbFois;
            // The gap ending now becomes the maximum if it reaches it. A number drawn in draws 1
            // and 2 but not in draw 3 ends draw 3 with suite 0 and suiteMax 2.
            if (ligne.ecart >= ligne.ecartMax)
                ligne.ecartMax = ligne.ecart;
            ligne.ecart = MarqueSorti;
            ++ligne.suite;
        }
        return true;
    }

    void FaireAvancerEcarts()
    {
        // Runs once per complete draw. A marked number resets its gap to 0 and keeps its run; any
        // other number gains one gap and ends its run.
        for (LigneNumero &ligne : numeros_) {
            if (ligne.ecart == MarqueSorti) {
                ligne.ecart = 0;
                continue;
            }
            ++ligne.ecart;
            if (ligne.suite > ligne.suiteMax)
                ligne.suiteMax = ligne.suite;
            ligne.suite = 0;
        }
    }

    void ComparerAuSuivant(int i)
    {
        const int c = CompterNumerosCommuns(tirages_[i].Numeros, tirages_[i + 1].Numeros, communs_);
        sommeCommuns_ += c;
        // Ties with the maximum also write a block, so every pair that reaches the maximum is
        // shown.
        if (c >= nbCommunsMax_) {
            nbCommunsMax_ = c;
            BlocPaire(i, c, true);
        }
        if (c <= nbCommunsMin_) {
            nbCommunsMin_ = c;
            // The block is skipped when the minimum equals the maximum, because it was just
            // written above, and when the minimum is 0. Example: counts 2, 1 and 0 write blocks
            // for 2 and 1 only.
            if (nbCommunsMin_ != nbCommunsMax_ && nbCommunsMin_ != 0)
                BlocPaire(i, c, true);
        }
    }

    // Les deux tirages i et i + 1 (indices), leurs numéros en commun en couleur.
    void BlocPaire(int i, int c, bool communsSurDeux)
    {
        const QString compte =
            c == 1 ? QStringLiteral("1 numéro en commun") : QStringLiteral("%1 numéros en commun").arg(c);
        // Draw indices are shown 1-based, so the pair (i, i + 1) prints as i + 1 and i + 2.
        doc_.AjouterLignes(compte + u'\n' + Cadre(i + 1, 4) + QStringLiteral(" : "), StyleCorps);
        NumerosDuTirage(i);
        doc_.AjouterLignes(Cadre(i + 2, 4) + QStringLiteral(" : "), StyleCorps);
        NumerosDuTirage(i + 1);
        doc_.AjouterLignes(QStringLiteral("les numéros en commun : "), StyleCorps);
        // communs_ is zero-terminated by CompterNumerosCommuns, so the loop stops at the first 0.
        // communsSurDeux pads each number to two characters.
        for (int k = 0; k < NbCases && communs_[k] != 0; ++k)
            doc_.AjouterTexte((communsSurDeux ? Cadre(communs_[k], 2) : QString::number(communs_[k])) + u' ',
                              StyleCommun);
        LignesVides(1);
    }

    void NumerosDuTirage(int i)
    {
        // The single cursor relies on the draw's numbers being ascending, as CompterNumerosCommuns
        // also requires, so common numbers are met in communs_ order. A 0 is never highlighted.
        int curseur = 0;
        for (const int m : tirages_[i].Numeros) {
            const bool commun = m != 0 && curseur < NbCases && communs_[curseur] == m;
            if (commun)
                ++curseur;
            doc_.AjouterTexte(Cadre(m, 2) + u' ', commun ? StyleCommun : StyleCorps);
        }
    }

    void SectionsCommuns()
    {
        OuvrirSection(QStringLiteral("bilancommuns"), titres_[1]);
        doc_.AjouterLignes(QStringLiteral("Maximum : %1").arg(nbCommunsMax_), StyleCorps);
        doc_.AjouterLignes(QStringLiteral("Minimum : %1").arg(nbCommunsMin_), StyleCorps);
        LignesVides(1);
        doc_.AjouterSaut();

        OuvrirSection(QStringLiteral("moyennecommuns"), titres_[2]);
        // The sum is a double, so the mean is not truncated. dernier_ - premier_ is the pair
        // count, at least 1 here. Example: 3 draws with 2 and 1 numbers in common give 1.5.
        doc_.AjouterLignes(QStringLiteral("Numéros en commun en moyenne: ") +
                               TexteReel(sommeCommuns_ / (dernier_ - premier_)),
                           StyleCorps);
        LignesVides(1);
        doc_.AjouterSaut();

        // Only the Long disposition has a fourth title. With n_ >= 11, the ten pairs (j - 1, j)
        // starting at j = dernier_ - 9 all lie inside the range.
        if (n_ < 11)
            return;
        OuvrirSection(QStringLiteral("10communs"), titres_[3]);
        for (int j = dernier_ - 9; j <= dernier_; ++j) {
            const int c = CompterNumerosCommuns(tirages_[j - 1].Numeros, tirages_[j].Numeros, communs_);
            BlocPaire(j - 1, c, false);
        }
        doc_.AjouterSaut();
    }

    // --- Statistiques, terminaisons, pairs et impairs, septaines.

    void SectionStatistiques()
    {
        OuvrirSection(QStringLiteral("stats"), TitreStatistiques(n_));
        const QString entete = QStringLiteral(
            "           nbfois              écart           écart max         suite           suite max");
        doc_.AjouterLignes(entete + QStringLiteral("\n "), StyleTableau);
        TrierParCompte(numeros_, [](const LigneNumero &l) { return l.nbFois; });
        for (int r = 0; r < NbNumerosRapport; ++r) {
            LigneNumero &l = numeros_[r];
            // FaireAvancerEcarts folds a gap or run into its maximum only when that gap or run
            // ends. Those still running at the last draw are folded in here.
            l.ecartMax = std::max(l.ecartMax, l.ecart);
            l.suiteMax = std::max(l.suiteMax, l.suite);
            doc_.AjouterLignes(FormatZeros(r + 1, 2) + QStringLiteral(" |") + FormatZeros(l.numero, 2) +
                                   QStringLiteral("| --> ") + Cadre(l.nbFois, 4) + Espaces(16) +
                                   Cadre(l.ecart, 2) + Espaces(16) + Cadre(l.ecartMax, 2) + Espaces(14) +
                                   Cadre(l.suite, 2) + Espaces(16) + Cadre(l.suiteMax, 2) + u' ',
                               StyleTableau);
        }
        LignesVides(1);
        doc_.AjouterSaut();
    }

    void SectionTerminaisons()
    {
        OuvrirSection(QStringLiteral("terminaisons"), QStringLiteral("Terminaisons finales"));
        TrierParCompte(terminaisons_, [](const Compte &c) { return c.nb; });
        for (const Compte &c : terminaisons_)
            doc_.AjouterLignes(QStringLiteral("Nombres se terminant par %1 : %2").arg(c.indice).arg(c.nb),
                               StyleCorps);
        LignesVides(1);
        doc_.AjouterSaut();
    }

    void SectionPairsImpairs()
    {
        OuvrirSection(QStringLiteral("nbpairsimpairs"), QStringLiteral("Nombres pairs et impairs"));
        const QString debut = n_ == 1 ? QStringLiteral("Le tirage totalise ")
                                      : QStringLiteral("Les %1 tirages totalisent ").arg(n_);
        // Equal counts use the wording that puts odd numbers first.
        const QString fin =
            nbPairs_ > nbImpairs_
                ? QStringLiteral("%1 nombres pairs contre %2 nombres impairs").arg(nbPairs_).arg(nbImpairs_)
                : QStringLiteral("%1 nombres impairs contre %2 nombres pairs").arg(nbImpairs_).arg(nbPairs_);
        doc_.AjouterLignes(debut + fin, StyleCorps);
        LignesVides(1);
        doc_.AjouterSaut();
    }

    void SectionSeptaines()
    {
        OuvrirSection(QStringLiteral("septaines"), QStringLiteral("Analyse des septaines"));
        TrierParCompte(septaines_, [](const Compte &c) { return c.nb; });
        for (const Compte &c : septaines_) {
            doc_.AjouterLignes(QStringLiteral("La septaine de "), StyleCorps);
            // c.indice still names the septaine after sorting, so each label follows its own row.
            doc_.AjouterTexte(QString::fromUtf8(LibellesSeptaines[c.indice]), StyleCorps);
            doc_.AjouterTexte(QStringLiteral("totalise %1 nombres").arg(c.nb), StyleCorps);
        }
        LignesVides(1);
        doc_.AjouterSaut();
    }

    // --- Cases de sortie.

    void SousTitre(const QString &texte)
    {
        doc_.AjouterLignes(texte, StyleSousTitre);
        doc_.AjouterTexte(QStringLiteral(" : \n \n"), StyleCorps);
    }

    void SectionsCases()
    {
        // After this sort, numbers never drawn at a position sit at its end, still in number
        // order; SectionCase depends on that layout.
        for (auto &position : sorties_)
            TrierParCompte(position, [](const Sortie &s) { return s.nbFois; });

        OuvrirSection(QStringLiteral("cases"),
                      QStringLiteral("Analyse des différentes cases de sortie des numéros"));
        SousTitre(QStringLiteral("Choix des cases"));
        doc_.AjouterLignes(LigneHautCases, StyleBoite);
        doc_.AjouterLignes(LigneVideCases, StyleBoite);
        doc_.AjouterLignes(QString(Vertical) + u' ', StyleBoite);
        for (int p = 1; p <= NbCases; ++p) {
            doc_.AjouterTexte(QStringLiteral("CASE N°%1").arg(p), StyleLienBoite);
            doc_.AjouterTexte(QStringLiteral("  ") + Vertical +
                                  (p < NbCases ? QStringLiteral(" ") : QString()),
                              StyleBoite);
        }
        doc_.AjouterLignes(LigneVideCases, StyleBoite);
        doc_.AjouterLignes(LigneBasCases, StyleBoite);
        LignesVides(1);
        doc_.AjouterSaut();

        // The five case sections directly follow the « cases » section, in position order, as the
        // case links expect.
        for (int p = 1; p <= NbCases; ++p)
            SectionCase(p);
    }

    void SectionCase(int p)
    {
        const auto &lignes = sorties_[p - 1];
        OuvrirSection(QStringLiteral("case%1").arg(p), QStringLiteral("CASE N°%1").arg(p));
        // Les K lignes sorties à cette case viennent en tête ; K vaut 0 quand chaque tirage
        // de la plage est incomplet à cette case.
        int k = 0;
        int minima = NbNumerosRapport, maxima = 0;
        // Drawn numbers come first after the sort, so k counts them. minima and maxima become the
        // smallest and largest numbers drawn at this position.
        while (k < NbNumerosRapport && lignes[k].nbFois > 0) {
            minima = std::min(minima, lignes[k].numero);
            maxima = std::max(maxima, lignes[k].numero);
            ++k;
        }
        const int nbFoisMax = k > 0 ? lignes[0].nbFois : 0;
        const int nbFoisMin = k > 0 ? lignes[k - 1].nbFois : 0;
        // Kept for SectionNumero, which marks each count equal to one of these bounds with an
        // arrow.
        bornesCases_[p - 1] = {nbFoisMax, nbFoisMin};

        doc_.AjouterLignes((k == 1 ? QStringLiteral("1 numéro sorti au total")
                                   : QStringLiteral("%1 numéros sortis au total").arg(k)) +
                               QStringLiteral("\n "),
                           StyleCompteCase);
        SousTitre(QStringLiteral("Détail"));
        for (int r = 0; r < k; ++r) {
            const Sortie &s = lignes[r];
            doc_.AjouterLignes(QStringLiteral("Le numéro ") + Cadre(s.numero, 2) +
                                   QStringLiteral(" est sorti ") + Cadre(s.nbFois, 3) +
                                   QStringLiteral(" fois (") + Cadre(s.dernierTirage, 4) + u')',
                               StyleCorps);
            // rayonnement_ is indexed by number, then position, so SectionNumero can read one
            // number's five positions together.
            rayonnement_[s.numero - 1][p - 1] = s;
        }
        LignesVides(1);

        doc_.AjouterLignes(QStringLiteral("Les numéros le plus sortis : "), StyleCorps);
        for (int r = 0; r < k && lignes[r].nbFois == nbFoisMax; ++r)
            doc_.AjouterTexte(Cadre(lignes[r].numero, 2) + u' ', StyleCorps);
        doc_.AjouterLignes(QStringLiteral("Les numéros sortis %1 fois  : ").arg(nbFoisMin), StyleCorps);
        // Least-drawn numbers are read upward from the last drawn row, so they print in decreasing
        // number order.
        for (int r = k - 1; r >= 0 && lignes[r].nbFois == nbFoisMin; --r)
            doc_.AjouterTexte(Cadre(lignes[r].numero, 2) + u' ', StyleCorps);
        if (k == 0)
            minima = maxima = 0;
        // Différentiel is the span of drawn numbers: minima 3 and maxima 47 give 45. All three
        // values are 0 when nothing was drawn.
        doc_.AjouterLignes(QStringLiteral("Minima: %1    Maxima: %2    Différentiel: %3")
                               .arg(minima)
                               .arg(maxima)
                               .arg(k > 0 ? maxima - minima + 1 : 0),
                           StyleCorps);
        LignesVides(1);

        doc_.AjouterLignes(QStringLiteral("Les numéros jamais sortis : "), StyleCorps);
        // lignes[k..48] hold the never-drawn numbers in ascending order, so one cursor walking 1
        // to 49 finds each of them in turn. Other numbers leave three blanks to keep the columns
        // aligned, and a 28-space line is added after every tenth number.
        int curseur = k;
        for (int n = 1; n <= NbNumerosRapport; ++n) {
            if (curseur < NbNumerosRapport && lignes[curseur].numero == n) {
                rayonnement_[n - 1][p - 1].nbFois = 0;
                doc_.AjouterTexte(Cadre(n, 2) + u' ', StyleCorps);
                ++curseur;
            } else {
                doc_.AjouterTexte(Espaces(3), StyleCorps);
            }
            if (n % 10 == 0)
                doc_.AjouterLignes(Espaces(28), StyleCorps);
        }
        LignesVides(1);
        doc_.AjouterPointChaud(ImageRetour, true);
        doc_.Ajouter(QStringLiteral(" Retour au choix des cases"), StyleRetour);
        doc_.AjouterSaut();
    }

    // --- Rayonnement des numéros sur les cases.

    void SectionsRayonnement()
    {
        OuvrirSection(QStringLiteral("rayonnement"), titres_.last());
        SousTitre(QStringLiteral("Choix des numéros"));
        doc_.AjouterLignes(LigneHautNumeros, StyleBoite);
        for (int r = 0; r < 10; ++r) {
            doc_.AjouterLignes(QString(Vertical) + u' ', StyleBoite);
            for (int c = 0; c < NbCases; ++c) {
                // Ten rows by five columns: column c holds 10c + 1 to 10c + 10. Read row by row,
                // this gives 1, 11, 21, 31, 41, 2 and so on, the order ClasserLien uses for number
                // links.
                const int n = 1 + r + 10 * c;
                // Only row 9, column 4 gives 50, and that cell is left empty.
                if (n > NbNumerosRapport) {
                    doc_.AjouterTexte(Espaces(3) + Vertical, StyleBoite);
                    continue;
                }
                doc_.AjouterTexte(QString::number(n), StyleLienBoite);
                const QString apres = (n < 10 ? QStringLiteral("  ") : QStringLiteral(" ")) + Vertical;
                doc_.AjouterTexte(c < NbCases - 1 ? apres + u' ' : apres, StyleBoite);
            }
            doc_.AjouterLignes(r < 9 ? LigneMilieuNumeros : LigneBasNumeros, StyleBoite);
        }
        LignesVides(1);
        doc_.AjouterSaut();

        // Number sections follow in order from 1 to 49, so number m is section « rayonnement » +
        // m.
        for (int n = 1; n <= NbNumerosRapport; ++n)
            SectionNumero(n);
    }

    void SectionNumero(int n)
    {
        OuvrirSection(QStringLiteral("numero%1").arg(n), QStringLiteral("Rayonnement N°%1").arg(n),
                      QStringLiteral("  "));
        QString cases;
        int total = 0;
        for (int p = 0; p < NbCases; ++p) {
            const int c = rayonnement_[n - 1][p].nbFois;
            total += c;
            cases += Vertical;
            if (c == 0) {
                cases += Espaces(4);
                continue;
            }
            const auto [nbFoisMax, nbFoisMin] = bornesCases_[p];
            // Each cell shows the count in three characters, then ↑ if it equals the position's
            // highest count, ↓ if it equals the lowest, or a space. The highest test comes first,
            // so ↑ wins when both bounds are equal. A zero count leaves the cell blank.
            cases += Cadre(c, 3) + (c == nbFoisMax ? u'↑' : c == nbFoisMin ? u'↓' : u' ');
        }
        cases += Vertical;
        doc_.AjouterLigneCentree(LigneHautNumeros, StyleBoite);
        doc_.AjouterLigneCentree(cases, StyleBoite);
        doc_.AjouterLigneCentree(LigneBasNumeros, StyleBoite);
        doc_.AjouterLignes(QStringLiteral("  "), StyleCorps);
        doc_.AjouterLigneCentree(QStringLiteral("Nombre d'apparitions au total : ") + Cadre(total, 3),
                                 StyleCorps);
        doc_.AjouterLignes(QStringLiteral("  "), StyleCorps);
        doc_.AjouterLigneCentree(QStringLiteral("Détail"), StyleSousTitre);
        doc_.AjouterLignes(QStringLiteral("  "), StyleCorps);
        for (int p = 0; p < NbCases; ++p) {
            const Sortie &s = rayonnement_[n - 1][p];
            if (s.nbFois > 0)
                doc_.AjouterLigneCentree(Cadre(s.nbFois, 3) + QStringLiteral(" fois en position ") +
                                             Cadre(p + 1, 2) + QStringLiteral("  (") +
                                             Cadre(s.dernierTirage, 4) + u')',
                                         StyleCorps);
        }
        LignesVides(2);
        doc_.AjouterPointChaud(ImageRetour, true);
        doc_.Ajouter(QStringLiteral(" Retour au choix des numéros"), StyleRetour);
        doc_.AjouterSaut();
    }

    DocumentRapport &doc_;
    std::span<const TTirage> tirages_;
    const int premier_, dernier_, n_;
    const QStringList titres_;

    std::array<LigneNumero, NbNumerosRapport> numeros_{};
    std::array<Compte, 10> terminaisons_{};
    std::array<Compte, 7> septaines_{};
    int nbPairs_ = 0, nbImpairs_ = 0;
    std::array<std::array<Sortie, NbNumerosRapport>, NbCases> sorties_{};
    // Shared buffer, overwritten by each CompterNumerosCommuns call and read right after by
    // BlocPaire and NumerosDuTirage.
    std::array<int, 5> communs_{};
    // The minimum starts above any possible count, so the first pair always sets it.
    int nbCommunsMax_ = 0, nbCommunsMin_ = 1000;
    double sommeCommuns_ = 0.0;
    std::array<std::pair<int, int>, NbCases> bornesCases_{}; // {NbFoisMax, NbFoisMin}
    std::array<std::array<Sortie, NbCases>, NbNumerosRapport> rayonnement_{};
};

} // namespace

int CompterNumerosCommuns(const std::int32_t (&a)[5], const std::int32_t (&b)[5], std::array<int, 5> &communs)
{
    // Merges two ascending arrays: it advances the side holding the smaller number, and on
    // equality it records the number (unless it is 0) and advances both. Example: {3, 8, 15, 22,
    // 40} and {8, 9, 22, 30, 41} give 2, with communs {8, 22, 0, 0, 0}.
    communs.fill(0);
    int n = 0;
    int i = 0, j = 0;
    while (i < 5 && j < 5) {
        if (a[i] == b[j]) {
            if (a[i] != 0)
                communs[n++] = a[i];
            ++i;
            ++j;
        } else if (a[i] < b[j]) {
            ++i;
        } else {
            ++j;
        }
    }
    return n;
}

RapportAnalyses ConstruireRapportAnalyses(std::span<const TTirage> tirages, int premier, int dernier)
{
    // premier and dernier arrive as 0-based indices and are stored 1-based, and the disposition
    // comes from the range size.
    RapportAnalyses rapport{DocumentRapport{StyleLienSommaire, StyleLienBoite}};
    rapport.disposition = DispositionPourTirages(dernier - premier + 1);
    rapport.premier = premier + 1;
    rapport.dernier = dernier + 1;
    Constructeur(rapport, tirages, premier, dernier).Construire();
    return rapport;
}
