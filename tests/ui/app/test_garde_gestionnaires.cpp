// La garde d'occupation de chaque gestionnaire gardé, dans la vraie fenêtre : appelé pendant un
// traitement, par un vrai clic comme directement, chacun montre un seul message, « Attendez la
// fin du traitement en cours... », et laisse l'écran et la session comme avant : un contrôle
// que le clic avait changé (case, liste de choix, bouton radio, bouton enfoncé) montre déjà
// derrière le message l'état qu'il montrait, et rien de ce que lisent les traitements ne change.
// La table nomme les gestionnaires gardés des onglets ; la visite de la fenêtre y ajoute d'elle-même
// chaque commande de ses menus et chaque bouton de la page « Manipulation », où vont les commandes
// des listes : une commande nouvelle y est essayée par le seul fait d'exister, sauf ce qui est mis à
// part ici avec sa raison.
#include "commun/Allume.h"
#include "commun/FenetreEssai.h"
#include "commun/Gestes.h"
#include "commun/ListesEssai.h"

#include "core/app/FichiersTexte.h"
#include "core/grids/FormesNC.h"
#include "core/search/BornesRecherche.h"
#include "platform/liste/ListeACocher.h"
#include "platform/liste/ListeLignes.h"
#include "ui/app/OngletResultats.h"
#include "ui/lists/DivisionListe.h"
#include "ui/lists/GroupeSelectionNumeros.h"
#include "ui/lists/ListesTampons.h"
#include "ui/lists/OngletCombinaisons.h"
#include "ui/lists/PageOptionsCalcul.h"
#include "ui/lists/PageStatsCombinaison.h"
#include "ui/lists/RecherchesCombinaisons.h"
#include "ui/lists/VoletSelections.h"
#include "ui/systems/OngletSystemes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>

#include <functional>

namespace
{

constexpr int PageCombinaisons = 3;

// Les lignes de avant qui ne sont plus dans apres (« - ») et les nouvelles (« + ») : vide
// quand rien n'a changé.
std::string Ecarts(const QStringList &avant, const QStringList &apres)
{
    std::string ecarts;
    for (const QString &ligne : avant)
        if (!apres.contains(ligne))
            ecarts += "- " + ligne.toStdString() + "\n";
    for (const QString &ligne : apres)
        if (!avant.contains(ligne))
            ecarts += "+ " + ligne.toStdString() + "\n";
    return ecarts;
}

class GardeEssai : public FenetreEssai
{
public:
    void TearDown() override
    {
        Couture().FixerTemoinMessage(nullptr);
        FenetreEssai::TearDown();
    }
    using FenetreEssai::Chemin;
    using FenetreEssai::ChoisirMode;
    using FenetreEssai::Controle;
    using FenetreEssai::Couture;
    using FenetreEssai::Donnees;

    template <typename T> T *Onglet(const char *nom) { return fenetre_->findChild<T *>(nom); }
    OngletCombinaisons *Combinaisons() { return Onglet<OngletCombinaisons>("Keno4"); }
    ListesTampons *Tampons() { return Controle<ListesTampons>("Manipulation"); }
    GroupeSelectionNumeros *GroupeNumeros() { return Controle<GroupeSelectionNumeros>("GroupBoxNumeros"); }
    void Cliquer(const char *nom) { Controle<QAbstractButton>(nom)->click(); }
    // Les bornes de toutes les tailles calculées sur la base, au mode selon les bornes.
    void ModeSelonLesBornes()
    {
        BornesRecherche bornes = Donnees().Bornes();
        bornes.TiragesBornes.fill(100);
        for (int k = 2; k <= 5; ++k)
            bornes.Borne(k) = {0, 8};
        Donnees().ChangerBornes(bornes);
        ChoisirMode(ModeCombinaisons::Etat::SelonBornes);
    }
    // Deux paires dans la liste tampon I et dans la liste en mémoire, la première choisie.
    void ListesRemplies()
    {
        const ListeCombinaisons paires = ListePaires({{1, 2, 2}, {3, 4, 1}});
        Donnees().RemplacerListe(ListeStockee::I, paires);
        Donnees().RemplacerListe(ListeStockee::Memoire, paires);
        Controle<ListeLignes>("ListBox1")->SelectionnerRangee(0);
    }
    // « Résultats » en mise à jour ; edition : le tirage montré ouvert par « &Modifier ».
    void MiseAJour(bool edition)
    {
        Cliquer("BoutonMiseAJour");
        if (!edition)
            return;
        Couture().AjouterReponse(100);
        Cliquer("AjoutLibre");
    }

    // Ce que la fenêtre montre de ses commandes : chaque bouton (texte, enfoncé ou coché), liste
    // de choix, liste à cocher et zone de texte nommés, une ligne chacun, triées.
    QStringList Ecran()
    {
        QStringList lignes;
        for (QWidget *controle : fenetre_->findChildren<QWidget *>()) {
            // Les dialogues (le message de refus compris) n'en sont pas.
            const QString nom = controle->objectName();
            if (nom.isEmpty() || controle->window() != fenetre_.get())
                continue;
            if (auto *bouton = qobject_cast<QAbstractButton *>(controle))
                lignes << nom + " " + bouton->text() + (bouton->isChecked() ? " [x]" : "");
            else if (auto *choix = qobject_cast<QComboBox *>(controle))
                lignes << nom + " " + choix->currentText();
            else if (auto *cases = qobject_cast<ListeACocher *>(controle)) {
                QString etats;
                for (int i = 0; i < cases->count(); ++i)
                    etats += QString::number(int(cases->EtatElement(i)));
                lignes << nom + " " + etats;
            } else if (auto *texte = qobject_cast<QLineEdit *>(controle))
                lignes << nom + " " + texte->text();
        }
        lignes.sort();
        return lignes;
    }
    // Ce que la session tient et que lisent ou écrivent les traitements, avec le mode de
    // « Résultats » et les grilles.
    QStringList EtatSession()
    {
        const Session &s = Donnees();
        QStringList lignes;
        const BaseTirages &base = s.Base();
        lignes << QStringLiteral("base %1 tirages, %2")
                      .arg(base.NbTirages)
                      .arg(qHash(QByteArrayView(reinterpret_cast<const char *>(base.Tirages.data()),
                                                qsizetype(sizeof(TTirage)) * base.NbTirages)));
        lignes << QStringLiteral("intervalle %1-%2, séries %3, filtre %4")
                      .arg(s.TirageInf())
                      .arg(s.TirageSup())
                      .arg(s.ModeSeries())
                      .arg(s.FiltreActif());
        lignes << QString::fromLatin1(TexteBornes(s.Bornes()));
        for (const ListeStockee quelle :
             {ListeStockee::Memoire, ListeStockee::I, ListeStockee::II, ListeStockee::III}) {
            const ListeCombinaisons &liste = s.Liste(quelle);
            const auto mots = liste.Mots();
            lignes << QStringLiteral("liste %1 : K %2, mode %3, %4 fiches sur %5-%6, %7")
                          .arg(int(quelle))
                          .arg(liste.K())
                          .arg(liste.Mode())
                          .arg(liste.Nombre())
                          .arg(liste.TirageInf())
                          .arg(liste.TirageSup())
                          .arg(qHash(QByteArrayView(reinterpret_cast<const char *>(mots.data()),
                                                    qsizetype(mots.size_bytes()))));
        }
        const SelectionNumeros &selection = s.Selection();
        QString etats;
        for (const auto etat : selection.EtatsSelection)
            etats += QString::number(etat) + ' ';
        lignes << "sélection " + etats;
        lignes << QStringLiteral("forme N + C %1, mode de « Résultats » %2, système %3, grilles %4 + %5")
                      .arg(TexteFormeNC(s.FormeListeNC()))
                      .arg(int(s.Mode().Valeur()))
                      .arg(s.Systeme().has_value())
                      .arg(s.Grilles().Grilles.size())
                      .arg(s.Grilles().GrillesChoix.size());
        return lignes;
    }

    // Le geste fait pendant un traitement : un seul message, le refus, et rien de changé, ni derrière
    // le message, ni après, ni dans la session. sansGarde : ce que l'échec dit de faire.
    void RefuseEtRienNeChange(const std::function<void()> &geste, const std::string &sansGarde = {})
    {
        const QStringList avantEcran = Ecran(), avantSession = EtatSession();
        QList<QStringList> derriere; // l'écran derrière chaque message
        Couture().EffacerJournaux();
        Couture().FixerTemoinMessage([&](const MessageAffiche &) { derriere.append(Ecran()); });
        TraitementRetenu traitement(fenetre_->Traitements());
        geste();
        traitement.Relacher();
        Couture().FixerTemoinMessage(nullptr);

        EXPECT_EQ(Messages().size(), 1);
        ASSERT_FALSE(Messages().isEmpty()) << sansGarde;
        EXPECT_EQ(Messages()[0].instruction, "Attendez la fin du traitement en cours...") << sansGarde;
        EXPECT_EQ(Ecarts(avantEcran, derriere.value(0)), "") << "derrière le message";
        EXPECT_EQ(Ecarts(avantEcran, Ecran()), "") << "après le refus";
        EXPECT_EQ(Ecarts(avantSession, EtatSession()), "") << "dans la session";
    }
};

// Un gestionnaire gardé : ce qui le rend possible hors traitement, puis le geste de
// l'utilisateur (un clic, ou le gestionnaire appelé comme par son contrôle).
struct Gestionnaire {
    const char *quoi;
    std::function<void(GardeEssai &)> preparer;
    std::function<void(GardeEssai &)> commander;
};
void PrintTo(const Gestionnaire &gestionnaire, std::ostream *sortie)
{
    *sortie << gestionnaire.quoi;
}

class ChaqueGestionnaireGarde : public GardeEssai, public ::testing::WithParamInterface<Gestionnaire>
{
};

const Gestionnaire Gestionnaires[] = {
    // « Combinaisons N ».
    {"ComboBox1 : un autre mode choisi", nullptr,
     [](GardeEssai &e) { e.ChoisirMode(ModeCombinaisons::Etat::Manipulation); }},
    {"CheckBoxSeries", nullptr, [](GardeEssai &e) { e.Cliquer("CheckBoxSeries"); }},
    {"Button87 (« Mode » du volet des sélections)", nullptr, [](GardeEssai &e) { e.Cliquer("Button87"); }},
    {"une ligne du volet des sélections, « Stats » relevé",
     [](GardeEssai &e) {
         ASSERT_TRUE(EcrireOctets(e.Chemin("liste.sel"), "05 12  (2 N°)\r\n").isEmpty());
         e.Couture().AjouterChoixFichier(e.Chemin("liste.sel"));
         e.Cliquer("Button78");
         e.Controle<QListWidget>("ListBox7")->setCurrentRow(0);
     },
     [](GardeEssai &e) { e.Controle<VoletSelections>("SelectionsPanel")->ListBox7Click(); }},
    {"la demande de sélection du volet des sélections", nullptr,
     [](GardeEssai &e) {
         emit e.Controle<VoletSelections>("SelectionsPanel")->selectionDemandee({5, 12});
     }},
    {"COMB 2 (les plus ou moins sorties)", nullptr, [](GardeEssai &e) { e.Cliquer("Comb2Search"); }},
    {"COMB 5 (selon les bornes)", [](GardeEssai &e) { e.ModeSelonLesBornes(); },
     [](GardeEssai &e) { e.Cliquer("Comb5Search"); }},
    {"RadioGroup1 : « Le premier rang »", [](GardeEssai &e) { e.ModeSelonLesBornes(); },
     [](GardeEssai &e) { e.Cliquer("RadioGroup1_0"); }},
    {"&Rangs", [](GardeEssai &e) { e.ListesRemplies(); },
     [](GardeEssai &e) { e.Controle<RecherchesCombinaisons>("Recherches")->ButtonTriProfondeurClick(); }},
    {"&Trier Liste", [](GardeEssai &e) { e.ListesRemplies(); },
     [](GardeEssai &e) { e.Controle<PageOptionsCalcul>("Options")->ButtonTriClick(); }},
    {"Sélectionner un &Intervalle", nullptr, [](GardeEssai &e) { e.Cliquer("BitBtnWithColor4"); }},
    {"&Position", nullptr,
     [](GardeEssai &e) { e.Controle<PageStatsCombinaison>("Stats")->ButtonPositionClick(); }},
    {"les rangées de la liste en mémoire copiées en grilles", [](GardeEssai &e) { e.ListesRemplies(); },
     [](GardeEssai &e) { e.Tampons()->CopierversBulletins1Click({0}); }},
    {"un système importé à adapter", nullptr,
     [](GardeEssai &e) { e.Combinaisons()->AdapterListeImportee(); }},
    {"&Sélectionner", [](GardeEssai &e) { e.ModeSelonLesBornes(); },
     [](GardeEssai &e) { e.Cliquer("ButtonSelect"); }},
    {"&OK! : la sélection saisie validée",
     [](GardeEssai &e) {
         e.ModeSelonLesBornes();
         e.Cliquer("ButtonSelect");
         e.Controle<ListeACocher>("RxCheckListBox1")->FixerEtat(4, ListeACocher::Coche);
     },
     [](GardeEssai &e) { e.Cliquer("ButtonSelect"); }},
    {"&Ouvrir une sélection", nullptr, [](GardeEssai &e) { e.Cliquer("ButtonOuvrirSlt"); }},
    {"&Sauver la sélection", nullptr, [](GardeEssai &e) { e.GroupeNumeros()->ButtonSauverSltClick(); }},
    {"Aléatoire", nullptr, [](GardeEssai &e) { e.Cliquer("AdvGlowButton8"); }},
    {"Copier vers la liste en mémoire", [](GardeEssai &e) { e.ListesRemplies(); },
     [](GardeEssai &e) { e.Tampons()->Copier(ListeStockee::I, ListeStockee::Memoire, {0}); }},
    {"Déplacer vers la liste II", [](GardeEssai &e) { e.ListesRemplies(); },
     [](GardeEssai &e) { e.Tampons()->Deplacer(ListeStockee::I, ListeStockee::II); }},
    {"&Supprimer", [](GardeEssai &e) { e.ListesRemplies(); },
     [](GardeEssai &e) { e.Tampons()->Supprimer(ListeStockee::I); }},
    {"&Vider la Liste (tampon)", [](GardeEssai &e) { e.ListesRemplies(); },
     [](GardeEssai &e) { e.Tampons()->Vider(ListeStockee::I); }},
    {"&Vider la Liste (en mémoire)", [](GardeEssai &e) { e.ListesRemplies(); },
     [](GardeEssai &e) { e.Tampons()->Vider(ListeStockee::Memoire); }},
    {"Tri Lexicographique &croissant", [](GardeEssai &e) { e.ListesRemplies(); },
     [](GardeEssai &e) { e.Tampons()->Trier(ListeStockee::I, true); }},
    {"Retirer occurrences multiples", [](GardeEssai &e) { e.ListesRemplies(); },
     [](GardeEssai &e) { e.Tampons()->RetirerDoublons(ListeStockee::I); }},
    // « Ouvrir » d'une liste tampon ne se garde que d'un traitement de liste : une recherche
    // n'écrit que la liste en mémoire (test_listes_tampons.cpp).
    {"une sous-liste de la liste en mémoire", [](GardeEssai &e) { e.ListesRemplies(); },
     [](GardeEssai &e) { e.Controle<DivisionListe>("GroupBoxDivision")->Button201Click(); }},
    // « Combinaisons N + C ».
    {"00!", nullptr, [](GardeEssai &e) { e.Cliquer("Button67"); }},
    // « Systèmes réducteurs ».
    {"&Ouvrir une sélection (systèmes)", nullptr,
     [](GardeEssai &e) { e.Onglet<OngletSystemes>("Keno10")->BitBtn6Click(); }},
    {"&Sauver la sélection (systèmes)", nullptr,
     [](GardeEssai &e) { e.Onglet<OngletSystemes>("Keno10")->BitBtn7Click(); }},
    {"&Importer vers Statistiques, sans système", nullptr,
     [](GardeEssai &e) { e.Onglet<OngletSystemes>("Keno10")->Button84Click(); }},
    {"&Ouvrir un système", nullptr,
     [](GardeEssai &e) { e.Onglet<OngletSystemes>("Keno10")->BitBtn8Click(); }},
    // « Résultats ».
    {"&Filtrer la base des tirages", nullptr, [](GardeEssai &e) { e.Cliquer("Button75"); }},
    {"Mise à &jour", nullptr, [](GardeEssai &e) { e.Cliquer("BoutonMiseAJour"); }},
    {"&Modifier", [](GardeEssai &e) { e.MiseAJour(false); }, [](GardeEssai &e) { e.Cliquer("AjoutLibre"); }},
    {"&Valider", [](GardeEssai &e) { e.MiseAJour(true); }, [](GardeEssai &e) { e.Cliquer("AjoutLibre"); }},
    {"la suppression de l'enregistrement", [](GardeEssai &e) { e.MiseAJour(true); },
     [](GardeEssai &e) { e.Cliquer("SupprGrille"); }},
};

// Ce que la visite de la fenêtre ne déclenche pas, et pourquoi : un menu entier (par son nom), une
// commande des menus des listes (par son texte), un bouton de la page « Manipulation » (par son nom).
struct MiseAPart {
    const char *nom;
    const char *pourquoi;
};
const MiseAPart MenusMisAPart[] = {
    {"PopupMenu1", "« Co&pier » / « C&oller » d'un champ : le presse-papiers, et ce que le champ prend "
                   "passe par son gestionnaire (test_filtres_champs.cpp)"},
    {"PopupMenu2", "le rapport des analyses : copier, tout sélectionner ; les analyses n'ont pas d'état "
                   "partagé"},
};
const MiseAPart CommandesMisesAPart[] = {
    {"&Annuler", "ferme le menu"},
    {"Sélectionner &tout", "choisit les rangées de la boîte : une vue"},
};
const MiseAPart BoutonsMisAPart[] = {
    {"CheckBoxDrag", "ce qu'un clic sur la liste en mémoire montre : une vue"},
    {"DiviserListeMemoire",
     "le choix de la taille des sous-listes, une vue du nombre de fiches de la liste en "
     "mémoire (ListesTamponsEssai.LaDivisionSuitLaListeEnMemoire)"},
    {"BitBtnWithColor9",
     "« Ouvrir I » : gardé des seuls traitements de liste, une recherche n'écrivant que la "
     "liste en mémoire (ListesTamponsEssai.ChargementPendantUneRecherche)"},
    {"BitBtnWithColor11", "« Ouvrir II » : comme « Ouvrir I »"},
    {"BitBtnWithColor13", "« Ouvrir III » : comme « Ouvrir I »"},
};
template <std::size_t N> bool MisAPart(const MiseAPart (&table)[N], const QString &nom)
{
    return std::ranges::any_of(table, [&](const MiseAPart &m) { return nom == QString::fromUtf8(m.nom); });
}

} // namespace

TEST_P(ChaqueGestionnaireGarde, UnSeulMessageEtRienNeChange)
{
    Controle<QTabWidget>("PageControl1")->setCurrentIndex(PageCombinaisons);
    if (GetParam().preparer)
        GetParam().preparer(*this);
    ASSERT_EQ(Couture().ReponsesRestantes(), 0);
    RefuseEtRienNeChange([this] { GetParam().commander(*this); });
}

INSTANTIATE_TEST_SUITE_P(GardeGestionnaires, ChaqueGestionnaireGarde, ::testing::ValuesIn(Gestionnaires),
                         [](const ::testing::TestParamInfo<Gestionnaire> &info) {
                             return std::to_string(info.index);
                         });

// La visite : chaque commande des menus de la fenêtre et chaque bouton de la page « Manipulation »
// (un bouton éteint allumé le temps du clic), fait pendant un traitement, les quatre listes remplies
// et une rangée choisie dans chacune, au mode « Manipulation de listes ».
TEST_F(GardeEssai, ChaqueCommandeDesListesEstGardee)
{
    Controle<QTabWidget>("PageControl1")->setCurrentIndex(PageCombinaisons);
    ChoisirMode(ModeCombinaisons::Etat::Manipulation);
    for (const ListeStockee liste :
         {ListeStockee::Memoire, ListeStockee::I, ListeStockee::II, ListeStockee::III}) {
        Donnees().RemplacerListe(liste, ListePaires({{1, 2, 2}, {3, 4, 1}}));
        Tampons()->Boite(liste)->SelectionnerRangee(0);
    }
    std::vector<std::pair<std::string, std::function<void()>>> gestes;
    for (QMenu *menu : fenetre_->findChildren<QMenu *>()) {
        if (MisAPart(MenusMisAPart, menu->objectName()))
            continue;
        for (QAction *action : menu->actions())
            if (!action->isSeparator() && action->isEnabled() &&
                !MisAPart(CommandesMisesAPart, action->text()))
                gestes.emplace_back(
                    QStringLiteral("%1 « %2 »").arg(menu->objectName(), action->text()).toStdString(),
                    [action] { action->trigger(); });
    }
    for (QAbstractButton *bouton : Tampons()->findChildren<QAbstractButton *>())
        // Les flèches d'un éditeur de nombre sont celles du champ : une entrée, pas une commande.
        if (!MisAPart(BoutonsMisAPart, bouton->objectName()) &&
            !qobject_cast<QLineEdit *>(bouton->parentWidget()))
            gestes.emplace_back(bouton->objectName().toStdString(), [bouton] {
                const Allume allume(bouton);
                bouton->click();
            });
    ASSERT_FALSE(gestes.empty());
    for (const auto &[quoi, geste] : gestes) {
        SCOPED_TRACE(quoi);
        RefuseEtRienNeChange(
            geste, quoi + " n'est pas gardé : la garde en tête de son gestionnaire (guide du "
                          "mainteneur, « La garde d'occupation »), ou, s'il ne touche aucune donnée "
                          "d'un traitement, sa mise à part avec sa raison (MenusMisAPart, "
                          "CommandesMisesAPart ou BoutonsMisAPart de "
                          "tests/ui/app/test_garde_gestionnaires.cpp)");
    }
}
