// Onglet « Impression sur bulletins » : bulletins, aperçus, options, « &Tous », décalages.
#include "commun/AttenteEvenements.h"
#include "commun/Gestes.h"
#include "commun/OngletEssai.h"

#include "core/app/FichierIni.h"
#include "core/app/FichiersTexte.h"
#include "core/grids/Bulletins.h"
#include "platform/bulle/Bulle.h"
#include "platform/liste/ListeACocher.h"
#include "ui/grids/ImageBulletin.h"
#include "ui/grids/OngletBulletins.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace
{
class Bulletins : public OngletEssai
{
protected:
    void SetUp() override
    {
        OngletEssai::SetUp();
        // Huit grilles au choix : deux bulletins.
        ListeGrilles grilles;
        for (int i = 0; i < 8; ++i)
            grilles.push_back(ConstruireGrille({1 + i, 10 + i, 20 + i, 30 + i, 40 + i}, {1 + i}, false));
        session_.ModifierGrillesBulletins([&](EtatGrilles &etat) { RemplacerGrillesChoix(etat, grilles); });
        onglet = Creer<OngletBulletins>();
    }
    void MontrerBulletin(int numero)
    {
        Controle<QLineEdit>("Edit23")->setText(QString::number(numero));
        onglet->Edit23Change();
    }
    QCheckBox *SecondTirage(int position)
    {
        return Controle<QCheckBox>(qPrintable(QStringLiteral("RxCheckListBox2ND%1").arg(position)));
    }
    // Comme un clic sur l'élément, qui change son état.
    void Cocher(const char *liste, int element, bool coche)
    {
        Controle<ListeACocher>(liste)->FixerEtat(element,
                                                 coche ? ListeACocher::Coche : ListeACocher::Decoche);
    }
    bool Coche(const char *liste, int element)
    {
        return Controle<QListWidget>(liste)->item(element)->checkState() == Qt::Checked;
    }

    OngletBulletins *onglet = nullptr;
};
} // namespace

TEST_F(Bulletins, ApercuDUneGrilleMarquee)
{
    const TGrille grille = ConstruireGrille({1, 25, 49, 7, 33}, {10}, false);
    const QImage image = ImageGrilleBulletin(grille, 3);
    ASSERT_EQ(image.size(), QSize(LargeurBulletin, HauteurBulletin));
    for (const int numero : grille.Numeros) {
        const RectangleMarque marque = MarqueNumero(numero, 3);
        EXPECT_EQ(image.pixel(marque.Gauche, marque.Haut), qRgb(0, 0, 0)) << numero;
        EXPECT_EQ(image.pixel(marque.Droite - 1, marque.Bas - 1), qRgb(0, 0, 0)) << numero;
        EXPECT_NE(image.pixel(marque.Droite, marque.Bas), qRgb(0, 0, 0)) << numero; // bords exclus
    }
    const RectangleMarque chance = MarqueChance(10, 3);
    EXPECT_EQ(image.pixel(chance.Gauche + 2, chance.Haut + 2), qRgb(0, 0, 0));
    // Une case sans marque reste claire.
    const RectangleMarque vide = MarqueNumero(2, 3);
    EXPECT_NE(image.pixel(vide.Gauche + 2, vide.Haut + 2), qRgb(0, 0, 0));
    EXPECT_NE(ImageBulletinVierge().pixel(MarqueNumero(1, 3).Gauche + 2, MarqueNumero(1, 3).Haut + 2),
              qRgb(0, 0, 0));
}

TEST_F(Bulletins, BulletinMontreEtSecondTirage)
{
    // Le dernier bulletin est montré : les grilles 7 et 8, puis quatre positions vides.
    EXPECT_EQ(Controle<QLineEdit>("Edit23")->text(), "2");
    MontrerBulletin(0);
    EXPECT_EQ(Controle<QLineEdit>("Edit23")->text(), "1");
    MontrerBulletin(9999);
    EXPECT_EQ(Controle<QLineEdit>("Edit23")->text(), "2");
    EXPECT_FALSE(SecondTirage(3)->isChecked());

    // « 2ND TIRAGE » de la position 1 du bulletin 2 : la grille 7 joue le second tirage.
    SecondTirage(1)->click();
    EXPECT_DOUBLE_EQ(session_.Grilles().GrillesChoix[6].Mise, 3.0);
    // Une position sans grille ne change rien et sa case ne reste pas cochée.
    SecondTirage(4)->click();
    EXPECT_FALSE(SecondTirage(4)->isChecked());
    EXPECT_TRUE(SecondTirage(1)->isChecked());
    // « &Tous » ne prend donc pas de second tirage à une position vide.
    Controle<QPushButton>("Button79")->click();
    EXPECT_DOUBLE_EQ(session_.Grilles().GrillesChoix[0].Mise, 3.0);
    EXPECT_DOUBLE_EQ(session_.Grilles().GrillesChoix[3].Mise, 2.2);

    // Un clic sur un aperçu dit où se saisissent les grilles.
    QTest::mouseClick(Controle<QLabel>("Image3"), Qt::LeftButton);
    ASSERT_FALSE(Messages().isEmpty());
    EXPECT_EQ(Messages().last().instruction,
              "La saisie ou modification des grilles se réalise dans l'onglet Résultats...");
}

// Les grilles ajoutées et le bulletin choisi ailleurs que sur l'onglet se montrent aussitôt.
TEST_F(Bulletins, SuitLesChangementsFaitsAilleurs)
{
    session_.ModifierGrillesBulletins([](EtatGrilles &etat) {
        AjouterGrillesChoix(etat, ListeGrilles(6, ConstruireGrille({5, 15, 25, 35, 45}, {5}, false)));
    });
    EXPECT_EQ(Controle<QLineEdit>("Edit23")->text(), "3");
    EXPECT_EQ(Controle<QLineEdit>("RxSpinEdit2")->text(), "3");

    OptionsBulletin options;
    options.Samedi = 1;
    session_.MontrerBulletin(1);
    session_.ChangerOptionsBulletin(options);
    EXPECT_EQ(Controle<QLineEdit>("Edit23")->text(), "1");
    EXPECT_TRUE(Controle<QCheckBox>("CheckBoxSamedi")->isChecked());
    // Les cases agissent sur le bulletin montré : la grille 1 joue le second tirage.
    SecondTirage(1)->click();
    EXPECT_DOUBLE_EQ(session_.Grilles().GrillesChoix[0].Mise, 3.0);
    EXPECT_TRUE(SecondTirage(1)->isChecked());
}

TEST_F(Bulletins, OptionsEtTous)
{
    MontrerBulletin(1);
    // Semaines : « 3 » puis « 5 » : seul « 5 » reste coché.
    Cocher("RxCheckListBox2", 1, true);
    Cocher("RxCheckListBox2", 3, true);
    EXPECT_EQ(session_.Bulletins().Options[1].Semaines, 5);
    EXPECT_FALSE(Coche("RxCheckListBox2", 1));
    // JOKER+ : « + ou -1 » sans montant est refusé ; « 2€ » puis « + ou -1 » donnent 3.
    Cocher("RxCheckListBox4", 2, true);
    EXPECT_EQ(Messages().last().instruction, "Cochez d'abord 1€ ou 2€...");
    EXPECT_FALSE(Coche("RxCheckListBox4", 2));
    Cocher("RxCheckListBox4", 1, true);
    Cocher("RxCheckListBox4", 2, true);
    EXPECT_EQ(session_.Bulletins().Options[1].Joker1, 3);
    Controle<QCheckBox>("CheckBoxSamedi")->click();
    EXPECT_EQ(session_.Bulletins().Options[1].Samedi, 1);

    // « &Tous » : le second tirage par position et les options du bulletin 1 partout.
    SecondTirage(1)->click();
    SecondTirage(4)->click();
    Controle<QPushButton>("Button79")->click();
    for (int g = 0; g < 8; ++g)
        EXPECT_DOUBLE_EQ(session_.Grilles().GrillesChoix[g].Mise, g == 0 || g == 3 || g == 6 ? 3.0 : 2.2)
            << g;
    EXPECT_EQ(session_.Bulletins().Options[2], session_.Bulletins().Options[1]);
    MontrerBulletin(2);
    EXPECT_TRUE(Coche("RxCheckListBox2", 3));
    EXPECT_TRUE(Coche("RxCheckListBox4", 1) && Coche("RxCheckListBox4", 2) && !Coche("RxCheckListBox4", 0));
    EXPECT_TRUE(Controle<QCheckBox>("CheckBoxSamedi")->isChecked());
    EXPECT_TRUE(SecondTirage(1)->isChecked());
}

TEST_F(Bulletins, PlageDImpressionEtDecalages)
{
    auto *premier = Controle<QLineEdit>("RxSpinEdit1");
    auto *dernier = Controle<QLineEdit>("RxSpinEdit2");
    const auto plage = [this] {
        return std::pair(session_.Bulletins().PremierImprime, session_.Bulletins().DernierImprime);
    };
    EXPECT_EQ(dernier->text(), "2");
    QTest::keyClicks(premier, "5");
    EXPECT_EQ(premier->text(), "2");
    dernier->selectAll();
    QTest::keyClicks(dernier, "1");
    EXPECT_EQ(premier->text(), "1");
    EXPECT_EQ(dernier->text(), "1");
    EXPECT_EQ(plage(), std::pair(1, 1));
    // Les flèches avancent la plage comme la frappe : le dernier suit le premier.
    QTest::keyClick(premier, Qt::Key_Up);
    EXPECT_EQ(dernier->text(), "2");
    EXPECT_EQ(plage(), std::pair(2, 2));
    QTest::keyClick(dernier, Qt::Key_Down);
    EXPECT_EQ(premier->text(), "1");
    EXPECT_EQ(plage(), std::pair(1, 1));

    // Les décalages s'écrivent dans « BRISAMUND.INI », dont le reste est gardé.
    ASSERT_TRUE(EcrireTexte(Chemin(FichierConfiguration), "; notes\n[Autre]\nCle=1\n").isEmpty());
    auto *bouton = Controle<QPushButton>("ButtonSauverParams");
    EXPECT_FALSE(bouton->isEnabled());
    auto *haut = Controle<QLineEdit>("RxSpinEditDecalageHaut");
    auto *gauche = Controle<QLineEdit>("RxSpinEditDecalageGauche");
    EXPECT_EQ(haut->text(), "0,0");
    haut->selectAll();
    QTest::keyClicks(haut, "1,5");
    gauche->selectAll();
    QTest::keyClicks(gauche, "-0,3");
    ASSERT_TRUE(bouton->isEnabled());
    bouton->click();
    EXPECT_FALSE(bouton->isEnabled());
    const auto ini = ChargerFichier(Chemin(FichierConfiguration), FichierIni::DepuisOctets);
    ASSERT_TRUE(ini);
    EXPECT_EQ(ini->Valeur("CONFIGURATION", "DecalageImprimanteBordHaut"), "1,5");
    EXPECT_EQ(ini->Valeur("CONFIGURATION", "DecalageImprimanteBordGauche"), "-0,3");
    EXPECT_EQ(ini->Valeur("Autre", "Cle"), "1");
    EXPECT_TRUE(ini->Texte().contains("; notes"));
}

// La taille des marques cochée dessine les aperçus : une pression sur la taille déjà cochée montre
// le bulletin de nouveau, à cette taille.
TEST_F(Bulletins, TailleDesMarquesCochee)
{
    auto *apercu = Controle<QLabel>("Image3");
    const auto image = [&] { return apercu->pixmap().toImage(); };
    const QImage taille3 = image();
    const QImage taille1 = QPixmap::fromImage(ImageGrilleBulletin(session_.Grilles().GrillesChoix[6], 1))
                               .scaled(apercu->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .toImage();
    struct Cas {
        const char *bouton;
        QImage attendue;
    };
    for (const Cas &c : {Cas{"RadioButton11", taille1}, Cas{"RadioButton13", taille3}}) {
        SCOPED_TRACE(c.bouton);
        auto *taille = Controle<QRadioButton>(c.bouton);
        QTest::mouseClick(taille, Qt::LeftButton);
        ASSERT_TRUE(taille->isChecked());
        QTest::mouseClick(taille, Qt::LeftButton);
        EXPECT_EQ(image(), c.attendue);
    }
}

// Un décalage commencé (« - », « 2, ») ou vidé n'est pas un décalage : quitté ainsi, le champ
// reprend le décalage en vigueur, que « &Sauvegarder les décalages » écrit, et sa bulle dit ce
// qu'il prend. Le champ, le décalage en usage et le fichier s'accordent après chaque
// enregistrement.
TEST_F(Bulletins, UnDecalageCommenceEstRefuseEnQuittantLeChamp)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(onglet));
    auto *haut = Controle<QLineEdit>("RxSpinEditDecalageHaut");
    auto *gauche = Controle<QLineEdit>("RxSpinEditDecalageGauche");
    // Tapé sur tout le texte de « Bord Haut » (le vide, coupé), puis « Bord Gauche » pris.
    const auto taper = [&](const char *texte) {
        haut->setFocus();
        haut->selectAll();
        if (*texte)
            QTest::keyClicks(haut, texte);
        else
            QTest::keyClick(haut, Qt::Key_X, Qt::ControlModifier);
        gauche->setFocus();
    };
    taper("1,5");
    // Le décalage en vigueur : le dernier tapé en entier (« 2 » de « 2, »), montré au dixième.
    const struct {
        const char *commence, *repris, *ecrit;
    } cas[] = {{"-", "1,5", "1,5"}, {"2,", "2,0", "2"}, {"", "2,0", "2"}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.commence);
        taper(c.commence);
        EXPECT_EQ(haut->text(), c.repris);
        const auto *bulle = haut->findChild<Bulle *>();
        EXPECT_TRUE(bulle && bulle->isVisible());
        Controle<QPushButton>("ButtonSauverParams")->click();
        const auto ini = ChargerFichier(Chemin(FichierConfiguration), FichierIni::DepuisOctets);
        ASSERT_TRUE(ini);
        EXPECT_EQ(ini->Valeur("CONFIGURATION", "DecalageImprimanteBordHaut"), c.ecrit);
    }

    // « 3 » tapé et enregistré sans quitter le champ, puis « - » : le champ reprend 3, non le
    // décalage qu'il avait quand on y est entré, et le décalage en usage reste celui du fichier.
    const auto valeurDuFichier = [&] {
        const auto ini = ChargerFichier(Chemin(FichierConfiguration), FichierIni::DepuisOctets);
        return ini ? ini->Valeur("CONFIGURATION", "DecalageImprimanteBordHaut") : QString();
    };
    taper("-,5");
    haut->setFocus();
    haut->selectAll();
    QTest::keyClicks(haut, "3");
    auto *sauver = Controle<QPushButton>("ButtonSauverParams");
    sauver->click();
    ASSERT_TRUE(haut->hasFocus());
    EXPECT_EQ(valeurDuFichier(), "3");
    haut->selectAll();
    QTest::keyClicks(haut, "-");
    gauche->setFocus();
    EXPECT_EQ(haut->text(), "3,0");
    sauver->click();
    EXPECT_EQ(valeurDuFichier(), "3");
}

// Une flèche (touche, bouton) sur un décalage commencé part du décalage en vigueur, non du texte à
// finir, et « &Sauvegarder les décalages » (Alt+S) n'écrit que des décalages entiers ; un décalage
// entier tapé se montre au dixième quand on quitte le champ.
TEST_F(Bulletins, UneFlecheSurUnDecalageCommencePartDuDecalageEnVigueur)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(onglet));
    auto *haut = Controle<QLineEdit>("RxSpinEditDecalageHaut");
    auto *gauche = Controle<QLineEdit>("RxSpinEditDecalageGauche");
    // Un clic dans le champ, qui en sélectionne tout le texte, puis la frappe.
    const auto cliquerEtTaper = [](QLineEdit *champ, const char *texte) {
        QTest::mouseClick(champ, Qt::LeftButton, {}, QPoint(5, champ->height() / 2));
        QApplication::processEvents(); // la sélection suit le clic
        QTest::keyClicks(champ, texte);
    };
    cliquerEtTaper(haut, "1,5");
    QTest::keyClick(haut, Qt::Key_Tab);
    cliquerEtTaper(haut, "-");
    QTest::keyClick(haut, Qt::Key_Up);
    EXPECT_EQ(haut->text(), "1,6");

    cliquerEtTaper(gauche, "2");
    QTest::keyClick(gauche, Qt::Key_Tab);
    EXPECT_EQ(gauche->text(), "2,0");
    cliquerEtTaper(gauche, "-,");
    CliquerFleche(gauche, Qt::DownArrow);
    EXPECT_EQ(gauche->text(), "1,9");

    // Alt+S sur un décalage commencé, qui reste à finir dans son champ : le décalage en vigueur est
    // écrit, que le champ reprend quand on le quitte.
    cliquerEtTaper(haut, "-");
    auto *sauver = Controle<QPushButton>("ButtonSauverParams");
    QTest::keyClick(haut, Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(AttendreQue([&] { return !sauver->isEnabled(); }));
    const auto ini = ChargerFichier(Chemin(FichierConfiguration), FichierIni::DepuisOctets);
    ASSERT_TRUE(ini);
    EXPECT_EQ(ini->Valeur("CONFIGURATION", "DecalageImprimanteBordHaut"), "1,6");
    EXPECT_EQ(ini->Valeur("CONFIGURATION", "DecalageImprimanteBordGauche"), "1,9");
    QTest::keyClick(haut, Qt::Key_Tab);
    EXPECT_EQ(haut->text(), "1,6");
}
