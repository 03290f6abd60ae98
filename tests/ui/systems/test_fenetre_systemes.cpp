// Onglet « Systèmes réducteurs » dans la fenêtre : ce qu'il demande aux autres onglets.
#include "GrandSysteme.h"
#include "commun/AttenteEvenements.h"
#include "commun/Clavier.h"
#include "commun/FenetreEssai.h"
#include "platform/Jauge.h"
#include "platform/liste/ListeACocher.h"
#include "platform/liste/ListeLignes.h"
#include "ui/app/OngletResultats.h"
#include "ui/commun/SuiviBarreEtat.h"
#include "ui/systems/OngletSystemes.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

TEST_F(FenetreEssai, SystemesTirageMontreSurResultats)
{
    auto *onglet = Controle<OngletSystemes>("Keno10");
    ASSERT_TRUE(onglet);
    // Le tirage montré au départ : le dernier.
    Controle<QPushButton>("BitBtnWithColor20")->click();
    const TTirage &dernier = Donnees().Base().Tirages[std::size_t(Donnees().Base().NbTirages - 1)];
    EXPECT_EQ(NumerosDesEtats(onglet->EtatsCases()).Choisis,
              std::vector<int>(std::begin(dernier.Numeros), std::end(dernier.Numeros)));
    EXPECT_TRUE(Messages().isEmpty());

    // Le tirage montré est celui de la navigation de « Résultats », que sa zone de numéro
    // montre : un texte posé dans la zone sans passer par elle ne le change pas.
    auto *resultats = Controle<OngletResultats>("Keno1");
    auto *numero = Controle<QLineEdit>("EditTirGlob");
    numero->setText("3");
    Controle<QPushButton>("BitBtnWithColor20")->click();
    EXPECT_EQ(NumerosDesEtats(onglet->EtatsCases()).Choisis,
              std::vector<int>(std::begin(dernier.Numeros), std::end(dernier.Numeros)));

    // Une date sans tirage : la zone du numéro vide, plus de tirage actif.
    resultats->DateTimePickerChange(QDate(2023, 1, 24));
    ASSERT_EQ(numero->text(), "");
    Controle<QPushButton>("BitBtnWithColor20")->click();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction, QStringLiteral("Pas de tirage actif dans l'onglet Résultats..."));
}

TEST_F(FenetreEssai, SystemesNumeroDeGrilleSansEffacementNiLettre)
{
    // Dans la fenêtre, « Grille n° » garde ses deux filtres : chiffres seuls, ni Suppr ni
    // Retour arrière.
    const QString nom = QStringLiteral("Garantie 2-2 sur 10 numéros.syr");
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRISAMUND_SOURCES "/data/Systèmes/") + nom, Chemin(nom)));
    Couture().AjouterChoixFichier(Chemin(nom));
    Controle<QPushButton>("BitBtn8")->click();
    ASSERT_TRUE(AttendreQue([this] { return !fenetre_->Occupe(); }));
    auto *grilles = Controle<QListWidget>("ListBox6");
    ASSERT_GE(grilles->count(), 3);
    auto *numero = Controle<QLineEdit>("Edit25");
    TaperSurTout(numero, QStringLiteral("3"));
    ASSERT_EQ(numero->text(), "3");
    numero->end(false);
    Touche(numero, Qt::Key_Backspace, QStringLiteral("\b"));
    Touche(numero, Qt::Key_A, QStringLiteral("a"));
    numero->home(false);
    Touche(numero, Qt::Key_Delete);
    EXPECT_EQ(numero->text(), "3");
    EXPECT_EQ(grilles->currentRow(), 2);
}

TEST_F(FenetreEssai, SystemesImporteVersCombinaisonsN)
{
    const QString nom = QStringLiteral("Garantie 2-2 sur 10 numéros.syr");
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRISAMUND_SOURCES "/data/Systèmes/") + nom, Chemin(nom)));
    Couture().AjouterChoixFichier(Chemin(nom));
    Controle<QPushButton>("BitBtn8")->click();
    ASSERT_TRUE(AttendreQue([this] { return !fenetre_->Occupe(); }));
    const int G = Controle<QListWidget>("ListBox6")->count();
    ASSERT_GT(G, 0);

    // « Tous les rangs » (le choix de départ de « Combinaisons N ») : les rangs gagnants de 5
    // numéros, tous calculés en arrière-plan, puis « Combinaisons N » passe devant.
    Controle<QPushButton>("Button84")->click();
    EXPECT_TRUE(fenetre_->Occupe());
    ASSERT_TRUE(AttendreQue([this] { return !fenetre_->Occupe(); }));
    EXPECT_EQ(Controle<QTabWidget>("PageControl1")->currentIndex(), int(PageFenetre::CombinaisonsN));
    const ListeCombinaisons &memoire = Donnees().Listes().ListeMemoire;
    ASSERT_EQ(memoire.Nombre(), G);
    EXPECT_EQ(memoire.Mode(), RangsGainStockes);
    int sorties = 0;
    for (qsizetype i = 0; i < memoire.Nombre(); ++i) {
        EXPECT_FALSE(RangsACalculer(memoire.Fiche(i), memoire.Disposition())) << i;
        sorties += memoire.Fiche(i)[0];
    }
    EXPECT_GT(sorties, 0); // des grilles de dix numéros ont des paires sorties sur cent tirages
    auto *liste = Controle<ListeLignes>("ListBox");
    ASSERT_EQ(liste->NbRangees(), G);
    QStringList lignes;
    for (qsizetype i = 0; i < memoire.Nombre(); ++i)
        lignes << memoire.TexteLigne(i);
    for (int r = 0; r < G; ++r)
        EXPECT_TRUE(lignes.contains(liste->model()->index(r, 0).data().toString())) << r;

    // Un second import, « Le premier rang » : la liste repart de zéro, dans le mode 0.
    Controle<QRadioButton>("RadioGroup1_0")->click();
    Controle<QPushButton>("Button84")->click();
    ASSERT_TRUE(AttendreQue([this] { return !fenetre_->Occupe(); }));
    EXPECT_EQ(memoire.Nombre(), G);
    EXPECT_EQ(memoire.Mode(), PremierRangStocke);
}

// La jauge de la barre d'état pendant le texte d'un système de 9999 grilles : « &Sauver le système »
// puis « &Ouvrir un système » lui donnent la plage 0 .. G, puis des positions croissantes grille après
// grille, au plus une par part de la jauge (la boucle n'est pas inondée), et la remettent à 0 à leur
// fin ; l'écriture de l'archive vient après le texte, dans sa propre plage.
TEST_F(FenetreEssai, SystemesJaugeDeLaBarreEtatSuitLeTexte)
{
    constexpr int G = 9999;
    const TSysteme grand = GrandSysteme(G);
    Donnees().RemplacerSysteme(grand);
    ASSERT_TRUE(AttendreQue([this] { return !fenetre_->Occupe(); }));

    // La jauge à chaque changement de sa valeur : (maximum, valeur).
    auto *jauge = Controle<Jauge>("PanneauProgression");
    std::vector<std::pair<int, int>> etats;
    QObject::connect(jauge, &QProgressBar::valueChanged, jauge,
                     [&](int valeur) { etats.emplace_back(jauge->maximum(), valeur); });
    // Les valeurs croissantes prises dans la plage 0 .. G, de la première part de la jauge à la
    // dernière ; rend l'état qui les suit.
    const auto suivreTexte = [&]() -> std::pair<int, int> {
        auto etat = std::ranges::find(etats, G, &std::pair<int, int>::first);
        const auto debut = etat;
        while (etat != etats.end() && etat->first == G &&
               (etat == debut || etat->second > (etat - 1)->second))
            ++etat;
        EXPECT_GE(etat - debut, 100);
        EXPECT_LE(etat - debut, PartsJaugeBarreEtat + 1);
        if (etat == debut || etat == etats.end())
            return {-1, -1};
        EXPECT_LE(debut->second, G / PartsJaugeBarreEtat + 1);
        EXPECT_GE((etat - 1)->second, G - G / PartsJaugeBarreEtat - 1);
        return *etat;
    };

    const QString chemin = Chemin("grand.syr");
    Couture().AjouterChoixFichier(chemin);
    Controle<QPushButton>("BitBtn10")->click();
    ASSERT_TRUE(AttendreQue([this] { return !fenetre_->Occupe(); }));
    EXPECT_EQ(suivreTexte(), std::pair(10001, 0)); // l'archive, dans sa plage
    EXPECT_EQ(jauge->value(), 0);

    etats.clear();
    Couture().AjouterReponse(100); // « Continuer? »
    Couture().AjouterChoixFichier(chemin);
    Controle<QPushButton>("BitBtn8")->click();
    ASSERT_TRUE(AttendreQue([this] { return !fenetre_->Occupe(); }));
    EXPECT_EQ(suivreTexte(), std::pair(G, 0));
    EXPECT_EQ(jauge->value(), 0);
    EXPECT_EQ(Messages().size(), 1); // la question, aucune erreur
    EXPECT_EQ(Donnees().Systeme(), grand);
}
