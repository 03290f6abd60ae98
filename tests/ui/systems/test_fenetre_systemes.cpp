// Onglet « Systèmes réducteurs » dans la fenêtre : ce qu'il demande aux autres onglets.
#include "commun/FenetreEssai.h"
#include "platform/liste/ListeACocher.h"
#include "ui/systems/OngletSystemes.h"

#include <QLineEdit>
#include <QPushButton>

TEST_F(FenetreEssai, SystemesTirageMontreSurResultats)
{
    auto *onglet = Controle<TOngletSystemes>("Keno10");
    ASSERT_TRUE(onglet);
    // Le tirage montré au départ : le dernier.
    Controle<QPushButton>("BitBtnWithColor20")->click();
    const TTirage &dernier = Donnees().Base.Tirages[std::size_t(Donnees().Base.NbTirages - 1)];
    EXPECT_EQ(NumerosDesEtats(onglet->EtatsCases()).Choisis,
              std::vector<int>(std::begin(dernier.Numeros), std::end(dernier.Numeros)));
    EXPECT_TRUE(Messages().isEmpty());

    // La zone du numéro vidée sur « Résultats » : plus de tirage actif.
    Controle<QLineEdit>("EditTirGlob")->clear();
    Controle<QPushButton>("BitBtnWithColor20")->click();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction, QStringLiteral("Pas de tirage actif dans l'onglet Résultats..."));
}
