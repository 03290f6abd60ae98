/*
 * Tests filtering of the draw base from the Résultats tab, and the filter dialog
 * TMontantJackpotBox. A filter shrinks the base, and every tab follows the filtered base. The full
 * base's result files are set aside under tilde names and brought back when the full base returns.
 * Filters that keep fewer than 2 draws, or every draw, are refused, and so is filtering while an
 * old tilde copy remains. The dialog is checked for its check marks, its scaling, and saving and
 * reopening filters. Filters are built with the Filtre helper and applied either directly through
 * AppliquerFiltre or through the dialog opened by Button75Click.
 */
#include "commun/FenetreEssai.h"
#include "commun/TexteEntier.h"

#include "core/app/Echelle.h"
#include "core/app/FichiersTexte.h"
#include "core/app/TextesResultats.h"
#include "platform/MiseAEchelle.h"
#include "platform/bouton/HautBas.h"
#include "platform/graphique/Graphique.h"
#include "platform/grille/EditeurNumerique.h"
#include "ui/app/MontantJackpot.h"
#include "ui/app/OngletResultats.h"
#include "ui/stats/OngletHistoriques.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

namespace
{
// Weekday index 0 in JoursSemaine, the value the Monday filters below use.
constexpr int Lundi = 0;
// Builds a filter from a genre plus at most one month, one day of the month and one weekday. mois
// and jour are 1-based, with 0 meaning none; semaine is 0-based, with -1 meaning none. For
// example, Filtre(1, 3, 31, 2) sets Mois[2], Jours[30] and JoursSemaine[2].
FiltreBase Filtre(int genre, int mois = 0, int jour = 0, int semaine = -1)
{
    FiltreBase f;
    f.Genre = genre;
    if (mois)
        f.Mois[mois - 1] = true;
    if (jour)
        f.Jours[jour - 1] = true;
    if (semaine >= 0)
        f.JoursSemaine[semaine] = true;
    return f;
}

class Filtrage : public FenetreEssai
{
protected:
    OngletResultats *Resultats() { return Controle<OngletResultats>("Keno1"); }
    // Writes COMBCALC.INI and comb2.dat as if computed on the full base. Tests then check whether
    // these files are moved aside by a filter and restored afterwards.
    void EcrireResultats()
    {
        EcrireTexte(Chemin("COMBCALC.INI"), "0 0 1\n");
        EcrireTexte(Chemin("comb2.dat"), "paires de la base totale");
    }
    // Le rapport affiché est celui du tirage montré.
    void VerifierRapportAffiche()
    {
        // The shown draw's index is the typed number minus 1; the grid checked depends on whether
        // that draw is a second draw. Column 2 of rows 1 to 4 must match TextesRapports for four
        // ranks.
        const int n = Controle<QLineEdit>("EditTirGlob")->text().toInt() - 1;
        auto *grille = Controle<QTableWidget>(
            EstSecondTirage(Donnees().Base().Tirages[n]) ? "AdvStringGrid8" : "AdvStringGrid6");
        const auto textes = TextesRapports(Donnees().Base().Rapports[n], 4, Donnees().Config().MonnaieTexte);
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(grille->item(r + 1, 2)->text(), textes[r].rapport) << "rang " << r + 1;
    }
};
} // namespace

TEST_F(Filtrage, JanvierPuisRetourALaBaseTotale)
{
    EcrireResultats();
    // A copy of the full base taken before filtering, compared draw by draw after the return.
    const BaseTirages totale = Donnees().Base();
    auto *bouton = Controle<QPushButton>("Button75");
    EXPECT_EQ(bouton->text(), "&Filtrer la base des tirages");

    // Genre 0 with January alone keeps 22 of the 100 draws, and the shown draw becomes the last of
    // them.
    Resultats()->AppliquerFiltre(Filtre(0, 1));
    EXPECT_EQ(Donnees().Base().NbTirages, 22);
    EXPECT_EQ(bouton->text(), QString::fromUtf8("&Retour à la base totale des tirages"));
    EXPECT_EQ(bouton->toolTip(), QString::fromUtf8("Revenir à la base totale des tirages"));
    EXPECT_EQ(Donnees().Tables().NbTirages, 22);
    EXPECT_EQ(Donnees().Tables().TirageSup, 22);
    EXPECT_EQ(Controle<QLineEdit>("EditTirGlob")->text(), "22");
    // Chaque onglet suit la base filtrée.
    EXPECT_EQ(Controle<HautBas>("UpDown2")->Maximum(), 22);
    EXPECT_TRUE(Controle<QLabel>("RxLabelStats1")->text().startsWith("Statistiques sur 22 tirages"));
    EXPECT_TRUE(Controle<QLabel>("RxLabelStatsE")->text().startsWith("Statistiques sur 22 tirages"));
    EXPECT_EQ(Controle<EditeurNumerique>("RxSpinEditGraphe")->text(), "22");
    EXPECT_EQ(Controle<EditeurNumerique>("RxSpinEditGraphe")->Maximum(), 22);
    // Filtering renames COMBCALC.INI to Combcalc.~in and comb2.dat to comb2.~da, and leaves
    // TiragesBornes[0] at TiragesBornesAucun.
    EXPECT_FALSE(QFile::exists(Chemin("COMBCALC.INI")));
    EXPECT_TRUE(QFile::exists(Chemin("Combcalc.~in")));
    EXPECT_TRUE(QFile::exists(Chemin("comb2.~da")));
    EXPECT_EQ(Donnees().Bornes().TiragesBornes[0], TiragesBornesAucun);
    VerifierRapportAffiche();
    // Un tirage du milieu de la base filtrée montre son propre rapport.
    Controle<QLineEdit>("EditTirGlob")->setText("7");
    Resultats()->EditTirGlobChange();
    VerifierRapportAffiche();

    // La base filtrée écrit ses propres résultats ; le retour les efface.
    EcrireTexte(Chemin("comb3.dat"), "triplets du filtre");
    // While a filter is active, Button75 goes back to the full base without the dialog. The
    // comb3.dat written under the filter is deleted, and the saved copies return under their own
    // names with their old content.
    Resultats()->Button75Click();
    EXPECT_EQ(bouton->text(), "&Filtrer la base des tirages");
    EXPECT_EQ(Donnees().Base().NbTirages, 100);
    // After the return, NbTiragesTotal reads 0.
    EXPECT_EQ(Donnees().Base().NbTiragesTotal, 0);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(Donnees().Base().Tirages[i].NumeroTirage, totale.Tirages[i].NumeroTirage);
        EXPECT_EQ(Donnees().Base().Rapports[i].Rangs[0].Gagnants, totale.Rapports[i].Rangs[0].Gagnants);
    }
    EXPECT_EQ(Donnees().Tables().TirageSup, 100);
    EXPECT_EQ(Controle<QLineEdit>("EditTirGlob")->text(), "100");
    VerifierRapportAffiche();
    EXPECT_EQ(LireTexte(Chemin("comb2.dat")).valeur(), "paires de la base totale");
    EXPECT_TRUE(QFile::exists(Chemin("COMBCALC.INI")));
    EXPECT_FALSE(QFile::exists(Chemin("comb3.dat")));
    EXPECT_FALSE(QFile::exists(Chemin("comb2.~da")));
    EXPECT_TRUE(Messages().isEmpty());
}

// Genre 0 with day 1 of the month leaves fewer than 2 draws, while genre 0 or genre 2 alone keeps
// all 100. In every case the base stays whole, no filter is active, and COMBCALC.INI is not
// renamed.
TEST_F(Filtrage, FiltresAnnulesAvecLeurMessage)
{
    EcrireResultats();
    const struct {
        FiltreBase filtre;
        const char *instruction;
    } cas[] = {
        {Filtre(0, 0, 1), "Le filtre choisi a laissé moins de 2 tirages dans la base..."},
        {Filtre(0), "Tous les tirages ont été conservés suite au filtre défini..."},
        {Filtre(2), "Tous les tirages ont été conservés suite au filtre défini..."},
    };
    for (const auto &c : cas) {
        // The log is cleared for each case so that exactly one message is counted.
        CoutureDialogues::Instance().EffacerJournaux();
        Resultats()->AppliquerFiltre(c.filtre);
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_EQ(Messages()[0].instruction, QString::fromUtf8(c.instruction));
        EXPECT_EQ(Donnees().Base().NbTirages, 100);
        EXPECT_FALSE(Donnees().FiltreActif());
        EXPECT_TRUE(QFile::exists(Chemin("COMBCALC.INI")));
        EXPECT_FALSE(QFile::exists(Chemin("Combcalc.~in")));
    }
    // Messages() then holds only the last case's message, so the advice text is checked on that
    // case alone.
    EXPECT_EQ(Messages()[0].contenu,
              QString::fromUtf8("Vous pouvez choisir un autre filtre en affinant vos critères."));
}

// A comb2.~da left from before makes the filter refuse. The message names the file, the base stays
// whole, and the old copy keeps its content.
TEST_F(Filtrage, CopieRestanteEmpecheLeFiltre)
{
    EcrireResultats();
    EcrireTexte(Chemin("comb2.~da"), "ancienne copie");
    Resultats()->AppliquerFiltre(Filtre(0, 1));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contenu.contains("comb2.~da"));
    EXPECT_EQ(Donnees().Base().NbTirages, 100);
    EXPECT_FALSE(Donnees().FiltreActif());
    EXPECT_TRUE(QFile::exists(Chemin("COMBCALC.INI")));
    EXPECT_EQ(LireTexte(Chemin("comb2.~da")).valeur(), "ancienne copie");
}

TEST_F(Filtrage, ParLeDialogueEtRefusPendantUnTraitement)
{
    auto *dialogue = Controle<TMontantJackpotBox>("MontantJackpotBox");
    // Queues a zero-delay timer that sets the filter and clicks OK. It must be queued before
    // Button75Click, because that call returns only after the dialog closes, and the timer fires
    // while the dialog is open.
    const auto choisir = [&](const FiltreBase &filtre) {
        QTimer::singleShot(0, dialogue, [=] {
            dialogue->FixerFiltre(filtre);
            dialogue->findChild<QPushButton *>("BitBtnOK")->click();
        });
    };
    // While TraitementRetenu holds a task as running, Button75 only shows the wait message;
    // Relacher ends the hold.
    TraitementRetenu recherche(fenetre_->Traitements());
    Resultats()->Button75Click();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction, "Attendez la fin du traitement en cours...");
    recherche.Relacher();

    // Genre 0 with Monday keeps 34 draws, and the next click goes back to 100.
    choisir(Filtre(0, 0, 0, Lundi));
    Resultats()->Button75Click();
    EXPECT_EQ(Donnees().Base().NbTirages, 34);
    Resultats()->Button75Click();
    EXPECT_EQ(Donnees().Base().NbTirages, 100);
    // Les coches restent d'une ouverture à l'autre ; Annuler ne change rien.
    QTimer::singleShot(0, dialogue, [=] { dialogue->findChild<QPushButton *>("BitBtn2")->click(); });
    // Cancelling through BitBtn2 leaves the base whole, but the dialog still holds the Monday
    // filter chosen before.
    Resultats()->Button75Click();
    EXPECT_EQ(Donnees().Base().NbTirages, 100);
    EXPECT_EQ(dialogue->Filtre(), Filtre(0, 0, 0, Lundi));

    // Genre 4 with Monday keeps 17 draws.
    choisir(Filtre(4, 0, 0, Lundi));
    Resultats()->Button75Click();
    EXPECT_EQ(Donnees().Base().NbTirages, 17);
}

TEST_F(Filtrage, DialogueDesCoches)
{
    auto *dialogue = Controle<TMontantJackpotBox>("MontantJackpotBox");
    auto *genres = dialogue->findChild<QListWidget *>("RxCheckListBox1");
    ASSERT_EQ(genres->count(), 5);
    EXPECT_EQ(dialogue->Filtre().Genre, 0);
    // Checking genre 3 unchecks genre 0, so Genre becomes 3.
    genres->item(3)->setCheckState(Qt::Checked); // un seul genre coché à la fois
    EXPECT_EQ(genres->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(dialogue->Filtre().Genre, 3);
    // The month list starts with January at row 0, so row 7 is August.
    EXPECT_EQ(dialogue->findChild<QListWidget *>("RxCheckListBox4")->item(7)->text(),
              QString::fromUtf8("août"));
    // ButtonDecocher clears only the month (3 becomes 0). Button1 and Button2 together then clear
    // the day and the weekday, leaving the genre alone.
    dialogue->FixerFiltre(Filtre(1, 3, 31, 2));
    dialogue->ButtonDecocherClick();
    EXPECT_EQ(dialogue->Filtre(), Filtre(1, 0, 31, 2));
    dialogue->Button1Click();
    dialogue->Button2Click();
    EXPECT_EQ(dialogue->Filtre(), Filtre(1));
}

// Le dialogue prend l'échelle de la fenêtre : sa taille de conception (517 × 441) et chaque
// contrôle à l'échelle, toutes les cases et tous les textes visibles et entiers, sans
// chevauchement, du plancher du texte (un petit écran) aux échelles des grands écrans.
TEST(DialogueFiltre, MisALEchelleDeLEcran)
{
    // The scales tried are the lowest percentage at which the application font still reaches
    // PlancherPolicePoints, then 100 %, then the percentage CalculerEchelle gives for five screen
    // sizes.
    const int plancher = PourcentagePlancher(QApplication::font().pointSizeF(), PlancherPolicePoints);
    std::vector<int> pourcentages{plancher, 100};
    for (const QSize ecran :
         {QSize(1280, 800), QSize(1366, 768), QSize(1600, 1000), QSize(1920, 1080), QSize(2560, 1440)})
        pourcentages.push_back(CalculerEchelle(ecran.width(), ecran.height()).Pourcentage);
    for (const int pourcentage : pourcentages) {
        SCOPED_TRACE(std::to_string(pourcentage) + " %");
        TMontantJackpotBox dialogue;
        dialogue.MettreAEchelle(pourcentage);
        // Integer scaling truncates: at 125 %, 517 × 441 becomes 646 × 551.
        const auto echelle = [pourcentage](int valeur) { return valeur * pourcentage / 100; };
        EXPECT_EQ(dialogue.size(), QSize(echelle(517), echelle(441)));
        EXPECT_EQ(dialogue.findChild<QPushButton *>("BitBtnOK")->geometry(),
                  QRect(echelle(161), echelle(392), echelle(196), echelle(25)));
        EXPECT_EQ(dialogue.findChild<QLabel *>("Label1")->font().pixelSize(), echelle(13));
        // Button fonts scale by point size, while Label1 scales by pixel size from 13.
        EXPECT_DOUBLE_EQ(dialogue.findChild<QPushButton *>("BitBtn2")->font().pointSizeF(),
                         QApplication::font().pointSizeF() * pourcentage / 100);
        // The dialog is shown so that geometries and list viewports take their real sizes.
        dialogue.show();
        const QList<QWidget *> controles = dialogue.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // Exactly 16 direct children are expected. Each must lie inside the dialog and overlap
        // none of the others.
        ASSERT_EQ(controles.size(), 16);
        for (QWidget *controle : controles) {
            const std::string nom = controle->objectName().toStdString();
            EXPECT_TRUE(dialogue.rect().contains(controle->geometry())) << nom;
            if (auto *bouton = qobject_cast<QPushButton *>(controle)) {
                // The button text, with '&' mnemonics removed, plus an 8-pixel margin must fit
                // within the button width.
                EXPECT_LE(QFontMetrics(bouton->font()).horizontalAdvance(bouton->text().remove('&')) + 8,
                          bouton->width())
                    << nom;
            }
            for (QWidget *autre : controles) {
                if (autre != controle) {
                    EXPECT_FALSE(controle->geometry().intersects(autre->geometry()))
                        << nom << " et " << autre->objectName().toStdString();
                }
            }
            if (auto *liste = qobject_cast<QListWidget *>(controle)) {
                // Les cases placées sans attendre la mise en place différée de la liste montrée.
                liste->doItemsLayout();
                for (int i = 0; i < liste->count(); ++i) {
                    const QString texte = liste->item(i)->text();
                    EXPECT_TRUE(liste->viewport()->rect().contains(liste->visualItemRect(liste->item(i))))
                        << nom << " « " << texte.toStdString() << " »";
                    // LargeurManquanteCase must report 0 missing width for every item's box and
                    // text.
                    EXPECT_EQ(LargeurManquanteCase(*liste, liste->model()->index(i, 0)), 0)
                        << nom << " « " << texte.toStdString() << " »";
                }
            }
        }
    }
}

TEST_F(Filtrage, LeDialogueALEchelleDeLaFenetre)
{
    // Inside the main window, the dialog uses the scale percentage held in the configuration.
    const int pourcentage = Donnees().Config().Echelle.Pourcentage;
    EXPECT_EQ(Controle<TMontantJackpotBox>("MontantJackpotBox")->size(),
              QSize(517 * pourcentage / 100, 441 * pourcentage / 100));
}

TEST_F(Filtrage, EnregistrerEtRouvrirUnFiltre)
{
    auto &couture = CoutureDialogues::Instance();
    auto *dialogue = Controle<TMontantJackpotBox>("MontantJackpotBox");
    const FiltreBase choisi = Filtre(1, 1, 0, 2); // « Avec N°Chance », janvier, samedi
    dialogue->FixerFiltre(choisi);
    const QString chemin = Chemin("Filtres/essai.flt");
    // The path is queued as the answer to the next file dialog, which must open in the Filtres
    // folder.
    couture.AjouterChoixFichier(chemin);
    dialogue->ButtonSauverSltClick();
    ASSERT_EQ(couture.DialoguesFichiersAffiches().size(), 1);
    EXPECT_EQ(couture.DialoguesFichiersAffiches()[0].demande.titre,
              QString::fromUtf8("Enregistrer le filtre défini"));
    EXPECT_EQ(couture.DialoguesFichiersAffiches()[0].demande.dossierDepart, Chemin("Filtres"));
    const auto octets = LireOctets(chemin);
    ASSERT_TRUE(octets.ok());
    // The saved file holds 51 space-separated values: five genre values, twelve months, 31 days
    // and three final values. Genre 1 shows as the 1 in the second position, January as the next
    // 1, and weekday 2 as the last 1.
    EXPECT_EQ(octets.valeur(),
              "0 1 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 " + QByteArray("0 ").repeated(31) + "0 0 1");

    // A different filter is set before opening, so that reopening visibly brings back the saved
    // one.
    dialogue->FixerFiltre(Filtre(4, 5, 6, 0));
    couture.AjouterChoixFichier(chemin);
    dialogue->ButtonOuvrirSltClick();
    EXPECT_EQ(dialogue->Filtre(), choisi);

    // Un fichier malformé : message clair, aucune coche ne change.
    EcrireOctets(Chemin("Filtres/court.flt"), "1 0 0");
    couture.AjouterChoixFichier(Chemin("Filtres/court.flt"));
    dialogue->ButtonOuvrirSltClick();
    EXPECT_EQ(dialogue->Filtre(), choisi);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].instruction, QString::fromUtf8("Ce filtre ne peut pas être ouvert."));
    EXPECT_EQ(Messages()[0].contenu,
              QString::fromUtf8(
                  "Le fichier « court.flt » n'est pas valide : il contient 3 valeurs au lieu de 51."));

    // Un enregistrement impossible est signalé.
    couture.AjouterChoixFichier(Chemin("absent/dossier/x.flt"));
    // A path inside folders that do not exist makes saving fail, which adds a second message.
    dialogue->ButtonSauverSltClick();
    ASSERT_EQ(Messages().size(), 2);
    EXPECT_EQ(Messages()[1].instruction, QString::fromUtf8("Le filtre n'a pas été enregistré."));
}

TEST_F(Filtrage, LesGraphiquesEtLHistoriqueSuiventLaBaseFiltree)
{
    auto *historiques = Controle<OngletHistoriques>("Keno8");
    // The history is set to number 7 over draws 1 to 100 before filtering.
    historiques->MontrerHistoriqueNumero(7, 1, 100);
    // Genre 4 with January and weekday 2 keeps 3 draws.
    Resultats()->AppliquerFiltre(Filtre(4, 1, 0, 2)); // « 2nd depuis 04/11/2019 », janvier, samedi
    const BaseTirages &base = Donnees().Base();
    ASSERT_EQ(base.NbTirages, 3);
    // Le 7 n'est dans aucun des trois tirages : l'historique montre un numéro qui y est sorti.
    const int numero = historiques->NumeroHistorique();
    ASSERT_GE(numero, 1);
    const int sorties = Donnees().Tables().NbSorties[numero - 1];
    EXPECT_GE(sorties, 1) << numero;
    EXPECT_EQ(Controle<QRadioButton>("RadioButton3")->text(), QStringLiteral("Sorties (%1)").arg(sorties));
    auto *statistiques = Controle<Graphique>("Chart1");
    EXPECT_EQ(statistiques->Titre().value(0),
              "Graphe de Statistiques (sur 3 tirages, du samedi 7 janvier 2023 au "
              "samedi 21 janvier 2023)");
    // Le pointage montre les rangées 1 à 3 de la base filtrée, cinq numéros chacune.
    auto *pointage = Controle<Graphique>("Chart2");
    EXPECT_EQ(pointage->AxeGauche().Minimum(), 1);
    EXPECT_EQ(pointage->AxeGauche().Maximum(), 3);
    // Series 0 has 5 points per draw. Point i has y equal to the draw row (1-based) and x equal to
    // number i % 5 of that draw, and its label is that same number.
    const Serie &points = pointage->SerieNumero(0);
    ASSERT_EQ(points.NbPoints(), 15);
    for (int i = 0; i < points.NbPoints(); ++i) {
        const Serie::Point &p = points.PointNumero(i);
        const TTirage &tirage = base.Tirages[int(p.y) - 1];
        EXPECT_EQ(p.x, tirage.Numeros[i % 5]) << i;
        EXPECT_EQ(p.etiquette, QString::number(tirage.Numeros[i % 5])) << i;
    }
}
