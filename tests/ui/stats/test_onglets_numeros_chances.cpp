// Onglets « Numéros » et « Chances » de la fenêtre réelle : rangées, modes du ratio, tri par
// date, couplage des éditions de plage, double-clic vers « Résultats ».
#include "FenetreStats.h"

#include "core/stats/LignesStatistiques.h"
#include "core/stats/RecalculTables.h"
#include "platform/grille/EditeurNumerique.h"
#include "platform/grille/GrilleChaines.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace
{
QStringList Rangee(const GrilleChaines *grille, int rangee)
{
    QStringList cellules;
    for (int colonne = 0; colonne < grille->NbColonnes(); ++colonne)
        cellules << grille->Cellule(colonne, rangee);
    return cellules;
}
} // namespace

TEST_F(FenetreStats, NumerosSurToutesLesTiragesEnModeSimpleEtGraphique)
{
    auto *grille = Controle<GrilleChaines>("AdvStringGrid1");
    ASSERT_NE(grille, nullptr);
    EXPECT_EQ(grille->NbRangees(), 50);
    EXPECT_EQ(Controle<QLabel>("RxLabelStats1")->text(),
              "Statistiques sur 100 tirages\ndu lundi 3 octobre 2022\nau mercredi 25 janvier 2023");
    // Au démarrage : « Graphique », le ratio est une barre dont la valeur est en centièmes de %.
    EXPECT_TRUE(Controle<QRadioButton>("RatioNumerosGraphique")->isChecked());
    EXPECT_TRUE(grille->EstProgression(ColRatio, 7));
    EXPECT_EQ(grille->Cellule(ColRatio, 7), "1200");
    EXPECT_EQ(grille->Bulle(ColRatio, 7).titre, "Ratio Précis");
    EXPECT_EQ(grille->Bulle(ColRatio, 7).texte, "12,00% ");
    EXPECT_TRUE(grille->Bulle(ColDate, 7).Vide());

    Controle<QRadioButton>("RatioNumerosSimple")->click();
    EXPECT_FALSE(grille->EstProgression(ColRatio, 7));
    EXPECT_EQ(Rangee(grille, 7).mid(1), QStringList({"7", "12", "12,00% ", "mercredi 18 janvier 2023", "7",
                                                     "6,77", "21  (01 080)", "0", "02  (02 083)"}));
    EXPECT_TRUE(grille->Bulle(ColRatio, 7).Vide());
    EXPECT_EQ(grille->Indice(ColNum, 0), "Numéros: cliquez pour trier (SHIFT+CLIC=tri secondaire)");
}

TEST_F(FenetreStats, TriParDateLesPlusRecentsDAbordLesJamaisSortisALaFin)
{
    auto *grille = Controle<GrilleChaines>("AdvStringGrid1");
    Controle<EditeurNumerique>("RxSpinEditStats2")->setText("5");
    EXPECT_EQ(Rangee(grille, 1).mid(2),
              QStringList({"0", "0", "Pas encore sorti ", "5", "5,00", "05  (01 0)", "0", "00  (01 0)"}));
    grille->CliquerEnTete(ColDate, false);
    EXPECT_EQ(grille->RangeeCourante(), 1);
    EXPECT_EQ(grille->Cellule(ColDate, 1), "samedi 8 octobre 2022");
    EXPECT_EQ(grille->Cellule(ColPos, 1), "1"); // la colonne Pos ne bouge pas
    EXPECT_EQ(grille->Cellule(ColDate, 49), "Pas encore sorti ");
    QStringList dates;
    for (int rangee = 1; rangee <= 49; ++rangee)
        dates << grille->Cellule(ColDate, rangee);
    const qsizetype premierJamais = dates.indexOf("Pas encore sorti ");
    for (qsizetype i = premierJamais; i < dates.size(); ++i)
        EXPECT_EQ(dates[i], "Pas encore sorti ");
    EXPECT_EQ(dates.indexOf("lundi 3 octobre 2022"), dates.lastIndexOf("mercredi 5 octobre 2022") + 1);
    // Un nouveau remplissage remet l'ordre des numéros.
    Controle<EditeurNumerique>("RxSpinEditStats2")->setText("6");
    EXPECT_EQ(grille->Cellule(ColNum, 1), "1");
    EXPECT_EQ(grille->IndicesTri(), (std::vector<CleTri>{{ColNum, true}}));
}

TEST_F(FenetreStats, ChancesSurToutesLesTirages)
{
    auto *grille = Controle<GrilleChaines>("AdvStringGrid4");
    ASSERT_NE(grille, nullptr);
    EXPECT_EQ(grille->NbRangees(), 11);
    Controle<QRadioButton>("RatioEtoilesSimple")->click();
    EXPECT_EQ(Rangee(grille, 1).mid(1), QStringList({"01", "4", "04,00% ", "mercredi 16 novembre 2022", "61",
                                                     "19,20", "61  (01 039)", "0", "01  (04 039)"}));
    EXPECT_EQ(grille->Cellule(ColNum, 0), "<IMG src=\"C\">");
    EXPECT_EQ(grille->Indice(ColPos, 3),
              "Position de la chance dans le tri actuel (clic sur l'en-tête des colonnes pour trier)");
    // Le dernier tirage est un second tirage, sans chance : aucune rangée en évidence.
    for (int rangee = 1; rangee <= 10; ++rangee)
        EXPECT_EQ(grille->Apparence(ColNum, rangee).texte, QColor(Qt::black)) << rangee;
    Controle<EditeurNumerique>("RxSpinEditStats2E")->setText("39");
    EXPECT_EQ(grille->Apparence(ColNum, 1).texte, QColor(Qt::white));
}

TEST_F(FenetreStats, MiseEnEvidenceDesNumerosDuDernierTirage)
{
    auto *grille = Controle<GrilleChaines>("AdvStringGrid1");
    // Tirage 100 : 9 13 19 33 39.
    EXPECT_EQ(grille->Apparence(ColNum, 9).texte, QColor(Qt::white));
    ASSERT_TRUE(grille->Apparence(ColPos, 9).degrade.has_value());
    EXPECT_EQ(grille->Apparence(ColPos, 9).degrade->debut, QColor(0, 0, 128));
    EXPECT_EQ(grille->Apparence(ColNum, 10).texte, QColor(Qt::black));
    EXPECT_EQ(grille->Apparence(ColNum, 10).degrade->fin, QColor(223, 239, 255));
}

TEST_F(FenetreStats, DoubleClicMontreLeTirageSurResultats)
{
    auto *onglets = Controle<QTabWidget>("PageControl1");
    auto *numero = Controle<QLineEdit>("EditTirGlob");
    onglets->setCurrentIndex(1);
    fenetre_->AdvStringGrid1DblClickCell(7, ColDate); // le 7, sorti pour la dernière fois au tirage 93
    EXPECT_EQ(onglets->currentIndex(), 0);
    EXPECT_EQ(numero->text(), "93");
    fenetre_->AdvStringGrid1DblClickCell(7, ColEcartMax);
    EXPECT_EQ(numero->text(), "80");
    fenetre_->AdvStringGrid4DblClickCell(1, ColE); // la chance 1, sortie pour la dernière fois au tirage 39
    EXPECT_EQ(numero->text(), "39");

    // Un numéro jamais sorti dans la plage : rien.
    Controle<EditeurNumerique>("RxSpinEditStats2")->setText("5");
    onglets->setCurrentIndex(1);
    fenetre_->AdvStringGrid1DblClickCell(1, ColDate);
    fenetre_->AdvStringGrid1DblClickCell(1, ColEcartMax);
    fenetre_->AdvStringGrid1DblClickCell(0, ColDate);
    EXPECT_EQ(onglets->currentIndex(), 1);
    EXPECT_EQ(numero->text(), "39");
}

TEST_F(FenetreStats, CouplageDesEditionsDePlage)
{
    auto *premier = Controle<EditeurNumerique>("RxSpinEditStats");
    auto *dernier = Controle<EditeurNumerique>("RxSpinEditStats2");
    auto *titre = Controle<QLabel>("RxLabelStats1");
    // « 45 » tapé sur le dernier tirage : 4, puis 45.
    TaperSurTout(dernier, "4");
    EXPECT_TRUE(titre->text().startsWith("Statistiques sur 4 tirages"));
    TaperSurTout(dernier, "45");
    EXPECT_EQ(dernier->text(), "45");
    EXPECT_TRUE(titre->text().startsWith("Statistiques sur 45 tirages"));
    // Un dernier tirage sous le premier entraîne le premier.
    TaperSurTout(premier, "30");
    TaperSurTout(dernier, "9");
    EXPECT_EQ(premier->text(), "9");
    EXPECT_TRUE(titre->text().startsWith("Statistiques sur 1 tirage\nle "));
    // « 45 » tapé sur le premier : 4, puis 45, qui entraîne le dernier.
    TaperSurTout(premier, "45");
    EXPECT_EQ(premier->text(), "45");
    EXPECT_EQ(dernier->text(), "45");
    // Au-delà du maximum : le maximum ; le « 1 » tapé d'abord a ramené le premier à 1.
    TaperSurTout(dernier, "150");
    EXPECT_EQ(dernier->text(), "100");
    EXPECT_EQ(premier->text(), "1");
    // Suppr, Retour arrière, + et - ne changent rien.
    dernier->setCursorPosition(3);
    Touche(dernier, Qt::Key_Backspace);
    Touche(dernier, Qt::Key_Delete);
    Touche(dernier, Qt::Key_Minus, "-");
    EXPECT_EQ(dernier->text(), "100");
    EXPECT_EQ(Controle<GrilleChaines>("AdvStringGrid1")->Cellule(ColNbS, 7), "12");
}

TEST_F(FenetreStats, TexteDePlageQuiNEstPasUnEntier)
{
    auto *dernier = Controle<EditeurNumerique>("RxSpinEditStats2");
    auto *grille = Controle<GrilleChaines>("AdvStringGrid1");
    dernier->setText("50");
    Couture().EffacerJournaux();
    dernier->setText("5x");
    ASSERT_EQ(Couture().MessagesAffiches().size(), 1);
    EXPECT_TRUE(Couture().MessagesAffiches()[0].instruction.contains("5x"));
    EXPECT_EQ(dernier->text(), "50");
    EXPECT_TRUE(Controle<QLabel>("RxLabelStats1")->text().startsWith("Statistiques sur 50 tirages"));
    EXPECT_EQ(grille->Cellule(ColNbS, 7), "7");
    // Un texte vide ne change rien non plus, sans message.
    Couture().EffacerJournaux();
    Controle<EditeurNumerique>("RxSpinEditStatsE")->setText("");
    EXPECT_TRUE(Couture().MessagesAffiches().isEmpty());
}

TEST_F(FenetreStats, NouvelleBaseDuMemeNombreDeTiragesRemplitLesGrilles)
{
    // La base change sans changer de taille : les tables sont reconstruites, puis les plages,
    // dont les textes restent les mêmes (1 à 100).
    fenetre_->Base.Tirages[99].Numeros[0] = 7;
    RecalculerTablesTirages(fenetre_->Base, fenetre_->Tables, true, 0, {});
    fenetre_->FixerPlagesStats(100);
    EXPECT_EQ(Controle<GrilleChaines>("AdvStringGrid1")->Cellule(ColNbS, 7), "13");
    EXPECT_EQ(Controle<GrilleChaines>("AdvStringGrid1")->Cellule(ColE, 7), "0");
}
