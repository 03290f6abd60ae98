// Onglet « Historiques » seul : remplissage, vues, résumé, clic droit, export dans les cinq
// formats.
#include "commun/OngletEssai.h"

#include "core/app/FichiersTexte.h"
#include "core/stats/HistoriqueNumero.h"
#include "platform/grille/GrilleChaines.h"
#include "ui/stats/OngletHistoriques.h"

#include <QLabel>
#include <QRadioButton>
#include <zip.h>

namespace
{

// Un membre d'une archive zip, lu en mémoire.
QByteArray LireMembreZip(const QString &chemin, const char *nom)
{
    // Returns an empty array when the archive does not open, when the member is missing, or when
    // fewer bytes are read than its stated size.
    int erreur = 0;
    zip_t *archive = zip_open(QFile::encodeName(chemin).constData(), ZIP_RDONLY, &erreur);
    if (!archive)
        return {};
    QByteArray contenu;
    zip_stat_t etat;
    if (zip_stat(archive, nom, 0, &etat) == 0) {
        if (zip_file_t *membre = zip_fopen(archive, nom, 0)) {
            // The buffer is sized to the uncompressed size from zip_stat before reading into it.
            contenu.resize(qsizetype(etat.size));
            if (zip_fread(membre, contenu.data(), etat.size) != zip_int64_t(etat.size))
                contenu.clear();
            zip_fclose(membre);
        }
    }
    // The archive is closed on every path after it opens, whether or not the member was read.
    zip_close(archive);
    return contenu;
}

// Fixture that builds only the history tab. Tests drive it through its public methods, then read
// the grid and labels by object name.
class Historiques : public OngletEssai
{
protected:
    void SetUp() override
    {
        OngletEssai::SetUp();
        onglet = Creer<OngletHistoriques>();
    }
    OngletHistoriques *onglet = nullptr;
};

} // namespace

TEST_F(Historiques, HistoriqueDuSeptSurToutesLesTirages)
{
    // History of number 7 over draws 1 to 100.
    onglet->MontrerHistoriqueNumero(7, 1, 100);
    auto *grille = Controle<GrilleChaines>("AdvStringGrid3");
    // One header row plus one row for each of the 12 draws where 7 appears.
    ASSERT_EQ(grille->NbRangees(), 13);
    // Le plus récent en tête : tirage 93 du 18 janvier 2023, écart 9 (tirages 84 à 92), suite 1.
    EXPECT_EQ(grille->Cellule(ColHTirage, 1), "93");
    EXPECT_EQ(grille->Cellule(ColHDate, 1), "18/01/2023");
    EXPECT_EQ(grille->Cellule(ColHEcart, 1), "9");
    EXPECT_EQ(grille->Cellule(ColHSuite, 1), "1");
    // Tirages 82 et 83 consécutifs : la suite 2 sur le 83.
    EXPECT_EQ(grille->Cellule(ColHTirage, 2), "83");
    EXPECT_EQ(grille->Cellule(ColHSuite, 2), "2");
    // The oldest appearance is draw 1, which has no earlier gap.
    EXPECT_EQ(grille->Cellule(ColHTirage, 12), "1");
    EXPECT_EQ(grille->Cellule(ColHEcart, 12), "0");
    EXPECT_EQ(grille->Cellule(ColHChance, 12), "1");
    EXPECT_EQ(grille->Cellule(ColHPoids, 12), "122"); // 7 + 20 + 23 + 31 + 40 + 1
    // The radio texts carry the counts: 12 appearances and 100 draws.
    EXPECT_EQ(Controle<QRadioButton>("RadioButton3")->text(), "Sorties (12)");
    EXPECT_EQ(Controle<QRadioButton>("RadioButton4")->text(), "Tout (100)");
    // Écarts des sorties : 0 7 0 6 9 6 12 10 21 1 0 9, plus l'écart actuel 7 : 88 / 13 -> 7.
    const QStringList resume = {Controle<QLabel>("Label41")->text(), Controle<QLabel>("Label43")->text(),
                                Controle<QLabel>("Label45")->text(), Controle<QLabel>("Label47")->text(),
                                Controle<QLabel>("Label49")->text()};
    // In order: current gap, maximum gap, mean gap, current run and maximum run.
    EXPECT_EQ(resume, QStringList({"7", "21", "7", "0", "2"}));
    // Le 7 est en évidence dans ses tirages, la chance partout où elle vaut plus que 0.
    EXPECT_EQ(grille->Apparence(ColHN1, 12).texte, QColor(Qt::yellow));
    EXPECT_EQ(grille->Apparence(ColHN1 + 1, 12).texte, QColor(Qt::white));
    EXPECT_EQ(grille->Apparence(ColHChance, 12).texte, QColor(Qt::black));
    EXPECT_EQ(grille->Apparence(ColHTirage, 3).alignement, Qt::AlignCenter);
}

TEST_F(Historiques, RefaitSurLaNouvelleBase)
{
    onglet->MontrerHistoriqueNumero(7, 1, 100);
    auto *grille = Controle<GrilleChaines>("AdvStringGrid3");
    // Le 9 du dernier tirage devient un 7 : le tirage 100 entre dans les sorties.
    TTirage tirage = session_.Base().Tirages[99];
    tirage.Numeros[0] = 7;
    EXPECT_TRUE(session_.EcrireTirage(99, tirage).isEmpty());
    // After the change, the tab stays on number 7 and rebuilds itself. Draw 100 becomes the newest
    // appearance, with a current gap of 0.
    EXPECT_EQ(onglet->NumeroHistorique(), 7);
    EXPECT_EQ(Controle<QRadioButton>("RadioButton3")->text(), "Sorties (13)");
    EXPECT_EQ(grille->Cellule(ColHTirage, 1), "100");
    EXPECT_EQ(Controle<QLabel>("Label41")->text(), "0");

    // Le dernier tirage supprimé : la plage de « Numéros » s'arrête au 99.
    services_.plageNumeros = {1, 99, QString()};
    Controle<QRadioButton>("RadioButton4")->click();
    ASSERT_TRUE(session_.SupprimerTirage(99).ok());
    EXPECT_EQ(Controle<QRadioButton>("RadioButton4")->text(), "Tout (99)");
    Controle<QRadioButton>("RadioButton4")->click();
    // Header plus 99 draws.
    ASSERT_EQ(grille->NbRangees(), 100);
    EXPECT_EQ(grille->Cellule(ColHTirage, 1), "99");
}

// Une base où le numéro montré n'est plus sorti : l'historique passe à un numéro sorti, tiré
// au hasard, jamais à un numéro sans sortie et une grille vide.
TEST_F(Historiques, NumeroSansSortieSurLaNouvelleBaseRemplace)
{
    onglet->MontrerHistoriqueNumero(7, 1, 100);
    // Les tirages 2 à 4 seuls, où le 7 n'est pas.
    services_.plageNumeros = {1, 3, QString()};
    session_.AppliquerFiltre({1, 2, 3});
    // The replacement number is random, so the check is repeated to cover several picks.
    for (int essai = 0; essai < 20; ++essai) {
        onglet->BaseChangee();
        const int numero = onglet->NumeroHistorique();
        ASSERT_GE(numero, 1);
        // NbSorties is indexed from 0, hence numero − 1. Each pick must have at least one
        // appearance.
        const int sorties = session_.Tables().NbSorties[numero - 1];
        ASSERT_GE(sorties, 1) << numero;
        EXPECT_EQ(onglet->NbSortiesHistorique(), sorties);
        EXPECT_EQ(Controle<QRadioButton>("RadioButton3")->text(),
                  QStringLiteral("Sorties (%1)").arg(sorties));
        // The grid holds a header plus one row for each appearance, so it is never empty.
        EXPECT_EQ(Controle<GrilleChaines>("AdvStringGrid3")->NbRangees(), sorties + 1);
        EXPECT_EQ(Controle<QLabel>("RxLabel20")->text(), TitreHistorique(numero));
    }
}

TEST_F(Historiques, VuesToutPuisSorties)
{
    onglet->MontrerHistoriqueNumero(7, 1, 100);
    auto *grille = Controle<GrilleChaines>("AdvStringGrid3");
    // The exported rows are kept so the "Sorties" view can be compared after the switch back.
    const TableExport sorties = grille->ContenuExport();
    Controle<QRadioButton>("RadioButton4")->click();
    ASSERT_EQ(grille->NbRangees(), 101);
    EXPECT_EQ(grille->Cellule(ColHTirage, 1), "100");
    // Draw 100 does not contain 7. The six draws before it without 7 give a gap of 6, and its run
    // is 0.
    EXPECT_EQ(grille->Cellule(ColHEcart, 1), "6"); // tirages 94 à 99 sans le 7
    EXPECT_EQ(grille->Cellule(ColHSuite, 1), "0");
    EXPECT_EQ(grille->Cellule(ColHTirage, 100), "1");
    EXPECT_EQ(grille->Cellule(ColHEcart, 100), "0");
    EXPECT_EQ(grille->Cellule(ColHSuite, 100), "1");
    EXPECT_EQ(grille->Apparence(ColHN1 + 2, 1).texte, QColor(Qt::white)); // tirage sans le 7
    Controle<QRadioButton>("RadioButton3")->click();
    // Going back to "Sorties" rebuilds the same rows as before.
    EXPECT_EQ(grille->ContenuExport().rangees, sorties.rangees);
    EXPECT_EQ(Controle<QLabel>("Label45")->text(), "7");
}

TEST_F(Historiques, ClicDroitGardeLeTexteDeLaCellule)
{
    onglet->MontrerHistoriqueNumero(7, 1, 100);
    // A right-click on the date of row 1 stores that cell's text in the session.
    emit Controle<GrilleChaines>("AdvStringGrid3")->celluleCliqueeDroite(ColHDate, 1);
    EXPECT_EQ(session_.TexteCelluleHistorique(), "18/01/2023");
}

// Après un changement de la base, la grille triée par un clic sur un en-tête : la peinture et le
// clic droit suivent la ligne de chaque rangée, et l'export le résumé refait.
TEST_F(Historiques, GrilleTrieeApresUnChangementDeLaBase)
{
    onglet->MontrerHistoriqueNumero(7, 1, 100);
    auto *grille = Controle<GrilleChaines>("AdvStringGrid3");
    TTirage tirage = session_.Base().Tirages[99]; // 9 13 19 33 39 : le 9 devient un 7
    tirage.Numeros[0] = 7;
    EXPECT_TRUE(session_.EcrireTirage(99, tirage).isEmpty());
    // Sorting by weight moves draw 100 away from row 1. The test then finds its row and checks
    // that colours and right-click text follow the row, not its old position.
    grille->CliquerEnTete(ColHPoids, false);
    int cent = 1;
    while (cent < grille->NbRangees() && grille->Cellule(ColHTirage, cent) != "100")
        ++cent;
    ASSERT_LT(cent, grille->NbRangees());
    ASSERT_NE(cent, 1);
    EXPECT_EQ(grille->Apparence(ColHN1, cent).texte, QColor(Qt::yellow));
    EXPECT_EQ(grille->Apparence(ColHN1 + 1, cent).texte, QColor(Qt::white));
    for (int rangee = 0; rangee < grille->NbRangees(); ++rangee) {
        // Every row, header included, must hand back the text now shown in the tirage column.
        emit grille->celluleCliqueeDroite(ColHTirage, rangee);
        EXPECT_EQ(session_.TexteCelluleHistorique(), grille->Cellule(ColHTirage, rangee)) << rangee;
    }

    // The queued file answer uses format 1, which writes text.
    Couture().AjouterChoixFichier(QDir(dossier_.path()).filePath("h.txt"), 1);
    onglet->BitBtnWithColor16Click();
    const QStringList texte = DecouperLignes(LireTexte(QDir(dossier_.path()).filePath("h.txt")).valeur());
    ASSERT_GT(texte.size(), 7);
    EXPECT_EQ(texte[0], TitreHistorique(7));
    const auto valeur = [this](const char *nom) { return Controle<QLabel>(nom)->text(); };
    // Draw 100 now contains 7, so the current gap is 0. The export's summary line must use the
    // recomputed values.
    EXPECT_EQ(valeur("Label41"), "0");
    EXPECT_EQ(texte[7], "Ecart Actuel=" + valeur("Label41") + ", Ecart Max=" + valeur("Label43") +
                            ", Ecart Moyen=" + valeur("Label45") + ", Suite Actuelle=" + valeur("Label47") +
                            ", Suite Max=" + valeur("Label49"));
}

TEST_F(Historiques, ExportDansLesCinqFormats)
{
    onglet->MontrerHistoriqueNumero(7, 1, 100);
    const QDir dossier(dossier_.path());
    const QString chemins[] = {dossier.filePath("h.txt"), dossier.filePath("h.htm"),
                               dossier.filePath("h.docx"), dossier.filePath("h.xlsx"),
                               dossier.filePath("h.csv")};
    // Le nom tapé sans suffixe prend celui du type choisi.
    for (int format = 1; format <= 5; ++format) {
        Couture().AjouterChoixFichier(dossier.filePath("h"), format);
        onglet->BitBtnWithColor16Click();
    }
    ASSERT_EQ(Couture().DialoguesFichiersAffiches().size(), 5);
    const DemandeFichier &demande = Couture().DialoguesFichiersAffiches()[0].demande;
    EXPECT_EQ(demande.titre, "Sauver l'historique");
    EXPECT_EQ(demande.extensionParDefaut, "TXT");
    EXPECT_TRUE(demande.filtre.contains("Format Word (*.docx)|*.docx|Format Excel (*.xlsx)|*.xlsx"));
    // Le nom du fichier précédent reste proposé.
    EXPECT_EQ(Couture().DialoguesFichiersAffiches()[1].demande.nomPropose, chemins[0]);
    EXPECT_TRUE(Couture().MessagesAffiches().isEmpty());

    const QStringList texte = DecouperLignes(LireTexte(chemins[0]).valeur());
    ASSERT_GT(texte.size(), 12);
    EXPECT_EQ(texte[0], TitreHistorique(7));
    EXPECT_EQ(texte[1], " ");
    EXPECT_EQ(texte[2] + "\n" + texte[3], InstructionHistorique);
    EXPECT_EQ(texte[5], "");
    EXPECT_EQ(texte[7], "Ecart Actuel=7, Ecart Max=21, Ecart Moyen=7, Suite Actuelle=0, Suite Max=2");
    EXPECT_TRUE(texte[9].startsWith("Tirage"));
    EXPECT_TRUE(texte[9].contains("Numéro Chance"));
    EXPECT_TRUE(texte[10].startsWith("93 "));
    // Nine lines before the header, then the header, then 12 rows.
    EXPECT_EQ(texte.size(), 9 + 13);

    const QString html = LireTexte(chemins[1]).valeur();
    EXPECT_TRUE(html.contains("<center><b>" + TitreHistorique(7) + "<BR><BR> </b></center>"));
    EXPECT_LT(html.indexOf("<body>"), html.indexOf("<center>"));
    EXPECT_TRUE(html.contains("<td>18/01/2023</td>"));

    // The docx and xlsx files are zip archives, so their text is checked in their XML members.
    const QByteArray document = LireMembreZip(chemins[2], "word/document.xml");
    EXPECT_TRUE(document.contains("Numéro Chance"));
    EXPECT_TRUE(document.contains("18/01/2023"));
    const QByteArray chaines = LireMembreZip(chemins[3], "xl/sharedStrings.xml");
    EXPECT_TRUE(chaines.contains("Numéro Chance"));
    EXPECT_TRUE(chaines.contains("18/01/2023"));
    EXPECT_FALSE(LireMembreZip(chemins[3], "xl/worksheets/sheet1.xml").isEmpty());

    const QStringList csv = DecouperLignes(LireTexte(chemins[4]).valeur());
    // Header plus 12 rows, with no title or summary lines.
    ASSERT_EQ(csv.size(), 13);
    EXPECT_EQ(csv[0], "Tirage;Date;N1;N2;N3;N4;N5;Numéro Chance;Ecart;Suite;Poids");
    EXPECT_TRUE(csv[1].startsWith("93;18/01/2023;"));
}

TEST_F(Historiques, ExportQuiEchoueEstSignaleEtAnnulationNEcritRien)
{
    onglet->MontrerHistoriqueNumero(7, 1, 100);
    // A cancelled dialog writes nothing and shows no message.
    Couture().AjouterAnnulationFichier();
    onglet->BitBtnWithColor16Click();
    EXPECT_TRUE(Couture().MessagesAffiches().isEmpty());
    for (int format = 1; format <= 5; ++format) {
        // The test does not create the "absent" folder, so each format fails to write and adds one
        // message.
        Couture().AjouterChoixFichier(QDir(dossier_.path()).filePath("absent/h"), format);
        onglet->BitBtnWithColor16Click();
        ASSERT_EQ(Couture().MessagesAffiches().size(), format);
        EXPECT_EQ(Couture().MessagesAffiches().last().instruction, "L'historique n'a pas pu être sauvé.");
        EXPECT_FALSE(Couture().MessagesAffiches().last().contenu.isEmpty());
    }
}
