// Grilles de jeu sur l'onglet « Résultats » : saisie, fichiers, reçu, consultation, rapports.
#include "commun/Clavier.h"
#include "commun/MisesEnPage.h"
#include "commun/OngletEssai.h"

#include "core/app/FichiersTexte.h"
#include "core/grids/FichiersGrilles.h"
#include "core/grids/RapportVerifGains.h"
#include "platform/bouton/BoutonLumineux.h"
#include "platform/bouton/HautBas.h"
#include "platform/bulle/Bulle.h"
#include "ui/app/OngletResultats.h"
#include "ui/grids/GrillesResultats.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextDocument>

#include <functional>

namespace
{

class GrillesResultatsEssai : public OngletEssai
{
protected:
    void SetUp() override
    {
        OngletEssai::SetUp();
        onglet = Creer<OngletResultats>();
        onglet->MontrerDernierTirage();
        grilles = &onglet->Grilles();
    }

    void Cliquer(const char *nom)
    {
        auto *bouton = Controle<QAbstractButton>(nom);
        ASSERT_NE(bouton, nullptr) << nom;
        bouton->click();
    }
    BoutonLumineux *Numero(int v)
    {
        return Controle<BoutonLumineux>(qPrintable(QStringLiteral("Button%1").arg(v)));
    }
    BoutonLumineux *Chance(int c)
    {
        return Controle<BoutonLumineux>(qPrintable(QStringLiteral("Button%1").arg(c == 10 ? 100 : 50 + c)));
    }
    // Une grille tapée sur le panneau, comme par des clics.
    void Taper(const std::vector<int> &numeros, const std::vector<int> &chances)
    {
        for (const int v : numeros)
            Numero(v)->click();
        for (const int c : chances)
            Chance(c)->click();
    }
    // « &Sélection » : grilles au choix (reçu faux) ou reçu de jeu.
    void EntrerSelection(bool recu)
    {
        Couture().AjouterReponse(100);
        Couture().AjouterReponse(recu ? 100 : 101);
        Cliquer("SelectGrilles");
        ASSERT_TRUE(session_.Mode().Est(ModeResultats::Etat::Selection));
    }
    // Un reçu d'une grille (18 21 26 40 45, chance 10) tapé jusqu'au nombre de numéros JOKER+.
    void TaperRecu()
    {
        EntrerSelection(true);
        Taper({18, 21, 26, 40, 45}, {10});
        Cliquer("NormalMode");
    }
    // Le nombre de numéros JOKER+ de ce choix, confirmé.
    void ConfirmerNombreJokers(const char *choix)
    {
        Cliquer(choix);
        Couture().AjouterReponse(100);
        Cliquer("Button66");
    }
    // Le reçu et un numéro JOKER+ (3548513, « 1€ ») tapés jusqu'à l'étape de la date.
    void SaisirRecuJusquALaDate()
    {
        TaperRecu();
        ConfirmerNombreJokers("RadioJoker1");
        Controle<QLineEdit>("MaskEdit1")->setText("3548513");
        Cliquer("ButtonValiderJack");
    }
    QString Texte(const char *nom) { return Controle<QLabel>(nom)->text(); }
    QString TexteSimple(const char *nom)
    {
        QTextDocument document;
        document.setHtml(Texte(nom));
        return document.toPlainText().replace(QChar(0xA0), ' ');
    }
    QString Cellule(const char *grille, int r, int c)
    {
        return Controle<QTableWidget>(grille)->item(r, c)->text();
    }
    QString Instruction() { return Messages().isEmpty() ? QString() : Messages().last().instruction; }

    OngletResultats *onglet = nullptr;
    GrillesResultats *grilles = nullptr;
};

} // namespace

TEST_F(GrillesResultatsEssai, GrilleTapeeSauveeEtRouverte)
{
    EntrerSelection(false);
    EXPECT_EQ(Controle<QLineEdit>("Edit1")->text(), "1");
    EXPECT_EQ(Controle<QLineEdit>("Edit24")->text(), "9999");
    Taper({33, 3, 41, 12, 25}, {7});
    EXPECT_EQ(Texte("LabelNumComb"), "5 + 1C");
    EXPECT_EQ(Texte("LabelComb1"), "3");
    EXPECT_EQ(Texte("LabelComb5"), "41");
    EXPECT_EQ(Texte("LabelChance1"), "7");
    Cliquer("NormalMode");
    ASSERT_EQ(session_.Grilles().GrillesChoix, (ListeGrilles{TGrille{2.2, {3, 12, 25, 33, 41}, {7}}}));
    EXPECT_FALSE(session_.Mode().Est(ModeResultats::Etat::Selection));
    EXPECT_EQ(session_.Bulletins().NbGrillesBulletins, 1);

    // En consultation des grilles au choix, « &Sauver » écrit le fichier.
    Cliquer("Consultation");
    ASSERT_TRUE(session_.Mode().Est(ModeResultats::Etat::Consultation));
    EXPECT_TRUE(Controle<QPushButton>("ButtonSauverGrilles")->isVisible());
    EXPECT_EQ(Controle<QPushButton>("VerifGains")->text(), "&Bilan Gains");
    const QString chemin = Chemin("essai.grl");
    Couture().AjouterChoixFichier(chemin);
    Cliquer("ButtonSauverGrilles");
    const auto octets = LireOctets(chemin);
    ASSERT_TRUE(octets);
    EXPECT_EQ(octets.valeur(), QByteArray("1\r\n2.2 5 3 12 25 33 41 1 7\r\n"));
    EXPECT_FALSE(Controle<QPushButton>("ButtonSauverGrilles")->isEnabled());
    Cliquer("Consultation");

    // Un fichier illisible ne change rien et dit pourquoi.
    ASSERT_TRUE(EcrireOctets(Chemin("abime.grl"), "2\r\n2.2 5 3 12 25 33 41 1 7\r\n").isEmpty());
    Couture().AjouterChoixFichier(Chemin("abime.grl"));
    Cliquer("ChargerGrilles");
    EXPECT_EQ(Instruction(), "Les grilles n'ont pas été ouvertes.");
    EXPECT_FALSE(session_.Mode().Est(ModeResultats::Etat::Consultation));
    EXPECT_EQ(session_.Grilles().GrillesChoix.size(), 1U);
    // Une autre extension (la casse comptant) n'ouvre rien, et le dit.
    for (const char *nom : {"grilles.txt", "GRILLES.GRL"}) {
        ASSERT_TRUE(EcrireOctets(Chemin(nom), "1\r\n2.2 5 1 2 3 4 5 1 1\r\n").isEmpty());
        Couture().AjouterChoixFichier(Chemin(nom));
        Cliquer("ChargerGrilles");
        EXPECT_EQ(Instruction(), QStringLiteral("« %1 » n'a pas été ouvert.").arg(nom));
        EXPECT_FALSE(session_.Mode().Est(ModeResultats::Etat::Consultation));
        EXPECT_EQ(session_.Grilles().GrillesChoix.size(), 1U);
    }

    // Rouvert : les grilles au choix viennent du fichier et sont consultées.
    session_.ModifierGrillesBulletins([](EtatGrilles &etat) { RemplacerGrillesChoix(etat, {}); });
    Couture().AjouterChoixFichier(chemin);
    Cliquer("ChargerGrilles");
    EXPECT_EQ(session_.Grilles().GrillesChoix, (ListeGrilles{TGrille{2.2, {3, 12, 25, 33, 41}, {7}}}));
    EXPECT_TRUE(session_.Mode().Est(ModeResultats::Etat::Consultation));
    EXPECT_EQ(Texte("LabelMiseF"), "2,2 €");
    EXPECT_FALSE(Controle<QRadioButton>("RadioButtonJeu")->isEnabled());
    EXPECT_TRUE(Controle<QRadioButton>("RadioButtonSimple")->isChecked());
}

TEST_F(GrillesResultatsEssai, SaisieRefuseeEtSelectionLibreGardee)
{
    // La sélection libre : le 18 du tirage affiché (25/01/2023, second tirage) ne se presse pas,
    // le 9 si ; elle est mise de côté pendant la sélection et revient ensuite.
    Numero(9)->click();
    EXPECT_EQ(session_.EtatBoutons()[9], 1);
    EXPECT_TRUE(Controle<BoutonLumineux>("Label1")->Enfonce());
    Numero(18)->click();
    EXPECT_EQ(session_.EtatBoutons()[18], 0);

    EntrerSelection(false);
    EXPECT_EQ(session_.EtatBoutons()[9], 0);
    Taper({1, 2, 3, 4, 5, 6, 7, 8}, {1, 2});
    Numero(9)->click();
    EXPECT_EQ(Instruction(), "Vous avez coché 2 chances, vous ne pouvez pas cocher plus de 8 numéros.");
    EXPECT_FALSE(Numero(9)->Enfonce());
    EXPECT_EQ(Texte("LabelNumComb"), "8 + 2C");
    Controle<QPushButton>("DeSelect")->click();
    EXPECT_EQ(Texte("LabelNumComb"), "");
    EXPECT_EQ(Texte("LabelComb1"), "");

    // « &Terminer » sur une grille vide : elle est retirée, la sélection libre revient.
    Cliquer("NormalMode");
    EXPECT_TRUE(session_.Grilles().GrillesChoix.empty());
    EXPECT_EQ(session_.EtatBoutons()[9], 1);
    EXPECT_TRUE(Numero(9)->Enfonce());
    EXPECT_TRUE(Controle<QWidget>("DateTimePicker")->isVisible());
}

TEST_F(GrillesResultatsEssai, RecuSaisiEnregistreEtConsulte)
{
    EntrerSelection(true);
    EXPECT_EQ(Texte("LabelSelection"), "Reçu de Jeu");
    EXPECT_FALSE(Controle<QWidget>("GroupBox2")->isVisible());
    Taper({18, 21, 26, 40, 45}, {10});
    Couture().AjouterReponse(100);
    Cliquer("AddGrille");
    EXPECT_EQ(Controle<QLineEdit>("Edit1")->text(), "2");
    Taper({1, 2, 3, 4, 5}, {1});
    Cliquer("NormalMode");
    EXPECT_EQ(Instruction(), "Saisissez à présent le nombre de Numéros Joker+...");

    // Un numéro JOKER+ à « 2€ » avec « +ou-1 », d'abord incomplet.
    Cliquer("RadioJoker1");
    Couture().AjouterReponse(100);
    Cliquer("Button66");
    EXPECT_EQ(Texte("LabelJackpot"), "1 Numéro restant à saisir");
    auto *joker = Controle<QLineEdit>("MaskEdit1");
    EXPECT_FALSE(joker->isReadOnly());
    joker->setText("123");
    Cliquer("ButtonValiderJack");
    EXPECT_EQ(Instruction(), "Erreur de saisie, Numéro Joker+...");
    // Des chiffres d'une autre écriture : refusés au collage, et jamais lus.
    QGuiApplication::clipboard()->setText(QStringLiteral("\u0663\u0663\u0663\u0663\u0663\u0663\u0663"));
    joker->selectAll();
    CollerAuClavier(joker);
    EXPECT_EQ(joker->text(), "1.2.3");
    joker->setText(QStringLiteral("\u0663.\u0663.\u0663.\u0663.\u0663.\u0663.\u0663"));
    Couture().EffacerJournaux();
    Cliquer("ButtonValiderJack");
    EXPECT_EQ(Instruction(), "Erreur de saisie, Numéro Joker+...");
    joker->setText("3548513");
    Cliquer("RadioMise2");
    Cliquer("CheckBoxPM1");
    Cliquer("ButtonValiderJack");
    EXPECT_EQ(Instruction(), "Saisissez à présent la date de participation");

    // Un dimanche est refusé ; le mercredi 25 janvier 2023 donne 20230125.rdj.
    auto *date = Controle<QDateEdit>("DateEdit1");
    date->setDate(QDate(2023, 1, 29));
    Cliquer("ButtonValiderJack");
    EXPECT_EQ(Instruction(), "Cette date ne correspond à aucun Tirage...");
    date->setDate(QDate(2023, 1, 25));
    Cliquer("ButtonValiderJack");
    const QString recu = QDir(Chemin(DossierGrilles)).filePath("20230125.rdj");
    const auto contenu = ChargerRecu(recu);
    ASSERT_TRUE(contenu) << contenu.erreur().toStdString();
    ASSERT_EQ(contenu->Grilles.size(), 2U);
    ASSERT_EQ(contenu->Jokers.size(), 1U);
    EXPECT_EQ(contenu->Jokers[0].Option, 4);
    EXPECT_TRUE(session_.Mode().Est(ModeResultats::Etat::Normal));
    EXPECT_EQ(session_.Grilles().GrillesRecu, contenu->Grilles);

    // Consulté sur le tirage du 25/01/2023 (premier tirage) : trois numéros et la chance.
    onglet->ComboBox3Change(0);
    Cliquer("Consultation");
    ASSERT_TRUE(session_.Mode().Est(ModeResultats::Etat::Consultation));
    EXPECT_FALSE(Controle<QRadioButton>("RadioButtonSimple")->isEnabled());
    EXPECT_EQ(Controle<QPushButton>("VerifGains")->text(), "&Vérifier gains");
    EXPECT_EQ(TexteSimple("LabelNumSortis"), " 3  +  1C ");
    EXPECT_EQ(Cellule("AdvStringGrid6", 5, 3), "1");
    EXPECT_EQ(Texte("LabelGainF"), "75,80 €");
    EXPECT_TRUE(Numero(18)->Enfonce());
    EXPECT_FALSE(Numero(40)->Enfonce());
    EXPECT_EQ(Texte("LabelComb4"), "40");
    EXPECT_EQ(services_.sons, QStringList{"qrc:/sons/gain_petit.wav"});

    // Le rapport « Lotoveri.dat » : le texte des gains contre le tirage affiché, ouvert.
    Cliquer("VerifGains");
    const auto rapport = LireTexte(Chemin(NomFichierVerifGains));
    ASSERT_TRUE(rapport);
    const auto attendu = TexteVerifGains(DemandeVerifTirage(session_.Base(), session_.Grilles().Grilles,
                                                            session_.Grilles().Jokers, 99,
                                                            {session_.Config().MonnaieTexte, 6.55957}));
    EXPECT_TRUE(rapport.valeur().contains("JOKER+ DU JOUR : 3 5 4 8 5 1 2"));
    EXPECT_EQ(rapport.valeur(), attendu.valeur());
    EXPECT_EQ(services_.rapportsOuverts, QStringList{Chemin(NomFichierVerifGains)});

    // Un autre reçu pour la même date s'ajoute à l'existant, l'ancien d'abord.
    EXPECT_TRUE(grilles->QuitterModesGrilles());
    EntrerSelection(true);
    Taper({7, 8, 9, 10, 11}, {2});
    Cliquer("NormalMode");
    Cliquer("RadioJoker0");
    Couture().AjouterReponse(100);
    Cliquer("Button66");
    Couture().AjouterReponse(100);
    Cliquer("ButtonValiderJack");
    const auto fusion = ChargerRecu(recu);
    ASSERT_TRUE(fusion);
    ASSERT_EQ(fusion->Grilles.size(), 3U);
    EXPECT_EQ(fusion->Grilles[0], contenu->Grilles[0]);
    EXPECT_EQ(fusion->Grilles[2].Numeros.front(), 7);
    EXPECT_EQ(fusion->Jokers.size(), 1U);
}

TEST_F(GrillesResultatsEssai, SonsParTrancheDeGain)
{
    // Premier tirage du 25/01/2023 et une grille de trois numéros et la chance : rang 5.
    session_.ModifierGrillesBulletins([](EtatGrilles &etat) {
        RemplacerGrillesChoix(etat, {TGrille{2.2, {18, 21, 26, 40, 45}, {10}}});
    });
    onglet->ComboBox3Change(0);
    Cliquer("Consultation");
    struct Cas {
        double rapport;
        const char *son;
    };
    for (const Cas &cas :
         {Cas{0.0, ""}, Cas{300.0, "qrc:/sons/gain_moyen.wav"}, Cas{2999.99, "qrc:/sons/gain_moyen.wav"},
          Cas{3000.0, "qrc:/sons/gain_gros.wav"}}) {
        services_.sons.clear();
        ASSERT_TRUE(
            session_.EcrireCelluleRapport(98, 5, 2, QString::number(cas.rapport, 'f', 2).replace('.', ','))
                .ok());
        grilles->AfficherGrille();
        EXPECT_EQ(services_.sons.join(""), cas.son) << cas.rapport;
    }
    // « Communs » montre de nouveau le tirage sans son.
    services_.sons.clear();
    Controle<BoutonLumineux>("CommunsButton")->click();
    EXPECT_EQ(Cellule("AdvStringGrid6", 5, 3), "1");
    EXPECT_TRUE(services_.sons.isEmpty());

    // Sans tirage affiché, la grille n'est évaluée contre rien.
    onglet->DateTimePickerChange(QDate(2023, 1, 24));
    EXPECT_EQ(Cellule("AdvStringGrid6", 5, 3), "");
    EXPECT_EQ(Texte("LabelGainF"), "0,00 €");
    EXPECT_TRUE(services_.sons.isEmpty());
}

TEST_F(GrillesResultatsEssai, SelectionPleineEtGrillesAuHasard)
{
    session_.ModifierGrillesBulletins([](EtatGrilles &etat) {
        RemplacerGrillesChoix(etat, ListeGrilles(3, TGrille{2.2, {1, 2, 3, 4, 5}, {1}}));
    });
    EntrerSelection(false);
    EXPECT_EQ(Controle<QLineEdit>("Edit1")->text(), "4");
    EXPECT_EQ(Controle<QLineEdit>("Edit24")->text(), "9996");
    // Une grille au hasard sur le panneau, puis trois dans la liste au prix de leur forme.
    TaperSurTout(Controle<QLineEdit>("Edit24"), "1");
    Cliquer("ButtonAleatoire");
    EXPECT_EQ(session_.Panneau().TexteForme(), "5 + 1C");
    EXPECT_EQ(session_.Grilles().Grilles.size(), 4U);
    Cliquer("Forme06_02C");
    TaperSurTout(Controle<QLineEdit>("Edit24"), "3");
    Cliquer("ButtonAleatoire");
    ASSERT_EQ(session_.Grilles().Grilles.size(), 6U);
    EXPECT_EQ(session_.Grilles().Grilles[5].Mise, 26.4);
    EXPECT_EQ(Controle<QLineEdit>("Edit1")->text(), "6");
    EXPECT_EQ(Controle<QLineEdit>("Edit24")->text(), "9994");
    EXPECT_EQ(Texte("LabelNumComb"), "6 + 2C");
    EXPECT_FALSE(Controle<QCheckBox>("CheckBox2ND")->isChecked());

    // La grille 6 supprimée, « &Terminer » garde les cinq autres.
    Controle<QPushButton>("SupprGrille")->click();
    EXPECT_EQ(Controle<QLineEdit>("Edit1")->text(), "5");
    Cliquer("NormalMode");
    EXPECT_EQ(session_.Grilles().GrillesChoix.size(), 5U);
    EXPECT_TRUE(Controle<QPushButton>("ButtonSauverGrilles")->isEnabled());
}

TEST_F(GrillesResultatsEssai, QuestionDuGrlSauveLesGrillesAuChoixJamaisLeRecuConsulte)
{
    const TGrille choisie{2.2, {3, 12, 25, 33, 41}, {7}};
    EntrerSelection(false);
    Taper({3, 12, 25, 33, 41}, {7});
    Cliquer("NormalMode");
    ASSERT_EQ(session_.Grilles().GrillesChoix, ListeGrilles{choisie});
    ASSERT_TRUE(Controle<QPushButton>("ButtonSauverGrilles")->isEnabled());

    // Un reçu ouvert est consulté : ses grilles sont celles montrées.
    const ContenuRecu recu{{TGrille{2.2, {18, 21, 26, 40, 45}, {10}}}, {TJoker{{3, 5, 4, 8, 5, 1, 3}, 1}}};
    ASSERT_TRUE(QDir().mkpath(Chemin(DossierGrilles)));
    const QString cheminRecu = QDir(Chemin(DossierGrilles)).filePath("20230125.rdj");
    ASSERT_TRUE(EnregistrerRecu(cheminRecu, recu).isEmpty());
    Couture().AjouterChoixFichier(cheminRecu);
    Cliquer("ChargerGrilles");
    ASSERT_EQ(session_.Grilles().Grilles, recu.Grilles);

    // Une liste « .grl » ouverte ensuite : la question sauve les grilles au choix.
    const ListeGrilles autres{TGrille{2.2, {1, 2, 3, 4, 5}, {1}}};
    ASSERT_TRUE(EnregistrerGrilles(Chemin("autres.grl"), autres).isEmpty());
    Couture().AjouterChoixFichier(Chemin("autres.grl"));
    Couture().AjouterReponse(100);
    Couture().AjouterChoixFichier(Chemin("sauvees.grl"));
    Cliquer("ChargerGrilles");
    EXPECT_EQ(Messages().last().instruction,
              QString::fromUtf8("Voulez-vous sauvegarder les grilles précédemment sélectionnées ?"));
    const auto sauvees = ChargerGrilles(Chemin("sauvees.grl"));
    ASSERT_TRUE(sauvees) << sauvees.erreur().toStdString();
    EXPECT_EQ(sauvees.valeur(), ListeGrilles{choisie});
    EXPECT_EQ(session_.Grilles().GrillesChoix, autres);
}

TEST_F(GrillesResultatsEssai, GrillesASauverMaisNonSauveesNiRemplaceesNiSupprimees)
{
    const ListeGrilles choisies{TGrille{2.2, {3, 12, 25, 33, 41}, {7}}};
    EntrerSelection(false);
    Taper({3, 12, 25, 33, 41}, {7});
    Cliquer("NormalMode");
    ASSERT_EQ(session_.Grilles().GrillesChoix, choisies);

    // Une liste « .grl » ouverte, « Oui » à la sauvegarde, puis le dialogue de fichiers fermé.
    const ListeGrilles autres{TGrille{2.2, {1, 2, 3, 4, 5}, {1}}};
    ASSERT_TRUE(EnregistrerGrilles(Chemin("autres.grl"), autres).isEmpty());
    Couture().AjouterChoixFichier(Chemin("autres.grl"));
    Couture().AjouterReponse(100);
    Couture().AjouterAnnulationFichier();
    Cliquer("ChargerGrilles");
    EXPECT_EQ(session_.Grilles().GrillesChoix, choisies);
    EXPECT_FALSE(session_.Mode().Est(ModeResultats::Etat::Consultation));
    EXPECT_TRUE(Controle<QPushButton>("ButtonSauverGrilles")->isEnabled());

    // « Tout s&upprimer » d'une nouvelle grille, « Oui » à la sauvegarde, dialogue fermé.
    EntrerSelection(false);
    Taper({6, 16, 26, 36, 46}, {2});
    Couture().AjouterReponse(100);
    Couture().AjouterReponse(100);
    Couture().AjouterAnnulationFichier();
    Cliquer("SupprAllGrilles");
    EXPECT_EQ(session_.Grilles().Grilles.size(), 2U);
    EXPECT_EQ(Controle<QLineEdit>("Edit24")->text(), "9998");
}

TEST_F(GrillesResultatsEssai, LesFlechesDesGrillesSuiventLaListeConsultee)
{
    // Trois grilles au choix consultées, puis le reçu d'une seule grille : les flèches ne vont
    // plus au-delà de la grille 1.
    session_.ModifierGrillesBulletins([](EtatGrilles &etat) {
        for (int i = 0; i < 3; ++i)
            AjouterGrilleChoix(etat, TGrille{2.2, {1 + i, 10, 20, 30, 40}, {1}});
    });
    session_.OuvrirRecu({{TGrille{2.2, {5, 15, 25, 35, 45}, {2}}}, {}});
    Cliquer("Consultation");
    Cliquer("RadioButtonSimple");
    auto *fleches = Controle<HautBas>("UpDown1");
    EXPECT_EQ(fleches->Maximum(), 3);
    Cliquer("RadioButtonJeu");
    EXPECT_EQ(session_.Grilles().Grilles, session_.Grilles().GrillesRecu);
    EXPECT_EQ(fleches->Maximum(), 1);
}

TEST_F(GrillesResultatsEssai, RecuNonEcritSignaleEtGardeEnMemoireAuRetourAuModeNormal)
{
    // Deux reçus qui ne peuvent pas être écrits : un fichier tient la place du dossier des
    // reçus ; un reçu existant illisible, auquel « Oui » demande d'ajouter le reçu tapé.
    const QString dossier = Chemin(DossierGrilles);
    const QString existant = QDir(dossier).filePath("20230125.rdj");
    const ContenuRecu tape{{TGrille{2.2, {18, 21, 26, 40, 45}, {10}}}, {TJoker{{3, 5, 4, 8, 5, 1, 3}, 1}}};
    struct Cas {
        const char *nom;
        std::function<void()> preparer;
        std::vector<int> reponses;
        const char *instruction;
    };
    const std::vector<Cas> cas{
        {"dossier impossible",
         [&] {
             QDir(dossier).removeRecursively();
             ASSERT_TRUE(EcrireOctets(dossier, "obstacle").isEmpty());
         },
         {},
         "Le reçu n'a pas été enregistré."},
        {"existant illisible",
         [&] {
             QFile::remove(dossier);
             ASSERT_TRUE(QDir().mkpath(dossier));
             ASSERT_TRUE(EcrireOctets(existant, "abc").isEmpty());
         },
         {100},
         "Le reçu existant n'a pas pu être lu."},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        c.preparer();
        SaisirRecuJusquALaDate();
        auto *date = Controle<QDateEdit>("DateEdit1");
        ASSERT_TRUE(date->isVisible());
        date->setDate(QDate(2023, 1, 25));
        for (const int reponse : c.reponses)
            Couture().AjouterReponse(reponse);
        Cliquer("ButtonValiderJack");

        // L'échec est dit, puis le mode normal revient avec le reçu tapé en mémoire.
        EXPECT_EQ(Instruction(), QString::fromUtf8(c.instruction));
        EXPECT_TRUE(session_.Mode().Est(ModeResultats::Etat::Normal));
        EXPECT_FALSE(session_.Mode().Est(ModeResultats::Etat::Selection));
        EXPECT_FALSE(date->isVisible());
        EXPECT_FALSE(Controle<QPushButton>("ButtonValiderJack")->isVisible());
        for (const char *commande : {"Exit", "Consultation", "SelectGrilles"})
            EXPECT_TRUE(Controle<QPushButton>(commande)->isVisible()) << commande;
        EXPECT_TRUE(Controle<QWidget>("DateTimePicker")->isVisible());
        EXPECT_TRUE(Controle<QWidget>("Panel1")->isEnabled());
        EXPECT_EQ(session_.Grilles().GrillesRecu, tape.Grilles);
        ASSERT_EQ(session_.Grilles().Jokers.size(), 1U);
        EXPECT_EQ(session_.Grilles().Jokers[0].Chiffres, tape.Jokers[0].Chiffres);
    }
    // L'existant illisible n'a pas été remplacé.
    EXPECT_EQ(LireOctets(existant).valeur(), QByteArray("abc"));
    // Le reçu gardé se consulte.
    Cliquer("Consultation");
    EXPECT_TRUE(session_.Mode().Est(ModeResultats::Etat::Consultation));
    EXPECT_EQ(session_.Grilles().Grilles, tape.Grilles);
}

TEST_F(GrillesResultatsEssai, ColonneNDesRapportsRetireeEnQuittantLaConsultation)
{
    // Premier tirage du 25/01/2023 : la grille gagne le rang 5.
    session_.ModifierGrillesBulletins([](EtatGrilles &etat) {
        RemplacerGrillesChoix(etat, {TGrille{2.2, {18, 21, 26, 40, 45}, {10}}});
    });
    onglet->ComboBox3Change(0);
    const std::array<QTableWidget *, 2> rapports{Controle<QTableWidget>("AdvStringGrid6"),
                                                 Controle<QTableWidget>("AdvStringGrid8")};
    std::array<int, 2> largeurs{};
    for (std::size_t g = 0; g < 2; ++g)
        largeurs[g] = rapports[g]->minimumWidth();
    // Chaque entrée élargit de la colonne « N », chaque sortie resserre d'autant.
    for (int tour = 1; tour <= 3; ++tour) {
        SCOPED_TRACE(tour);
        Cliquer("Consultation");
        ASSERT_TRUE(session_.Mode().Est(ModeResultats::Etat::Consultation));
        EXPECT_EQ(Cellule("AdvStringGrid6", 5, 3), "1");
        for (std::size_t g = 0; g < 2; ++g) {
            EXPECT_FALSE(rapports[g]->isColumnHidden(3));
            EXPECT_GT(rapports[g]->columnWidth(3), 0);
            EXPECT_EQ(rapports[g]->minimumWidth(), largeurs[g] + rapports[g]->columnWidth(3));
        }
        Cliquer("Consultation");
        for (std::size_t g = 0; g < 2; ++g) {
            EXPECT_TRUE(rapports[g]->isColumnHidden(3));
            EXPECT_EQ(rapports[g]->minimumWidth(), largeurs[g]);
            EXPECT_EQ(rapports[g]->maximumWidth(), largeurs[g]);
            for (int r = 1; r < rapports[g]->rowCount(); ++r)
                EXPECT_EQ(rapports[g]->item(r, 3)->text(), "");
        }
        EXPECT_EQ(rapports[0]->width(), largeurs[0]);
    }
}

TEST_F(GrillesResultatsEssai, OptionSecondTirageGardeeEnVueEtDecocheeSurLaListeVide)
{
    auto *option = Controle<QCheckBox>("CheckBox2ND");
    EXPECT_FALSE(option->isVisible());
    EntrerSelection(false);
    Taper({3, 12, 25, 33, 41}, {7});
    Cliquer("CheckBox2ND");
    ASSERT_TRUE(option->isChecked());
    // « Tout supprimer » sans sauvegarde : la liste vide ne garde pas l'option de la grille.
    Couture().AjouterReponse(100);
    Couture().AjouterReponse(101);
    Cliquer("SupprAllGrilles");
    ASSERT_TRUE(session_.Grilles().Grilles.empty());
    EXPECT_FALSE(option->isChecked());
    EXPECT_FALSE(session_.OptionSecondTirage());

    // Après « &Terminer », la case reste en vue dans le mode normal, seule des commandes de la
    // sélection.
    Cliquer("NormalMode");
    ASSERT_TRUE(session_.Mode().Est(ModeResultats::Etat::Normal));
    EXPECT_TRUE(option->isVisible());
    for (const char *commande : {"AddGrille", "SupprAllGrilles", "NormalMode", "ButtonAleatoire"})
        EXPECT_FALSE(Controle<QWidget>(commande)->isVisible()) << commande;
    EXPECT_FALSE(Controle<QLabel>("LabelSelection")->isVisible());

    // De même pendant la saisie du JOKER+ d'un reçu et après son enregistrement.
    SaisirRecuJusquALaDate();
    EXPECT_TRUE(option->isVisible());
    Controle<QDateEdit>("DateEdit1")->setDate(QDate(2023, 1, 25));
    Cliquer("ButtonValiderJack");
    ASSERT_TRUE(session_.Mode().Est(ModeResultats::Etat::Normal));
    EXPECT_TRUE(option->isVisible());
    EXPECT_FALSE(Controle<QLabel>("LabelSelection")->isVisible());
}

// En consultation, la case montre l'option de chaque grille affichée, sans la laisser changer :
// la consultation ne change pas les grilles.
TEST_F(GrillesResultatsEssai, OptionSecondTirageDeLaGrilleConsultee)
{
    auto *option = Controle<QCheckBox>("CheckBox2ND");
    EntrerSelection(false);
    Cliquer("NormalMode");
    session_.ModifierGrillesBulletins([](EtatGrilles &etat) {
        RemplacerGrillesChoix(
            etat, {TGrille{3.0, {3, 12, 25, 33, 41}, {7}}, TGrille{2.2, {1, 10, 20, 30, 40}, {1}}});
    });
    Cliquer("Consultation");
    ASSERT_TRUE(session_.Mode().Est(ModeResultats::Etat::Consultation));
    ASSERT_TRUE(option->isVisible());
    for (const bool second : {true, false}) {
        SCOPED_TRACE(second ? "grille 1, 3 euros" : "grille 2, 2,20 euros");
        EXPECT_EQ(option->isChecked(), second);
        EXPECT_FALSE(option->isEnabled());
        TaperSurTout(Controle<QLineEdit>("Edit1"), "2");
    }
    // De retour au mode normal, la case attend la prochaine sélection.
    Cliquer("Consultation");
    EXPECT_TRUE(option->isEnabled());
    EXPECT_FALSE(session_.OptionSecondTirage());
}

// « &Choix libre » ouvert, les commandes des autres modes attendent son « &OK! » ; des grilles
// ajoutées par un autre onglet le terminent, la sélection libre gardée, avant d'être consultées.
TEST_F(GrillesResultatsEssai, ChoixLibreTermineParLesGrillesAjoutees)
{
    auto *choixLibre = Controle<QPushButton>("ReInit");
    const char *commandes[] = {"SelectGrilles", "Consultation", "ChargerGrilles"};
    const char *commandesBase[] = {"Button75", "BoutonMiseAJour"};
    Cliquer("ReInit");
    EXPECT_EQ(choixLibre->text(), "&OK!");
    EXPECT_EQ(Texte("RxLabelMode"), "Mode Normal");
    for (const char *commande : commandes)
        EXPECT_FALSE(Controle<QWidget>(commande)->isEnabled()) << commande;
    for (const char *commande : commandesBase)
        EXPECT_FALSE(Controle<QWidget>(commande)->isVisible()) << commande;
    Numero(8)->click();
    ASSERT_EQ(session_.EtatBoutons()[8], 1);

    session_.ModifierGrillesBulletins([](EtatGrilles &etat) {
        RemplacerGrillesChoix(etat, {TGrille{2.2, {3, 12, 25, 33, 41}, {7}}});
    });
    onglet->GrillesChoixAjoutees();
    EXPECT_TRUE(session_.Mode().Est(ModeResultats::Etat::Consultation));
    EXPECT_EQ(Texte("RxLabelMode"), "Mode Consultation");
    Cliquer("Consultation");
    EXPECT_EQ(Texte("RxLabelMode"), "Mode Normal");
    EXPECT_TRUE(choixLibre->isVisible());
    EXPECT_EQ(choixLibre->text(), "&Choix libre");
    for (const char *commande : commandes)
        EXPECT_TRUE(Controle<QWidget>(commande)->isEnabled()) << commande;
    for (const char *commande : commandesBase)
        EXPECT_TRUE(Controle<QWidget>(commande)->isVisible()) << commande;
    EXPECT_FALSE(Controle<QWidget>("DeSelect")->isVisible());
    EXPECT_EQ(session_.EtatBoutons()[8], 1);
}

// Le nombre libre de numéros JOKER+ ne prend que ce qu'un reçu peut tenir, collé compris : un
// texte collé qui n'en est pas un est refusé en entier (jamais coupé en un autre nombre), le
// champ garde son nombre et sa bulle dit pourquoi. Un nombre trop grand se corrige sans perdre
// le reçu ni les numéros déjà tapés.
TEST_F(GrillesResultatsEssai, NombreDeJokersBorneEtCorrigible)
{
    TaperRecu();
    auto *nombre = Controle<QLineEdit>("Edit26");
    const auto bulle = [&] {
        const auto *refus = nombre->findChild<Bulle *>();
        return refus && refus->isVisible() ? refus->Texte() : QString();
    };
    const QString consigne =
        QStringLiteral("Refusé : ce champ prend un nombre entier de 0 à 9999, en chiffres seuls.");
    const struct {
        const char *colle;
        const char *nombre; // celui du champ après le collage
    } collages[] = {
        {"3", "3"},   {"10000", "3"}, {"100000", "3"},  {"-1", "3"},       {" 3", "3"},
        {"1e3", "3"}, {"abc", "3"},   {"9999", "9999"}, {"10000", "9999"}, {"0", "0"},
    };
    for (const auto &c : collages) {
        SCOPED_TRACE(c.colle);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.colle));
        nombre->selectAll();
        CollerAuClavier(nombre);
        EXPECT_EQ(nombre->text(), QString::fromUtf8(c.nombre));
        EXPECT_EQ(bulle(), QString::fromUtf8(c.colle) == c.nombre ? QString() : consigne);
    }
    // Le nombre gardé est celui que « &Valider » demande de confirmer.
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    nombre->selectAll();
    CollerAuClavier(nombre);
    QGuiApplication::clipboard()->setText(QStringLiteral("100000"));
    CollerAuClavier(nombre);
    EXPECT_EQ(bulle(), consigne);
    Cliquer("RadioJokerLibre");
    Couture().AjouterReponse(101);
    Cliquer("Button66");
    EXPECT_EQ(Instruction(), "Vous avez 12 Numéro(s) Joker+ à saisir...");
    TaperSurTout(nombre, "9999");
    ConfirmerNombreJokers("RadioJokerLibre");
    EXPECT_EQ(Texte("LabelJackpot"), "9999 Numéros restant à saisir");
    // « Changer le nombre » ne bouge pas avec le compte qui le précède.
    const auto *changer = Controle<QWidget>("ButtonNombreJoker");
    const auto placeDeChanger = [&] {
        AttendreLesMisesEnPage(*changer->window());
        return changer->mapTo(changer->window(), QPoint(0, 0));
    };
    const QPoint place = placeDeChanger();
    Controle<QLineEdit>("MaskEdit1")->setText("3548513");
    Cliquer("ButtonValiderJack");
    EXPECT_EQ(Texte("LabelJackpot"), "9998 Numéros restant à saisir");

    // Retour au nombre : le numéro tapé reste, le reçu aussi.
    Cliquer("ButtonNombreJoker");
    EXPECT_TRUE(Controle<QWidget>("Panel6")->isVisible());
    EXPECT_FALSE(Controle<QWidget>("MaskEdit1")->isVisible());
    EXPECT_FALSE(Controle<QWidget>("ButtonValiderJack")->isVisible());
    ConfirmerNombreJokers("RadioJoker2");
    EXPECT_EQ(Instruction(), "Saisissez à présent vos Numéros Joker+...");
    EXPECT_EQ(Texte("LabelJackpotNumero"), "JOKER+ N°2 :");
    EXPECT_EQ(Texte("LabelJackpot"), "1 Numéro restant à saisir");
    EXPECT_EQ(placeDeChanger(), place);
    Controle<QLineEdit>("MaskEdit1")->setText("1234567");
    Cliquer("ButtonValiderJack");
    Controle<QDateEdit>("DateEdit1")->setDate(QDate(2023, 1, 25));
    Cliquer("ButtonValiderJack");
    ASSERT_TRUE(session_.Mode().Est(ModeResultats::Etat::Normal));
    EXPECT_EQ(session_.Grilles().GrillesRecu, (ListeGrilles{TGrille{2.2, {18, 21, 26, 40, 45}, {10}}}));
    ASSERT_EQ(session_.Grilles().Jokers.size(), 2U);
    EXPECT_EQ(session_.Grilles().Jokers[0].Chiffres, (std::array<int, 7>{3, 5, 4, 8, 5, 1, 3}));
    EXPECT_EQ(session_.Grilles().Jokers[1].Chiffres, (std::array<int, 7>{1, 2, 3, 4, 5, 6, 7}));

    // Un nombre ramené sous celui des numéros tapés les garde jusqu'à lui, puis passe à la date.
    TaperRecu();
    ConfirmerNombreJokers("RadioJoker2");
    Controle<QLineEdit>("MaskEdit1")->setText("7654321");
    Cliquer("ButtonValiderJack");
    Cliquer("ButtonNombreJoker");
    ConfirmerNombreJokers("RadioJoker1");
    EXPECT_EQ(Instruction(), "Saisissez à présent la date de participation");
    EXPECT_TRUE(Controle<QWidget>("DateEdit1")->isVisible());
}

// La fin d'un reçu, étape par étape, montre ce que chaque étape montre. Aux numéros JOKER+, leur
// ligne prend la place de « Comb : » et de la forme de la grille, qui ne reviennent qu'avec le
// nombre : la date qu'amènent les numéros les laisse cachés, la date venue du nombre les montre.
TEST_F(GrillesResultatsEssai, ChaqueEtapeDuRecuMontreSesControles)
{
    const auto montres = [&] {
        QStringList noms;
        for (const char *nom : {"LabelNumeros", "LabelNumComb", "Panel6", "MaskEdit1", "LabelJackpotNumero",
                                "ButtonNombreJoker", "DateEdit1", "ButtonValiderJack"})
            if (Controle<QWidget>(nom)->isVisible())
                noms << QString::fromLatin1(nom);
        return noms.join(QStringLiteral(", "));
    };
    auto *joker = Controle<QLineEdit>("MaskEdit1");
    const QString nombre = QStringLiteral("LabelNumeros, LabelNumComb, Panel6");
    const QString numeros =
        QStringLiteral("MaskEdit1, LabelJackpotNumero, ButtonNombreJoker, ButtonValiderJack");
    TaperRecu();
    EXPECT_EQ(montres(), nombre);
    ConfirmerNombreJokers("RadioJoker1");
    EXPECT_EQ(montres(), numeros);
    EXPECT_FALSE(joker->isReadOnly());
    Cliquer("ButtonNombreJoker");
    EXPECT_EQ(montres(), nombre);
    ConfirmerNombreJokers("RadioJoker1");
    EXPECT_EQ(montres(), numeros);
    joker->setText("3548513");
    Cliquer("ButtonValiderJack");
    EXPECT_EQ(montres(), "DateEdit1, ButtonValiderJack");
    EXPECT_TRUE(joker->isReadOnly());
    Controle<QDateEdit>("DateEdit1")->setDate(QDate(2023, 1, 25));
    Cliquer("ButtonValiderJack");
    ASSERT_TRUE(session_.Mode().Est(ModeResultats::Etat::Normal));
    EXPECT_EQ(montres(), "MaskEdit1");
    EXPECT_TRUE(joker->isReadOnly());

    // Sans numéro JOKER+ : la date vient du nombre.
    TaperRecu();
    ConfirmerNombreJokers("RadioJoker0");
    EXPECT_EQ(montres(), "LabelNumeros, LabelNumComb, DateEdit1, ButtonValiderJack");
}

TEST_F(GrillesResultatsEssai, DateDuRecuMontreeEnEntier)
{
    SaisirRecuJusquALaDate();
    auto *date = Controle<QDateEdit>("DateEdit1");
    ASSERT_TRUE(date->isVisible());
    // Le jour et le mois les plus longs à écrire : le texte tient devant la flèche.
    for (const QDate jour : {QDate(2026, 12, 13), QDate(2026, 9, 30)}) {
        date->setDate(jour);
        const auto *champ = date->findChild<QLineEdit *>();
        ASSERT_NE(champ, nullptr);
        const QString texte = QLocale(QLocale::French).toString(jour, "dddd d MMMM yyyy");
        EXPECT_EQ(champ->text(), texte);
        // Le champ laisse deux pixels de marge de chaque côté de son texte.
        EXPECT_LE(champ->fontMetrics().horizontalAdvance(texte), champ->contentsRect().width() - 4)
            << texte.toStdString();
    }
}

// Une commande des grilles appelée hors du mode d'où part sa transition : la transition est
// refusée avant tout changement, l'interface reste dans le mode de la session et rien ne bouge.
TEST_F(GrillesResultatsEssai, TransitionRefuseeNeChangeRien)
{
    session_.CocherBouton(7, true);
    session_.OuvrirRecu({{TGrille{2.2, {5, 15, 25, 35, 45}, {2}}}, {}});
    session_.ModifierGrillesBulletins([](EtatGrilles &etat) {
        RemplacerGrillesChoix(etat, {TGrille{2.2, {1, 10, 20, 30, 40}, {1}}});
    });
    const char *controles[] = {"ModeSelection", "GroupBoxConsultation", "SelectGrilles",
                               "Consultation",  "BoutonMiseAJour",      "Edit1"};
    const auto rienNeChange = [&](const char *nom, const std::function<void()> &commande) {
        SCOPED_TRACE(nom);
        const ModeResultats mode = session_.Mode();
        const EtatsBoutons etatBoutons = session_.EtatBoutons();
        const ListeGrilles grillesTravail = session_.Grilles().Grilles;
        std::vector<bool> caches;
        for (const char *controle : controles)
            caches.push_back(Controle<QWidget>(controle)->isHidden());
        commande();
        EXPECT_EQ(session_.Mode(), mode);
        EXPECT_EQ(session_.EtatBoutons(), etatBoutons);
        EXPECT_EQ(session_.Grilles().Grilles, grillesTravail);
        for (std::size_t i = 0; i < std::size(controles); ++i)
            EXPECT_EQ(Controle<QWidget>(controles[i])->isHidden(), caches[i]) << controles[i];
    };

    Cliquer("Consultation");
    ASSERT_TRUE(session_.Mode().Est(ModeResultats::Etat::Consultation));
    rienNeChange("retour au mode normal en consultation", [&] { grilles->RetourModeNormal(); });
    rienNeChange("« &Sélection » en consultation", [&] {
        Couture().AjouterReponse(100);
        Couture().AjouterReponse(101);
        grilles->SelectGrillesClick();
    });
    Cliquer("Consultation");

    EntrerSelection(false);
    rienNeChange("« C&onsultation » en sélection", [&] { grilles->ConsultationClick(); });
    Cliquer("NormalMode");
    ASSERT_TRUE(session_.Mode().Est(ModeResultats::Etat::Normal));
}

// En consultation, chaque grille montrée repeint à l'écran les rapports de ses rangs gagnants :
// le dégradé jaune de « RAPPORTS » suit la colonne « N », d'une grille à l'autre et au retour.
TEST_F(GrillesResultatsEssai, LeDegradeDesRapportsSuitLaGrilleMontree)
{
    // Tirage 99 : 18 21 26 32 44, chance 10. Grille 1 : cinq bons numéros sur six ; grille 2 :
    // trois sur six ; toutes deux avec les dix chances.
    const std::vector<int> chances{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    session_.ModifierGrillesBulletins([&](EtatGrilles &etat) {
        RemplacerGrillesChoix(etat, {TGrille{0.0, {1, 18, 21, 26, 32, 44}, chances},
                                     TGrille{0.0, {1, 2, 3, 18, 21, 26}, chances}});
    });
    onglet->MontrerTirage(99);
    Cliquer("Consultation");
    ASSERT_TRUE(session_.Mode().Est(ModeResultats::Etat::Consultation));
    auto *rapports = Controle<QTableWidget>("AdvStringGrid6");
    // Les rangs dont la cellule « RAPPORTS » est jaune sur l'écran (la mémoire d'image de la
    // fenêtre, que la plate-forme hors écran rend), puis ceux dont la colonne « N » est remplie.
    const auto rangsJaunesALEcran = [&] {
        QCoreApplication::processEvents();
        const QImage ecran = rapports->screen()->grabWindow(rapports->window()->winId()).toImage();
        std::vector<int> rangs;
        for (int r = 1; r < rapports->rowCount(); ++r) {
            const QRect cellule = rapports->visualRect(rapports->model()->index(r, 2));
            const QPoint point =
                rapports->viewport()->mapTo(rapports->window(), cellule.topLeft() + QPoint(3, 3));
            const QColor couleur = ecran.pixelColor(point * ecran.devicePixelRatio());
            if (couleur.red() > 200 && couleur.green() > 200 && couleur.blue() < 230)
                rangs.push_back(r);
        }
        return rangs;
    };
    const auto rangsGagnants = [&] {
        std::vector<int> rangs;
        for (int r = 1; r < rapports->rowCount(); ++r)
            if (!rapports->item(r, 3)->text().isEmpty())
                rangs.push_back(r);
        return rangs;
    };
    struct Etape {
        const char *grille;
        std::vector<int> rangs;
    };
    for (const Etape &etape :
         {Etape{"1", {1, 2, 3, 4}}, Etape{"2", {5, 6, 7, 8}}, Etape{"1", {1, 2, 3, 4}}}) {
        SCOPED_TRACE(etape.grille);
        TaperSurTout(Controle<QLineEdit>("Edit1"), etape.grille);
        ASSERT_EQ(rangsGagnants(), etape.rangs);
        EXPECT_EQ(rangsJaunesALEcran(), etape.rangs);
    }
}

// Un fichier de grilles (ou un reçu) de 0 grille ouvert pendant la consultation d'une grille 3 :
// la liste consultée est vide, la consultation reprend comme à son entrée, sur l'autre liste
// quand elle a des grilles, sinon elle s'arrête sur le message. Rien de l'ancienne grille ne reste.
TEST_F(GrillesResultatsEssai, UneListeOuverteVideNeLaissePasLaGrillePrecedente)
{
    ASSERT_TRUE(EcrireOctets(Chemin("trois.grl"), "3\r\n2.2 5 1 2 3 4 5 1 1\r\n3 5 6 7 8 9 10 1 2\r\n"
                                                  "2.2 5 11 12 13 14 15 1 3\r\n")
                    .isEmpty());
    ASSERT_TRUE(EcrireOctets(Chemin("vide.grl"), "0\r\n").isEmpty());
    ASSERT_TRUE(EcrireOctets(Chemin("20230125.rdj"), "0\r\n0\r\n").isEmpty());
    const ListeGrilles recu{TGrille{3.0, {5, 15, 25, 35, 45}, {2}}};
    struct Cas {
        const char *nom;
        ListeGrilles recu;
        const char *fichier;
        bool consultation;
        const char *mise, *premierNumero; // de la grille 1 consultée
    };
    const Cas cas[] = {
        {"grilles vides, sans reçu", {}, "vide.grl", false, "", ""},
        {"grilles vides, un reçu", recu, "vide.grl", true, "3 €", "5"},
        {"reçu vide, des grilles", {}, "20230125.rdj", true, "2,2 €", "1"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        session_.OuvrirRecu({c.recu, {}});
        Couture().AjouterChoixFichier(Chemin("trois.grl"));
        Cliquer("ChargerGrilles");
        TaperSurTout(Controle<QLineEdit>("Edit1"), "3");
        ASSERT_EQ(Texte("LabelComb1"), "11");
        if (std::string_view(c.fichier).ends_with(".rdj"))
            Cliquer("RadioButtonJeu");
        Couture().EffacerJournaux();
        Couture().AjouterChoixFichier(Chemin(c.fichier));
        Cliquer("ChargerGrilles");

        EXPECT_EQ(session_.Mode().Est(ModeResultats::Etat::Consultation), c.consultation);
        EXPECT_EQ(Instruction(), c.consultation ? "" : "Aucune grille sélectionnée...");
        EXPECT_EQ(Controle<QWidget>("NavigateurGrilles")->isVisible(), c.consultation);
        EXPECT_EQ(Texte("LabelMiseF"), QString::fromUtf8(c.mise));
        EXPECT_EQ(Texte("LabelComb1"), c.premierNumero);
        EXPECT_EQ(Controle<QLineEdit>("Edit1")->text(), "1");
        if (session_.Mode().Est(ModeResultats::Etat::Consultation))
            Cliquer("Consultation");
    }
}

// Le numéro de grille changé autrement que par un chiffre tapé (coupé, collé) quitte la
// grille courante comme un chiffre : complète, elle est rangée avant d'aller à la grille demandée ;
// incomplète, le changement est refusé avec son message et Edit1 montre toujours la grille courante.
TEST_F(GrillesResultatsEssai, NumeroDeGrilleChangeSansChiffreTape)
{
    const ListeGrilles rangees{TGrille{2.2, {1, 2, 3, 4, 5}, {1}}, TGrille{2.2, {6, 7, 8, 9, 10}, {2}}};
    const TGrille tapee{2.2, {11, 22, 33, 44, 45}, {3}};
    struct Cas {
        const char *geste;
        std::function<void(QLineEdit *)> changer;
    };
    const Cas cas[] = {
        {"Ctrl+X",
         [](QLineEdit *champ) {
             champ->selectAll();
             QKeyEvent coupe(QEvent::KeyPress, Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18"));
             QApplication::sendEvent(champ, &coupe);
         }},
        {"Ctrl+V",
         [](QLineEdit *champ) {
             QGuiApplication::clipboard()->setText(QStringLiteral("1"));
             champ->selectAll();
             CollerAuClavier(champ);
         }},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.geste);
        session_.ModifierGrillesBulletins([&](EtatGrilles &etat) { RemplacerGrillesChoix(etat, rangees); });
        EntrerSelection(false);
        auto *edit1 = Controle<QLineEdit>("Edit1");
        ASSERT_EQ(edit1->text(), "3");

        // Incomplète : refusé, la grille 3 reste montrée et courante.
        Taper({11, 22}, {});
        Couture().EffacerJournaux();
        c.changer(edit1);
        EXPECT_EQ(Instruction(), "La grille en cours n'est pas complète...");
        EXPECT_EQ(edit1->text(), "3");
        EXPECT_EQ(session_.GrilleEnSaisie(), 2);
        EXPECT_EQ(Texte("LabelComb2"), "22");

        // Complète : rangée à sa place, puis la grille 1 montrée.
        Taper({33, 44, 45}, {3});
        Couture().EffacerJournaux();
        c.changer(edit1);
        EXPECT_EQ(Instruction(), "");
        ASSERT_EQ(session_.Grilles().Grilles.size(), 3U);
        EXPECT_EQ(session_.Grilles().Grilles[2], tapee);
        EXPECT_EQ(edit1->text(), "1");
        EXPECT_EQ(session_.GrilleEnSaisie(), 0);
        EXPECT_EQ(Texte("LabelComb1"), "1");
        Cliquer("NormalMode");
        EXPECT_EQ(session_.Grilles().GrillesChoix, (ListeGrilles{rangees[0], rangees[1], tapee}));
    }
}

// « Voir : » retient la liste choisie d'une consultation à la suivante, et « &Ouvrir » propose
// d'abord les fichiers de cette liste.
TEST_F(GrillesResultatsEssai, ChoixVoirGardeEntreDeuxConsultations)
{
    session_.ModifierGrillesBulletins([](EtatGrilles &etat) {
        RemplacerGrillesChoix(etat, {TGrille{2.2, {1, 10, 20, 30, 40}, {1}}});
    });
    session_.OuvrirRecu({{TGrille{2.2, {5, 15, 25, 35, 45}, {2}}}, {}});
    const auto filtreOuvrir = [&] {
        Couture().EffacerJournaux();
        Couture().AjouterAnnulationFichier();
        Cliquer("ChargerGrilles");
        return Couture().DialoguesFichiersAffiches().value(0).demande.indexFiltre;
    };
    EXPECT_EQ(filtreOuvrir(), 2);
    struct Cas {
        const char *choix;
        ListeTravail liste;
        int filtre;
    };
    for (const Cas &c :
         {Cas{"RadioButtonSimple", ListeTravail::Choix, 1}, Cas{"RadioButtonJeu", ListeTravail::Recu, 2}}) {
        SCOPED_TRACE(c.choix);
        Cliquer("Consultation");
        Cliquer(c.choix);
        Cliquer("Consultation");
        EXPECT_EQ(filtreOuvrir(), c.filtre);
        Cliquer("Consultation");
        EXPECT_TRUE(session_.Mode().Est(ModeResultats::Etat::Consultation, c.liste));
        EXPECT_TRUE(Controle<QRadioButton>(c.choix)->isChecked());
        Cliquer("Consultation");
    }
}
