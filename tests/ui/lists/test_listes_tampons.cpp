// Les quatre listes de l'onglet « Combinaisons N » : glisser-déposer, menus, types, fichiers
// ".lst", division en sous-listes.

#include "commun/ArchivesEssai.h"
#include "commun/Clavier.h"
#include "commun/ListesEssai.h"
#include "commun/MontageOngletCombinaisons.h"
#include "commun/TraitementRetenu.h"
#include "platform/grille/EditeurNumerique.h"

#include <QLabel>
#include <QPushButton>

#include <array>
#include <functional>

namespace
{

class ListesTamponsEssai : public MontageOngletCombinaisons
{
protected:
    void SetUp() override
    {
        MontageOngletCombinaisons::SetUp();
        CreerOnglet();
    }
    // La liste en mémoire remplie de n paires, montrée au mode « Manipulation de listes ».
    void ListeMemoire(int n)
    {
        session_.RemplacerListe(ListeStockee::Memoire, ListePairesDeUn(n));
        ChoisirMode(2);
    }
    QString Texte(const char *nom) { return Controle<QLabel>(nom)->text(); }
    // Le fichier nom.lst, d'un membre nom.tmp de ce texte, ouvert par le bouton nommé et chargé.
    void OuvrirFichier(const char *bouton, const QString &nom, const QByteArray &texte)
    {
        const QString chemin = Chemin(nom + ".lst");
        const QByteArray membre = (nom + ".tmp").toUtf8();
        EcrireArchive(chemin, {{membre.constData(), texte}});
        Couture().AjouterChoixFichier(chemin);
        Controle<QPushButton>(bouton)->click();
        ASSERT_TRUE(TraitementsFinis());
    }
};

} // namespace

TEST_F(ListesTamponsEssai, GlisserLaListeEnMemoireVersUneListeTampon)
{
    ListeMemoire(6);
    auto *memoire = Controle<ListeLignes>("ListBox");
    ASSERT_EQ(memoire->NbRangees(), 6);
    memoire->SelectionnerTout();
    memoire->selectionModel()->select(memoire->model()->index(5, 0), QItemSelectionModel::Deselect);
    Deposer("ListBox1", "ListBox");
    ASSERT_TRUE(TraitementsFinis());
    EXPECT_EQ(session_.Listes().ListeTamponI.Nombre(), 5);
    EXPECT_EQ(session_.Listes().ListeMemoire.Nombre(), 6);
    EXPECT_EQ(Texte("RxLabel10"), "Liste Tampon I (2 numéros)");
    EXPECT_EQ(Texte("LabelNbTamp1"), "5");
    EXPECT_EQ(Texte("LabelMemTamp1"), "Premier rang stocké");
    EXPECT_EQ(Texte("LabelIntervalleTamp1"), "100 Tirages : [1, 100]");
    // Jamais sur elle-même.
    Controle<ListeLignes>("ListBox1")->SelectionnerTout();
    Deposer("ListBox1", "ListBox1");
    EXPECT_EQ(session_.Listes().ListeTamponI.Nombre(), 5);
}

TEST_F(ListesTamponsEssai, ListesDeTypesDifferents)
{
    session_.RemplacerListe(ListeStockee::I, ListePairesDeUn(3));
    session_.RemplacerListe(ListeStockee::II, ListeEssai(5, {{{1, 2, 3, 4, 5}, 1}}));
    Controle<ListeLignes>("ListBox2")->SelectionnerTout();
    Commande("PopupMenu5", "Copier vers Liste I");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction, "Copie impossible, les deux listes ne sont pas du même type...");
    EXPECT_EQ(session_.Listes().ListeTamponI.Nombre(), 3);
    // Vidée, la liste I accepte tout type.
    Commande("PopupMenu4", "&Vider la Liste");
    EXPECT_EQ(Texte("RxLabel10"), "Liste Tampon I");
    EXPECT_EQ(Texte("LabelNbTamp1"), "liste vide...");
    Controle<ListeLignes>("ListBox2")->SelectionnerTout();
    Commande("PopupMenu5", "Copier vers Liste I");
    ASSERT_TRUE(TraitementsFinis());
    EXPECT_EQ(session_.Listes().ListeTamponI.K(), 5);
    EXPECT_EQ(Texte("RxLabel10"), "Liste Tampon I (5 numéros)");
}

TEST_F(ListesTamponsEssai, ToutDeplacerVideLaListeEnMemoire)
{
    ListeMemoire(4);
    Controle<QPushButton>("DiviserListeMemoire")->click();
    EXPECT_EQ(Controle<QPushButton>("DiviserListeMemoire")->text(), "OK!");
    Controle<ListeLignes>("ListBox")->SelectionnerTout();
    Commande("PopupMenu3", "Déplacer vers Liste II");
    ASSERT_TRUE(TraitementsFinis());
    EXPECT_EQ(session_.Listes().ListeTamponII.Nombre(), 4);
    EXPECT_EQ(session_.Listes().ListeMemoire.K(), 0);
    EXPECT_TRUE(Texte("LabelCombEnMemoire").isEmpty());
    EXPECT_TRUE(Texte("LabelCombEnListe").isEmpty());
    EXPECT_EQ(Controle<QPushButton>("DiviserListeMemoire")->text(), "&Diviser la liste en mémoire");
    EXPECT_FALSE(Controle<EditeurNumerique>("RxSpinEditDivListMem")->isEnabled());
}

TEST_F(ListesTamponsEssai, CopieDansLaListeEnMemoireVidePrendSonIntervalle)
{
    session_.RemplacerListe(ListeStockee::I, ListePairesDeUn(3, 1, 50));
    auto *tampon = Controle<ListeLignes>("ListBox1");
    tampon->SelectionnerTout();
    Deposer("ListBox", "ListBox1");
    ASSERT_TRUE(TraitementsFinis());
    EXPECT_EQ(session_.TirageInf(), 1);
    EXPECT_EQ(session_.TirageSup(), 50);
    EXPECT_EQ(session_.Listes().ListeMemoire.Nombre(), 3);
    EXPECT_TRUE(Texte("LabelTirages").startsWith("Statistiques sur 50 tirages\n"));
    EXPECT_EQ(Texte("LabelCombEnMemoire"), "3 à 2 numéros");
    // Un second dépôt du même type n'y change rien.
    tampon->SelectionnerTout();
    Deposer("ListBox", "ListBox1");
    ASSERT_TRUE(TraitementsFinis());
    EXPECT_EQ(session_.Listes().ListeMemoire.Nombre(), 6);
    EXPECT_EQ(session_.TirageSup(), 50);
}

TEST_F(ListesTamponsEssai, FichierDeListeOuvertOuRefuse)
{
    OuvrirFichier("BitBtnWithColor9", "Essai", "2 2 0 1 100\n3 0 0 0 0 4 9\n1 -1 0 0 0 7 12\n");
    ASSERT_EQ(session_.Listes().ListeTamponI.Nombre(), 2);
    EXPECT_EQ(Controle<ListeLignes>("ListBox1")->NbRangees(), 2);
    EXPECT_EQ(Texte("LabelNbTamp1"), "2");
    EXPECT_EQ(Texte("LabelIntervalleTamp1"), "100 Tirages : [1, 100]");
    // Un fichier abîmé est refusé, la liste garde ses fiches (après la question).
    const QString abime = Chemin("Abime.lst");
    EcrireArchive(abime, {{"Abime.tmp", "3 2 0 1 100\n3 0 0 0 0 4 9\n"}});
    Couture().AjouterReponse(100);
    Couture().AjouterChoixFichier(abime);
    Controle<QPushButton>("BitBtnWithColor9")->click();
    ASSERT_TRUE(TraitementsFinis());
    ASSERT_EQ(Messages().size(), 2);
    EXPECT_EQ(Messages()[0].instruction, "La liste en cours sera perdue... Continuer ?");
    EXPECT_EQ(Messages()[1].fonction, "MessageErreur");
    EXPECT_EQ(session_.Listes().ListeTamponI.Nombre(), 2);
    EXPECT_EQ(Texte("LabelNbTamp1"), "2");
}

// Un fichier de zéro fiche donne une liste vide de son type : son en-tête le montre, avec le
// compte 0 ; vidée, la liste n'a plus de type et son en-tête redit « liste vide... ».
TEST_F(ListesTamponsEssai, FichierDeZeroFicheMontreSonType)
{
    OuvrirFichier("BitBtnWithColor11", "Vide", "0 4 2 10 50");
    EXPECT_EQ(Texte("RxLabel11"), "Liste Tampon II (4 numéros)");
    EXPECT_EQ(Texte("LabelNbTamp2"), "0");
    EXPECT_EQ(Texte("LabelMemTamp2"), "Tous les rangs stockés");
    EXPECT_EQ(Texte("LabelIntervalleTamp2"), "41 Tirages : [10, 50]");
    session_.ViderListe(ListeStockee::II);
    EXPECT_EQ(Texte("RxLabel11"), "Liste Tampon II");
    for (const char *nom : {"LabelNbTamp2", "LabelMemTamp2", "LabelIntervalleTamp2"})
        EXPECT_EQ(Texte(nom), "liste vide...") << nom;
}

// Une recherche n'écrit que la liste en mémoire : une liste tampon se charge pendant qu'elle
// tourne. Un traitement de liste, lui, peut tenir ou lire la liste tampon : le chargement
// attend sa fin.
TEST_F(ListesTamponsEssai, ChargementPendantUneRecherche)
{
    {
        TraitementRetenu recherche(services_.controleur);
        const QString chemin = Chemin("Essai.lst");
        EcrireArchive(chemin, {{"Essai.tmp", "1 2 0 1 100\n3 0 0 0 0 4 9\n"}});
        Couture().AjouterChoixFichier(chemin);
        Controle<QPushButton>("BitBtnWithColor9")->click();
        ASSERT_TRUE(AttendreQue([this] { return session_.Listes().ListeTamponI.Nombre() == 1; }));
        EXPECT_TRUE(Messages().isEmpty());
        EXPECT_EQ(Texte("LabelNbTamp1"), "1");
    }
    session_.RemplacerListe(ListeStockee::II, ListePairesDeUn(3));
    Commande("PopupMenu5", "Tri Lexicographique &décroissant");
    Controle<QPushButton>("BitBtnWithColor9")->click();
    ASSERT_TRUE(TraitementsFinis());
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction, "Attendez la fin du traitement en cours...");
    EXPECT_EQ(Texte("LabelNbTamp1"), "1");
}

TEST_F(ListesTamponsEssai, SousListesDansLesListesTampons)
{
    ListeMemoire(10);
    auto *diviser = Controle<QPushButton>("DiviserListeMemoire");
    auto *parSousListe = Controle<EditeurNumerique>("RxSpinEditDivListMem");
    diviser->click();
    EXPECT_EQ(parSousListe->text(), "10");
    TaperSurTout(parSousListe, "25"); // au-delà de la liste : ramené à sa taille
    EXPECT_EQ(parSousListe->text(), "10");
    TaperSurTout(parSousListe, "3");
    diviser->click();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].instruction.startsWith("4 sous-listes ont été générées"));
    EXPECT_EQ(Controle<EditeurNumerique>("RxSpinEdit3")->text(), "1");
    EXPECT_EQ(Controle<EditeurNumerique>("RxSpinEdit4")->text(), "2");
    EXPECT_EQ(Controle<EditeurNumerique>("RxSpinEdit5")->text(), "4");
    Controle<QPushButton>("Button202")->click();
    ASSERT_TRUE(TraitementsFinis());
    ASSERT_EQ(session_.Listes().ListeTamponIII.Nombre(), 1);
    EXPECT_EQ(session_.Listes().ListeTamponIII.TexteLigne(0), "01 11  (11)");
    EXPECT_EQ(Texte("RxLabel12"), "Liste Tampon III (2 numéros)");
}

// La division suit la liste en mémoire : remplacée, les maxima de M et des numéros de sous-liste
// suivent son nombre de fiches ; vidée, elle revient au repos.
TEST_F(ListesTamponsEssai, LaDivisionSuitLaListeEnMemoire)
{
    ListeMemoire(10);
    auto *diviser = Controle<QPushButton>("DiviserListeMemoire");
    auto *parSousListe = Controle<EditeurNumerique>("RxSpinEditDivListMem");
    auto *numeroIII = Controle<EditeurNumerique>("RxSpinEdit5");
    diviser->click();
    // Allongée pendant le choix de M : M jusqu'à sa nouvelle taille.
    session_.RemplacerListe(ListeStockee::Memoire, ListePairesDeUn(20));
    TaperSurTout(parSousListe, "25");
    EXPECT_EQ(parSousListe->text(), "20");
    TaperSurTout(parSousListe, "3");
    diviser->click();
    EXPECT_EQ(numeroIII->text(), "7");
    // Raccourcie une fois divisée : les numéros jusqu'à sa dernière sous-liste, de trois fiches.
    session_.RemplacerListe(ListeStockee::Memoire, ListePairesDeUn(5));
    EXPECT_EQ(numeroIII->text(), "2");
    TaperSurTout(numeroIII, "9");
    EXPECT_EQ(numeroIII->text(), "2");
    Controle<QPushButton>("Button202")->click();
    ASSERT_TRUE(TraitementsFinis());
    ASSERT_EQ(session_.Listes().ListeTamponIII.Nombre(), 2);
    EXPECT_EQ(session_.Listes().ListeTamponIII.TexteLigne(0), "01 05  (05)");
    // Vidée : au repos.
    session_.ViderListe(ListeStockee::Memoire);
    EXPECT_EQ(diviser->text(), "&Diviser la liste en mémoire");
    EXPECT_FALSE(Controle<QPushButton>("Button202")->isEnabled());
    EXPECT_FALSE(numeroIII->isEnabled());
}

// À la largeur de la fenêtre sur un écran de 1600 × 1000, une liste tampon remplie (tous les
// rangs stockés) garde chaque valeur de son en-tête entière, sur la ligne de son titre, et les
// trois boîtes la même hauteur.
TEST_F(ListesTamponsEssai, EnTeteRempliSansRetourALaLigne)
{
    onglet_->resize(1380, 830);
    ListeMemoire(1);
    QByteArray texte = "1 2 2 1 100\n";
    for (int mot = 0; mot < 6 * 2 + 5 - 2; ++mot)
        texte += "0 ";
    texte += "4 9\n";
    EcrireArchive(Chemin("Rangs.lst"), {{"Rangs.tmp", texte}});
    Couture().AjouterChoixFichier(Chemin("Rangs.lst"));
    Controle<QPushButton>("BitBtnWithColor9")->click();
    ASSERT_TRUE(TraitementsFinis());
    ASSERT_EQ(Texte("LabelMemTamp1"), "Tous les rangs stockés");
    QCoreApplication::processEvents();
    for (const char *quoi : {"Nb", "Mem", "Intervalle"}) {
        SCOPED_TRACE(quoi);
        auto *titre = Controle<QLabel>(QStringLiteral("LabelTitre%1Tamp1").arg(quoi).toLatin1().constData());
        auto *valeur = Controle<QLabel>(QStringLiteral("Label%1Tamp1").arg(quoi).toLatin1().constData());
        ASSERT_TRUE(titre && valeur);
        EXPECT_EQ(valeur->mapTo(onglet_.get(), QPoint()).y(), titre->mapTo(onglet_.get(), QPoint()).y());
        EXPECT_GE(valeur->width(), valeur->sizeHint().width()) << valeur->text().toStdString();
    }
    const int hauteur = Controle<ListeLignes>("ListBox1")->height();
    EXPECT_EQ(Controle<ListeLignes>("ListBox2")->height(), hauteur);
    EXPECT_EQ(Controle<ListeLignes>("ListBox3")->height(), hauteur);
}

// Les tris et le retrait des occurrences multiples d'une liste tampon tournent en traitement de
// fond : son bouton « Ouvrir » lit « STOP » et l'arrête, les autres commandes attendent ; la
// liste revient entière, triée ou telle qu'elle était.
TEST_F(ListesTamponsEssai, TriDUneListeTamponArretableParSonBoutonOuvrir)
{
    std::vector<CombinaisonEssai> paires;
    for (int i = 0; i < 40000; ++i)
        paires.push_back({{1 + i % 48, 49}, i % 7});
    const ListeCombinaisons grande = ListeEssai(2, paires);
    ListeCombinaisons decroissante = grande;
    TrierLexicographique(decroissante, false);
    session_.RemplacerListe(ListeStockee::I, grande);
    auto *ouvrir = Controle<QPushButton>("BitBtnWithColor9");

    Commande("PopupMenu4", "Tri Lexicographique &décroissant");
    EXPECT_EQ(ouvrir->text(), "STOP");
    EXPECT_EQ(Controle<QPushButton>("BitBtnWithColor11")->text(), "Ouvrir II");
    Commande("PopupMenu4", "&Vider la Liste");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction, "Attendez la fin du traitement en cours...");
    ouvrir->click();
    ASSERT_TRUE(TraitementsFinis());
    EXPECT_EQ(ouvrir->text(), "Ouvrir I");
    const auto mots = session_.Listes().ListeTamponI.Mots();
    EXPECT_TRUE(std::ranges::equal(mots, grande.Mots()) || std::ranges::equal(mots, decroissante.Mots()));
    EXPECT_EQ(Texte("LabelNbTamp1"), "40000");

    // Jusqu'au bout : une fiche par paire, la dernière de chacune, dans l'ordre croissant.
    Commande("PopupMenu4", "&Retirer occurrences multiples");
    ASSERT_TRUE(TraitementsFinis());
    const ListeCombinaisons &restee = session_.Listes().ListeTamponI;
    ASSERT_EQ(restee.Nombre(), 48);
    EXPECT_EQ(restee.TexteLigne(0), grande.TexteLigne(39984)); // 39984 = 48 × 833, la dernière des (1, 49)
    EXPECT_EQ(Texte("LabelNbTamp1"), "48");
}

// Les commandes qui copient, déplacent ou retirent des fiches le font dans un traitement de fond :
// quand le geste rend la main, aucune liste n'a encore changé et la garde refuse ; à la fin, les
// listes sont celles de la commande, annoncées.
TEST_F(ListesTamponsEssai, TransfertsEtSuppressionHorsDuFilPrincipal)
{
    struct Cas {
        const char *nom;
        std::function<void()> geste;
        std::array<qsizetype, 4> apres; // les fiches de la liste en mémoire, de I, de II, de III
    };
    const std::vector<Cas> cas = {
        {"copie vers une liste tampon",
         [this] { Commande("PopupMenu3", "Copier vers Liste II"); },
         {6, 6, 6, 0}},
        {"déplacement vers une liste tampon",
         [this] { Commande("PopupMenu3", "Déplacer vers Liste II"); },
         {0, 6, 6, 0}},
        {"déplacement vers la liste en mémoire",
         [this] { Commande("PopupMenu4", "Déplacer vers Liste principale"); },
         {12, 0, 0, 0}},
        {"suppression",
         [this] {
             auto *tampon = Controle<ListeLignes>("ListBox1");
             tampon->selectionModel()->select(tampon->model()->index(5, 0), QItemSelectionModel::Deselect);
             Commande("PopupMenu4", "&Supprimer");
         },
         {6, 1, 0, 0}},
        {"sous-liste",
         [this] {
             Controle<QPushButton>("DiviserListeMemoire")->click();
             Controle<QPushButton>("DiviserListeMemoire")->click();
             Controle<QPushButton>("Button202")->click();
         },
         {6, 6, 0, 6}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        ListeMemoire(6);
        session_.RemplacerListe(ListeStockee::I, ListePairesDeUn(6));
        session_.ViderListe(ListeStockee::II);
        session_.ViderListe(ListeStockee::III);
        ASSERT_TRUE(TraitementsFinis());
        Controle<ListeLignes>("ListBox")->SelectionnerTout();
        Controle<ListeLignes>("ListBox1")->SelectionnerTout();
        c.geste();
        for (const auto &[liste, nombre] :
             {std::pair{ListeStockee::Memoire, 6}, std::pair{ListeStockee::I, 6},
              std::pair{ListeStockee::II, 0}, std::pair{ListeStockee::III, 0}})
            EXPECT_EQ(session_.Liste(liste).Nombre(), nombre) << int(liste);
        EXPECT_FALSE(services_.TraitementPossible());
        ASSERT_TRUE(TraitementsFinis());
        for (const ListeStockee liste :
             {ListeStockee::Memoire, ListeStockee::I, ListeStockee::II, ListeStockee::III})
            EXPECT_EQ(session_.Liste(liste).Nombre(), c.apres[std::size_t(liste)]) << int(liste);
        Couture().EffacerJournaux();
    }
}
