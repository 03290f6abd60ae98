// Statistiques d'une combinaison de l'onglet « Combinaisons N » : clic sur une rangée,
// « &Position », double-clic vers « Résultats », copie dans les grilles au choix, et la
// déclinaison N + C routée par la fenêtre.

#include "commun/AttenteEvenements.h"
#include "commun/FenetreEssai.h"
#include "commun/ImprimantePdf.h"
#include "commun/ListesEssai.h"
#include "commun/MontageOngletCombinaisons.h"
#include "commun/RatioImprime.h"
#include "core/app/Echelle.h"
#include "platform/grille/GrilleChaines.h"
#include "platform/liste/ListeLignes.h"
#include "ui/lists/ImpressionStats.h"
#include "ui/lists/OngletCombinaisons.h"
#include "ui/lists/PageStatsCombinaison.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>

namespace
{

class StatsCombinaisonEssai : public MontageOngletCombinaisons
{
protected:
    void SetUp() override
    {
        MontageOngletCombinaisons::SetUp();
        Preparer();
    }

    void Preparer()
    {
        // Les paires (3, 17), sortie 5 fois, et (8, 40), 4 fois.
        session_.RemplacerListe(ListeStockee::Memoire,
                                ListePaires({{3, 17, 5}, {8, 40, 4}}, session_.TirageSup()));
        CreerOnglet();
        ChoisirMode(2);
        // Glisser verrouillé, un clic ne montre pas de statistiques : déverrouillé ici.
        CliquerRangee("ListBox", 0);
        EXPECT_TRUE(Controle<QLabel>("Label")->text().isEmpty());
        Controle<QCheckBox>("CheckBoxDrag")->click();
    }
};

// Sur un écran de 1600 × 1000 : à l'échelle, la grille de conception ferait 1260 pixels.
class StatsCombinaisonGrandEcran : public StatsCombinaisonEssai
{
protected:
    void SetUp() override
    {
        MontageOngletCombinaisons::SetUp();
        session_.FixerEchelle(CalculerEchelle(1600, 1000));
        Preparer();
    }
};

} // namespace

TEST_F(StatsCombinaisonEssai, ClicSurUneRangeeEtPosition)
{
    CliquerRangee("ListBox", 1);
    EXPECT_EQ(Controle<QLabel>("RxLabelIndice")->text(), "2");
    EXPECT_EQ(Controle<QLabel>("Label")->text(), "Combinaison à 2 numéros:  8 40");
    auto *grille = Controle<GrilleChaines>("AdvStringGrid2");
    ASSERT_TRUE(grille->isVisibleTo(onglet_.get()));
    ASSERT_EQ(grille->NbRangees(), 4); // en-tête, puis 0, 1 et 2 numéros sortis
    int total = 0;
    for (int rangee = 1; rangee <= 3; ++rangee) {
        EXPECT_EQ(grille->Cellule(0, rangee), QString::number(rangee - 1));
        total += grille->Cellule(1, rangee).toInt();
    }
    EXPECT_EQ(total, 100);

    Controle<QPushButton>("ButtonPosition")->click();
    ASSERT_TRUE(AttendreQue([this] { return Messages().size() == 1; }));
    EXPECT_EQ(Messages()[0].contenu, "Position dans la liste en mémoire :\n\nIndice :    2");
    // La liste en mémoire remplacée par une liste sans elle : « &Position » ne la trouve plus.
    session_.RemplacerListe(ListeStockee::Memoire, ListePaires({{3, 17, 5}}, session_.TirageSup()));
    Controle<QPushButton>("ButtonPosition")->click();
    ASSERT_TRUE(AttendreQue([this] { return Messages().size() == 2; }));
    EXPECT_EQ(Messages()[1].instruction, "Cette combinaison n'est pas en mémoire...");
}

// « &Position » et les statistiques d'une grille consultée cherchent la combinaison dans la liste en
// mémoire par pas, entre deux tours de la boucle : le geste rend la main aussitôt, la réponse vient
// de la boucle. Jusqu'à celle de « &Position », la garde refuse ce qui changerait la liste ; une
// autre combinaison montrée pendant la recherche l'abandonne et rend la garde.
TEST_F(StatsCombinaisonEssai, PositionEtGrilleConsulteeCherchentParPas)
{
    std::vector<CombinaisonEssai> paires(std::size_t(2 * PasRechercheEnMemoire + 10), {{3, 17}, 5});
    paires.push_back({{8, 40}, 4});
    session_.RemplacerListe(ListeStockee::Memoire, ListeEssai(2, paires, 1, session_.TirageSup()));
    auto *stats = Controle<PageStatsCombinaison>("Stats");
    static_cast<OngletCombinaisons *>(onglet_.get())->AfficherStatsGrille(TGrille{2.2, {8, 40}, {}});
    EXPECT_FALSE(stats->CombinaisonEnMemoire()); // rien n'a encore été lu
    ASSERT_TRUE(AttendreQue([&] { return stats->CombinaisonEnMemoire(); }));

    Controle<QPushButton>("ButtonPosition")->click();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(services_.Occupe());
    ASSERT_TRUE(AttendreQue([this] { return !Messages().isEmpty(); }));
    EXPECT_EQ(Messages()[0].contenu,
              "Position dans la liste en mémoire :\n\nIndice :    " + QString::number(paires.size()));
    EXPECT_FALSE(services_.Occupe());

    Controle<QPushButton>("ButtonPosition")->click();
    CliquerRangee("ListBox", 0);
    EXPECT_FALSE(services_.Occupe());
    EXPECT_FALSE(AttendreQue([this] { return Messages().size() > 1; }, 100));
}

// La même combinaison montrée autrement pendant que « &Position » attend (le ratio en texte) : la
// recherche suit son cours, et la position vient.
TEST_F(StatsCombinaisonEssai, PositionAttendueMalgreLeRatioChange)
{
    std::vector<CombinaisonEssai> paires(std::size_t(2 * PasRechercheEnMemoire + 10), {{3, 17}, 5});
    paires.push_back({{8, 40}, 4});
    session_.RemplacerListe(ListeStockee::Memoire, ListeEssai(2, paires, 1, session_.TirageSup()));
    static_cast<OngletCombinaisons *>(onglet_.get())->AfficherStatsGrille(TGrille{2.2, {8, 40}, {}});
    Controle<QPushButton>("ButtonPosition")->click();
    Controle<QCheckBox>("CheckBoxRN")->click();
    ASSERT_TRUE(AttendreQue([this] { return !Messages().isEmpty(); }));
    EXPECT_EQ(Messages()[0].contenu,
              "Position dans la liste en mémoire :\n\nIndice :    " + QString::number(paires.size()));
    EXPECT_FALSE(services_.Occupe());
}

// La liste en mémoire changée, la combinaison montrée y est cherchée par pas entre deux tours de
// la boucle : l'annonce rend la main aussitôt, et la réponse vient de la boucle, que la
// combinaison soit tout au bout d'une longue liste ou n'y soit plus.
TEST_F(StatsCombinaisonEssai, CombinaisonChercheeParPasDansLaListeChangee)
{
    CliquerRangee("ListBox", 1); // (8, 40)
    auto *stats = Controle<PageStatsCombinaison>("Stats");
    ASSERT_TRUE(stats->CombinaisonEnMemoire());
    std::vector<CombinaisonEssai> paires(std::size_t(2 * PasRechercheEnMemoire + 10), {{3, 17}, 5});
    paires.push_back({{8, 40}, 4});
    session_.RemplacerListe(ListeStockee::Memoire, ListeEssai(2, {{{3, 17}, 5}}, 1, session_.TirageSup()));
    ASSERT_TRUE(AttendreQue([&] { return !stats->CombinaisonEnMemoire(); }));
    session_.RemplacerListe(ListeStockee::Memoire, ListeEssai(2, paires, 1, session_.TirageSup()));
    EXPECT_FALSE(stats->CombinaisonEnMemoire()); // rien n'a encore été lu
    ASSERT_TRUE(AttendreQue([&] { return stats->CombinaisonEnMemoire(); }));
}

// Le numéro de la rangée cliquée se lit sous sa légende « ind: », à côté des comptes de la
// liste, dans chaque mode : aussi en manipulation de listes, glisser verrouillé, où le clic ne
// montre pas de statistiques et où la page des listes tampons remplace la leur. Un changement
// de mode l'efface.
TEST_F(StatsCombinaisonEssai, NumeroDeLaRangeeCliqueeSousSaLegende)
{
    Controle<QCheckBox>("CheckBoxDrag")->click(); // de nouveau verrouillé
    CliquerRangee("ListBox", 1);
    auto *indice = Controle<QLabel>("RxLabelIndice");
    EXPECT_EQ(indice->text(), "2");
    EXPECT_TRUE(Controle<QLabel>("Label")->text().isEmpty());
    EXPECT_TRUE(indice->isVisible());
    QList<QLabel *> legendes = indice->parentWidget()->findChildren<QLabel *>();
    legendes.removeIf([](const QLabel *l) { return l->text() != "ind:"; });
    ASSERT_EQ(legendes.size(), 1);
    EXPECT_TRUE(legendes[0]->isVisible());
    const QRect legende = legendes[0]->geometry(), place = indice->geometry();
    EXPECT_LE(legende.right(), place.left());
    EXPECT_TRUE(legende.top() < place.bottom() && place.top() < legende.bottom())
        << "légende en " << legende.top() << ", numéro en " << place.top();

    ChoisirMode(0);
    EXPECT_TRUE(indice->text().isEmpty());
}

TEST_F(StatsCombinaisonEssai, DoubleClicEtCopieVersLesGrilles)
{
    QSignalSpy ajouts(onglet_.get(), SIGNAL(grillesChoixAjoutees()));
    QSignalSpy consultations(onglet_.get(), SIGNAL(consultationDemandee(int, int)));
    CliquerRangee("ListBox", 0);
    auto *grille = Controle<GrilleChaines>("AdvStringGrid2");
    // La date du dernier tirage où 3 et 17 sont sortis ensemble.
    emit grille->celluleDoubleCliquee(3, 3);
    ASSERT_EQ(consultations.size(), 1);
    EXPECT_EQ(consultations[0][0].toInt(), 100 - grille->Cellule(4, 3).toInt());
    ASSERT_EQ(session_.Grilles().GrillesChoix.size(), 1u);
    EXPECT_EQ(session_.Grilles().GrillesChoix[0].Numeros, (std::vector<int>{3, 17}));
    EXPECT_EQ(ajouts.size(), 1);
    // Une seconde fois : la grille est déjà là.
    emit grille->celluleDoubleCliquee(4, 3);
    EXPECT_EQ(session_.Grilles().GrillesChoix.size(), 1u);
    EXPECT_EQ(consultations.size(), 2);

    // Les deux rangées copiées dans les grilles au choix, par le menu de la liste en mémoire.
    Controle<ListeLignes>("ListBox")->SelectionnerTout();
    for (QAction *action : Controle<QMenu>("PopupMenu3")->actions())
        if (action->text() == "Copier vers les &bulletins")
            action->trigger();
    ASSERT_EQ(session_.Grilles().GrillesChoix.size(), 3u);
    EXPECT_EQ(session_.Grilles().GrillesChoix[2].Numeros, (std::vector<int>{8, 40}));
    EXPECT_EQ(session_.Grilles().GrillesChoix[2].Mise, session_.Config().Gains.ValeursGain[0]);
    EXPECT_EQ(ajouts.size(), 2);
    // Refusé en « Mode Sélection ».
    ASSERT_TRUE(session_.EntrerSelectionGrilles(ListeTravail::Choix));
    for (QAction *action : Controle<QMenu>("PopupMenu3")->actions())
        if (action->text() == "Copier vers les &bulletins")
            action->trigger();
    EXPECT_EQ(session_.Grilles().GrillesChoix.size(), 3u);
    EXPECT_EQ(Messages().last().instruction,
              "Pas d'ajout de combinaisons possible dans les bulletins en Mode Sélection...");
}

TEST_F(StatsCombinaisonEssai, ImpressionDesStatistiques)
{
    CliquerRangee("ListBox", 0);
    auto *grille = Controle<GrilleChaines>("AdvStringGrid2");
    const QStringList lignes = LignesImpressionGrille(session_, *grille, Controle<QLabel>("Label")->text());
    EXPECT_TRUE(lignes[0].startsWith("<center><b>Statistiques sur 100 tirages du lundi 3 octobre 2022 au "
                                     "mercredi 25 janvier 2023"));
    EXPECT_EQ(lignes[2], "<center><b>Combinaison à 2 numéros:  3 17<BR><BR> </b></center>");
    EXPECT_EQ(lignes.size(), 4 + 4); // les deux titres et leurs blancs, l'en-tête et trois rangées
    ASSERT_TRUE(Controle<QCheckBox>("CheckBoxRN")->isChecked());
    VerifierRatiosImprimes(lignes, 5, *grille, 3);
    VerifierUneLigneParRangeeSurA4(lignes);
    Couture().AjouterChoixImprimante(Chemin("stats.pdf"));
    Controle<QPushButton>("ImprimerStatsCombinaison")->click();
    EXPECT_EQ(CompterPagesPdf(Chemin("stats.pdf")), 1);
    EXPECT_EQ(services_.statut, "Impression terminée");
    EXPECT_FALSE(QFile::exists(Chemin("printer.spl")));
}

// L'onglet de la largeur de la fenêtre du programme : la grille tient dans sa page, chaque
// colonne entière, sans barre de défilement, pour une combinaison comme pour la suivante ;
// chaque texte tient dans sa colonne.
TEST_F(StatsCombinaisonGrandEcran, GrilleEntiereDansSaPage)
{
    onglet_->resize(1400, 830);
    auto *grille = Controle<GrilleChaines>("AdvStringGrid2");
    auto *page = Controle<QWidget>("Stats");
    for (const int rangee : {0, 1}) {
        SCOPED_TRACE(rangee);
        CliquerRangee("ListBox", rangee);
        QCoreApplication::processEvents();
        ASSERT_TRUE(grille->isVisible());
        EXPECT_TRUE(page->rect().contains(QRect(grille->mapTo(page, QPoint(0, 0)), grille->size())))
            << grille->width() << " pixels dans une page de " << page->width();
        EXPECT_EQ(grille->horizontalScrollBar()->maximum(), 0);
        const int derniere = grille->NbColonnes() - 1;
        // Ni colonne coupée, ni bande vide à droite ou en bas.
        EXPECT_EQ(grille->columnViewportPosition(derniere) + grille->LargeurColonne(derniere),
                  grille->viewport()->width());
        const int basse = grille->NbRangees() - 2;
        EXPECT_EQ(grille->rowViewportPosition(basse) + grille->rowHeight(basse),
                  grille->viewport()->height());
        for (int colonne = 0; colonne <= derniere; ++colonne)
            for (int r = 0; r < grille->NbRangees(); ++r) {
                const QFont police =
                    (r == 0 || colonne == 0 ? grille->ApparenceFixe() : grille->ApparenceNormale()).police;
                EXPECT_LE(QFontMetrics(police).horizontalAdvance(grille->Cellule(colonne, r)),
                          grille->LargeurColonne(colonne))
                    << grille->Cellule(colonne, r).toStdString();
            }
    }
}

namespace
{
using FenetreCombinaisons = FenetreEssai;
} // namespace

TEST_F(FenetreCombinaisons, CinqNumerosDeclinesEnNC)
{
    Donnees().RemplacerListe(ListeStockee::Memoire, ListeEssai(5, {{{3, 12, 25, 31, 44}, 0}}));
    Controle<QTabWidget>("PageControl1")->setCurrentIndex(3);
    Choisir(Controle<QComboBox>("ComboBox1"), 2);
    Controle<QCheckBox>("CheckBoxDrag")->click();
    CliquerRangee(Controle<ListeLignes>("ListBox"), 0);
    // L'onglet « Combinaisons N + C » décline la combinaison avec une chance.
    EXPECT_EQ(Controle<ListeLignes>("ListBox4")->NbRangees(), 10);
    const QString premiere = Controle<ListeLignes>("ListBox4")->model()->index(0, 0).data().toString();
    EXPECT_TRUE(premiere.startsWith("N: 03 12 25 31 44   C: 01")) << premiere.toStdString();
}
