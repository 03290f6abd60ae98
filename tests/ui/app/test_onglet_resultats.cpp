// Onglet « Résultats » seul : consultation par date, par numéro, 1er / 2nd.
#include "commun/OngletEssai.h"
#include "platform/bouton/BoutonLumineux.h"
#include "ui/app/OngletResultats.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableWidget>

#include <functional>

namespace
{
class Resultats : public OngletEssai
{
protected:
    void SetUp() override
    {
        OngletEssai::SetUp();
        onglet = Creer<OngletResultats>();
        onglet->MontrerDernierTirage();
    }
    QString Cellule(const char *grille, int r, int c)
    {
        return Controle<QTableWidget>(grille)->item(r, c)->text();
    }

    OngletResultats *onglet = nullptr;
};
} // namespace

TEST_F(Resultats, NavigationParDateEtParNumero)
{
    auto *date = Controle<QDateEdit>("DateTimePicker");
    date->setDate(QDate(2022, 10, 3));
    onglet->DateTimePickerChange();
    EXPECT_EQ(Controle<QLineEdit>("EditTirGlob")->text(), "2"); // « 2nd » reste choisi
    Controle<QComboBox>("ComboBox3")->setCurrentIndex(0);
    onglet->ComboBox3Change();
    EXPECT_EQ(Controle<QLineEdit>("EditTirGlob")->text(), "1");
    EXPECT_TRUE(Controle<QTableWidget>("AdvStringGrid6")->isVisible());
    EXPECT_EQ(Cellule("AdvStringGrid6", 3, 1), "33");
    EXPECT_EQ(Cellule("AdvStringGrid6", 3, 2),
              QString::fromUtf8("6") + QChar(0xA0) + QString::fromUtf8("290,00 €"));
    EXPECT_EQ(Controle<BoutonLumineux>("Label6")->text(), "1");

    // Bulles du tirage 1 : le 7 est sorti, le 1 non.
    EXPECT_EQ(Controle<BoutonLumineux>("Button7")->toolTip(),
              QString::fromUtf8("Sorties: 1, Ecartprec: 0, Suiteprec: 0|Numéro: 7, Sorties: 1, Ecartprec: 0, "
                                "Suiteprec: 0"));
    EXPECT_EQ(Controle<BoutonLumineux>("Button1")->toolTip(),
              QString::fromUtf8(
                  "Sorties: 0, Ecart: 1, Suiteprec: 0|Numéro: 1, Sorties: 0, Ecart: 1, Suiteprec: 0"));

    auto *numero = Controle<QLineEdit>("EditTirGlob");
    numero->setText("150");
    onglet->EditTirGlobChange();
    EXPECT_EQ(numero->text(), "100");
    numero->setText("abc");
    onglet->EditTirGlobChange();
    EXPECT_EQ(numero->text(), "100");
    ASSERT_FALSE(Messages().isEmpty());
    EXPECT_TRUE(Messages().last().instruction.contains("abc"));

    date->setDate(QDate(2022, 10, 4));
    onglet->DateTimePickerChange();
    EXPECT_EQ(numero->text(), "");
    EXPECT_EQ(Controle<BoutonLumineux>("Label1")->text(), "");
    // « 2nd » reste possible à cette date : le tableau à quatre rangs, vidé.
    EXPECT_TRUE(Controle<QTableWidget>("AdvStringGrid8")->isVisible());
    EXPECT_EQ(Cellule("AdvStringGrid8", 1, 1), "");
}

// Les six boules au-dessus du tableau des rapports, dans chaque mode de l'onglet : un clic
// bascule la seule boule cliquée, un second la remet ; ni la sélection libre ni le panneau ne
// bougent.
TEST_F(Resultats, UnClicBasculeLaSeuleBouleCliquee)
{
    // Tirage 99 (18 21 26 32 44, chance 10), le 26 de la sélection libre : sa boule enfoncée.
    session_.EtatBoutons[26] = 1;
    onglet->MontrerTirage(99);
    session_.Grilles.GrillesChoix = {TGrille{2.2, {3, 12, 25, 33, 41}, {7}}};
    const auto cliquer = [&](const char *nom) { Controle<QAbstractButton>(nom)->click(); };
    const auto boules = [&] {
        std::array<bool, 6> enfoncees{};
        for (int k = 0; k < 6; ++k)
            enfoncees[k] =
                Controle<BoutonLumineux>(qPrintable(QStringLiteral("Label%1").arg(k + 1)))->Enfonce();
        return enfoncees;
    };
    ASSERT_EQ(boules(), (std::array<bool, 6>{false, false, true, false, false, false}));

    struct Mode {
        const char *nom;
        ModeResultats::Etat etat;
        std::function<void()> entrer, sortir;
    };
    const Mode modes[] = {
        {"normal", ModeResultats::Etat::Normal, [] {}, [] {}},
        {"choix libre", ModeResultats::Etat::ChoixLibre, [&] { cliquer("ReInit"); },
         [&] { cliquer("ReInit"); }},
        {"consultation", ModeResultats::Etat::Consultation, [&] { cliquer("Consultation"); },
         [&] { cliquer("Consultation"); }},
        {"mise à jour", ModeResultats::Etat::MiseAJour, [&] { cliquer("BoutonMiseAJour"); },
         [&] { cliquer("BoutonMiseAJour"); }},
        {"sélection", ModeResultats::Etat::Selection,
         [&] {
             Couture().AjouterReponse(100);
             Couture().AjouterReponse(101);
             cliquer("SelectGrilles");
         },
         [] {}},
    };
    for (const Mode &mode : modes) {
        SCOPED_TRACE(mode.nom);
        mode.entrer();
        ASSERT_TRUE(session_.Mode.Est(mode.etat));
        const std::array<bool, 6> avant = boules();
        const EtatsBoutons etatBoutons = session_.EtatBoutons;
        const std::vector<int> panneau = session_.Panneau.BoutonsEnfonces();
        const auto messages = Messages().size();
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(k + 1);
            auto *boule = Controle<BoutonLumineux>(qPrintable(QStringLiteral("Label%1").arg(k + 1)));
            std::array<bool, 6> attendu = avant;
            attendu[k] = !attendu[k];
            boule->click();
            EXPECT_EQ(boules(), attendu);
            boule->click();
            EXPECT_EQ(boules(), avant);
        }
        EXPECT_EQ(session_.EtatBoutons, etatBoutons);
        EXPECT_EQ(session_.Panneau.BoutonsEnfonces(), panneau);
        EXPECT_EQ(Messages().size(), messages);
        mode.sortir();
    }
}
