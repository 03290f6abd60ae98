// Onglet « Résultats » seul : consultation par date, par numéro, 1er / 2nd.
#include "commun/OngletEssai.h"
#include "platform/bouton/BoutonLumineux.h"
#include "ui/app/OngletResultats.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <functional>
#include <string_view>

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
    // Ce que l'onglet montre de son mode : l'étiquette, puis chaque contrôle montré, éteint ou
    // enfoncé, avec le texte des boutons qui en changent.
    QString Vue()
    {
        QStringList vue{Controle<QLabel>("RxLabelMode")->text()};
        for (const char *nom : {"ReInit",
                                "SelectGrilles",
                                "Consultation",
                                "ChargerGrilles",
                                "VerifGains",
                                "ButtonSauverGrilles",
                                "Button75",
                                "BoutonMiseAJour",
                                "AjoutLibre",
                                "DeSelect",
                                "SupprGrille",
                                "Exit",
                                "CommunsButton",
                                "DateTimePicker",
                                "LabelTirageNum",
                                "MaskEdit1",
                                "AdvStringGrid8",
                                "Panel1",
                                "GroupBoxConsultation",
                                "LabelSelection",
                                "AddGrille",
                                "NormalMode",
                                "GroupBox2",
                                "Panel6",
                                "DateEdit1",
                                "ButtonValiderJack"}) {
            const auto *controle = Controle<QWidget>(nom);
            if (!controle->isVisible())
                continue;
            QString texte = QString::fromLatin1(nom);
            if (const auto *bouton = qobject_cast<const QAbstractButton *>(controle)) {
                if (std::string_view(nom) == "ReInit" || std::string_view(nom) == "Consultation" ||
                    std::string_view(nom) == "VerifGains")
                    texte += QLatin1Char(' ') + bouton->text();
                if (bouton->isCheckable() && bouton->isChecked())
                    texte += QStringLiteral(" enfoncé");
            }
            if (!controle->isEnabled())
                texte += QStringLiteral(" éteint");
            vue << texte;
        }
        return vue.join(QStringLiteral(", "));
    }

    OngletResultats *onglet = nullptr;
};
} // namespace

TEST_F(Resultats, NavigationParDateEtParNumero)
{
    onglet->DateTimePickerChange(QDate(2022, 10, 3));
    EXPECT_EQ(Controle<QLineEdit>("EditTirGlob")->text(), "2"); // « 2nd » reste choisi
    onglet->ComboBox3Change(0);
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

    onglet->DateTimePickerChange(QDate(2022, 10, 4));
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
    session_.CocherBouton(25, true);
    onglet->MontrerTirage(99);
    session_.ModifierGrillesBulletins([](EtatGrilles &etat) {
        RemplacerGrillesChoix(etat, {TGrille{2.2, {3, 12, 25, 33, 41}, {7}}});
    });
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
        ASSERT_TRUE(session_.Mode().Est(mode.etat));
        const std::array<bool, 6> avant = boules();
        const EtatsBoutons etatBoutons = session_.EtatBoutons();
        const std::vector<int> panneau = session_.Panneau().BoutonsEnfonces();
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
        EXPECT_EQ(session_.EtatBoutons(), etatBoutons);
        EXPECT_EQ(session_.Panneau().BoutonsEnfonces(), panneau);
        EXPECT_EQ(Messages().size(), messages);
        mode.sortir();
    }
}

// Le mode changé ailleurs que sur l'onglet (par les opérations de la session) : l'onglet le
// montre à l'annonce, l'étiquette, les commandes et les parties de chaque mode.
TEST_F(Resultats, LaVueSuitLeModeAnnonce)
{
    struct Cas {
        const char *nom;
        std::function<bool(Session &)> transition;
        const char *vue;
    };
    const char *normal = "Mode Normal, ReInit &Choix libre, SelectGrilles, Consultation C&onsultation, "
                         "ChargerGrilles, Button75, BoutonMiseAJour, Exit, CommunsButton, DateTimePicker, "
                         "LabelTirageNum, MaskEdit1, AdvStringGrid8, Panel1";
    const Cas cas[] = {
        {"choix libre", [](Session &s) { return s.OuvrirChoixLibre(); },
         "Mode Normal, ReInit &OK!, SelectGrilles éteint, Consultation C&onsultation éteint, ChargerGrilles "
         "éteint, DeSelect, Exit, DateTimePicker éteint, LabelTirageNum, MaskEdit1, AdvStringGrid8, Panel1"},
        {"choix libre fermé", [](Session &s) { return s.FermerChoixLibre(); }, normal},
        {"consultation du reçu", [](Session &s) { return s.EntrerConsultation(ListeTravail::Recu); },
         "Mode Consultation, Consultation &Terminer, ChargerGrilles, VerifGains &Vérifier gains, "
         "CommunsButton "
         "éteint, "
         "DateTimePicker, MaskEdit1, AdvStringGrid8, Panel1 éteint, GroupBoxConsultation"},
        {"consultation des grilles au choix",
         [](Session &s) { return s.ConsulterListe(ListeTravail::Choix); },
         "Mode Consultation, Consultation &Terminer, ChargerGrilles, VerifGains &Bilan Gains, "
         "ButtonSauverGrilles, CommunsButton éteint, DateTimePicker, MaskEdit1, AdvStringGrid8, Panel1 "
         "éteint, "
         "GroupBoxConsultation"},
        {"consultation quittée", [](Session &s) { return s.QuitterConsultation(); }, normal},
        {"sélection des grilles au choix",
         [](Session &s) { return s.EntrerSelectionGrilles(ListeTravail::Choix); },
         "Mode Sélection, DeSelect, SupprGrille, Panel1, LabelSelection, AddGrille, NormalMode, GroupBox2"},
        {"sélection terminée", [](Session &s) { return s.TerminerSelectionGrilles(); }, normal},
        {"sélection d'un reçu", [](Session &s) { return s.EntrerSelectionGrilles(ListeTravail::Recu); },
         "Mode Sélection, DeSelect, SupprGrille, Panel1, LabelSelection, AddGrille, NormalMode"},
        {"JOKER+ du reçu", [](Session &s) { return s.PasserAuJoker(); },
         "Mode Sélection, Panel1 éteint, LabelSelection, Panel6"},
        {"numéros JOKER+ du reçu", [](Session &s) { return s.OuvrirNumerosJoker(); },
         "Mode Sélection, MaskEdit1, Panel1 éteint, LabelSelection, ButtonValiderJack"},
        {"date du reçu", [](Session &s) { return s.PasserALaDateRecu(); },
         "Mode Sélection, Panel1 éteint, LabelSelection, DateEdit1, ButtonValiderJack"},
        {"reçu terminé", [](Session &s) { return s.TerminerSelectionGrilles(); }, normal},
        {"mise à jour", [](Session &s) { return s.EntrerMiseAJour(true); },
         "Mode Ajout Libre, Button75, BoutonMiseAJour enfoncé, AjoutLibre, Exit, CommunsButton éteint, "
         "DateTimePicker, LabelTirageNum, MaskEdit1, AdvStringGrid8, Panel1 éteint"},
        {"ajout libre retiré",
         [](Session &s) {
             s.PermettreAjoutLibre(false);
             return true;
         },
         "Mode Mise à jour, Button75, BoutonMiseAJour enfoncé, Exit, CommunsButton éteint, DateTimePicker, "
         "LabelTirageNum, MaskEdit1, AdvStringGrid8, Panel1 éteint"},
        {"mise à jour quittée", [](Session &s) { return s.QuitterMiseAJour(); }, normal},
    };
    EXPECT_EQ(Vue(), QString::fromUtf8(normal));
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(c.transition(session_));
        EXPECT_EQ(Vue(), QString::fromUtf8(c.vue));
    }
}

// « Communs » est un état de l'onglet : les grilles le changent par l'onglet, le bouton le
// montre, la peinture du tirage et les grilles le lisent là, jamais sur le bouton.
TEST_F(Resultats, CommunsTenuParLOngletQueLeBoutonMontre)
{
    // Tirage 97 : 6 10 28 32 35, le 28 commun avec le tirage 96.
    onglet->MontrerTirage(97);
    auto *communs = Controle<BoutonLumineux>("CommunsButton");
    auto *boule28 = Controle<BoutonLumineux>("Label3");
    ASSERT_EQ(boule28->text(), "28");
    const auto montre = [&](bool enfonce) {
        EXPECT_EQ(onglet->CommunsEnfonce(), enfonce);
        EXPECT_EQ(communs->isChecked(), enfonce);
        EXPECT_EQ(communs->Enfonce(), enfonce);
        EXPECT_EQ(communs->font().bold(), enfonce);
        EXPECT_EQ(boule28->Aspect().police, enfonce ? QColor(Qt::magenta) : QColor(Qt::yellow));
    };
    montre(false);
    // Les grilles l'enfoncent (retour d'une sélection) : le bouton et la boule le montrent.
    onglet->BasculerCommuns(true);
    montre(true);
    // Le bouton relâché sans passer par l'onglet ne change pas l'état : le tirage repeint reste
    // en « Communs ».
    {
        const QSignalBlocker bloque(communs);
        communs->setChecked(false);
    }
    onglet->MontrerTirage(96);
    onglet->MontrerTirage(97);
    EXPECT_TRUE(onglet->CommunsEnfonce());
    EXPECT_EQ(boule28->Aspect().police, QColor(Qt::magenta));
    // Un clic le bascule, d'après ce qu'il montre de nouveau.
    onglet->BasculerCommuns(true);
    communs->click();
    montre(false);
}
