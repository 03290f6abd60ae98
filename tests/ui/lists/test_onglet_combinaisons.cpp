// Onglet « Combinaisons N » : bornes et leurs éditions, modes, « Mode Séries », tri par écart
// avancé, « &Détails », changement de l'intervalle du calcul.

#include "commun/ListesEssai.h"
#include "commun/MontageOngletCombinaisons.h"
#include "core/app/FichiersTexte.h"
#include "core/search/BornesRecherche.h"
#include "platform/alerte/FenetreAlerte.h"
#include "platform/bouton/HautBas.h"
#include "platform/grille/EditeurNumerique.h"
#include "platform/liste/ListeACocher.h"
#include "ui/lists/VoletSelections.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

namespace
{

class OngletCombinaisonsEssai : public MontageOngletCombinaisons
{
protected:
    void SetUp() override
    {
        MontageOngletCombinaisons::SetUp();
        QDir::setCurrent(dossier_.path());
    }
    // Bornes calculées sur toute la base pour les neuf tailles : {inf, sup} pour 2 à 5, {0, 0} ensuite.
    void BornesCalculees(int inf = 0, int sup = 8)
    {
        BornesRecherche bornes;
        bornes.TiragesBornes.fill(100);
        for (int k = 0; k < 9; ++k)
            bornes.Bornes[std::size_t(k)] = k < 4 ? BorneInfSup{inf, sup} : BorneInfSup{0, 0};
        session_.ChangerBornes(bornes);
    }
    QString Texte(const char *nom) { return Controle<QLineEdit>(nom)->text(); }
    // Clic sur la flèche haute (0) ou basse (1) d'un haut-bas.
    void Fleche(const char *nom, int fleche)
    {
        Controle<HautBas>(nom)->findChildren<QToolButton *>()[fleche]->click();
    }
    // Pendant que le dialogue modal est montré : action, puis fermeture.
    template <class Dialogue> void PendantLeDialogue(Dialogue *dialogue, std::function<void()> action)
    {
        QTimer::singleShot(0, dialogue, [dialogue, action] {
            action();
            if (dialogue->isVisible())
                dialogue->reject();
        });
    }
};

} // namespace

TEST_F(OngletCombinaisonsEssai, BornesNonCalculeesAuDemarrage)
{
    CreerOnglet();
    for (const char *nom : {"Edit2", "Edit6", "Edit12", "Edit13", "Edit10", "Edit11"})
        EXPECT_EQ(Texte(nom), "NC") << nom;
    EXPECT_EQ(Controle<QLineEdit>("Edit5")->toolTip(), "Borne Inf en attente de calcul");
    EXPECT_EQ(Controle<QLineEdit>("Edit9")->toolTip(), "Borne Sup en attente de calcul");
    EXPECT_EQ(Controle<QComboBox>("ComboBox1")->currentIndex(), 0);
    EXPECT_EQ(Controle<QLabel>("LabelTirages")->text(),
              "Statistiques sur 100 tirages\ndu lundi 3 octobre 2022\nau mercredi 25 janvier 2023");

    // Au mode selon les bornes, une taille "NC" garde ses éditions fermées et son bouton éteint.
    ChoisirMode(1);
    EXPECT_FALSE(Controle<QPushButton>("Comb2Search")->isEnabled());
    EXPECT_TRUE(Controle<QLineEdit>("Edit2")->isReadOnly());
    Controle<QLineEdit>("Edit2")->setFocus();
    TaperSurTout(Controle<QLineEdit>("Edit2"), "3");
    EXPECT_EQ(Texte("Edit2"), "NC");
}

TEST_F(OngletCombinaisonsEssai, BornesCalculeesOuvrentLeModeSelonLesBornes)
{
    BornesCalculees(2, 8);
    CreerOnglet();
    EXPECT_EQ(Controle<QComboBox>("ComboBox1")->currentIndex(), 1);
    EXPECT_EQ(Texte("Edit2"), "2");
    EXPECT_EQ(Texte("Edit6"), "8");
    EXPECT_EQ(Texte("Edit12"), "0");
    // Au mode selon les bornes, les éditions calculées n'ont plus de bulle.
    EXPECT_TRUE(Controle<QLineEdit>("Edit2")->toolTip().isEmpty());
    EXPECT_FALSE(Controle<QLineEdit>("Edit2")->isReadOnly());
    EXPECT_TRUE(Controle<QPushButton>("Comb10Search")->isEnabled());

    // Frappe au-dessus du maximum dans la borne inférieure : les deux bornes au maximum.
    auto *inf = Controle<QLineEdit>("Edit2");
    TaperSurTout(inf, "15");
    EXPECT_EQ(Texte("Edit2"), "8");
    EXPECT_EQ(Texte("Edit6"), "8");
    // La flèche basse de la borne supérieure entraîne l'inférieure.
    Fleche("UpDown7", 1);
    EXPECT_EQ(Texte("Edit6"), "7");
    EXPECT_EQ(Texte("Edit2"), "7");
    // Un texte collé qui n'est pas un nombre est refusé par l'édition ; l'édition coupée (vidée)
    // reprend son nombre : ni l'un ni l'autre ne montre de message.
    inf->selectAll();
    inf->insert("x");
    EXPECT_EQ(Texte("Edit2"), "7");
    inf->selectAll();
    inf->cut();
    EXPECT_EQ(Texte("Edit2"), "7");
    EXPECT_TRUE(Messages().isEmpty());
    // En mode 0, les éditions sont fermées et les flèches éteintes.
    ChoisirMode(0);
    EXPECT_TRUE(inf->isReadOnly());
    EXPECT_FALSE(Controle<HautBas>("UpDown3")->isEnabled());
    EXPECT_EQ(Texte("Edit2"), "2"); // les bornes calculées sont remontrées
}

// Les rangées des bornes suivent les bornes de la session et l'intervalle du calcul, changés
// ailleurs (une recherche, un fichier relu, un nouvel intervalle).
TEST_F(OngletCombinaisonsEssai, LesBornesMontreesSuiventLaSession)
{
    CreerOnglet();
    ASSERT_EQ(Texte("Edit2"), "NC");
    BornesCalculees(1, 6);
    EXPECT_EQ(Texte("Edit2"), "1");
    EXPECT_EQ(Texte("Edit6"), "6");
    EXPECT_EQ(Controle<HautBas>("UpDown7")->Position(), 6);
    session_.ChangerIntervalle(11, 20);
    EXPECT_EQ(Texte("Edit2"), "NC");
    EXPECT_EQ(Controle<QLineEdit>("Edit2")->toolTip(), "Borne Inf en attente de calcul");
}

TEST_F(OngletCombinaisonsEssai, ModeRefusePendantUnTraitement)
{
    CreerOnglet();
    TraitementRetenu recherche(services_.controleur);
    ChoisirMode(2);
    recherche.Relacher();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction, "Attendez la fin du traitement en cours...");
    EXPECT_EQ(Controle<QComboBox>("ComboBox1")->currentIndex(), 0);
    EXPECT_FALSE(Controle<QCheckBox>("CheckBoxOptions")->isVisible());
    // Le mode 2 : les listes tampons, les boutons de recherche éteints.
    ChoisirMode(2);
    EXPECT_EQ(Controle<QCheckBox>("CheckBoxOptions")->text(), "&Voir Listes Tampons");
    EXPECT_FALSE(Controle<QPushButton>("Comb2Search")->isEnabled());
}

TEST_F(OngletCombinaisonsEssai, ModeSeriesRendLesBornesDuModeNormal)
{
    BornesCalculees(1, 6);
    ASSERT_TRUE(EcrireOctets(Chemin("COMBCALC.INI"), TexteBornes(session_.Bornes())).isEmpty());
    CreerOnglet();
    auto *series = Controle<QCheckBox>("CheckBoxSeries");
    series->click();
    EXPECT_EQ(Controle<QComboBox>("ComboBox1")->currentIndex(), 0);
    EXPECT_EQ(Texte("Edit2"), "NC");
    EXPECT_EQ(Texte("Edit12"), "0"); // six numéros et plus : {0, 0} sur l'intervalle
    // Retour sur toute la base : "COMBCALC.INI" relu.
    series->click();
    EXPECT_EQ(Texte("Edit2"), "1");
    EXPECT_EQ(Texte("Edit6"), "6");
    // Refusé pendant un traitement : la case revient.
    TraitementRetenu recherche(services_.controleur);
    series->click();
    recherche.Relacher();
    EXPECT_FALSE(series->isChecked());
    EXPECT_EQ(Messages().last().instruction, "Attendez la fin du traitement en cours...");
}

TEST_F(OngletCombinaisonsEssai, UnTirageModifieOublieLesBornesGardeesDesSeries)
{
    BornesCalculees(1, 6);
    ASSERT_TRUE(EcrireOctets(Chemin("COMBCALC.INI"), TexteBornes(session_.Bornes())).isEmpty());
    CreerOnglet();
    auto *series = Controle<QCheckBox>("CheckBoxSeries");
    // Des bornes de paires en séries sur les 100 tirages, gardées au retour au mode normal.
    series->click();
    BornesRecherche bornes = session_.Bornes();
    bornes.Tirages(2) = 100;
    bornes.Borne(2) = {0, 3};
    session_.ChangerBornes(bornes);
    ASSERT_EQ(Texte("Edit6"), "3");
    series->click();
    // Le dernier tirage modifié : les séries comptées sur l'ancienne base ne reviennent pas.
    TTirage tirage = session_.Base().Tirages[99];
    auto &numeros = tirage.Numeros;
    int absent = 1;
    while (std::find(std::begin(numeros), std::end(numeros), absent) != std::end(numeros))
        ++absent;
    numeros[0] = absent;
    std::sort(std::begin(numeros), std::end(numeros));
    ASSERT_TRUE(session_.EcrireTirage(99, tirage).isEmpty());
    series->click();
    ASSERT_TRUE(session_.ModeSeries());
    EXPECT_EQ(Texte("Edit2"), "NC");
    EXPECT_EQ(Texte("Edit6"), "NC");
}

TEST_F(OngletCombinaisonsEssai, TriParEcartAvance)
{
    CreerOnglet();
    ChoisirMode(1);
    PendantLeDialogue(triEcart_.get(), [this] {
        EXPECT_EQ(triEcart_->ComboBox3->currentText(), "COMB5");
        EXPECT_EQ(triEcart_->RxSpinEditStats->text(), "2");
        EXPECT_EQ(triEcart_->RxSpinEdit1->text(), "100");
        TaperSurTout(triEcart_->RxSpinEditStats, "7");
        EXPECT_EQ(triEcart_->RxSpinEditStats->text(), "5");
        triEcart_->ComboBox3->setCurrentIndex(0);
        triEcart_->ComboBox3Change(0);
        EXPECT_EQ(triEcart_->RxSpinEditStats->text(), "4");
        triEcart_->ComboBox3->setCurrentIndex(4); // COMB8
        triEcart_->ComboBox3Change(4);
        triEcart_->CheckBoxTri->click();
        triEcart_->BitBtnOK->click();
    });
    Controle<QPushButton>("ButtonTEA")->click();
    EXPECT_TRUE(Controle<QLabel>("RxLabel17")->isVisibleTo(onglet_.get()));
    for (const char *nom : {"RxLabel13", "RxLabel14", "RxLabel15", "RxLabel16", "RxLabel18", "RxLabel19"})
        EXPECT_FALSE(Controle<QLabel>(nom)->isVisibleTo(onglet_.get())) << nom;
    // Réglage actif : le dernier choix reste ; éteint, plus aucune étiquette.
    PendantLeDialogue(triEcart_.get(), [this] {
        EXPECT_EQ(triEcart_->ComboBox3->currentText(), "COMB8");
        triEcart_->CheckBoxTri->click();
        triEcart_->BitBtnOK->click();
    });
    Controle<QPushButton>("ButtonTEA")->click();
    EXPECT_FALSE(Controle<QLabel>("RxLabel17")->isVisibleTo(onglet_.get()));
}

TEST_F(OngletCombinaisonsEssai, DetailsDUneListeVide)
{
    CreerOnglet();
    Controle<QPushButton>("BitBtnWithColor1")->click();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction,
              "Résumé des paramètres de traitement de la liste actuellement en mémoire");
    EXPECT_EQ(Messages()[0].contenu, "La Liste en mémoire est vide...");
}

TEST_F(OngletCombinaisonsEssai, IntervalleRefuseSansLesBornesDeLaBase)
{
    CreerOnglet();
    Controle<QPushButton>("BitBtnWithColor4")->click();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction, "Il faut calculer toutes les bornes de l'intervalle global...");
    EXPECT_FALSE(intervalle_->isVisible());
}

TEST_F(OngletCombinaisonsEssai, NouvelIntervalleRemetLesBornesEtVideLaListeSurNon)
{
    BornesCalculees();
    CreerOnglet();
    // Une liste en mémoire de deux paires.
    session_.RemplacerListe(ListeStockee::Memoire, ListePaires({{1, 2, 3}, {1, 3, 2}}));
    PendantLeDialogue(intervalle_.get(), [this] {
        TaperSurTout(intervalle_->RxSpinEditStats2, "20");
        TaperSurTout(intervalle_->RxSpinEditStats, "11");
        intervalle_->BitBtn1->click();
    });
    Couture().AjouterReponse(101); // « Non » : la liste est perdue
    Controle<QPushButton>("BitBtnWithColor4")->click();
    EXPECT_EQ(session_.TirageInf(), 11);
    EXPECT_EQ(Controle<QLabel>("LabelTirages")->text().left(28), "Statistiques sur 10 tirages\n");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction, "Adapter la liste en mémoire au nouvel intervalle ?");
    EXPECT_TRUE(session_.Listes().ListeMemoire.EstVide());
    // Un intervalle plus court : bornes de 2 à 5 remises, de 6 à 10 {0, 0} sur 10 tirages.
    EXPECT_EQ(Texte("Edit3"), "NC");
    EXPECT_EQ(Texte("Edit14"), "0");
    EXPECT_EQ(session_.Bornes().Bornes[0].Sup, 2);
    // Depuis un intervalle plus court, le dialogue s'ouvre même avec des bornes "NC".
    PendantLeDialogue(intervalle_.get(), [this] {
        TaperSurTout(intervalle_->RxSpinEditStats, "1");
        TaperSurTout(intervalle_->RxSpinEditStats2, "100");
        intervalle_->BitBtn1->click();
    });
    Controle<QPushButton>("BitBtnWithColor4")->click();
    EXPECT_EQ(session_.TirageSup(), 100);
    EXPECT_EQ(Texte("Edit2"), "NC"); // pas de "COMBCALC.INI" : les bornes restent remises
    EXPECT_EQ(Texte("Edit12"), "0");
}

TEST_F(OngletCombinaisonsEssai, SelectionDeNumerosEtSonFichier)
{
    CreerOnglet();
    ChoisirMode(1);
    auto *select = Controle<QPushButton>("ButtonSelect");
    auto *coches = Controle<ListeACocher>("RxCheckListBox1");
    EXPECT_FALSE(coches->isEnabled());
    select->click();
    EXPECT_EQ(select->text(), "&OK!");
    EXPECT_TRUE(coches->isEnabled());
    // Des grisés sans coché : refusé, la saisie reste ouverte.
    coches->FixerEtat(29, ListeACocher::Grise);
    select->click();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction,
              "La sélection doit toujours comporter au moins une case cochée verte...");
    EXPECT_EQ(select->text(), "&OK!");
    // 7 et 12 cochés, 30 grisé : validée, le groupe se ferme, « &Sauver » s'active.
    coches->FixerEtat(6, ListeACocher::Coche);
    coches->FixerEtat(11, ListeACocher::Coche);
    select->click();
    EXPECT_EQ(select->text(), "&Sélectionner");
    EXPECT_FALSE(coches->isEnabled());
    EXPECT_EQ(Controle<QLabel>("LabelNumsSelects")->text(), "Priorité absolue: 2");
    EXPECT_EQ(Controle<QLabel>("LabelNumsSelects2")->text(), "Priorité secondaire: 1");
    EXPECT_EQ(session_.Selection().Selection[0], 2);
    EXPECT_EQ(session_.Selection().EtatsSelection[29], 1);
    auto *sauver = Controle<QPushButton>("ButtonSauverSlt");
    ASSERT_TRUE(sauver->isEnabled());

    // Le fichier ".slt" : 50 valeurs sur une ligne, sans fin de ligne.
    Couture().AjouterChoixFichier(Chemin("choix.slt"));
    sauver->click();
    EXPECT_FALSE(sauver->isEnabled());
    QByteArray attendu = "2";
    for (int n = 1; n <= 49; ++n)
        attendu += n == 7 || n == 12 ? " 1" : n == 30 ? " 2" : " 0";
    EXPECT_EQ(LireOctets(Chemin("choix.slt")).valeur(), attendu);

    // Relu après « &Vider » : les mêmes états, validés, « &Sauver » éteint.
    select->click();
    Controle<QPushButton>("ButtonDecocher")->click();
    select->click();
    EXPECT_EQ(session_.Selection().Selection[0], 0);
    Couture().AjouterChoixFichier(Chemin("choix.slt"));
    Controle<QPushButton>("ButtonOuvrirSlt")->click();
    EXPECT_EQ(coches->EtatElement(11), ListeACocher::Coche);
    EXPECT_EQ(coches->EtatElement(29), ListeACocher::Grise);
    EXPECT_EQ(session_.Selection().Selection[0], 2);
    EXPECT_FALSE(sauver->isEnabled());

    // « Tirage » sans tirage montré, puis avec le tirage 1 ; rien n'est validé.
    select->click();
    Couture().EffacerJournaux();
    Controle<QPushButton>("BitBtnWithColor14")->click();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction, "Pas de tirage actif dans l'onglet Résultats...");
    services_.tirageMontre = 1;
    Controle<QPushButton>("BitBtnWithColor14")->click();
    const TTirage &premier = session_.Base().Tirages[0];
    EXPECT_EQ(coches->EtatElement(premier.Numeros[0] - 1), ListeACocher::Coche);
    EXPECT_NE(coches->EtatElement(29), ListeACocher::Grise); // le grisé d'avant est effacé
    EXPECT_EQ(session_.Selection().Selection[0], 2);

    // En « Mode Séries », pas de saisie de sélection.
    select->click();
    Controle<QCheckBox>("CheckBoxSeries")->click();
    Couture().EffacerJournaux();
    select->click();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction, "Pas de sélections de numéros en mode séries...");
}

TEST_F(OngletCombinaisonsEssai, VoletDesSelections)
{
    CreerOnglet();
    ChoisirMode(1);
    // La sélection 5, 12 validée, ajoutée au volet.
    auto *select = Controle<QPushButton>("ButtonSelect");
    auto *coches = Controle<ListeACocher>("RxCheckListBox1");
    select->click();
    coches->FixerEtat(4, ListeACocher::Coche);
    coches->FixerEtat(11, ListeACocher::Coche);
    select->click();
    Controle<QPushButton>("Button71")->click();
    auto *lignes = Controle<QListWidget>("ListBox7");
    ASSERT_EQ(lignes->count(), 1);
    EXPECT_EQ(lignes->item(0)->text(), "05 12  (2 N°)");
    EXPECT_EQ(Controle<QLabel>("Label218")->text(), "1");

    // Enregistrée puis relue : les mêmes lignes ; un fichier abîmé ne touche pas à la liste.
    Couture().AjouterChoixFichier(Chemin("liste.sel"));
    Controle<QPushButton>("Button83")->click();
    EXPECT_EQ(LireOctets(Chemin("liste.sel")).valeur(), "05 12  (2 N°)\r\n");
    ASSERT_TRUE(EcrireOctets(Chemin("abime.sel"), "03 99  (2 N°)\r\n").isEmpty());
    Couture().AjouterChoixFichier(Chemin("abime.sel"));
    Controle<QPushButton>("Button78")->click();
    EXPECT_EQ(Messages().last().fonction, "MessageErreur");
    EXPECT_EQ(lignes->count(), 1);
    Controle<QPushButton>("Button77")->click();
    EXPECT_EQ(lignes->count(), 0);
    Couture().AjouterChoixFichier(Chemin("liste.sel"));
    Controle<QPushButton>("Button78")->click();
    ASSERT_EQ(lignes->count(), 1);

    // « Stats » relevé : la ligne remise dans la liste à cocher, validée ; enfoncé : ses stats.
    select->click();
    Controle<QPushButton>("ButtonDecocher")->click();
    select->click();
    lignes->setCurrentRow(0);
    Controle<VoletSelections>("SelectionsPanel")->ListBox7Click();
    EXPECT_EQ(coches->EtatElement(4), ListeACocher::Coche);
    EXPECT_EQ(session_.Selection().Selection[0], 2);
    Controle<QPushButton>("SpeedButton5")->click();
    EXPECT_EQ(Controle<QLabel>("Label")->text(), "Combinaison à 2 numéros:  5 12");
}

TEST_F(OngletCombinaisonsEssai, VoletDesSelectionsRefuseUneSelectionHorsDeDeuxATrenteCinq)
{
    CreerOnglet();
    ChoisirMode(1);
    auto *select = Controle<QPushButton>("ButtonSelect");
    auto *coches = Controle<ListeACocher>("RxCheckListBox1");
    struct Cas {
        int nombre;
        QString instruction, contenu;
    };
    const Cas cas[] = {
        {1, "La sélection actuelle ne contient qu'un numéro...",
         "Modifiez la sélection pour qu'elle contienne au moins 2 numéros"},
        {36, "La sélection actuelle contient plus de 35 numéros...",
         "Modifiez la sélection pour qu'elle contienne au plus 35 numéros"},
    };
    for (const Cas &c : cas) {
        select->click();
        Controle<QPushButton>("ButtonDecocher")->click();
        for (int i = 0; i < c.nombre; ++i)
            coches->FixerEtat(i, ListeACocher::Coche);
        select->click();
        ASSERT_EQ(session_.Selection().Selection[0], c.nombre);
        Couture().EffacerJournaux();
        Controle<QPushButton>("Button71")->click();
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_EQ(Messages()[0].instruction, c.instruction);
        EXPECT_EQ(Messages()[0].contenu, c.contenu);
        EXPECT_EQ(Controle<QListWidget>("ListBox7")->count(), 0);
    }
}

TEST_F(OngletCombinaisonsEssai, VoletDesSelectionsNeToucheARienPendantUnTraitement)
{
    CreerOnglet();
    ASSERT_TRUE(EcrireOctets(Chemin("liste.sel"), "05 12  (2 N°)\r\n").isEmpty());
    Couture().AjouterChoixFichier(Chemin("liste.sel"));
    Controle<QPushButton>("Button78")->click();
    Controle<QListWidget>("ListBox7")->setCurrentRow(0);
    auto *coches = Controle<ListeACocher>("RxCheckListBox1");
    const auto selection = session_.Selection().Selection;
    TraitementRetenu recherche(services_.controleur);
    // « Mode » et une ligne cliquée (« Stats » relevé) : refusés avant de rien changer.
    Controle<QPushButton>("Button87")->click();
    Controle<VoletSelections>("SelectionsPanel")->ListBox7Click();
    recherche.Relacher();
    ASSERT_EQ(Messages().size(), 2);
    for (const MessageAffiche &message : Messages())
        EXPECT_EQ(message.instruction, "Attendez la fin du traitement en cours...");
    EXPECT_EQ(Controle<QComboBox>("ComboBox1")->currentIndex(), 0);
    EXPECT_FALSE(Controle<QCheckBox>("CheckBoxOptions")->isVisible());
    for (int i = 0; i < 49; ++i)
        EXPECT_EQ(coches->EtatElement(i), ListeACocher::Decoche) << i;
    EXPECT_EQ(session_.Selection().Selection, selection);
}

// Le cahier montre la page que tient l'onglet : des statistiques demandées d'ailleurs (une
// grille consultée sur « Résultats ») le passent aux statistiques, case décochée ; une ligne du
// volet des sélections ramène la page des options, « Mode » l'en retire.
TEST_F(OngletCombinaisonsEssai, LaPageDuCahierSuitLesStatistiquesDemandeesDAilleurs)
{
    OngletCombinaisons *onglet = CreerOnglet();
    ChoisirMode(1);
    auto *options = Controle<QCheckBox>("CheckBoxOptions");
    auto *cahier = Controle<QStackedWidget>("NotebookStats");
    ASSERT_EQ(cahier->currentWidget()->objectName(), "Options");
    onglet->AfficherStatsGrille(TGrille{2.2, {5, 12, 20, 33, 41}, {}});
    EXPECT_EQ(cahier->currentWidget()->objectName(), "Stats");
    EXPECT_FALSE(options->isChecked());
    emit Controle<VoletSelections>("SelectionsPanel")->selectionDemandee({5, 12});
    EXPECT_EQ(cahier->currentWidget()->objectName(), "Options");
    EXPECT_TRUE(options->isChecked());
    EXPECT_EQ(session_.Selection().Selection[0], 2);
    Controle<QPushButton>("Button87")->click();
    EXPECT_EQ(cahier->currentWidget()->objectName(), "Stats");
    EXPECT_FALSE(options->isChecked());
}

TEST_F(OngletCombinaisonsEssai, SelectionAleatoire)
{
    CreerOnglet();
    ChoisirMode(1);
    auto *absolus = Controle<QLineEdit>("Edit30");
    auto *secondaires = Controle<QLineEdit>("Edit27");
    absolus->setText("6");
    secondaires->setText("48");
    EXPECT_EQ(secondaires->text(), "43");
    secondaires->setText("3");
    absolus->setText("0");
    EXPECT_EQ(absolus->text(), "1");
    absolus->setText("6");
    Controle<QPushButton>("AdvGlowButton8")->click();
    auto *coches = Controle<ListeACocher>("RxCheckListBox1");
    int cochees = 0, grisees = 0;
    for (int i = 0; i < 49; ++i) {
        cochees += coches->EtatElement(i) == ListeACocher::Coche;
        grisees += coches->EtatElement(i) == ListeACocher::Grise;
    }
    EXPECT_EQ(cochees, 6);
    EXPECT_EQ(grisees, 3);
    EXPECT_EQ(session_.Selection().Selection[0], 6);
    EXPECT_EQ(session_.Selection().SelectionSecondaire[0], 3);
}
