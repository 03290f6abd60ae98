// Onglet « Résultats » seul : consultation par date, par numéro, 1er / 2nd.
#include "commun/OngletEssai.h"
#include "platform/bouton/BoutonLumineux.h"
#include "ui/app/OngletResultats.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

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

// Un double-clic sur le mot d'indice donné du champ de date (0 : le nom du jour, 1 : le jour,
// 3 : l'année), qui le sélectionne.
void DoubleCliquerMot(QDateEdit *champ, int indice)
{
    auto *ligne = champ->findChild<QLineEdit *>();
    const QStringList mots = champ->text().split(QLatin1Char(' '));
    int debut = 0;
    for (int i = 0; i < indice; ++i)
        debut += int(mots[i].size()) + 1;
    const int milieu = debut + int(mots[indice].size()) / 2;
    QPoint point(0, ligne->height() / 2);
    while (point.x() < ligne->width() && ligne->cursorPositionAt(point) < milieu)
        point.rx()++;
    QTest::mouseDClick(ligne, Qt::LeftButton, {}, point);
    ASSERT_EQ(ligne->selectedText(), mots[indice]);
}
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

// L'année puis le jour tapés chiffre par chiffre dans le champ de date, après un double-clic sur
// chacun, et Entrée : le nom du jour suit la date, il ne refuse aucune étape de la frappe, quelle
// que soit la date de départ ; une année inachevée (200) ou hors des bornes (2099, au-delà
// d'aujourd'hui) n'est pas prise et Entrée remet la date d'avant. L'onglet ne voit que des
// années entières.
TEST_F(Resultats, DateTapeeChiffreParChiffre)
{
    struct Cas {
        QDate depart;
        const char *annee, *jour;
        QDate attendue;
        const char *texte, *numero;
    };
    const Cas cas[] = {
        {QDate(2025, 1, 6), "2005", "06", QDate(2005, 1, 6), "jeudi 6 janvier 2005", ""},
        {QDate(2023, 1, 25), "2025", "06", QDate(2025, 1, 6), "lundi 6 janvier 2025", ""},
        {QDate(2024, 2, 29), "2005", "06", QDate(2005, 2, 6), "dimanche 6 février 2005", ""},
        {QDate(2024, 12, 31), "2005", "15", QDate(2005, 12, 15), "jeudi 15 décembre 2005", ""},
        {QDate(2024, 1, 11), "2023", "18", QDate(2023, 1, 18), "mercredi 18 janvier 2023", "94"},
        {QDate(2025, 1, 6), "200", "", QDate(2025, 1, 6), "lundi 6 janvier 2025", ""},
        {QDate(2024, 12, 31), "2099", "", QDate(2024, 12, 31), "mardi 31 décembre 2024", ""},
    };
    auto *champ = Controle<QDateEdit>("DateTimePicker");
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.depart.toString(Qt::ISODate).toStdString() + " " + c.annee + " " + c.jour);
        onglet->DateTimePickerChange(c.depart);
        QList<QDate> vues;
        const QMetaObject::Connection suivi =
            QObject::connect(champ, &QDateEdit::userDateChanged, [&](const QDate &date) { vues << date; });
        DoubleCliquerMot(champ, 3);
        QTest::keyClicks(champ, QString::fromLatin1(c.annee));
        if (*c.jour) {
            DoubleCliquerMot(champ, 1);
            QTest::keyClicks(champ, QString::fromLatin1(c.jour));
        }
        QTest::keyClick(champ, Qt::Key_Return);
        QObject::disconnect(suivi);
        EXPECT_EQ(champ->text(), QString::fromUtf8(c.texte));
        EXPECT_EQ(champ->date(), c.attendue);
        EXPECT_EQ(Controle<QLineEdit>("EditTirGlob")->text(), QString::fromLatin1(c.numero));
        for (const QDate &date : vues)
            EXPECT_EQ(date.year(), c.attendue.year()) << testing::PrintToString(date);
    }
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
