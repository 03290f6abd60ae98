// Écrit les fichiers système d'exemple du dossier modèle data/Systèmes : un système par
// type de garantie (et deux avec numéros de base), pris dans les plans stockés, sur les
// numéros 1..S (les numéros de base d'abord), chiffré avec la clé des réglages.
//
//   exemples_systemes dossier_plans dossier_sortie fichier_reglages

#include "SystemeDuPlan.h"
#include "core/app/FichiersTexte.h"
#include "ui/systems/FichierSysteme.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace
{

// A guarantee X/Y on S numbers, B of which are base numbers; these values pick the stored plan
// file.
struct Exemple {
    int X, Y, B, S;
};

// Eleven examples; the last two have base numbers and get a different file name.
const Exemple Exemples[] = {{2, 2, 0, 10}, {2, 3, 0, 12}, {2, 4, 0, 15}, {2, 5, 0, 20},
                            {3, 3, 0, 10}, {3, 4, 0, 12}, {3, 5, 0, 15}, {4, 4, 0, 9},
                            {4, 5, 0, 10}, {3, 5, 2, 12}, {4, 4, 1, 10}};

} // namespace

int main(int argc, char **argv)
{
    // Exits with 2 on bad usage and 1 on any other failure. The first failing example stops the
    // run.
    if (argc != 4) {
        std::fprintf(stderr, "usage : exemples_systemes dossier_plans dossier_sortie fichier_reglages\n");
        return 2;
    }
    const QDir plans(QString::fromLocal8Bit(argv[1]));
    const QDir sortie(QString::fromLocal8Bit(argv[2]));
    const Resultat<FichierIni> reglages =
        ChargerFichier(QString::fromLocal8Bit(argv[3]), FichierIni::DepuisOctets);
    // A settings error is carried into `cle`, so one check reports both kinds of failure.
    const Resultat<QByteArray> cle = reglages ? CleSystemesDesReglages(reglages.valeur())
                                              : Resultat<QByteArray>::Erreur(reglages.erreur());
    if (!cle) {
        std::fprintf(stderr, "%s\n", qPrintable(cle.erreur()));
        return 1;
    }
    for (const Exemple &e : Exemples) {
        // S is padded to two digits: {3,5,2,12} reads sys35/B2_S12.txt under the plans folder.
        const QString plan = plans.filePath(QStringLiteral("sys%1%2/B%3_S%4.txt")
                                                .arg(e.X)
                                                .arg(e.Y)
                                                .arg(e.B)
                                                .arg(e.S, 2, 10, QLatin1Char('0')));
        QFile f(plan);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "plan absent : %s\n", qPrintable(plan));
            return 1;
        }
        // SystemeDuPlan reorders the numbers and passes the text to the system reader, which
        // checks it.
        const Resultat<TSysteme> lu = SystemeDuPlan(f.readAll());
        if (!lu) {
            std::fprintf(stderr, "%s : %s\n", qPrintable(plan), qPrintable(lu.erreur()));
            return 1;
        }
        const TSysteme &s = lu.valeur();
        // The name mentions the base numbers only when B is nonzero.
        const QString nom =
            e.B ? QStringLiteral("Garantie %1-%2 sur %3 numéros dont %4 de base.syr")
                      .arg(e.X)
                      .arg(e.Y)
                      .arg(e.S)
                      .arg(e.B)
                : QStringLiteral("Garantie %1-%2 sur %3 numéros.syr").arg(e.X).arg(e.Y).arg(e.S);
        if (const QString erreur = EnregistrerFichierSysteme(sortie.filePath(nom), s, cle.valeur());
            !erreur.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(erreur));
            return 1;
        }
        // Reports the grid count of each file written.
        std::printf("%s : %d grilles\n", qPrintable(nom), s.NbGrilles);
    }
    return 0;
}
