// Onglet « Systèmes réducteurs » : catalogues, sélection avec numéros de base et ses
// fichiers, système en mémoire et ses fichiers.
#include "GrandSysteme.h"
#include "commun/ListesEssai.h"
#include "commun/OngletEssai.h"
#include "core/app/FichiersTexte.h"
#include "core/systems/AffichageSysteme.h"
#include "platform/GroupeRadio.h"
#include "platform/Jauge.h"
#include "platform/bouton/HautBas.h"
#include "ui/lists/OngletCombinaisonsNC.h"
#include "ui/systems/FichierSysteme.h"
#include "ui/systems/OngletSystemes.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

namespace
{

const QDir Depot(QStringLiteral(BRISAMUND_SOURCES));
const QString Exemple4_4 = QStringLiteral("Garantie 4-4 sur 10 numéros dont 1 de base.syr");

class OngletSystemesEssai : public OngletEssai
{
protected:
    void SetUp() override
    {
        OngletEssai::SetUp();
        const QDir modele(Depot.filePath("data"));
        for (const QString &fichier : modele.entryList({"sys*.dat"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(modele.filePath(fichier), Chemin(fichier)));
        QDir(dossier_.path()).mkdir(DossierSystemes);
        for (const QString &fichier : QDir(Depot.filePath("data/Systèmes")).entryList({"*.syr"}, QDir::Files))
            QFile::copy(Depot.filePath("data/Systèmes/" + fichier), CheminSysteme(fichier));
        onglet = Creer<OngletSystemes>();
        garanties = Controle<GroupeRadio>("RadioGroup2");
        catalogue = Controle<QListWidget>("ListBox5");
        cases = Controle<ListeACocher>("RxCheckListBox6");
        grilles = Controle<QListWidget>("ListBox6");
        numeroGrille = Controle<QLineEdit>("Edit25");
        ASSERT_TRUE(garanties && catalogue && cases && grilles && numeroGrille);
    }

    QString CheminSysteme(const QString &nom) const { return Chemin(DossierSystemes + "/" + nom); }
    QString Texte(const char *etiquette) { return Controle<QLabel>(etiquette)->text(); }
    void Appuyer(const char *bouton) { Controle<QPushButton>(bouton)->click(); }
    void CliquerNumero(int n)
    {
        QTest::mouseClick(cases->viewport(), Qt::LeftButton, {},
                          cases->visualItemRect(cases->item(n - 1)).center());
    }
    void ChoisirGarantie(int type)
    {
        Controle<QRadioButton>(QStringLiteral("RadioGroup2_%1").arg(type).toLatin1().constData())->click();
    }
    // Ouvre un système par « &Ouvrir un système », les réponses données d'avance, jusqu'à la fin du
    // remplissage de la liste de ses grilles.
    void OuvrirSysteme(const QString &chemin, std::initializer_list<int> reponses = {})
    {
        for (const int reponse : reponses)
            Couture().AjouterReponse(reponse);
        Couture().AjouterChoixFichier(chemin);
        Appuyer("BitBtn8");
        ASSERT_TRUE(ListeRemplie());
    }
    bool ListeRemplie()
    {
        return AttendreQue([this] { return !services_.Occupe(); });
    }
    // « &Sauver le système » vers ce fichier, jusqu'à la fin de son écriture.
    void Sauver(const QString &chemin)
    {
        Couture().AjouterChoixFichier(chemin);
        Appuyer("BitBtn10");
        ASSERT_TRUE(TraitementsFinis());
    }
    QStringList LignesGrilles() const
    {
        QStringList lignes;
        for (int i = 0; i < grilles->count(); ++i)
            lignes << grilles->item(i)->text();
        return lignes;
    }
    TSysteme SystemeDuFichier(const QString &chemin)
    {
        const auto cle = CleSystemesDesReglages(session_.Config().IniReglages);
        const auto lu = OuvrirFichierSysteme(chemin, cle.valeur());
        EXPECT_TRUE(lu.ok()) << lu.erreur().toStdString();
        return lu.valeur();
    }

    OngletSystemes *onglet = nullptr;
    GroupeRadio *garanties = nullptr;
    QListWidget *catalogue = nullptr;
    ListeACocher *cases = nullptr;
    QListWidget *grilles = nullptr;
    QLineEdit *numeroGrille = nullptr;
};

} // namespace

TEST_F(OngletSystemesEssai, CataloguesLivresComptesEtPremiereEntree)
{
    EXPECT_EQ(garanties->Indice(), 0);
    for (int type = 0; type < 9; ++type) {
        const QString fichier = QString::fromUtf8(TypesGarantie()[std::size_t(type)].Fichier);
        SCOPED_TRACE(fichier.toStdString());
        const auto lu = LireCatalogue(Chemin(fichier));
        ASSERT_TRUE(lu.ok());
        // Une autre entrée choisie avant : le chargement revient à la première.
        catalogue->setCurrentRow(catalogue->count() - 1);
        ChoisirGarantie(type);
        EXPECT_EQ(Texte("Label83"), TexteNombreSystemes(type, lu->Lignes.size()));
        EXPECT_EQ(catalogue->count(), lu->Lignes.size());
        EXPECT_EQ(catalogue->currentRow(), 0);
        EXPECT_TRUE(catalogue->item(0)->isSelected());
        const EntreeCatalogue &premiere = lu->Entrees.front();
        EXPECT_EQ(Texte("RxLabel22"), TitreEntree(premiere));
        EXPECT_EQ(Texte("RxLabel21"), TexteGarantieEntree(premiere));
        EXPECT_EQ(onglet->EntreeChoisie().NbGrillesSysteme, premiere.NbGrillesSysteme);
    }
    EXPECT_TRUE(Messages().isEmpty());

    // Un clic sur une entrée la décrit.
    catalogue->setCurrentRow(2);
    const EntreeCatalogue troisieme = LireCatalogue(Chemin("sys45.dat"))->Entrees[2];
    EXPECT_EQ(Texte("RxLabel22"), TitreEntree(troisieme));
    EXPECT_EQ(onglet->EntreeChoisie().TailleSelectionSysteme, troisieme.TailleSelectionSysteme);
}

TEST_F(OngletSystemesEssai, CatalogueRefuseToutResteCommeAvant)
{
    // Le catalogue 4/4 en service, sa troisième entrée choisie.
    ChoisirGarantie(7);
    catalogue->setCurrentRow(2);
    const CatalogueSystemes avant = LireCatalogue(Chemin("sys44.dat")).valeur();
    const EntreeCatalogue entree = avant.Entrees[2];
    const QString compte = Texte("Label83"), titre = Texte("RxLabel22"), garantie = Texte("RxLabel21");
    ASSERT_EQ(titre, TitreEntree(entree));

    // sys25.dat coupé au milieu du « é » de sa dernière ligne.
    const QByteArray sys25 = LireOctets(Chemin("sys25.dat")).valeur();
    const QByteArray coupe = sys25.left(sys25.indexOf("\xc3\xa9", sys25.lastIndexOf('\n', -2)) + 1);
    ASSERT_TRUE(QFile::remove(Chemin("sys24.dat")));
    ASSERT_EQ(EcrireOctets(Chemin("sys23.dat"), {}), "");
    ASSERT_EQ(EcrireOctets(Chemin("sys25.dat"), coupe), "");
    ASSERT_EQ(EcrireOctets(Chemin("sys34.dat"), "ceci\nn est pas\nun catalogue\n"), "");
    const struct {
        int type;
        QString cause; // la fin du message
    } cas[] = {
        {2, QStringLiteral("sys24.dat » : le fichier ou son dossier n'existe pas.")},
        {1, QStringLiteral("Le fichier « sys23.dat » n'est pas valide : il ne décrit aucun système.")},
        {3, QStringLiteral("Le fichier « sys25.dat » n'est pas valide : il s'arrête au milieu d'un caractère "
                           "UTF-8, à la ligne %1 : il a été coupé.")
                .arg(coupe.count('\n') + 1)},
        {5, QStringLiteral(
                "Le fichier « sys34.dat » n'est pas valide : ligne 1 (« ceci ») : elle est trop courte, "
                "il faut 49 caractères.")},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.type);
        Couture().EffacerJournaux();
        ChoisirGarantie(c.type);
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_EQ(Messages()[0].fonction, "MessageErreur");
        EXPECT_TRUE(Messages()[0].contenu.endsWith(c.cause)) << Messages()[0].contenu.toStdString();
        // La liste, son compte, l'entrée, ses textes : ceux d'avant ; la garantie revient au 4/4.
        EXPECT_EQ(garanties->Indice(), 7);
        ASSERT_EQ(catalogue->count(), avant.Lignes.size());
        for (int i = 0; i < catalogue->count(); ++i)
            EXPECT_EQ(catalogue->item(i)->text(), avant.Lignes[i]) << i;
        EXPECT_EQ(catalogue->currentRow(), 2);
        EXPECT_EQ(Texte("Label83"), compte);
        EXPECT_EQ(Texte("RxLabel22"), titre);
        EXPECT_EQ(Texte("RxLabel21"), garantie);
        // « &Aléatoire » tire à la taille de l'entrée que montrent les textes.
        Appuyer("Button81");
        EXPECT_EQ(CompterSelection(onglet->EtatsCases()),
                  (ComptesSelection{entree.TailleSelectionSysteme, entree.NbBaseSysteme}));
    }
}

TEST_F(OngletSystemesEssai, CycleDesCasesEtLimiteDeDeuxNumerosDeBase)
{
    // Trois clics sur un numéro : choisi, de base, plus rien.
    const char *apres[] = {"Sélection: 1     Base: 0", "Sélection: 1     Base: 1",
                           "Sélection: 0     Base: 0"};
    for (const char *attendu : apres) {
        CliquerNumero(7);
        EXPECT_EQ(Texte("Label88"), QString::fromUtf8(attendu));
    }
    // Deux numéros de base, puis un troisième refusé : il reste choisi, les comptes ne bougent pas.
    for (const int n : {5, 12})
        for (int clic = 0; clic < 2; ++clic)
            CliquerNumero(n);
    CliquerNumero(30);
    EXPECT_EQ(Texte("Label88"), QStringLiteral("Sélection: 3     Base: 2"));
    EXPECT_TRUE(Messages().isEmpty());
    CliquerNumero(30);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction,
              QStringLiteral("Pas plus de 2 numéros de base (case cochée verte) par sélection..."));
    EXPECT_EQ(Messages()[0].contenu,
              QStringLiteral("(rappel: les numéros de base doivent apparaitre au prochain tirage)"));
    EXPECT_EQ(cases->EtatElement(29), ListeACocher::Grise);
    EXPECT_EQ(Texte("Label88"), QStringLiteral("Sélection: 3     Base: 2"));

    // « &Vider » : plus rien, sans message.
    Couture().EffacerJournaux();
    Appuyer("Button80");
    EXPECT_EQ(onglet->EtatsCases(), EtatsSelection{});
    EXPECT_EQ(Texte("Label88"), QStringLiteral("Sélection: 0     Base: 0"));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(OngletSystemesEssai, AleatoireChoixLibreEtTirage)
{
    // Une entrée de 10 numéros dont 2 de base.
    ASSERT_EQ(EcrireTexte(Chemin("sys33.dat"),
                          QStringLiteral("Sélection: 10 Garantie: 3/3 Base: 2 Grilles: 0030\n")),
              "");
    ChoisirGarantie(4);
    for (int essai = 0; essai < 20; ++essai) {
        Appuyer("Button81");
        EXPECT_EQ(CompterSelection(onglet->EtatsCases()), (ComptesSelection{10, 2}));
    }
    EXPECT_EQ(Texte("Label88"), QStringLiteral("Sélection: 10     Base: 2"));
    EXPECT_TRUE(Messages().isEmpty());

    // « Choix Libre » : les numéros choisis sur « Résultats », grisés.
    session_.CocherBouton(2, true);
    session_.CocherBouton(16, true);
    session_.CocherBouton(51, true); // une chance : pas un numéro
    Appuyer("BitBtnWithColor21");
    EXPECT_EQ(NumerosDesEtats(onglet->EtatsCases()).Choisis, (std::vector<int>{3, 17}));
    EXPECT_TRUE(NumerosDesEtats(onglet->EtatsCases()).Base.empty());
    // Pendant la sélection des grilles : le choix libre mis de côté.
    session_.MettreDeCoteSelectionLibre();
    session_.CocherBouton(7, true); // la grille en saisie
    ASSERT_TRUE(session_.EntrerSelectionGrilles(ListeTravail::Choix));
    Appuyer("Button80");
    Appuyer("BitBtnWithColor21");
    EXPECT_EQ(NumerosDesEtats(onglet->EtatsCases()).Choisis, (std::vector<int>{3, 17}));

    // « Tirage » : rien d'écrit sur « Résultats », le message et rien ne change.
    Appuyer("BitBtnWithColor20");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction, QStringLiteral("Pas de tirage actif dans l'onglet Résultats..."));
    EXPECT_EQ(NumerosDesEtats(onglet->EtatsCases()).Choisis, (std::vector<int>{3, 17}));
    services_.tirageMontre = 5;
    Appuyer("BitBtnWithColor20");
    const auto &tirage = session_.Base().Tirages[4];
    EXPECT_EQ(NumerosDesEtats(onglet->EtatsCases()).Choisis,
              std::vector<int>(std::begin(tirage.Numeros), std::end(tirage.Numeros)));
}

TEST_F(OngletSystemesEssai, FichiersDeSelection)
{
    for (const int n : {1, 5, 12, 20, 33, 40, 49})
        CliquerNumero(n);
    for (const int n : {5, 12})
        CliquerNumero(n);
    const QString chemin = CheminSysteme("choix.slt");
    Couture().AjouterChoixFichier(chemin);
    Appuyer("BitBtn7");
    QByteArray attendu = "7 ";
    for (int n = 1; n <= 49; ++n)
        attendu += n == 5 || n == 12 ? "1 " : QList<int>{1, 20, 33, 40, 49}.contains(n) ? "2 " : "0 ";
    EXPECT_EQ(LireOctets(chemin).valeur(), attendu);
    ASSERT_EQ(Couture().DialoguesFichiersAffiches().size(), 1);
    EXPECT_EQ(Couture().DialoguesFichiersAffiches()[0].demande.titre,
              QStringLiteral("Enregistrer votre sélection"));

    // Relue après « &Vider » : les mêmes états.
    const EtatsSelection etats = onglet->EtatsCases();
    Appuyer("Button80");
    Couture().AjouterChoixFichier(chemin);
    Appuyer("BitBtn6");
    EXPECT_EQ(onglet->EtatsCases(), etats);
    EXPECT_EQ(Texte("Label88"), QStringLiteral("Sélection: 7     Base: 2"));

    // Un fichier illisible : le message d'erreur, la sélection reste.
    Couture().AjouterChoixFichier(CheminSysteme("absent.slt"));
    Appuyer("BitBtn6");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].fonction, "MessageErreur");
    EXPECT_EQ(onglet->EtatsCases(), etats);

    // Quatre numéros de base : les deux premiers le sont, les suivants restent choisis, avec un
    // seul message pour le fichier ; les autres numéros sont ceux du fichier.
    QByteArray quatreBase = attendu;
    for (const int n : {30, 44})
        quatreBase[2 + 2 * (n - 1)] = '1';
    ASSERT_EQ(EcrireOctets(CheminSysteme("quatre.slt"), quatreBase), "");
    Couture().EffacerJournaux();
    Couture().AjouterChoixFichier(CheminSysteme("quatre.slt"));
    Appuyer("BitBtn6");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].fonction, "MessageInfo");
    EXPECT_EQ(Messages()[0].instruction,
              QStringLiteral("Pas plus de 2 numéros de base (case cochée verte) par sélection..."));
    EtatsSelection attendus = etats;
    attendus[30 - 1] = attendus[44 - 1] = EtatChoisi;
    EXPECT_EQ(onglet->EtatsCases(), attendus);
    EXPECT_EQ(Texte("Label88"), QStringLiteral("Sélection: 9     Base: 2"));

    // Pendant un traitement : le refus, sans dialogue de fichiers.
    Couture().EffacerJournaux();
    const TraitementRetenu recherche(services_.controleur);
    Appuyer("BitBtn6");
    Appuyer("BitBtn7");
    EXPECT_EQ(Messages().size(), 2);
    EXPECT_EQ(Messages()[1].instruction, QStringLiteral("Attendez la fin du traitement en cours..."));
    EXPECT_TRUE(Couture().DialoguesFichiersAffiches().isEmpty());
}

TEST_F(OngletSystemesEssai, OuvrirParcourirSauverEtRouvrirUnSysteme)
{
    // Aucun système : « &Sauver le système » le dit.
    Appuyer("BitBtn10");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction,
              QStringLiteral("Aucun système en mémoire, générez d'abord un système..."));
    EXPECT_TRUE(Couture().DialoguesFichiersAffiches().isEmpty());
    EXPECT_FALSE(numeroGrille->isEnabled());
    Couture().EffacerJournaux();

    const TSysteme attendu = SystemeDuFichier(CheminSysteme(Exemple4_4));
    OuvrirSysteme(CheminSysteme(Exemple4_4));
    EXPECT_TRUE(Messages().isEmpty());
    ASSERT_EQ(grilles->count(), attendu.NbGrilles);
    EXPECT_EQ(grilles->item(1)->text(), LigneGrilleSysteme(attendu.Grilles[1], 5));
    EXPECT_EQ(Texte("Label84"), ResumeSysteme(attendu));
    EXPECT_EQ(Texte("Label88"), TexteComptesSelection({attendu.TailleSelection, attendu.NbBase}));
    EXPECT_EQ(cases->EtatElement(attendu.Base[0] - 1), ListeACocher::Coche);
    EXPECT_EQ(Texte("Label86"), LigneGrilleSysteme(attendu.Grilles[0], 5).trimmed());
    EXPECT_TRUE(numeroGrille->isEnabled());
    EXPECT_EQ(numeroGrille->text(), "1");
    EXPECT_EQ(Controle<HautBas>("UpDown23")->Maximum(), attendu.NbGrilles);

    // Parcourir : 0 devient 1, au-delà de G devient G ; un clic dans la liste suit.
    const int G = attendu.NbGrilles;
    for (const auto &[tape, numero] : {std::pair{"0", 1}, std::pair{"75", G}, std::pair{"3", 3}}) {
        TaperSurTout(numeroGrille, QString::fromLatin1(tape));
        EXPECT_EQ(numeroGrille->text(), QString::number(numero)) << tape;
        EXPECT_EQ(grilles->currentRow(), numero - 1);
        EXPECT_EQ(Texte("Label86"),
                  LigneGrilleSysteme(attendu.Grilles[std::size_t(numero - 1)], 5).trimmed());
    }
    grilles->setCurrentRow(G - 2);
    EXPECT_EQ(numeroGrille->text(), QString::number(G - 1));
    EXPECT_EQ(Controle<HautBas>("UpDown23")->Position(), G - 1);

    // Sauver sous un autre nom (la sélection cochée n'y entre pas), rouvrir : les mêmes grilles.
    Appuyer("Button80");
    const QString copie = CheminSysteme("copie.syr");
    Sauver(copie);
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(services_.demandes.contains("Zip"));
    EXPECT_EQ(TexteSysteme(SystemeDuFichier(copie)), TexteSysteme(attendu));

    // « Non » : rien ne change, pas de dialogue de fichiers.
    const QStringList lignes = LignesGrilles();
    const qsizetype dialogues = Couture().DialoguesFichiersAffiches().size();
    Couture().AjouterReponse(101);
    Appuyer("BitBtn8");
    EXPECT_EQ(Couture().ReponsesRestantes(), 0);
    EXPECT_EQ(Couture().DialoguesFichiersAffiches().size(), dialogues);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction,
              QStringLiteral("Le système actuellement en mémoire sera perdu... Continuer?"));
    EXPECT_EQ(LignesGrilles(), lignes);
    EXPECT_EQ(onglet->EtatsCases(), EtatsSelection{});
    Couture().EffacerJournaux();

    // Un fichier refusé garde le système d'avant.
    ASSERT_EQ(EcrireOctets(CheminSysteme("abime.syr"), "pas une archive"), "");
    OuvrirSysteme(CheminSysteme("abime.syr"), {100});
    ASSERT_EQ(Messages().size(), 2);
    EXPECT_EQ(Messages()[1].fonction, "MessageErreur");
    EXPECT_EQ(LignesGrilles(), lignes);

    // « Oui » sur la copie : le même système revient, grille 1 montrée.
    OuvrirSysteme(copie, {100});
    EXPECT_EQ(LignesGrilles(), lignes);
    EXPECT_EQ(numeroGrille->text(), "1");
    EXPECT_EQ(grilles->currentRow(), 0);
    EXPECT_EQ(Texte("Label88"), TexteComptesSelection({attendu.TailleSelection, attendu.NbBase}));
}

// Le système de la session, remplacé sans passer par l'onglet : ses grilles, son résumé et le
// numéro de grille le suivent aussitôt, et les commandes qui en demandent un le trouvent ; la
// liste des grilles n'en tient pas lieu.
TEST_F(OngletSystemesEssai, LeSystemeDeLaSessionEstMontre)
{
    const TSysteme systeme = SystemeDuFichier(CheminSysteme(Exemple4_4));
    session_.RemplacerSysteme(systeme);
    ASSERT_TRUE(ListeRemplie());
    ASSERT_EQ(grilles->count(), systeme.NbGrilles);
    EXPECT_EQ(grilles->item(1)->text(), LigneGrilleSysteme(systeme.Grilles[1], 5));
    EXPECT_EQ(Texte("Label84"), ResumeSysteme(systeme));
    EXPECT_TRUE(numeroGrille->isEnabled());
    EXPECT_EQ(Controle<HautBas>("UpDown23")->Maximum(), systeme.NbGrilles);

    grilles->clear();
    const QString copie = CheminSysteme("copie.syr");
    Sauver(copie);
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(TexteSysteme(SystemeDuFichier(copie)), TexteSysteme(systeme));
}

// Les grilles d'un grand système remplissent la liste par pas : la boucle reprend la main entre deux
// pas, la jauge « Finalisation » s'y dessine à mi-course, la garde refuse d'ouvrir un autre système
// jusqu'à la fin, et un système remplacé en cours de route remplit la liste à sa place.
TEST_F(OngletSystemesEssai, LesGrillesDUnGrandSystemeRemplissentLaListeParPas)
{
    struct DessinsNotes : QObject {
        std::vector<int> valeurs; // la valeur de la jauge à chacun de ses dessins
        bool eventFilter(QObject *jauge, QEvent *evenement) override
        {
            if (evenement->type() == QEvent::Paint)
                valeurs.push_back(static_cast<Jauge *>(jauge)->value());
            return false;
        }
    } dessins;
    auto *jauge = Controle<Jauge>("CGauge5");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(onglet));
    jauge->installEventFilter(&dessins);

    const TSysteme grand = GrandSysteme(9999);
    session_.RemplacerSysteme(grand);
    EXPECT_LT(grilles->count(), grand.NbGrilles);
    EXPECT_TRUE(services_.Occupe());
    EXPECT_FALSE(numeroGrille->isEnabled());
    Appuyer("BitBtn8");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction, QStringLiteral("Attendez la fin du traitement en cours..."));
    EXPECT_TRUE(Couture().DialoguesFichiersAffiches().isEmpty());
    ASSERT_TRUE(ListeRemplie());

    const QStringList lignes = LignesGrilles();
    ASSERT_EQ(lignes.size(), grand.NbGrilles);
    for (const int g : {0, 1, 5, 6, 9998})
        EXPECT_EQ(lignes[g], LigneGrilleSysteme(grand.Grilles[std::size_t(g)], 5)) << g;
    EXPECT_TRUE(std::ranges::any_of(dessins.valeurs, [](int valeur) { return valeur > 0 && valeur < 100; }))
        << "la jauge ne s'est pas dessinée pendant le remplissage";
    EXPECT_EQ(jauge->value(), 0);
    EXPECT_EQ(Texte("Label84"), ResumeSysteme(grand));
    EXPECT_TRUE(numeroGrille->isEnabled());
    EXPECT_EQ(numeroGrille->text(), "1");
    EXPECT_EQ(grilles->currentRow(), 0);
    EXPECT_EQ(Controle<HautBas>("UpDown23")->Maximum(), grand.NbGrilles);
    // Fini, le remplissage ne tourne plus : sa minuterie arrêtée, la grille choisie reste au fil des
    // tours de la boucle.
    const auto *minuterie = Controle<QTimer>("TimerRemplissage");
    ASSERT_NE(minuterie, nullptr);
    EXPECT_FALSE(minuterie->isActive());
    numeroGrille->setText("5");
    for (int tour = 0; tour < 3; ++tour)
        QCoreApplication::processEvents();
    EXPECT_EQ(grilles->currentRow(), 4);
    EXPECT_EQ(numeroGrille->text(), "5");

    session_.RemplacerSysteme(GrandSysteme(9998));
    ASSERT_TRUE(AttendreQue([this] { return grilles->count() > 0; })); // un premier pas
    const TSysteme petit = SystemeDuFichier(CheminSysteme(Exemple4_4));
    session_.RemplacerSysteme(petit);
    ASSERT_TRUE(ListeRemplie());
    ASSERT_EQ(grilles->count(), petit.NbGrilles);
    EXPECT_EQ(grilles->item(petit.NbGrilles - 1)->text(), LigneGrilleSysteme(petit.Grilles.back(), 5));
    EXPECT_EQ(Controle<HautBas>("UpDown23")->Maximum(), petit.NbGrilles);
    QCoreApplication::processEvents(); // un pas du remplissage d'avant, s'il revenait
    EXPECT_EQ(grilles->count(), petit.NbGrilles);
}

// « &Sauver le système » écrit le fichier dans un traitement de fond, « &Ouvrir un système » l'y lit :
// le gestionnaire rend la main aussitôt, la progression de l'archive arrive ensuite par la boucle, un
// échec se dit à la fin, et le système lu ne remplace celui de la session qu'à la fin.
TEST_F(OngletSystemesEssai, LeSystemeSEnregistreEtSOuvreDansUnTraitementDeFond)
{
    const TSysteme grand = GrandSysteme(9999);
    session_.RemplacerSysteme(grand);
    ASSERT_TRUE(ListeRemplie());
    services_.demandes.clear();
    const QString chemin = CheminSysteme("grand.syr");
    Couture().AjouterChoixFichier(chemin);
    Appuyer("BitBtn10");
    EXPECT_EQ(services_.controleur.NbEnCours(), 1);
    EXPECT_EQ(services_.statut, QStringLiteral("Sauvegarde en cours..."));
    EXPECT_TRUE(services_.demandes.isEmpty());
    ASSERT_TRUE(TraitementsFinis());
    EXPECT_EQ(services_.demandes.first(), "Progression 0/9999");
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(services_.demandes.contains("Zip"));
    EXPECT_EQ(services_.demandes.last(), "Progression 0/10001");
    EXPECT_EQ(TexteSysteme(SystemeDuFichier(chemin)), TexteSysteme(grand));

    Sauver(Chemin("absent/grand.syr"));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction, QStringLiteral("Le système n'a pas été enregistré."));
    EXPECT_EQ(services_.statut, QString());
    EXPECT_FALSE(QFile::exists(Chemin("absent/grand.syr")));

    session_.RemplacerSysteme(TSysteme{});
    ASSERT_TRUE(ListeRemplie());
    Couture().AjouterReponse(100); // « Continuer? »
    Couture().AjouterChoixFichier(chemin);
    Appuyer("BitBtn8");
    EXPECT_EQ(services_.controleur.NbEnCours(), 1);
    EXPECT_EQ(session_.Systeme(), TSysteme{});
    ASSERT_TRUE(ListeRemplie());
    EXPECT_EQ(session_.Systeme(), grand);
    EXPECT_EQ(LignesGrilles().size(), grand.NbGrilles);
    EXPECT_EQ(Messages().size(), 2);
}

// Chaque travail par étapes tient sa part de la garde : le remplissage de la liste des grilles, fini
// pendant la construction « 00! » de « Combinaisons N + C », ne libère pas la garde que celle-ci tient
// encore ; la fin de la construction la libère.
TEST_F(OngletSystemesEssai, UnRemplissageFiniNeLibereQueSaPartDeLaGarde)
{
    std::vector<CombinaisonEssai> combinaisons;
    for (int i = 0; i < 4000; ++i)
        combinaisons.push_back({{1 + i % 40, 42, 44, 46, 48}, 0});
    session_.RemplacerListe(ListeStockee::Memoire,
                            ListeEssai(5, combinaisons, session_.TirageInf(), session_.TirageSup()));
    OngletCombinaisonsNC nc(session_, services_);
    nc.Initialiser();
    auto *construction = nc.findChild<QPushButton *>("Button67");
    construction->click();
    ASSERT_EQ(construction->text(), "STOP");

    const TSysteme systeme = SystemeDuFichier(CheminSysteme(Exemple4_4));
    session_.RemplacerSysteme(systeme);
    ASSERT_TRUE(AttendreQue([this] { return numeroGrille->isEnabled(); })); // le remplissage fini
    ASSERT_EQ(grilles->count(), systeme.NbGrilles);
    ASSERT_EQ(construction->text(), "STOP"); // « 00! » avance d'une étape par tour de la boucle
    EXPECT_FALSE(services_.garde.TraitementLibre());
    Appuyer("BitBtn8");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction, QStringLiteral("Attendez la fin du traitement en cours..."));

    construction->click();
    EXPECT_EQ(construction->text(), "00!");
    EXPECT_TRUE(services_.garde.TraitementLibre());
    EXPECT_FALSE(services_.Occupe());
}

// Un second enregistrement demandé pendant le premier s'écrit à sa fin : un seul à la fois, chacun
// menant la jauge de la barre d'état de son début à sa remise à zéro, sans que l'autre ne l'y remette
// en cours de route.
TEST_F(OngletSystemesEssai, UnSecondEnregistrementSEcritALaFinDuPremier)
{
    const TSysteme grand = GrandSysteme(9999);
    session_.RemplacerSysteme(grand);
    ASSERT_TRUE(ListeRemplie());
    services_.demandes.clear();
    // Le même nom dans deux dossiers : deux archives qui s'écrivent à l'identique.
    const QStringList chemins = {CheminSysteme("grand.syr"), Chemin("grand.syr")};
    for (const QString &chemin : chemins) {
        Couture().AjouterChoixFichier(chemin);
        Appuyer("BitBtn10");
    }
    EXPECT_EQ(services_.controleur.NbEnCours(), 1);
    ASSERT_TRUE(TraitementsFinis());
    EXPECT_TRUE(Messages().isEmpty());
    for (const QString &chemin : chemins)
        EXPECT_EQ(TexteSysteme(SystemeDuFichier(chemin)), TexteSysteme(grand)) << chemin.toStdString();
    // Deux fois la même suite : la jauge de l'un, jusqu'à sa remise à zéro, puis celle de l'autre.
    const QStringList &demandes = services_.demandes;
    ASSERT_EQ(demandes.size() % 2, 0);
    const qsizetype moitie = demandes.size() / 2;
    EXPECT_EQ(demandes.first(), "Progression 0/9999");
    EXPECT_EQ(demandes.mid(0, moitie), demandes.mid(moitie));
    EXPECT_EQ(demandes[moitie - 1], "Progression 0/10001");
}

// La fenêtre qui se ferme pendant un enregistrement arrête les traitements de fond : celui en cours va
// au bout, et celui qui attendait son tour s'écrit encore.
TEST_F(OngletSystemesEssai, UnEnregistrementEnAttenteSEcritALaFermeture)
{
    const TSysteme grand = GrandSysteme(9999);
    session_.RemplacerSysteme(grand);
    ASSERT_TRUE(ListeRemplie());
    const QStringList chemins = {CheminSysteme("grand.syr"), Chemin("grand.syr")};
    for (const QString &chemin : chemins) {
        Couture().AjouterChoixFichier(chemin);
        Appuyer("BitBtn10");
    }
    services_.controleur.ArreterEtAttendreTout();
    onglet->FinirEnregistrements();
    EXPECT_TRUE(Messages().isEmpty());
    for (const QString &chemin : chemins)
        EXPECT_EQ(TexteSysteme(SystemeDuFichier(chemin)), TexteSysteme(grand)) << chemin.toStdString();
}

TEST_F(OngletSystemesEssai, SystemeATroisNumerosDeBase)
{
    TSysteme s;
    s.TailleSelection = 6;
    s.NbBase = 3;
    s.GarantieX = s.ConditionY = 3;
    s.NbGrilles = 1;
    s.Selection = {1, 2, 3};
    s.Base = {4, 5, 6};
    s.Grilles = {{1, 2, 4, 5, 6}};
    const QString chemin = CheminSysteme("trois.syr");
    ASSERT_EQ(
        EnregistrerFichierSysteme(chemin, s, CleSystemesDesReglages(session_.Config().IniReglages).valeur()),
        "");
    OuvrirSysteme(chemin);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction,
              QStringLiteral("Pas plus de 2 numéros de base (case cochée verte) par sélection..."));
    EXPECT_EQ(cases->EtatElement(5), ListeACocher::Grise);
    EXPECT_EQ(Texte("Label88"), QStringLiteral("Sélection: 6     Base: 2"));
}

TEST_F(OngletSystemesEssai, ImportDesGrillesVersLaListeEnMemoire)
{
    int demandes = 0;
    QObject::connect(onglet, &OngletSystemes::importationDemandee, [&] { ++demandes; });
    // Sans système : le message ; pendant un traitement : le refus ; rien n'est demandé.
    Appuyer("Button84");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction,
              QStringLiteral("Aucun système en mémoire, générez d'abord un système..."));
    OuvrirSysteme(CheminSysteme(Exemple4_4));
    TraitementRetenu recherche(services_.controleur);
    Appuyer("Button84");
    EXPECT_EQ(Messages().last().instruction, QStringLiteral("Attendez la fin du traitement en cours..."));
    recherche.Relacher();
    Appuyer("Button84");
    EXPECT_EQ(demandes, 1);

    const TSysteme systeme = SystemeDuFichier(CheminSysteme(Exemple4_4));
    const qsizetype G = systeme.NbGrilles;
    const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
    // « Le premier rang » : K + 5 mots, NbFois 0 ; puis « Tous les rangs » remplace la liste.
    ASSERT_TRUE(onglet->ImporterVersListeMemoire(0));
    EXPECT_EQ(services_.statut, QStringLiteral("Importation en cours..."));
    EXPECT_EQ(memoire.Type(), (TypeListe{5, PremierRangStocke, session_.TirageInf(), session_.TirageSup()}));
    ASSERT_EQ(memoire.Nombre(), G);
    for (qsizetype i = 0; i < G; ++i) {
        EXPECT_EQ(memoire.NbFois(i), 0);
        GrilleSysteme triee = systeme.Grilles[std::size_t(i)];
        std::ranges::sort(triee);
        EXPECT_TRUE(std::ranges::equal(memoire.Numeros(i), triee)) << i;
    }
    ASSERT_TRUE(onglet->ImporterVersListeMemoire(1));
    EXPECT_EQ(memoire.Mode(), RangsGainStockes);
    ASSERT_EQ(memoire.Nombre(), G);
    const int nbRangs = session_.Config().Gains.NbRangsGain[5];
    EXPECT_EQ(memoire.Disposition().NbMots, 5 * nbRangs + 5);
    for (qsizetype i = 0; i < G; ++i)
        for (int bloc = 0; bloc < nbRangs; ++bloc)
            EXPECT_EQ(memoire.Fiche(i)[std::size_t(5 * bloc + 1)], MarqueBlocNonCalcule);

    // Des rangs gagnants troués pour K = 5 : « Tous les rangs » refusé, la liste reste.
    ConfigurationProgramme troues = session_.Config();
    troues.Gains.NbRangsGain[5] = 2;
    session_.ChargerReglages(troues);
    EXPECT_FALSE(onglet->ImporterVersListeMemoire(1));
    EXPECT_EQ(Messages().last().fonction, "MessageErreur");
    EXPECT_TRUE(Messages().last().contenu.startsWith(QStringLiteral("Le mode de stockage 1")));
    EXPECT_EQ(memoire.Mode(), RangsGainStockes);
    EXPECT_EQ(memoire.Nombre(), G);
}
