// Onglets « Numéros » et « Chances » seuls : rangées, modes du ratio, tri par date, couplage
// des éditions de plage, double-clic, fichier « Pointage ».
#include "commun/OngletEssai.h"
#include "core/stats/Pointage.h"

#include "core/stats/LignesStatistiques.h"
#include "platform/grille/EditeurNumerique.h"
#include "platform/grille/GrilleChaines.h"
#include "ui/stats/OngletStats.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

template <GenreStats Genre> class Statistiques : public OngletEssai
{
protected:
    void SetUp() override
    {
        OngletEssai::SetUp();
        onglet = Creer<OngletStats>(Genre);
    }
    OngletStats *onglet = nullptr;
};
using Numeros = Statistiques<GenreStats::Numeros>;
using Chances = Statistiques<GenreStats::Chances>;
} // namespace

TEST_F(Numeros, NumerosSurToutesLesTiragesEnModeSimpleEtGraphique)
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

TEST_F(Numeros, TriParDateLesPlusRecentsDAbordLesJamaisSortisALaFin)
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

TEST_F(Chances, ChancesSurToutesLesTirages)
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

TEST_F(Numeros, MiseEnEvidenceDesNumerosDuDernierTirage)
{
    auto *grille = Controle<GrilleChaines>("AdvStringGrid1");
    // Tirage 100 : 9 13 19 33 39.
    EXPECT_EQ(grille->Apparence(ColNum, 9).texte, QColor(Qt::white));
    ASSERT_TRUE(grille->Apparence(ColPos, 9).degrade.has_value());
    EXPECT_EQ(grille->Apparence(ColPos, 9).degrade->debut, QColor(0, 0, 128));
    EXPECT_EQ(grille->Apparence(ColNum, 10).texte, QColor(Qt::black));
    EXPECT_EQ(grille->Apparence(ColNum, 10).degrade->fin, QColor(223, 239, 255));
}

TEST_F(Numeros, DoubleClicDemandeLeTirageALaFenetre)
{
    onglet->DoubleClicCellule(7, ColDate); // le 7, sorti pour la dernière fois au tirage 93
    onglet->DoubleClicCellule(7, ColEcartMax);
    // Le bouton du numéro de la rangée (contrôle 6), même quand la grille est triée autrement.
    auto *grille = Controle<GrilleChaines>("AdvStringGrid1");
    grille->Trier({{ColNbS, false}});
    int rangee = 1;
    while (grille->Cellule(ColNum, rangee) != "40")
        ++rangee;
    ASSERT_NE(rangee, 40);
    onglet->DoubleClicCellule(rangee, ColDate); // le 40, sorti pour la dernière fois au tirage 89
    EXPECT_EQ(services_.demandes,
              QStringList({"Tirage 93 bouton 6", "Tirage 80 bouton 6", "Tirage 89 bouton 39"}));
    // Un numéro jamais sorti dans la plage, ou l'en-tête : rien.
    Controle<EditeurNumerique>("RxSpinEditStats2")->setText("5");
    services_.demandes.clear();
    onglet->DoubleClicCellule(1, ColDate);
    onglet->DoubleClicCellule(1, ColEcartMax);
    onglet->DoubleClicCellule(0, ColDate);
    EXPECT_TRUE(services_.demandes.isEmpty());
}

TEST_F(Chances, DoubleClicDemandeLeTirageALaFenetre)
{
    onglet->DoubleClicCellule(1, ColE); // la chance 1, sortie pour la dernière fois au tirage 39
    onglet->DoubleClicCellule(10, ColSuiteMax);
    // Les boutons chance suivent les 49 numéros : chance 1 au contrôle 49, chance 10 au 58.
    EXPECT_EQ(services_.demandes, QStringList({"Tirage 39 bouton 49", "Tirage 99 bouton 58"}));
}

TEST_F(Numeros, CouplageDesEditionsDePlage)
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

TEST_F(Numeros, TexteDePlageQuiNEstPasUnEntier)
{
    auto *dernier = Controle<EditeurNumerique>("RxSpinEditStats2");
    auto *grille = Controle<GrilleChaines>("AdvStringGrid1");
    dernier->setText("50");
    // Collé : refusé par l'édition, sans message, la plage et la grille gardées.
    Couture().EffacerJournaux();
    QGuiApplication::clipboard()->setText("5x");
    dernier->selectAll();
    dernier->paste();
    EXPECT_TRUE(Couture().MessagesAffiches().isEmpty());
    EXPECT_EQ(dernier->text(), "50");
    EXPECT_TRUE(Controle<QLabel>("RxLabelStats1")->text().startsWith("Statistiques sur 50 tirages"));
    EXPECT_EQ(grille->Cellule(ColNbS, 7), "7");
    // Un texte vide ne change rien non plus, sans message.
    Couture().EffacerJournaux();
    dernier->setText("");
    EXPECT_TRUE(Couture().MessagesAffiches().isEmpty());
}

TEST_F(Numeros, NouvelleBaseDuMemeNombreDeTiragesRemplitLesGrilles)
{
    // La base change sans changer de taille : les tables sont reconstruites, puis la plage,
    // dont les textes restent les mêmes (1 à 100).
    TTirage tirage = session_.Base().Tirages[99];
    tirage.Numeros[0] = 7;
    EXPECT_TRUE(session_.EcrireTirage(99, tirage).isEmpty());
    EXPECT_EQ(Controle<GrilleChaines>("AdvStringGrid1")->Cellule(ColNbS, 7), "13");
    EXPECT_EQ(Controle<GrilleChaines>("AdvStringGrid1")->Cellule(ColE, 7), "0");
}

// Après un changement de la base, la grille triée par un clic sur un en-tête : chaque rangée
// est peinte, décrite et double-cliquée d'après la ligne qu'elle montre.
TEST_F(Numeros, GrilleTrieeApresUnChangementDeLaBase)
{
    auto *grille = Controle<GrilleChaines>("AdvStringGrid1");
    TTirage tirage = session_.Base().Tirages[99]; // 9 13 19 33 39 : le 9 devient un 7
    tirage.Numeros[0] = 7;
    EXPECT_TRUE(session_.EcrireTirage(99, tirage).isEmpty());
    grille->CliquerEnTete(ColNbS, false);
    ASSERT_NE(grille->IndicesTri(), (std::vector<CleTri>{{ColNum, true}}));
    const auto rangeeDe = [grille](const QString &numero) {
        for (int rangee = 1; rangee < grille->NbRangees(); ++rangee)
            if (grille->Cellule(ColNum, rangee) == numero)
                return rangee;
        return -1;
    };
    const int sept = rangeeDe("7"), neuf = rangeeDe("9");
    ASSERT_NE(sept, 7);
    EXPECT_EQ(grille->Apparence(ColNum, sept).texte, QColor(Qt::white));
    EXPECT_EQ(grille->Apparence(ColNum, neuf).texte, QColor(Qt::black));
    EXPECT_EQ(grille->Bulle(ColRatio, sept).texte, "13,00% ");
    onglet->DoubleClicCellule(sept, ColDate);
    EXPECT_EQ(services_.demandes, QStringList({"Tirage 100 bouton 6"}));
    EXPECT_EQ(onglet->Titre(), Controle<QLabel>("RxLabelStats1")->text());

    // Le ratio simple, puis le graphique : la bulle suit le mode choisi.
    Controle<QRadioButton>("RatioNumerosSimple")->click();
    EXPECT_TRUE(grille->Bulle(ColRatio, 7).Vide());
    Controle<QRadioButton>("RatioNumerosGraphique")->click();
    EXPECT_EQ(grille->Bulle(ColRatio, 7).texte, "13,00% ");
}

TEST_F(Numeros, PointageEcritOuSignaleLEchec)
{
    auto &couture = CoutureDialogues::Instance();
    Controle<QPushButton>("Pointage")->click();
    QFile pointage(QDir(dossier_.path()).filePath("Pointage"));
    ASSERT_TRUE(pointage.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pointage.readAll().startsWith(EnTetePointage().toUtf8()));
    pointage.close();

    QFile::remove(pointage.fileName());
    QDir(dossier_.path()).mkdir("Pointage"); // un dossier à sa place : l'écriture échoue
    couture.EffacerJournaux();
    Controle<QPushButton>("Pointage")->click();
    ASSERT_EQ(couture.MessagesAffiches().size(), 1);
    EXPECT_EQ(couture.MessagesAffiches()[0].instruction,
              QString::fromUtf8("Le pointage n'a pas pu être écrit."));
}
