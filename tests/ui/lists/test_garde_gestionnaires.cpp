// La garde d'occupation de « Combinaisons N » est dans les gestionnaires : appelé directement
// pendant un traitement, comme par un test ou une autre commande, chacun refuse avec le
// message et ne change rien, comme le ferait un vrai clic.

#include "commun/ListesEssai.h"
#include "commun/MontageOngletCombinaisons.h"
#include "commun/TraitementRetenu.h"
#include "platform/GroupeRadio.h"
#include "ui/lists/ListesTampons.h"
#include "ui/lists/VoletOptions.h"

#include <QCheckBox>
#include <QComboBox>

namespace
{

class GardeGestionnairesEssai : public MontageOngletCombinaisons
{
protected:
    // Le gestionnaire appelé pendant un traitement retenu : un seul message, celui de la garde.
    void AppelerPendantUnTraitement(const std::function<void()> &gestionnaire)
    {
        Couture().EffacerJournaux();
        TraitementRetenu recherche(services_.controleur);
        gestionnaire();
        recherche.Relacher();
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_EQ(Messages()[0].instruction, "Attendez la fin du traitement en cours...");
    }
};

} // namespace

TEST_F(GardeGestionnairesEssai, ModesEtVoletsRefusentPendantUnTraitement)
{
    OngletCombinaisons *onglet = CreerOnglet();
    auto *modes = Controle<QComboBox>("ComboBox1");
    auto *series = Controle<QCheckBox>("CheckBoxSeries");
    const BornesRecherche bornes = session_.Bornes;

    // Un autre mode choisi : le mode en cours revient.
    modes->setCurrentIndex(2);
    AppelerPendantUnTraitement([onglet] { onglet->ComboBox1Change(); });
    EXPECT_EQ(modes->currentIndex(), 0);
    EXPECT_FALSE(Controle<QCheckBox>("CheckBoxOptions")->isVisible());

    // « Mode Séries » coché : la case revient, les bornes ne changent pas.
    series->setChecked(true);
    AppelerPendantUnTraitement([onglet] { onglet->CheckBoxSeriesClick(); });
    EXPECT_FALSE(series->isChecked());
    EXPECT_EQ(session_.Bornes, bornes);

    // « Mode » du volet des sélections : ni mode ni page changés.
    AppelerPendantUnTraitement([onglet] { onglet->Button87Click(); });
    EXPECT_EQ(modes->currentIndex(), 0);
    EXPECT_FALSE(Controle<QCheckBox>("CheckBoxOptions")->isVisible());

    // « Stocker en mémoire : » : le mode de la liste en mémoire reste coché.
    auto *volet = Controle<VoletOptions>("OptionsPanel");
    volet->RadioGroup1->FixerIndice(1);
    AppelerPendantUnTraitement([volet] { volet->RadioGroup1Click(); });
    EXPECT_EQ(volet->RadioGroup1->Indice(), 0);
}

TEST_F(GardeGestionnairesEssai, ViderUneListeRefusePendantUnTraitement)
{
    CreerOnglet();
    const ListeCombinaisons liste = ListePaires({{1, 2, 2}});
    session_.RemplacerListe(ListeStockee::I, liste);
    session_.RemplacerListe(ListeStockee::Memoire, liste);
    auto *tampons = Controle<ListesTampons>("Manipulation");
    for (const ListeStockee quelle : {ListeStockee::I, ListeStockee::Memoire}) {
        SCOPED_TRACE(int(quelle));
        AppelerPendantUnTraitement([tampons, quelle] { tampons->Vider(quelle); });
        EXPECT_EQ(session_.Listes().ListeTamponI.Nombre(), 1);
        EXPECT_EQ(session_.Listes().ListeMemoire.Nombre(), 1);
    }
}
