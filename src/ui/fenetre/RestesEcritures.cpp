#include "ui/fenetre/RestesEcritures.h"

#include "core/app/Configuration.h"
#include "core/app/FichiersResultats.h"
#include "core/app/FichiersTexte.h"
#include "core/grids/Bulletins.h"
#include "core/grids/FichiersGrilles.h"
#include "core/grids/TextesGains.h"
#include "core/search/BornesRecherche.h"
#include "core/search/ResultatsStockes.h"
#include "core/stats/Pointage.h"
#include "ui/analyses/OngletAnalyses.h"

#include <QRegularExpression>

namespace
{
QStringList NomsExacts(const QStringList &noms)
{
    QStringList motifs;
    for (const QString &nom : noms)
        motifs << QRegularExpression::escape(nom);
    return motifs;
}

// Les fichiers que le programme écrit sous un nom à lui dans son dossier (motifs sur le nom
// entier) : les bornes, les résultats des recherches, la sauvegarde des grilles quand
// « Grilles&Reçus » manque, les décalages d'impression, les rapports, le pointage, l'export des
// analyses et ses images.
QStringList FichiersDuProgramme()
{
    QStringList noms = {FichierCombcalc,      NomSauvegardeGrilles, FichierConfiguration,
                        NomFichierVerifGains, NomFichierBilanGains, NomFichierPointage,
                        FichierExportHtml,    FichierExportTexte};
    for (int taille = TailleMinBornes; taille <= TailleMaxBornes; ++taille)
        for (const GenreResultats genre :
             {GenreResultats::Base, GenreResultats::Intervalle, GenreResultats::Series})
            noms << NomFichierResultats(taille, genre);
    return NomsExacts(noms) << QRegularExpression::escape(PrefixeImages) + QStringLiteral("[0-9]+\\.bmp");
}

} // namespace

QStringList RetirerRestesEcrituresDuProgramme(const QDir &programme)
{
    QStringList retires = RetirerRestesEcritures(programme, FichiersDuProgramme());
    if (programme.exists(DossierGrilles))
        for (const QString &nom : RetirerRestesEcritures(QDir(programme.filePath(DossierGrilles)),
                                                         NomsExacts({NomSauvegardeGrilles})))
            retires << DossierGrilles + u'/' + nom;
    return retires;
}
