// Onglet « Résultats » seul : consultation par date, par numéro, 1er / 2nd.
#include "commun/OngletEssai.h"
#include "platform/bouton/BoutonLumineux.h"
#include "ui/app/OngletResultats.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableWidget>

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
