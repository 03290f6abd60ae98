// Chaque vue suit ce qu'elle montre, dans la vraie fenêtre : après chaque changement (un
// tirage supprimé ou modifié en mise à jour, l'intervalle changé avec « Non » puis « Oui » à
// l'adaptation, « Mode Séries », une liste chargée dans un tampon, une liste N + C d'une autre
// forme, un filtre), chaque chiffre montré des grilles de statistiques, des rangées de la liste
// en mémoire, des comptes et des titres égale ce que donne un calcul neuf sur le nouvel état,
// les bornes se montrent "NC" quand elles sont à recalculer, et « Temps de calcul » est vidé
// quand la liste qu'il chronométrait l'est ; sur l'onglet montré comme sur les autres.
#include "commun/ArchivesEssai.h"
#include "commun/AttenteEvenements.h"
#include "commun/FenetreEssai.h"
#include "commun/Gestes.h"

#include "core/app/FichiersTexte.h"
#include "core/app/FiltreBase.h"
#include "core/lists/Combinaisons.h"
#include "core/lists/CommandesListes.h"
#include "core/lists/ListeSelections.h"
#include "core/lists/ResumeTraitement.h"
#include "core/lists/StatsCombinaison.h"
#include "core/search/BornesRecherche.h"
#include "core/stats/LignesStatistiques.h"
#include "core/stats/RecalculTables.h"
#include "platform/grille/EditeurNumerique.h"
#include "platform/grille/GrilleChaines.h"
#include "platform/liste/ListeLignes.h"
#include "ui/app/MiseAJourResultats.h"
#include "ui/app/OngletResultats.h"
#include "ui/lists/GrilleStatsCombinaison.h"
#include "ui/lists/OngletCombinaisons.h"
#include "ui/stats/GrillesStatistiques.h"
#include "ui/stats/Intervalle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <array>
#include <functional>
#include <span>

namespace
{

constexpr int PageResultats = 0, PageCombinaisons = 3, PageCombinaisonsNC = 4;

// Le nombre de tirages de [premier, dernier] (numéros de tirage) qui contiennent tous ces
// numéros, compté tirage par tirage.
int SortiesEnsemble(const BaseTirages &base, int premier, int dernier, std::span<const std::uint16_t> numeros)
{
    int sorties = 0;
    for (int t = premier - 1; t < dernier; ++t) {
        const auto &tirage = base.Tirages[std::size_t(t)].Numeros;
        sorties += std::all_of(numeros.begin(), numeros.end(), [&](std::uint16_t numero) {
            return std::find(std::begin(tirage), std::end(tirage), int(numero)) != std::end(tirage);
        });
    }
    return sorties;
}

// Le texte d'une liste ".lst" (le membre de son archive) de n combinaisons de cinq numéros au premier rang
// stocké sur les 100 tirages, chacune avec son vrai compte ; la première est 11 22 33 44 45.
QByteArray ListeCinq(const BaseTirages &base, int nombre)
{
    QByteArray texte = QByteArray::number(nombre) + " 5 0 1 100\r\n";
    for (int i = 0; i < nombre; ++i) {
        const auto a = std::uint16_t(i == 0 ? 11 : 1 + i % 40);
        const std::array<std::uint16_t, 5> numeros =
            i == 0 ? std::array<std::uint16_t, 5>{11, 22, 33, 44, 45}
                   : std::array<std::uint16_t, 5>{a, std::uint16_t(a + 2), std::uint16_t(a + 4), 47, 49};
        texte += QByteArray::number(SortiesEnsemble(base, 1, 100, numeros)) + " 0 0 0 0";
        for (const std::uint16_t numero : numeros)
            texte += ' ' + QByteArray::number(numero);
        texte += "\r\n";
    }
    return texte;
}

// La combinaison dont les deux onglets des combinaisons montrent les statistiques : la première
// des listes ".lst", cliquée sur « Combinaisons N », déclinée avec la chance 6 en N + C.
const std::vector<std::uint16_t> CombinaisonMontree{11, 22, 33, 44, 45};

// Les éditions des bornes de chaque taille de 2 à 10 : basse, haute.
constexpr std::array<std::pair<const char *, const char *>, 9> EditionsBornes = {{{"Edit2", "Edit6"},
                                                                                  {"Edit3", "Edit7"},
                                                                                  {"Edit4", "Edit8"},
                                                                                  {"Edit5", "Edit9"},
                                                                                  {"Edit12", "Edit13"},
                                                                                  {"Edit14", "Edit15"},
                                                                                  {"Edit16", "Edit17"},
                                                                                  {"Edit18", "Edit19"},
                                                                                  {"Edit10", "Edit11"}}};

// La forme d'une ligne N + C (« N: 05 11 ...   C: 02 07 ») : ses numéros et ses chances.
QString FormeDeLigne(const QString &ligne)
{
    const qsizetype c = ligne.indexOf(QLatin1String("C:"));
    const auto compter = [](QStringView texte) {
        return int(texte.toString().split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
    };
    return TexteFormeNC({compter(QStringView(ligne).mid(2, c - 2)), compter(QStringView(ligne).mid(c + 2))});
}

class VuesSuiventLaSession : public FenetreEssai
{
public:
    using FenetreEssai::Chemin;
    using FenetreEssai::Controle;
    using FenetreEssai::Couture;
    using FenetreEssai::Donnees;

    template <typename T> T *Onglet(const char *nom) { return fenetre_->findChild<T *>(nom); }
    QString Texte(const char *nom) { return Controle<QLabel>(nom)->text(); }
    void Cliquer(const char *nom) { Controle<QAbstractButton>(nom)->click(); }
    void Montrer(int page) { Controle<QTabWidget>("PageControl1")->setCurrentIndex(page); }
    void ChoisirMode(int mode) { Choisir(Controle<QComboBox>("ComboBox1"), mode); }
    void CliquerRangee(const char *liste, int rangee)
    {
        ::CliquerRangee(Controle<ListeLignes>(liste), rangee);
    }
    void Commande(const char *menu, const QString &texte) { Declencher(Controle<QMenu>(menu), texte); }
    bool Fini()
    {
        return AttendreQue([this] { return fenetre_->Traitements().NbEnCours() == 0; }, 60000);
    }
    // Le chargement est un traitement de fond : il est fini au retour.
    void OuvrirTampon(const char *bouton, const QString &fichier)
    {
        Couture().AjouterChoixFichier(Chemin(fichier));
        Cliquer(bouton);
        ASSERT_TRUE(Fini());
    }

    // Ce que montre chaque onglet au départ : sur « Combinaisons N », la liste en mémoire
    // (trois combinaisons de cinq numéros, copiées de la liste tampon I) au mode selon les
    // bornes, les statistiques de 11 22 33 44 45 et le temps d'une recherche de paires ; sur
    // « Combinaisons N + C », la combinaison déclinée avec une chance et les statistiques de sa
    // ligne « C6 ».
    void Preparer()
    {
        EcrireArchive(Chemin("petite.lst"), {{"petite.tmp", ListeCinq(Donnees().Base(), 3)}});
        EcrireArchive(Chemin("grande.lst"), {{"grande.tmp", ListeCinq(Donnees().Base(), 40000)}});
        Montrer(PageCombinaisons);
        ChoisirMode(2);
        OuvrirTampon("BitBtnWithColor9", "petite.lst");
        Controle<ListeLignes>("ListBox1")->SelectionnerTout();
        Commande("PopupMenu4", "Copier vers Liste Principale");
        ASSERT_TRUE(Fini());
        Controle<QCheckBox>("CheckBoxDrag")->click();
        CliquerRangee("ListBox", 0);
        Montrer(PageCombinaisonsNC);
        CliquerRangee("ListBox4", 5);
        ASSERT_TRUE(Texte("Label70").endsWith("C:  6")) << Texte("Label70").toStdString();
        Montrer(PageCombinaisons);
        ChoisirMode(0);
        Cliquer("Comb2Search");
        ASSERT_TRUE(Fini());
        ChoisirMode(1);
        Controle<QCheckBox>("CheckBoxOptions")->click(); // la page des statistiques
        ASSERT_EQ(Texte("Label"), TitreStatsCombinaison(CombinaisonMontree));
        ASSERT_FALSE(Texte("LabelTemps").isEmpty());
        ASSERT_EQ(Donnees().Listes().ListeMemoire.Nombre(), 3);
    }
    // L'intervalle [11, 20] choisi ; reponse à la question de l'adaptation de la liste.
    void ChangerIntervalle(int reponse)
    {
        Montrer(PageCombinaisons);
        BornesRecherche bornes = Donnees().Bornes();
        bornes.TiragesBornes.fill(100);
        Donnees().ChangerBornes(bornes);
        auto *dialogue = Controle<TChoixIntervalle>("ChoixIntervalle");
        QTimer::singleShot(0, dialogue, [dialogue] {
            TaperSurTout(dialogue->RxSpinEditStats2, "20");
            TaperSurTout(dialogue->RxSpinEditStats, "11");
            dialogue->BitBtn1->click();
        });
        Couture().AjouterReponse(reponse);
        Cliquer("BitBtnWithColor4");
        ASSERT_TRUE(Fini());
        ASSERT_EQ(Donnees().TirageInf(), 11);
    }

    // Le ratio que montre la case d'une grille des statistiques.
    ModeRatio Ratio(const char *caseRatio)
    {
        return Controle<QCheckBox>(caseRatio)->isChecked() ? ModeRatio::Graphique : ModeRatio::Simple;
    }
    // Chaque cellule d'une grille montrée égale celle d'une grille neuve écrite par ecrire.
    void ComparerGrille(const char *nom, const std::function<void(GrilleChaines *)> &ecrire)
    {
        SCOPED_TRACE(nom);
        auto *montree = Controle<GrilleChaines>(nom);
        GrilleChaines neuve;
        neuve.FixerTaille(montree->NbColonnes(), montree->NbRangees());
        ecrire(&neuve);
        ASSERT_EQ(neuve.NbRangees(), montree->NbRangees());
        for (int rangee = 1; rangee < neuve.NbRangees(); ++rangee)
            for (int colonne = 1; colonne < neuve.NbColonnes(); ++colonne)
                ASSERT_EQ(montree->Cellule(colonne, rangee), neuve.Cellule(colonne, rangee))
                    << "colonne " << colonne << ", rangée " << rangee;
    }
    void VerifierNumerosChances(const char *titre, const char *premier, const char *dernier,
                                const char *simple, const char *grille, bool numeros)
    {
        const int p = Controle<EditeurNumerique>(premier)->Valeur(),
                  d = Controle<EditeurNumerique>(dernier)->Valeur();
        const Session &s = Donnees();
        EXPECT_EQ(d, s.Base().NbTirages) << titre;
        EXPECT_EQ(Texte(titre), TitrePlageStats(s.Base(), p - 1, d - 1));
        const ModeRatio mode =
            Controle<QRadioButton>(simple)->isChecked() ? ModeRatio::Simple : ModeRatio::Graphique;
        ComparerGrille(grille, [&](GrilleChaines *neuve) {
            EcrireGrilleStats(neuve,
                              numeros ? LignesStatsNumeros(s.Base(), s.Tables(), p - 1, d - 1, mode)
                                      : LignesStatsChances(s.Base(), s.Tables(), p - 1, d - 1, mode),
                              mode, s.Config().Echelle.FacteurZoom);
        });
    }
    // Tout ce que montrent les onglets, contre un calcul neuf sur l'état de la session.
    void Verifier(bool tempsVide)
    {
        const Session &s = Donnees();
        const ListeCombinaisons &memoire = s.Listes().ListeMemoire;
        // « Combinaisons N » : intervalle, statistiques de la combinaison, comptes, temps.
        EXPECT_EQ(Texte("LabelTirages"), TexteIntervalleLong(s.Base(), s.TirageInf(), s.TirageSup()));
        ASSERT_EQ(Texte("Label"), TitreStatsCombinaison(CombinaisonMontree));
        const ModeRatio ratio = Ratio("CheckBoxRN");
        ComparerGrille("AdvStringGrid2", [&](GrilleChaines *neuve) {
            EcrireStatsCombinaison(neuve, StatsCombinaison(CombinaisonMontree, s.Base(), s.Tables(), ratio),
                                   ratio);
        });
        EXPECT_EQ(Texte("LabelCombEnMemoire"),
                  memoire.EstVide() ? QString() : TexteListeMemoire(memoire.Nombre(), memoire.K()));
        auto *liste = Controle<ListeLignes>("ListBox");
        const int rangees = liste->NbRangees();
        if (Controle<QComboBox>("ComboBox1")->currentIndex() != 0) {
            EXPECT_EQ(rangees, std::min<qsizetype>(memoire.Nombre(), CapaciteListeDefaut));
            // Chaque rangée de la liste en mémoire : ses numéros et leur compte sur l'intervalle.
            for (int i = 0; i < rangees; ++i) {
                const QString rangee = liste->model()->index(i, 0).data().toString();
                const auto lus = NumerosAvantParenthese(rangee);
                ASSERT_TRUE(lus) << rangee.toStdString();
                const std::vector<std::uint16_t> &numerosRangee = lus.valeur();
                EXPECT_EQ(rangee, TexteLigneCombinaison(numerosRangee,
                                                        SortiesEnsemble(s.Base(), s.TirageInf(),
                                                                        s.TirageSup(), numerosRangee)));
            }
        }
        // Les bornes de chaque taille : "NC" quand elles sont à recalculer pour l'intervalle.
        for (int k = 2; k <= 10; ++k)
            for (const char *edition :
                 {EditionsBornes[std::size_t(k - 2)].first, EditionsBornes[std::size_t(k - 2)].second})
                EXPECT_EQ(Controle<QLineEdit>(edition)->text() == "NC",
                          !s.Bornes().AJour(k, s.LongueurIntervalle()))
                    << edition << " : " << Controle<QLineEdit>(edition)->text().toStdString();
        EXPECT_EQ(Texte("LabelCombEnListe"), rangees == 0 ? QString() : QString::number(rangees));
        const QString temps = Texte("LabelTemps");
        EXPECT_EQ(temps.isEmpty(), tempsVide) << temps.toStdString();
        EXPECT_TRUE(tempsVide || temps.startsWith("Temps de calcul : ")) << temps.toStdString();
        // Les listes tampons : leur propre compte, pas les rangées de leur boîte.
        for (const Tampon t : {Tampon::I, Tampon::II, Tampon::III}) {
            const ListeCombinaisons &liste = s.Listes().ListeTampon(t);
            const QByteArray n = QByteArray::number(int(t) + 1);
            EXPECT_EQ(Texte("LabelNbTamp" + n),
                      liste.SansType() ? TexteListeVide : QString::number(liste.Nombre()));
            EXPECT_EQ(Texte("RxLabel1" + QByteArray::number(int(t))),
                      liste.SansType() ? TitreListeTampon(t) : TitreListeTampon(t, liste.K()));
        }
        // « Combinaisons N + C » : intervalle, statistiques de la ligne choisie, forme, compte.
        EXPECT_EQ(Texte("RxLabel23"), TexteIntervalleCourt(s.Base(), s.TirageInf(), s.TirageSup()));
        const std::vector<std::uint16_t> chance{6};
        ASSERT_EQ(Texte("Label70"), TitreStatsCombinaisonNC(CombinaisonMontree, chance));
        const ModeRatio ratioNC = Ratio("CheckBoxRE");
        ComparerGrille("AdvStringGrid7", [&](GrilleChaines *neuve) {
            EcrireStatsCombinaison(neuve,
                                   StatsCombinaisonNC(CombinaisonMontree, chance, s.Base(), s.Tables(),
                                                      s.Config().BaseRecente, s.PremierTirageChance(),
                                                      ratioNC),
                                   ratioNC);
        });
        auto *lignesNC = Controle<ListeLignes>("ListBox4");
        EXPECT_EQ(Texte("Label74"), QString::number(lignesNC->NbRangees()));
        if (lignesNC->NbRangees() > 0) {
            EXPECT_EQ(Controle<QComboBox>("ComboBox6")->currentText(),
                      FormeDeLigne(lignesNC->model()->index(0, 0).data().toString()));
        }
        // « Numéros » et « Chances » : la plage, sur la base en service.
        VerifierNumerosChances("RxLabelStats1", "RxSpinEditStats", "RxSpinEditStats2", "RatioNumerosSimple",
                               "AdvStringGrid1", true);
        VerifierNumerosChances("RxLabelStatsE", "RxSpinEditStatsE", "RxSpinEditStats2E", "RatioEtoilesSimple",
                               "AdvStringGrid4", false);
    }
};

// Un changement, fait comme l'utilisateur le fait ; tempsVide : la liste chronométrée a été
// vidée (ou le mode ne montre aucun temps).
struct Changement {
    const char *quoi;
    std::function<void(VuesSuiventLaSession &)> faire;
    bool tempsVide;
};
void PrintTo(const Changement &changement, std::ostream *sortie)
{
    *sortie << changement.quoi;
}

class ChaqueChangement : public VuesSuiventLaSession, public ::testing::WithParamInterface<Changement>
{
};

const Changement Changements[] = {
    {"un tirage supprimé en mise à jour",
     [](VuesSuiventLaSession &e) {
         e.Montrer(PageResultats);
         e.Cliquer("BoutonMiseAJour");
         e.Controle<QLineEdit>("EditTirGlob")->setText("1");
         e.Onglet<OngletResultats>("Keno1")->EditTirGlobChange();
         e.Couture().AjouterReponse(100);
         e.Cliquer("AjoutLibre");
         e.Couture().AjouterReponse(100);
         e.Cliquer("SupprGrille");
         ASSERT_EQ(e.Donnees().Base().NbTirages, 99);
     },
     true},
    {"un tirage modifié en mise à jour : le dernier devient 11 22 33 44 45",
     [](VuesSuiventLaSession &e) {
         e.Montrer(PageResultats);
         e.Cliquer("BoutonMiseAJour");
         e.Controle<QLineEdit>("EditTirGlob")->setText("100");
         auto *onglet = e.Onglet<OngletResultats>("Keno1");
         onglet->EditTirGlobChange();
         e.Couture().AjouterReponse(100);
         e.Cliquer("AjoutLibre");
         e.Cliquer("DeSelect");
         for (const int numero : {11, 22, 33, 44, 45})
             onglet->MiseAJour().PresserBoutonSaisie(numero - 1, true);
         e.Cliquer("AjoutLibre");
         const auto &numeros = e.Donnees().Base().Tirages[99].Numeros;
         ASSERT_EQ(std::vector<int>(std::begin(numeros), std::end(numeros)),
                   (std::vector<int>{11, 22, 33, 44, 45}));
         ASSERT_EQ(e.Donnees().Base().NbTirages, 100);
     },
     true},
    {"l'intervalle changé, « Non » à l'adaptation", [](VuesSuiventLaSession &e) { e.ChangerIntervalle(101); },
     true},
    {"l'intervalle changé, « Oui » à l'adaptation", [](VuesSuiventLaSession &e) { e.ChangerIntervalle(100); },
     false},
    {"« Mode Séries »",
     [](VuesSuiventLaSession &e) {
         e.Montrer(PageCombinaisons);
         e.Cliquer("CheckBoxSeries");
     },
     true},
    {"une liste chargée dans un tampon",
     [](VuesSuiventLaSession &e) {
         e.Montrer(PageCombinaisons);
         e.ChoisirMode(2);
         e.OuvrirTampon("BitBtnWithColor11", "grande.lst");
         ASSERT_EQ(e.Donnees().Listes().ListeTamponII.Nombre(), 40000);
     },
     true},
    {"une liste N + C d'une autre forme",
     [](VuesSuiventLaSession &e) {
         ASSERT_TRUE(EcrireOctets(e.Chemin("autre.dat"),
                                  "N: 01 02 03 04 05   C: 01 02 \r\nN: 01 02 03 04 05   C: 01 03 \r\n")
                         .isEmpty());
         e.Montrer(PageCombinaisonsNC);
         e.Couture().AjouterChoixFichier(e.Chemin("autre.dat"));
         e.Cliquer("Button68");
         ASSERT_EQ(e.Controle<ListeLignes>("ListBox4")->NbRangees(), 2);
     },
     false},
    {"un filtre",
     [](VuesSuiventLaSession &e) {
         e.Montrer(PageResultats);
         FiltreBase janvier;
         janvier.Mois[0] = true;
         e.Onglet<OngletResultats>("Keno1")->AppliquerFiltre(janvier);
         ASSERT_EQ(e.Donnees().Base().NbTirages, 22);
     },
     true},
};

} // namespace

TEST_P(ChaqueChangement, ChaqueChiffreMontreEgaleUnCalculNeuf)
{
    ASSERT_NO_FATAL_FAILURE(Preparer());
    Verifier(false);
    GetParam().faire(*this);
    Verifier(GetParam().tempsVide);
}

INSTANTIATE_TEST_SUITE_P(VuesSuiventLaSession, ChaqueChangement, ::testing::ValuesIn(Changements),
                         [](const ::testing::TestParamInfo<Changement> &info) {
                             return std::to_string(info.index);
                         });
