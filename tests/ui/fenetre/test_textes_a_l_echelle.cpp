// Chaque texte, chaque rangée et chaque coche que la fenêtre montre suit son échelle. La même
// fenêtre, placée dans la zone de travail d'un écran de 1280 × 800 puis de 1920 × 1080 (un panneau
// et un cadre comptés comme ceux d'un gestionnaire de fenêtres), y prend deux échelles (la plus
// grande où chaque page tient) ; chaque page, dans chacun des modes de la table, chaque bulle et le
// dialogue du filtre sont relevés aux deux (ReleveTextes.h : chaque texte peint, par le contrôle
// qui le peint et sa police, la hauteur des rangées des listes et des grilles, et le côté de la
// coche de chaque case à cocher, bouton radio et liste qui se coche, trouvés en parcourant ce qui
// est relevé). D'une échelle à l'autre, chaque texte, chaque rangée et chaque coche grandissent
// dans leur rapport. ctest passe ces tests sous icewm, sur un écran de
// 1920 × 1080 (ui_fenetre_textes_echelle) : sur un écran plus petit, la fenêtre ne prend pas deux
// échelles.
#include "commun/AttenteEvenements.h"
#include "commun/Clavier.h"
#include "commun/ListesEssai.h"
#include "commun/ReleveTextes.h"
#include "platform/CoutureDialogues.h"
#include "platform/bulle/Bulle.h"
#include "platform/grille/GrilleChaines.h"
#include "ui/analyses/OngletAnalyses.h"
#include "ui/fenetre/KenoMain.h"
#include "ui/lists/OngletCombinaisons.h"
#include "ui/lists/OngletCombinaisonsNC.h"
#include "ui/stats/OngletGraphes.h"
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>

namespace
{
constexpr int HauteurPanneau = 26;
const QMargins CadreGestionnaire(4, 30, 4, 4); // barre de titre et bords

// La fenêtre dans la zone de travail d'un écran de la taille donnée (un panneau en bas), sous un
// cadre.
class FenetreDansUneZone : public TKenoMainForm
{
public:
    explicit FenetreDansUneZone(QSize ecran) : ecran_(ecran) {}

protected:
    QRect ZoneDisponible() const override
    {
        return QRect(QPoint(0, 0), ecran_).adjusted(0, 0, 0, -HauteurPanneau);
    }
    QMargins MargesCadre() const override { return CadreGestionnaire; }

private:
    QSize ecran_;
};

template <typename T> T *Controle(QWidget &fenetre, const char *nom)
{
    T *controle = fenetre.findChild<T *>(nom);
    EXPECT_NE(controle, nullptr) << nom;
    return controle;
}

// Un mode de la table : la page montrée, ce qui l'y met (rien : la page telle qu'au démarrage), et
// ce qui est relevé (rien : la page entière).
struct ModeReleve {
    const char *nom;
    PageFenetre page;
    std::function<void(TKenoMainForm &)> entrer;
    std::function<QWidget *(TKenoMainForm &)> releve;
};

// La bulle d'information que porte ce contrôle, montrée.
QWidget *BulleMontree(QWidget *porteur)
{
    for (Bulle *bulle : porteur->findChildren<Bulle *>(Qt::FindDirectChildrenOnly))
        if (bulle->isVisible())
            return bulle;
    ADD_FAILURE() << "aucune bulle montrée";
    return nullptr;
}

const TGrille GrilleEssai{2.2, {9, 13, 19, 33, 39}, {1}};
const QString SystemeEssai = QStringLiteral("Garantie 2-2 sur 10 numéros.syr");

const std::vector<ModeReleve> &Modes()
{
    static const std::vector<ModeReleve> modes = {
        {"Résultats", PageFenetre::Resultats, {}, {}},
        {"La fenêtre : ses onglets et sa barre d'état",
         PageFenetre::Resultats,
         {},
         [](TKenoMainForm &f) -> QWidget * { return &f; }},
        {"Numéros", PageFenetre::Numeros, {}, {}},
        {"Numéros, la bulle du ratio précis", PageFenetre::Numeros,
         [](TKenoMainForm &f) {
             auto *grille = Controle<GrilleChaines>(f, "AdvStringGrid1");
             grille->MontrerAide(grille->mapToGlobal(QPoint(10, 10)), 3, 1);
         },
         [](TKenoMainForm &f) { return BulleMontree(Controle<GrilleChaines>(f, "AdvStringGrid1")); }},
        {"Chances", PageFenetre::Chances, {}, {}},
        {"Combinaisons N, une liste en mémoire",
         PageFenetre::CombinaisonsN,
         [](TKenoMainForm &f) {
             f.SessionEnCours().RemplacerListe(
                 ListeStockee::Memoire, ListeEssai(5, {{{3, 12, 25, 31, 44}, 2}, {{8, 17, 22, 36, 40}, 1}}, 1,
                                                   100, RangsGainStockes));
         },
         {}},
        {"Combinaisons N, statistiques d'une combinaison",
         PageFenetre::CombinaisonsN,
         [](TKenoMainForm &f) { Controle<OngletCombinaisons>(f, "Keno4")->AfficherStatsGrille(GrilleEssai); },
         {}},
        {"Combinaisons N, manipulation de listes",
         PageFenetre::CombinaisonsN,
         [](TKenoMainForm &f) {
             f.SessionEnCours().RemplacerListe(ListeStockee::I, ListePaires({{3, 17, 5}, {8, 40, 4}}));
             Controle<QComboBox>(f, "ComboBox1")->setCurrentIndex(2);
             Controle<OngletCombinaisons>(f, "Keno4")->ComboBox1Change();
         },
         {}},
        {"Combinaisons N + C", PageFenetre::CombinaisonsNC, {}, {}},
        {"Combinaisons N + C, statistiques d'une combinaison",
         PageFenetre::CombinaisonsNC,
         [](TKenoMainForm &f) {
             Controle<OngletCombinaisonsNC>(f, "Keno5")->AfficherStatsGrille(GrilleEssai);
         },
         {}},
        {"Analyses N", PageFenetre::AnalysesN, {}, {}},
        {"Analyses N, un autre intervalle",
         PageFenetre::AnalysesN,
         [](TKenoMainForm &f) { TaperSurTout(Controle<QLineEdit>(f, "RxSpinEditStats3"), "61"); },
         {}},
        {"Analyses N, style 1",
         PageFenetre::AnalysesN,
         [](TKenoMainForm &f) { Controle<OngletAnalyses>(f, "Keno6")->RadioButtonStyle1MouseDown(); },
         {}},
        {"Graphes", PageFenetre::Graphes, {}, {}},
        {"Graphes, la bulle d'un point", PageFenetre::Graphes,
         [](TKenoMainForm &f) {
             Controle<OngletGraphes>(f, "Keno7")->Chart1ClickSeries(0, 5, QPoint(50, 50));
         },
         [](TKenoMainForm &f) { return BulleMontree(&f); }},
        {"Graphes, pointage",
         PageFenetre::Graphes,
         [](TKenoMainForm &f) { Controle<QComboBox>(f, "ComboBoxGraphe")->setCurrentIndex(1); },
         {}},
        {"Historiques", PageFenetre::Historiques, {}, {}},
        {"Impression sur bulletins", PageFenetre::Bulletins, {}, {}},
        {"Systèmes réducteurs, un système chargé",
         PageFenetre::Systemes,
         [](TKenoMainForm &f) {
             CoutureDialogues::Instance().AjouterChoixFichier(QDir::current().filePath(SystemeEssai));
             Controle<QAbstractButton>(f, "BitBtn8")->click();
             EXPECT_TRUE(AttendreQue([&f] { return !f.Occupe(); })) << "la liste des grilles";
         },
         {}},
        {"Le dialogue du filtre", PageFenetre::Resultats,
         [](TKenoMainForm &f) { Controle<QDialog>(f, "MontantJackpotBox")->show(); },
         [](TKenoMainForm &f) -> QWidget * { return Controle<QDialog>(f, "MontantJackpotBox"); }},
    };
    return modes;
}

struct FenetreRelevee {
    double facteurZoom = 0;
    std::map<std::string, ReleveEcran> releves; // par mode de la table
};

class TextesAEchelle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier_.isValid());
        const QString donnees = QStringLiteral(BRISAMUND_SOURCES "/data/");
        QFile::copy(donnees + "Reglages.ini", dossier_.filePath("Reglages.ini"));
        for (const QString &catalogue : QDir(donnees).entryList({"sys*.dat"}))
            QFile::copy(donnees + catalogue, dossier_.filePath(catalogue));
        QFile::copy(donnees + "Systèmes/" + SystemeEssai, dossier_.filePath(SystemeEssai));
        QDir(dossier_.path()).mkdir("Filtres");
        ancien_ = QDir::currentPath();
        QDir::setCurrent(dossier_.path());
        CoutureDialogues::Instance().DefinirMode(ModeDialogues::Script);
    }
    void TearDown() override { QDir::setCurrent(ancien_); }

    // Chaque mode de la table, l'un après l'autre, dans la fenêtre placée dans la zone de cet écran.
    static FenetreRelevee Relever(QSize ecran)
    {
        FenetreRelevee resultat;
        FenetreDansUneZone fenetre(ecran);
        EXPECT_TRUE(fenetre.FormCreate());
        fenetre.CreerDialogues();
        fenetre.show();
        QApplication::processEvents();
        resultat.facteurZoom = fenetre.SessionEnCours().Config().Echelle.FacteurZoom;
        auto *pages = Controle<QTabWidget>(fenetre, "PageControl1");
        for (const ModeReleve &mode : Modes()) {
            pages->setCurrentIndex(int(mode.page));
            QApplication::processEvents();
            if (mode.entrer)
                mode.entrer(fenetre);
            QApplication::processEvents();
            QWidget *releve = mode.releve ? mode.releve(fenetre)
                                          : qobject_cast<QScrollArea *>(pages->currentWidget())->widget();
            if (releve)
                resultat.releves[mode.nom] = ReleverEcran(releve);
            CoutureDialogues::Instance().EffacerJournaux();
        }
        return resultat;
    }

    QTemporaryDir dossier_;
    QString ancien_;
};

// La hauteur b, à l'échelle d'arrivée, est la hauteur a de départ dans le rapport k des échelles,
// aux arrondis près : une taille de police que le code tronque au point en perd jusqu'à un (8 %
// d'un texte de 8 points à 150 %), et la hauteur du texte s'arrondit au pixel ; une rangée ne
// s'arrondit qu'au pixel. Ce qui garde sa taille s'en écarte de 1 - 1/k, 23 % au moins.
bool TexteAProportion(int a, int b, double k)
{
    return std::abs(b - a * k) <= std::max(2.0, 0.13 * a * k);
}
bool RangeeAProportion(int a, int b, double k)
{
    return std::abs(b - a * k) <= std::max(2.0, 0.05 * a * k);
}
} // namespace

TEST_F(TextesAEchelle, ChaqueTexteEtChaqueRangeeSuiventLEchelle)
{
    const QSize ecran = QGuiApplication::primaryScreen()->size();
    if (ecran.width() < 1920 || ecran.height() < 1080)
        GTEST_SKIP() << "un écran de 1920 × 1080 au moins : la fenêtre y prend deux échelles";
    const FenetreRelevee petite = Relever({1280, 800}), grande = Relever({1920, 1080});
    const double k = grande.facteurZoom / petite.facteurZoom;
    SCOPED_TRACE("facteurs " + std::to_string(petite.facteurZoom) + " puis " +
                 std::to_string(grande.facteurZoom));
    ASSERT_GE(k, 1.3);
    for (const ModeReleve &mode : Modes()) {
        SCOPED_TRACE(mode.nom);
        const ReleveEcran &a = petite.releves.at(mode.nom), &b = grande.releves.at(mode.nom);
        int comparees = 0;
        for (const auto &[cle, hauteursA] : a.textes) {
            const auto trouve = b.textes.find(cle);
            if (trouve == b.textes.end())
                continue; // un texte que l'autre échelle ne montre pas (coupé, hors de la vue)
            ++comparees;
            // Les hauteurs d'un même texte, d'une même police, par ordre : la plus petite et la
            // plus grande au moins.
            const std::set<int> &hauteursB = trouve->second;
            for (const auto &[ha, hb] : {std::pair{*hauteursA.begin(), *hauteursB.begin()},
                                         std::pair{*hauteursA.rbegin(), *hauteursB.rbegin()}})
                EXPECT_TRUE(TexteAProportion(ha, hb, k))
                    << std::get<0>(cle).toStdString() << " « " << std::get<1>(cle).toStdString() << " » ("
                    << std::get<2>(cle).toStdString() << ") : " << ha << " puis " << hb << " pixels";
        }
        EXPECT_GT(comparees, 0);
        for (const auto &[vue, hauteurA] : a.rangees) {
            const auto trouve = b.rangees.find(vue);
            ASSERT_NE(trouve, b.rangees.end()) << vue.toStdString();
            EXPECT_TRUE(RangeeAProportion(hauteurA, trouve->second, k))
                << vue.toStdString() << " : " << hauteurA << " puis " << trouve->second << " pixels";
        }
        for (const auto &[controle, coteA] : a.coches) {
            const auto trouve = b.coches.find(controle);
            ASSERT_NE(trouve, b.coches.end()) << controle.toStdString();
            EXPECT_TRUE(RangeeAProportion(coteA, trouve->second, k))
                << controle.toStdString() << " : une coche de " << coteA << " puis " << trouve->second
                << " pixels";
        }
    }
}
