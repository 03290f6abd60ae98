// Rejeu du corpus des cibles de fuzz (les graines et chaque entrée qui a un jour fait
// planter le programme), construit par le compilateur habituel sous ASan + UBSan.
//
//     rejeu_fuzz <dossier du corpus> [cible]
//
// Chaque cible inscrite rejoue tous les fichiers de <dossier du corpus>/<cible> ; un
// dossier sans cible, une cible sans dossier, ou une graine (« graine-… », un fichier
// valide) que sa cible refuse, est une erreur.
#include "Cible.h"

#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "Usage : %s <dossier du corpus> [cible]\n", argv[0]);
        return 2;
    }
    const QDir racine(QString::fromLocal8Bit(argv[1]));
    const QString seule = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    int erreurs = 0;
    QStringList nomsCibles;
    for (const CibleFuzz &cible : CiblesFuzz()) {
        const QString nom = QString::fromLatin1(cible.Nom);
        nomsCibles << nom;
        if (!seule.isEmpty() && nom != seule)
            continue;
        const QDir dossier(racine.filePath(nom));
        const QStringList fichiers = dossier.entryList(QDir::Files, QDir::Name);
        if (fichiers.isEmpty()) {
            std::fprintf(stderr, "La cible %s n'a pas de corpus dans %s.\n", cible.Nom,
                         qPrintable(dossier.path()));
            ++erreurs;
            continue;
        }
        for (const QString &fichier : fichiers) {
            QFile entree(dossier.filePath(fichier));
            if (!entree.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "Impossible de lire %s.\n", qPrintable(entree.fileName()));
                ++erreurs;
                continue;
            }
            if (!cible.Fonction(entree.readAll()) && fichier.startsWith(QStringLiteral("graine-"))) {
                std::fprintf(stderr, "La graine %s n'est pas acceptée par la cible %s.\n",
                             qPrintable(fichier), cible.Nom);
                ++erreurs;
            }
        }
        std::printf("%-24s %3lld entrées rejouées\n", cible.Nom, static_cast<long long>(fichiers.size()));
    }
    for (const QString &dossier : racine.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!nomsCibles.contains(dossier)) {
            std::fprintf(stderr, "Le dossier de corpus %s ne correspond à aucune cible.\n",
                         qPrintable(dossier));
            ++erreurs;
        }
    if (!seule.isEmpty() && !nomsCibles.contains(seule)) {
        std::fprintf(stderr, "Cible inconnue : %s.\n", qPrintable(seule));
        ++erreurs;
    }
    return erreurs == 0 ? 0 : 1;
}
