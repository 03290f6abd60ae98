// Les familles de polices que le programme demande : chacune doit être installée, en romain
// comme en gras. ctest ne voit que les polices des paquets du script d'installation
// (cmake/polices-restreintes.sh) : une famille qu'il n'installe pas échoue ici sur tout poste,
// même sur celui où un autre paquet l'apporte ou en imite une proche.
#include "core/analyses/StylesRapport.h"
#include "platform/Polices.h"
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

TEST(Polices, ChaqueFamilleDemandeeSeResoutEnElleMeme)
{
    // Celles de l'interface et celles des deux feuilles de styles du rapport d'analyses.
    QStringList familles(Polices::Toutes.begin(), Polices::Toutes.end());
    for (const FeuilleStyles *feuille : {&FeuilleStyle1(), &FeuilleStyle2()})
        for (const StyleTexte &style : feuille->styles)
            familles.append(style.police);
    familles.removeDuplicates();
    for (const QString &famille : familles) {
        for (const bool gras : {false, true}) {
            SCOPED_TRACE(famille.toStdString() + (gras ? " en gras" : ""));
            QFont police(famille);
            police.setBold(gras);
            const QFontInfo info(police);
            EXPECT_EQ(info.family(), famille);
            // Un gras sans sa face est imité par épaississement de la face romaine.
            EXPECT_EQ(QFontDatabase::bold(info.family(), info.styleName()), gras)
                << info.styleName().toStdString();
        }
    }
}
