// La commande « Mise à &jour » de l'onglet « Résultats », dans la vraie fenêtre : ajout d'un
// tirage de bout en bout, refus avec leur message, question du redémarrage à la fermeture.
#include "commun/FenetreEssai.h"

#include "core/app/FichiersTexte.h"
#include "core/app/FiltreBase.h"
#include "platform/bouton/BoutonLumineux.h"
#include "platform/bulle/Bulle.h"
#include "ui/app/OngletResultats.h"

#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace
{
class CommandeMiseAJour : public FenetreEssai
{
protected:
    void SetUp() override
    {
        FenetreEssai::SetUp();
        onglet = Controle<OngletResultats>("Keno1");
        bouton = Controle<QPushButton>("BoutonMiseAJour");
    }
    QString Instruction() { return Messages().isEmpty() ? QString() : Messages().last().instruction; }
    void Confirmer() { Couture().AjouterReponse(100); }
    void Cliquer(const char *nom) { Controle<QAbstractButton>(nom)->click(); }
    void MontrerNumero(const QString &numero)
    {
        Controle<QLineEdit>("EditTirGlob")->setText(numero);
        onglet->EditTirGlobChange();
    }
    // Le même refus pour chaque état : message, bouton relevé, mode inchangé.
    void VerifierRefus(const QString &instruction)
    {
        Couture().EffacerJournaux();
        bouton->click();
        EXPECT_EQ(Instruction(), instruction);
        EXPECT_FALSE(bouton->isChecked());
        EXPECT_FALSE(Donnees().Mode().Est(ModeResultats::Etat::MiseAJour));
    }

    OngletResultats *onglet = nullptr;
    QPushButton *bouton = nullptr;
};
} // namespace

TEST_F(CommandeMiseAJour, AjoutDUnTirageDeBoutEnBout)
{
    EXPECT_EQ(bouton->text(), QString::fromUtf8("Mise à &jour"));
    EXPECT_EQ(bouton->toolTip(), QString::fromUtf8("Ajouter ou corriger des tirages de la base en mémoire"));
    auto *ajout = Controle<QPushButton>("AjoutLibre");
    auto *panneau = Controle<QWidget>("Panel1");
    auto *mode = Controle<QLabel>("RxLabelMode");
    EXPECT_FALSE(ajout->isVisible());

    // En mode : le tirage 100 (9 13 19 33 39) chargé dans le panneau, qui quitte l'aspect neutre.
    bouton->click();
    ASSERT_TRUE(Donnees().Mode().Est(ModeResultats::Etat::MiseAJour));
    EXPECT_TRUE(bouton->isChecked());
    EXPECT_TRUE(ajout->isVisible());
    EXPECT_EQ(ajout->text(), "&Modifier");
    EXPECT_FALSE(panneau->isEnabled());
    EXPECT_EQ(mode->text(), "Mode Ajout Libre");
    EXPECT_TRUE(Controle<BoutonLumineux>("Button9")->Enfonce());
    EXPECT_FALSE(Controle<BoutonLumineux>("Button10")->Enfonce());
    EXPECT_NE(Controle<BoutonLumineux>("Button10")->Aspect(), AspectLumineux{});
    EXPECT_EQ(Donnees().EtatBoutons()[9], 1);

    // La table est pleine : le premier tirage est d'abord supprimé.
    MontrerNumero("1");
    Confirmer();
    Cliquer("AjoutLibre");
    Confirmer();
    Cliquer("SupprGrille");
    ASSERT_EQ(Donnees().Base().NbTirages, 99);

    // Un premier tirage le samedi 28 janvier 2023, date sans tirage.
    onglet->DateTimePickerChange(QDate(2023, 1, 28));
    onglet->ComboBox3Change(0);
    ASSERT_EQ(Controle<QLineEdit>("EditTirGlob")->text(), "");
    Confirmer();
    Cliquer("AjoutLibre");
    EXPECT_EQ(Messages().last().instruction, QString::fromUtf8("Ajouter un enregistrement en mémoire ?"));
    ASSERT_EQ(ajout->text(), "&Valider");
    EXPECT_TRUE(panneau->isEnabled());
    for (const char *numero : {"Button4", "Button15", "Button23", "Button31", "Button42", "Button57"})
        Cliquer(numero); // 4 15 23 31 42, chance 7
    Controle<QLineEdit>("MaskEdit1")->setText("1234567");
    auto *rapports = Controle<QTableWidget>("AdvStringGrid6");
    for (int rang = 1; rang <= 9; ++rang) {
        rapports->item(rang, 1)->setText(QString::number(rang * 10));
        rapports->item(rang, 2)->setText(QString::number(rang) + ",50");
    }
    Cliquer("AjoutLibre");

    // Montré et compté ; les tables dérivées le comptent aussi.
    EXPECT_EQ(ajout->text(), "&Modifier");
    EXPECT_EQ(Donnees().Base().NbTirages, 100);
    EXPECT_EQ(Donnees().Tables().NbTirages, 100);
    const TTirage &nouveau = Donnees().Base().Tirages[99];
    EXPECT_EQ(nouveau.Date, 20230128);
    EXPECT_EQ(nouveau.Chance, 7);
    EXPECT_EQ(nouveau.JokerPlus, 1234567);
    EXPECT_EQ(Donnees().Base().Rapports[99].Rangs[8].Rapport, 9.5);
    EXPECT_EQ(Controle<QLineEdit>("EditTirGlob")->text(), "100");
    EXPECT_EQ(Controle<BoutonLumineux>("Label1")->text(), "4");
    EXPECT_EQ(Controle<BoutonLumineux>("Label6")->text(), "7");

    // Hors du mode : l'affichage normal du tirage montré, avec ses bulles.
    bouton->click();
    EXPECT_FALSE(Donnees().Mode().Est(ModeResultats::Etat::MiseAJour));
    EXPECT_FALSE(bouton->isChecked());
    EXPECT_FALSE(ajout->isVisible());
    EXPECT_TRUE(panneau->isEnabled());
    EXPECT_EQ(mode->text(), "Mode Normal");
    EXPECT_EQ(Donnees().EtatBoutons()[4], 0);
    EXPECT_FALSE(Controle<BoutonLumineux>("Button4")->Enfonce());
    EXPECT_EQ(Controle<BoutonLumineux>("Button10")->Aspect(), AspectLumineux{});
    EXPECT_NE(Controle<BoutonLumineux>("Button4")->Aspect(), AspectLumineux{});
    EXPECT_TRUE(
        Controle<BoutonLumineux>("Button4")->toolTip().contains(QString::fromUtf8("Numéro: 4, Sorties: ")));
}

TEST_F(CommandeMiseAJour, RefusAvecLeurMessage)
{
    TraitementRetenu recherche(fenetre_->Traitements());
    VerifierRefus("Attendez la fin du traitement en cours...");
    recherche.Relacher();

    FiltreBase janvier;
    janvier.Mois[0] = true;
    onglet->AppliquerFiltre(janvier);
    ASSERT_TRUE(Donnees().FiltreActif());
    VerifierRefus(QString::fromUtf8("La base des tirages est filtrée..."));
    onglet->RetirerFiltre();

    for (bool consultation : {false, true}) {
        Session &session = Donnees();
        ASSERT_TRUE(consultation ? session.EntrerConsultation(ListeTravail::Choix)
                                 : session.EntrerSelectionGrilles(ListeTravail::Choix));
        VerifierRefus(QString::fromUtf8("Des grilles sont en cours de sélection ou de consultation..."));
        ASSERT_TRUE(consultation ? session.QuitterConsultation() : session.TerminerSelectionGrilles());
    }

    // Dans le mode, le filtre est refusé ; pendant l'édition, la sortie aussi.
    bouton->click();
    ASSERT_TRUE(Donnees().Mode().Est(ModeResultats::Etat::MiseAJour));
    Couture().EffacerJournaux();
    Cliquer("Button75");
    EXPECT_EQ(Instruction(), QString::fromUtf8("La base est en cours de mise à jour..."));
    EXPECT_FALSE(Donnees().FiltreActif());
    Confirmer();
    Cliquer("AjoutLibre");
    ASSERT_TRUE(onglet->MiseAJour().EditionEnregistrement());
    bouton->click();
    EXPECT_EQ(Instruction(), QString::fromUtf8("Un enregistrement est en cours de modification..."));
    EXPECT_TRUE(bouton->isChecked());
    EXPECT_TRUE(Donnees().Mode().Est(ModeResultats::Etat::MiseAJour));
}

// Le JOKER+ du tirage modifié : un collage qui n'est pas sept chiffres de 0 à 9 (« ٣٣٣٣٣٣٣ »,
// « 1e3 », « -1 », un mégaoctet de chiffres) est refusé en entier avec sa bulle, et « &Valider »
// n'écrit jamais un numéro qu'il n'a pas pu lire : le tirage garde le sien.
TEST_F(CommandeMiseAJour, UnJokerQuiNEnEstPasUnNeRemplaceJamaisCeluiDuTirage)
{
    bouton->click();
    Confirmer();
    Cliquer("AjoutLibre");
    ASSERT_TRUE(onglet->MiseAJour().EditionEnregistrement());
    auto *joker = Controle<QLineEdit>("MaskEdit1");
    ASSERT_EQ(joker->text(), "3.5.4.8.5.1.2");
    ASSERT_EQ(Donnees().Base().Tirages[99].JokerPlus, 3548512);
    for (const QString &colle : {QStringLiteral("\u0663\u0663\u0663\u0663\u0663\u0663\u0663"),
                                 QStringLiteral("1e3"), QStringLiteral("-1"), QString(1'000'000, u'1')}) {
        SCOPED_TRACE(colle.left(12).toStdString());
        QGuiApplication::clipboard()->setText(colle);
        joker->selectAll();
        CollerAuClavier(joker);
        EXPECT_EQ(joker->text(), "3.5.4.8.5.1.2");
        const auto *bulle = joker->findChild<Bulle *>();
        EXPECT_TRUE(bulle && bulle->isVisible());
    }
    // Ce que le champ n'a pas pris de l'utilisateur, le programme l'y écrirait-il, n'est pas lu.
    for (const char *illisible : {"\u0663.\u0663.\u0663.\u0663.\u0663.\u0663.\u0663", "1.2.3"}) {
        joker->setText(QString::fromUtf8(illisible));
        Couture().EffacerJournaux();
        Cliquer("AjoutLibre");
        EXPECT_EQ(Instruction(), "Erreur de saisie, Numéro Joker+...") << illisible;
        EXPECT_TRUE(onglet->MiseAJour().EditionEnregistrement());
        EXPECT_EQ(Donnees().Base().Tirages[99].JokerPlus, 3548512);
    }
    // Collé en chiffres seuls, le numéro se montre séparé et s'écrit.
    QGuiApplication::clipboard()->setText(QStringLiteral("0012345"));
    joker->selectAll();
    CollerAuClavier(joker);
    EXPECT_EQ(joker->text(), "0.0.1.2.3.4.5");
    Cliquer("AjoutLibre");
    EXPECT_FALSE(onglet->MiseAJour().EditionEnregistrement());
    EXPECT_EQ(Donnees().Base().Tirages[99].JokerPlus, 12345);
    EXPECT_EQ(joker->text(), "0.0.1.2.3.4.5");
}

TEST_F(CommandeMiseAJour, RedemarrageDemandeALaFermeture)
{
    bool relance = false;
    fenetre_->Relancer = [&relance] { relance = true; };
    bouton->click();
    Couture().AjouterReponse(101);
    EXPECT_FALSE(fenetre_->close());
    EXPECT_EQ(Instruction(), QString::fromUtf8("Brisamund doit redémarrer..."));
    EXPECT_FALSE(relance);
    Confirmer();
    EXPECT_TRUE(fenetre_->close());
    EXPECT_TRUE(relance);
    // Toutes les bornes sont à recalculer au prochain démarrage.
    EXPECT_TRUE(LireTexte(Chemin("COMBCALC.INI")).valeur().startsWith("0 0 1\n"));
}
