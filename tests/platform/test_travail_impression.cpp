// Échecs d'un travail d'impression : chaque message nomme l'imprimante (ou le fichier PDF) et
// la cause.
#include "commun/ImprimantePdf.h"
#include "platform/impression/TravailImpression.h"

#include <QPrintEngine>
#include <QPrinter>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// L'imprimante que le programme garde d'une impression à l'autre : une imprimante du service
// d'impression, sans fichier de sortie.
void ImprimanteDuService(QPrinter &imprimante, const QString &nom)
{
    imprimante.printEngine()->setProperty(QPrintEngine::PPK_PrinterName, nom);
}

} // namespace

TEST(TravailImpression, EchecsNommentLaDestinationEtLaCause)
{
    QTemporaryDir dossier;
    struct Cas {
        const char *nom;
        bool versPdf;
        std::function<bool(TravailImpression &, QPrinter &)> action;
        const char *message;
    };
    const auto nouvellePage = [](TravailImpression &travail, QPrinter &) { return travail.NouvellePage(); };
    const auto terminer = [](TravailImpression &travail, QPrinter &) { return travail.Terminer(); };
    const Cas cas[] = {
        {"nouvelle page sans travail", true, nouvellePage,
         "Une nouvelle page n'a pas pu commencer : aucun travail n'est en cours pour le fichier « essai.pdf "
         "»."},
        {"fin sans travail", true, terminer,
         "Le travail d'impression n'a pas pu se terminer : aucun travail n'est en cours pour le fichier "
         "« essai.pdf »."},
        {"nouvelle page sans travail, sur une imprimante", false, nouvellePage,
         "Une nouvelle page n'a pas pu commencer : aucun travail n'est en cours pour l'imprimante « Bureau "
         "»."},
        {"nouvelle page après la fin du travail", true,
         [](TravailImpression &travail, QPrinter &) {
             EXPECT_TRUE(travail.Commencer() && travail.Terminer()) << travail.Message().toStdString();
             return travail.NouvellePage();
         },
         "Une nouvelle page n'a pas pu commencer : aucun travail n'est en cours pour le fichier « essai.pdf "
         "»."},
        {"fin d'un travail qui n'a pas pu commencer", true,
         [](TravailImpression &travail, QPrinter &imprimante) {
             imprimante.setOutputFileName(imprimante.outputFileName() + "/absent/essai.pdf");
             EXPECT_FALSE(travail.Commencer());
             return travail.Terminer();
         },
         "Le travail d'impression n'a pas pu se terminer : le fichier « essai.pdf » n'a pas pu être écrit en "
         "entier."},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        QPrinter imprimante(QPrinter::HighResolution);
        if (c.versPdf)
            SortiePdf(imprimante, dossier.filePath("essai.pdf"));
        else
            ImprimanteDuService(imprimante, "Bureau");
        TravailImpression travail(imprimante);
        EXPECT_FALSE(c.action(travail, imprimante));
        EXPECT_EQ(travail.Message().toStdString(), c.message);
    }
}
