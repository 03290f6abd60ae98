#include "commun/FenetreEssai.h"
#include "core/app/FichiersTexte.h"
#include "core/app/TextesResultats.h"
#include "core/search/BornesRecherche.h"

#include "platform/bouton/BoutonLumineux.h"
#include "platform/liste/ListeACocher.h"
#include "ui/app/OngletResultats.h"
#include "ui/lists/OngletCombinaisonsNC.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace
{
class MiseAJour : public FenetreEssai
{
protected:
    void SetUp() override
    {
        FenetreEssai::SetUp();
        onglet = Controle<OngletResultats>("Keno1");
        miseAJour = &onglet->MiseAJour();
    }
    QString Boule(int k)
    {
        return Controle<BoutonLumineux>(qPrintable(QStringLiteral("Label%1").arg(k + 1)))->text();
    }
    QString Instruction() { return Messages().isEmpty() ? QString() : Messages().last().instruction; }
    void Presser(int numero) { miseAJour->PresserBoutonSaisie(numero - 1, true); }
    void Confirmer() { CoutureDialogues::Instance().AjouterReponse(100); }
    // Le numéro et l'identifiant montrés, récrits sans passer par l'onglet.
    void Brouiller()
    {
        Controle<QLineEdit>("EditTirGlob")->setText("3");
        Controle<QLabel>("LabelTirageNum")->setText("7");
        Controle<QLabel>("LabelTirageAn")->setText("1999");
    }

    OngletResultats *onglet = nullptr;
    MiseAJourResultats *miseAJour = nullptr;
};
} // namespace

TEST_F(MiseAJour, ModificationDuTirageAffiche)
{
    // Une recherche des paires faite sur la base d'avant.
    BornesRecherche bornes = Donnees().Bornes();
    bornes.Tirages(2) = 100;
    Donnees().ChangerBornes(bornes);
    // Le dernier tirage (second tirage du 25/01/2023) est chargé dans le panneau de saisie.
    miseAJour->EntrerModeMiseAJour();
    auto *bouton = Controle<QPushButton>("AjoutLibre");
    EXPECT_TRUE(bouton->isVisible());
    EXPECT_EQ(bouton->text(), "&Modifier");
    const TTirage avant = Donnees().Base().Tirages[99];
    EXPECT_EQ(Boule(0), QString::number(avant.Numeros[0]));
    EXPECT_FALSE(Controle<BoutonLumineux>("Button51")->isEnabled()); // pas de chance pour ce tirage

    CoutureDialogues::Instance().AjouterReponse(2);
    miseAJour->AjoutLibreClick();
    EXPECT_EQ(Instruction(), QString::fromUtf8("Modification de l'enregistrement en cours ?"));
    EXPECT_FALSE(miseAJour->EditionEnregistrement());

    Confirmer();
    miseAJour->AjoutLibreClick();
    ASSERT_TRUE(miseAJour->EditionEnregistrement());
    EXPECT_EQ(bouton->text(), "&Valider");
    EXPECT_FALSE(Controle<QDateEdit>("DateTimePicker")->isEnabled());
    EXPECT_FALSE(Controle<QPushButton>("Exit")->isVisible());
    EXPECT_TRUE(Controle<QPushButton>("SupprGrille")->isVisible());

    // Un sixième numéro est refusé ; quatre numéros ne se valident pas.
    Presser(avant.Numeros[0] == 1 ? 2 : 1);
    EXPECT_EQ(Instruction(), QString::fromUtf8("Pas plus de 5 numéros par tirage..."));
    miseAJour->PresserBoutonSaisie(avant.Numeros[4] - 1, false);
    miseAJour->AjoutLibreClick();
    EXPECT_EQ(Instruction(), QString::fromUtf8("5 numéros par tirage..."));
    EXPECT_TRUE(miseAJour->EditionEnregistrement());
    Presser(avant.Numeros[4] == 49 ? 1 : 49);
    // Une cellule de rapport vidée bloque la validation.
    auto *grille = Controle<QTableWidget>("AdvStringGrid8");
    const QString ancienne = grille->item(2, 1)->text();
    grille->item(2, 1)->setText(QString());
    miseAJour->AjoutLibreClick();
    EXPECT_EQ(Instruction(),
              QString::fromUtf8("Tous les champs du tableau des rapports ne sont pas remplis."));
    grille->item(2, 1)->setText("1500");
    EXPECT_EQ(grille->item(2, 1)->text(), QString("1") + QChar(0xA0) + "500");
    EXPECT_EQ(Donnees().Base().Rapports[99].Rangs[1].Gagnants, 1500);
    miseAJour->AjoutLibreClick();
    ASSERT_FALSE(miseAJour->EditionEnregistrement());
    EXPECT_EQ(bouton->text(), "&Modifier");
    const TTirage &apres = Donnees().Base().Tirages[99];
    EXPECT_EQ(apres.Numeros[4], avant.Numeros[4] == 49 ? avant.Numeros[3] : 49);
    EXPECT_EQ(apres.Chance, 0);
    EXPECT_EQ(apres.NumeroTirage, 2023000 + avant.NumeroTirage % 1000); // forme à sept chiffres
    EXPECT_EQ(apres.JokerPlus, avant.JokerPlus);
    EXPECT_EQ(apres.TirageDuJour, 2);
    EXPECT_EQ(Controle<QLabel>("LabelTirageNum")->text(), QString::number(avant.NumeroTirage % 1000));
    EXPECT_NE(ancienne, QString());
    // Les paires stockées comptent l'ancien tirage : la recherche est à refaire, maintenant
    // comme au prochain démarrage.
    EXPECT_FALSE(Donnees().Bornes().AJour(2, 100));
    EXPECT_EQ(LireOctets(Chemin("COMBCALC.INI"), 4096).valeur(), TexteBornes(BornesARecalculer()));
}

TEST_F(MiseAJour, AjoutRefuseTablePleinePuisSuppressionEtAjout)
{
    miseAJour->EntrerModeMiseAJour();
    auto *ajout = Controle<QPushButton>("AjoutLibre");
    auto *etiquette = Controle<QLabel>("RxLabelMode");
    EXPECT_EQ(etiquette->text(), "Mode Ajout Libre");
    // Une date sans tirage quand la table est pleine : rien à modifier ni à ajouter,
    // « &Modifier » n'est pas offert et l'étiquette dit « Mode Mise à jour ».
    onglet->DateTimePickerChange(QDate(2023, 1, 28));
    onglet->ComboBox3Change(0);
    ASSERT_EQ(Controle<QLineEdit>("EditTirGlob")->text(), "");
    EXPECT_FALSE(ajout->isVisible());
    EXPECT_EQ(etiquette->text(), QString::fromUtf8("Mode Mise à jour"));
    // Appelée quand même, l'insertion est refusée et rien ne change.
    Confirmer();
    miseAJour->AjoutLibreClick();
    EXPECT_TRUE(Messages().last().contenu.contains("pleine"));
    EXPECT_FALSE(miseAJour->EditionEnregistrement());
    EXPECT_EQ(Donnees().Base().NbTirages, 100);

    // Suppression du premier tirage : la table suit, les tables dérivées aussi.
    Controle<QLineEdit>("EditTirGlob")->setText("1");
    onglet->EditTirGlobChange();
    const int secondAvant = Donnees().Base().Tirages[1].NumeroTirage;
    CoutureDialogues::Instance().AjouterReponse(2);
    onglet->SupprGrilleClick();
    EXPECT_EQ(Donnees().Base().NbTirages, 100);
    Confirmer();
    onglet->SupprGrilleClick();
    EXPECT_EQ(Instruction(), "Supprimer cet enregistrement ?");
    ASSERT_EQ(Donnees().Base().NbTirages, 99);
    EXPECT_EQ(Donnees().Base().Tirages[0].NumeroTirage, secondAvant);
    EXPECT_EQ(Donnees().Tables().NbTirages, 99);
    EXPECT_EQ(Donnees().Tables().TirageSup, 99);

    // Ajout d'un premier tirage le samedi 28/01/2023, après le mercredi 25 : la table a de
    // nouveau de la place.
    onglet->DateTimePickerChange(QDate(2023, 1, 28));
    onglet->ComboBox3Change(0);
    EXPECT_TRUE(ajout->isVisible());
    EXPECT_EQ(etiquette->text(), "Mode Ajout Libre");
    const int jourAvant = Donnees().Base().Tirages[98].NumeroTirage % 1000;
    Confirmer();
    miseAJour->AjoutLibreClick();
    ASSERT_TRUE(miseAJour->EditionEnregistrement());
    EXPECT_EQ(Donnees().Base().NbTirages, 100);
    EXPECT_EQ(Controle<QLineEdit>("EditTirGlob")->text(), "100");
    EXPECT_EQ(Controle<QLabel>("LabelTirageNum")->text(), QString::number(jourAvant + 1));
    EXPECT_EQ(Controle<QLabel>("LabelTirageAn")->text(), "2023");
    // Ces contrôles montrent l'enregistrement que tient l'édition : changés sans elle, ils ne
    // changent pas ce qui sera écrit.
    Brouiller();
    // La table est de nouveau pleine : « &Valider » reste offert pendant l'édition.
    EXPECT_TRUE(ajout->isVisible());
    EXPECT_EQ(ajout->text(), "&Valider");
    for (int numero : {4, 15, 23, 31, 42})
        Presser(numero);
    miseAJour->AjoutLibreClick();
    EXPECT_EQ(Instruction(), QString::fromUtf8("1 chance par tirage..."));
    miseAJour->PresserBoutonSaisie(49 + 6, true); // chance 7
    EXPECT_EQ(Boule(5), "7");
    miseAJour->AjoutLibreClick();
    EXPECT_EQ(Instruction(),
              QString::fromUtf8("Tous les champs du tableau des rapports ne sont pas remplis."));
    auto *grille = Controle<QTableWidget>("AdvStringGrid6");
    // Une saisie refusée dans une cellule encore vide la laisse vide : rien n'est rempli à la
    // place de l'utilisateur.
    grille->item(1, 2)->setText("abc");
    EXPECT_EQ(grille->item(1, 2)->text(), "");
    for (int r = 1; r <= 9; ++r) {
        grille->item(r, 1)->setText(QString::number(r * 10));
        grille->item(r, 2)->setText(QString::number(r * 2.5).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
    miseAJour->AjoutLibreClick();
    EXPECT_EQ(Instruction(), QString::fromUtf8("Erreur de saisie, Numéro Joker+..."));
    Controle<QLineEdit>("MaskEdit1")->setText("1234567");
    miseAJour->AjoutLibreClick();
    ASSERT_FALSE(miseAJour->EditionEnregistrement());
    const TTirage &nouveau = Donnees().Base().Tirages[99];
    EXPECT_EQ(nouveau.Date, 20230128);
    EXPECT_EQ(nouveau.Chance, 7);
    EXPECT_EQ(nouveau.NumeroTirage, 2023000 + jourAvant + 1);
    EXPECT_EQ(nouveau.JokerPlus, 1234567);
    EXPECT_EQ(Donnees().Base().Rapports[99].Rangs[8].Rapport, 22.5);
    EXPECT_EQ(Donnees().Tables().NbTirages, 100);
    EXPECT_EQ(Controle<QLineEdit>("EditTirGlob")->text(), "100");
}

// « &Modifier » sur le tirage 50, puis « &Valider » : il est réécrit à sa place, avec son
// identifiant, quoi que montrent la zone du numéro et les étiquettes.
TEST_F(MiseAJour, ModificationEcriteALaPlaceDuTirageEdite)
{
    miseAJour->EntrerModeMiseAJour();
    onglet->MontrerTirage(50);
    const std::vector<TTirage> avant(Donnees().Base().Tirages.begin(),
                                     Donnees().Base().Tirages.begin() + 100);
    const JourEtAnnee identite = JourEtAnneeDuNumero(avant[49].NumeroTirage);
    Confirmer();
    miseAJour->AjoutLibreClick();
    ASSERT_TRUE(miseAJour->EditionEnregistrement());
    Brouiller();
    miseAJour->AjoutLibreClick();
    ASSERT_FALSE(miseAJour->EditionEnregistrement()) << Instruction().toStdString();
    const TTirage &ecrit = Donnees().Base().Tirages[49];
    EXPECT_EQ(ecrit.NumeroTirage, identite.Annee * 1000 + identite.Jour);
    EXPECT_EQ(ecrit.Date, avant[49].Date);
    EXPECT_TRUE(
        std::equal(std::begin(ecrit.Numeros), std::end(ecrit.Numeros), std::begin(avant[49].Numeros)));
    for (int n = 0; n < 100; ++n) {
        if (n != 49) {
            EXPECT_EQ(Donnees().Base().Tirages[n].NumeroTirage, avant[n].NumeroTirage) << n;
        }
    }
    EXPECT_EQ(Controle<QLineEdit>("EditTirGlob")->text(), "50");
}

TEST_F(MiseAJour, ViderLesRapports)
{
    miseAJour->EntrerModeMiseAJour();
    CoutureDialogues::Instance().AjouterReponse(100);
    miseAJour->VideRapportsClick();
    EXPECT_EQ(Instruction(),
              QString::fromUtf8("Vider tous les champs du tableau des rapports et les passer à zéro ?"));
    EXPECT_EQ(Donnees().Base().Rapports[99].Rangs[0].Gagnants, 0);
    EXPECT_EQ(Controle<QTableWidget>("AdvStringGrid8")->item(1, 1)->text(), "0");
}

TEST_F(MiseAJour, SaisieRefuseeDUnRapportRemontreLaValeurGardee)
{
    miseAJour->EntrerModeMiseAJour();
    Confirmer();
    miseAJour->AjoutLibreClick();
    ASSERT_TRUE(miseAJour->EditionEnregistrement());
    auto *grille = Controle<QTableWidget>("AdvStringGrid8");
    grille->item(1, 1)->setText("1234");
    grille->item(1, 2)->setText("98765,4");
    const QString gagnants = QString("1") + QChar(0xA0) + "234";
    const QString rapport = QString("98") + QChar(0xA0) + "765,40 " + Donnees().Config().MonnaieTexte;
    ASSERT_EQ(grille->item(1, 2)->text(), rapport);

    // Texte qui n'est pas un nombre, nombre négatif, nombre au-delà de la borne de la colonne.
    for (const char *saisie : {"abc", "-5", "2000000000"})
        for (int colonne : {1, 2}) {
            SCOPED_TRACE(QString("%1 en colonne %2").arg(saisie).arg(colonne).toStdString());
            const int avant = Messages().size();
            grille->item(1, colonne)->setText(saisie);
            EXPECT_EQ(Messages().size(), avant + 1);
            EXPECT_EQ(grille->item(1, colonne)->text(), colonne == 1 ? gagnants : rapport);
        }
    // Un nombre de gagnants est entier : « 1,5 » n'est ni arrondi à l'écran ni gardé.
    grille->item(1, 1)->setText("1,5");
    EXPECT_EQ(Instruction(), QString::fromUtf8("« 1,5 » n'est pas un nombre entier valide."));
    EXPECT_EQ(grille->item(1, 1)->text(), gagnants);
    EXPECT_EQ(Donnees().Base().Rapports[99].Rangs[0].Gagnants, 1234);
    EXPECT_EQ(Donnees().Base().Rapports[99].Rangs[0].Rapport, 98765.4);
}

TEST_F(MiseAJour, GrillesEnAttentePendantLaMiseAJour)
{
    miseAJour->EntrerModeMiseAJour();
    // Ni sélection, ni consultation, ni ouverture de grilles pendant la mise à jour.
    for (const char *commande : {"SelectGrilles", "Consultation", "ReInit", "ChargerGrilles"})
        EXPECT_TRUE(Controle<QWidget>(commande)->isHidden()) << commande;

    // « Combinaisons N + C » ajoute sa combinaison aux grilles au choix sans rien consulter.
    auto *nc = Controle<OngletCombinaisonsNC>("Keno5");
    auto *cases = Controle<ListeACocher>("RxCheckListBox3");
    for (int numero : {3, 12, 25, 33, 41})
        cases->FixerEtat(numero - 1, ListeACocher::Coche);
    cases->FixerEtat(49 + 7, ListeACocher::Coche);
    Controle<QPushButton>("Button62")->click();
    Controle<QPushButton>("Button60")->click();
    EXPECT_TRUE(Messages().isEmpty()) << Instruction().toStdString();
    EXPECT_EQ(Donnees().Grilles().GrillesChoix, (ListeGrilles{TGrille{2.2, {3, 12, 25, 33, 41}, {7}}}));
    EXPECT_EQ(Donnees().Bulletins().NbGrillesBulletins, 1);
    emit nc->consultationDemandee(3, 0);
    EXPECT_FALSE(Donnees().Mode().Est(ModeResultats::Etat::Consultation));
    EXPECT_TRUE(Donnees().Mode().Est(ModeResultats::Etat::MiseAJour));

    // Un tirage demandé pendant la modification d'un enregistrement ne prend pas sa place.
    Confirmer();
    miseAJour->AjoutLibreClick();
    ASSERT_TRUE(miseAJour->EditionEnregistrement());
    const QString edite = Controle<QLineEdit>("EditTirGlob")->text();
    const auto panneau = Donnees().Panneau().BoutonsEnfonces();
    static_cast<ServicesFenetre &>(*fenetre_).MontrerTirage(5, 15);
    EXPECT_EQ(Instruction(), "Un enregistrement est en cours de modification...");
    EXPECT_EQ(Controle<QLineEdit>("EditTirGlob")->text(), edite);
    // Le panneau, qui tient l'enregistrement tapé, n'est pas touché.
    EXPECT_EQ(Donnees().Panneau().BoutonsEnfonces(), panneau);
    miseAJour->AjoutLibreClick();
    ASSERT_FALSE(miseAJour->EditionEnregistrement());

    // Hors de la mise à jour, les commandes des grilles reviennent.
    miseAJour->SortirModeMiseAJour();
    for (const char *commande : {"SelectGrilles", "Consultation", "ReInit", "ChargerGrilles"})
        EXPECT_FALSE(Controle<QWidget>(commande)->isHidden()) << commande;
}
