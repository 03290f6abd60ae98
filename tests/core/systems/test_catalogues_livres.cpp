// Chaque ligne des catalogues livrés est revérifiée contre son plan stocké : même nombre
// de grilles, grilles valides, garantie vérifiée exhaustivement pour toutes les lignes (le
// parcours des tirages élague chaque préfixe déjà couvert).
#include "core/app/FichiersTexte.h"
#include "core/systems/CatalogueSystemes.h"
#include "core/systems/VerificationGarantie.h"

#include <QDir>
#include <gtest/gtest.h>
#include <map>

namespace
{

const QDir Depot(QStringLiteral(BRISAMUND_SOURCES));

QString CheminPlan(const EntreeCatalogue &e)
{
    return Depot.filePath(QStringLiteral("tools/systemes/plans/sys%1%2/B%3_S%4.txt")
                              .arg(e.GarantieX)
                              .arg(e.ConditionY)
                              .arg(e.NbBaseSysteme)
                              .arg(e.TailleSelectionSysteme, 2, 10, QLatin1Char('0')));
}

// Plan : "X Y B S G" puis G grilles de 5 numéros.
std::vector<int> NombresDuPlan(const QString &chemin)
{
    std::vector<int> nombres;
    const Resultat<QByteArray> octets = LireOctets(chemin);
    if (octets)
        for (const QByteArray &mot : octets->simplified().split(' '))
            nombres.push_back(mot.toInt());
    return nombres;
}

// Les entrées d'un catalogue livré ; un catalogue refusé (vide, ou une ligne illisible) est un
// échec.
std::vector<EntreeCatalogue> EntreesLivrees(const TypeGarantie &type)
{
    const Resultat<CatalogueSystemes> catalogue =
        LireCatalogue(Depot.filePath(QStringLiteral("data/") + type.Fichier));
    if (!catalogue) {
        ADD_FAILURE() << catalogue.erreur().toStdString();
        return {};
    }
    return catalogue->Entrees;
}

} // namespace

TEST(CataloguesLivres, ChaqueLigneEstAppuyeeParUnPlanVerifie)
{
    int lignes = 0;
    for (const TypeGarantie &type : TypesGarantie()) {
        for (const EntreeCatalogue &e : EntreesLivrees(type)) {
            SCOPED_TRACE(CheminPlan(e).toStdString());
            EXPECT_EQ(QStringLiteral("GARANTIE %1/%2").arg(e.GarantieX).arg(e.ConditionY), type.Legende);
            const std::vector<int> plan = NombresDuPlan(CheminPlan(e));
            ASSERT_GE(plan.size(), 5u);
            const std::vector<int> entete{e.GarantieX, e.ConditionY, e.NbBaseSysteme,
                                          e.TailleSelectionSysteme, e.NbGrillesSysteme};
            ASSERT_EQ(std::vector<int>(plan.begin(), plan.begin() + 5), entete);
            ASSERT_EQ(plan.size(), 5u + 5u * std::size_t(e.NbGrillesSysteme));
            std::vector<GrilleSysteme> grilles(std::size_t(e.NbGrillesSysteme));
            bool numerosValides = true;
            for (std::size_t g = 0; g < grilles.size(); ++g)
                for (std::size_t i = 0; i < 5; ++i) {
                    grilles[g][i] = plan[5 + 5 * g + i];
                    numerosValides &= grilles[g][i] >= 1 && grilles[g][i] <= e.TailleSelectionSysteme;
                }
            ASSERT_TRUE(numerosValides);
            GarantieSysteme garantie{e.GarantieX, e.ConditionY, {}, {}};
            for (int n = 1; n <= e.TailleSelectionSysteme; ++n)
                (n <= e.NbBaseSysteme ? garantie.Base : garantie.Selection).push_back(n);
            EXPECT_EQ(VerifierGarantie(garantie, grilles), "");
            ++lignes;
        }
    }
    EXPECT_GT(lignes, 0);
}

// Un numéro de moins dans la sélection ne demande jamais plus de grilles : le système de
// S + 1 numéros privé d'un numéro garantit déjà autant sur S numéros.
TEST(CataloguesLivres, UneSelectionPlusPetiteNeDemandeJamaisPlusDeGrilles)
{
    for (const TypeGarantie &type : TypesGarantie()) {
        std::map<std::pair<int, int>, int> grilles; // (base, sélection) -> grilles
        for (const EntreeCatalogue &e : EntreesLivrees(type))
            grilles[{e.NbBaseSysteme, e.TailleSelectionSysteme}] = e.NbGrillesSysteme;
        for (const auto &[ligne, g] : grilles) {
            if (const auto suivante = grilles.find({ligne.first, ligne.second + 1});
                suivante != grilles.end()) {
                EXPECT_LE(g, suivante->second)
                    << type.Fichier << " : base " << ligne.first << ", sélection " << ligne.second;
            }
        }
    }
}

TEST(VerificationGarantie, TrouveUnContreExemple)
{
    // Deux grilles sur 6 numéros laissent une paire sans grille : 2/2 non garanti.
    GarantieSysteme garantie{2, 2, {1, 2, 3, 4, 5, 6}, {}};
    EXPECT_NE(VerifierGarantie(garantie, {{1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}}), "");
    EXPECT_EQ(VerifierGarantie(garantie, {{1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}, {1, 3, 4, 5, 6}}), "");
    // Une grille sans le numéro de base est refusée.
    GarantieSysteme avecBase{2, 2, {2, 3, 4, 5, 6}, {1}};
    EXPECT_NE(VerifierGarantie(avecBase, {{2, 3, 4, 5, 6}}), "");
    EXPECT_EQ(VerifierGarantie(avecBase, {{1, 2, 3, 4, 5}, {1, 3, 4, 5, 6}}), "");
}
