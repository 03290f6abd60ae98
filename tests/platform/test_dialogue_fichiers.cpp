/*
 * Exercises the file-choice helpers in both dialogue modes. FiltresQt turns a pipe-separated
 * description|patterns string into Qt name filters. ChoisirFichier takes a DemandeFichier and
 * returns an optional choice holding a path and a 1-based filter index. In script mode it hands
 * out choices queued on the CoutureDialogues singleton and records every request. In real mode,
 * PiloterModal opens the QFileDialog and runs a callback on it that plays the user, while
 * DossierCourantGarde puts back whatever current folder a test or dialogue changed.
 */
#include "commun/AttenteEvenements.h"
#include "platform/CoutureDialogues.h"
#include "platform/DialoguesFichiers.h"
#include "test_dialogue_pilote.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// Entries alternate description then patterns, split by '|'; patterns inside one entry are split
// by ';', so this string holds two filters, text and html, numbered 1 and 2 by ChoisirFichier.
const QString FiltreHistorique = "Format Texte (*.txt)|*.txt|Format Html (*.htm,*.html) |*.htm;*.html";

// Remet le dossier courant du test à la fin, quoi qu'il arrive.
class DossierCourantGarde
{
public:
    // Runs when the guard leaves scope, including when an ASSERT returns early from the test, so
    // later tests start in the same folder.
    ~DossierCourantGarde() { QDir::setCurrent(avant_); }

private:
    // Captured when the guard is constructed, so the guard must be declared before the test
    // changes the current folder.
    QString avant_ = QDir::currentPath();
};

} // namespace

TEST(DialoguesFichiers, FiltresQtGardeLesDescriptionsEtReunitLesMotifs)
{
    // The description is kept verbatim, its own parentheses included, and its trailing space is
    // dropped: "Format Html (*.htm,*.html) " with "*.htm;*.html" gives "Format Html (*.htm,*.html)
    // (*.htm *.html)".
    EXPECT_EQ(FiltresQt(FiltreHistorique),
              (QStringList{"Format Texte (*.txt) (*.txt)", "Format Html (*.htm,*.html) (*.htm *.html)"}));
    EXPECT_EQ(FiltresQt("Fichiers Grilles (*.grl)|*.grl"), QStringList{"Fichiers Grilles (*.grl) (*.grl)"});
    EXPECT_TRUE(FiltresQt("").isEmpty());
    // A description with no patterns part after it yields no filter at all, the same as an empty
    // string.
    EXPECT_TRUE(FiltresQt("Description sans motifs").isEmpty());
}

TEST(DialoguesFichiers, EnScriptLesChoixPrevusSontRendusPuisLAnnulation)
{
    ModeDialoguesTemporaire script(ModeDialogues::Script);
    CoutureDialogues &couture = CoutureDialogues::Instance();
    couture.AjouterChoixFichier("/donnees/a.txt");
    // The second argument is the filter index the choice reports; the first choice, queued without
    // one, comes back at 261 with 1, the same as the demande's own index.
    couture.AjouterChoixFichier("/donnees/b.htm", 2);
    couture.AjouterAnnulationFichier();

    // In order: sorte, titre, starting folder, filter string, 1-based filter index, default
    // extension and proposed file name.
    DemandeFichier demande{DemandeFichier::Sorte::Enregistrer,
                           "Sauver l'historique",
                           "/donnees",
                           FiltreHistorique,
                           1,
                           "TXT",
                           {}};
    const auto premier = ChoisirFichier(nullptr, demande);
    ASSERT_TRUE(premier);
    EXPECT_EQ(premier->chemin, "/donnees/a.txt");
    EXPECT_EQ(premier->indexFiltre, 1);
    const auto second = ChoisirFichier(nullptr, demande);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->indexFiltre, 2);
    EXPECT_FALSE(ChoisirFichier(nullptr, demande));
    // Once the queue is empty, every further call behaves as a cancel instead of blocking on a
    // real dialogue.
    EXPECT_FALSE(ChoisirFichier(nullptr, demande)) << "rien de prévu : annulé";

    // Every call is recorded, the one with nothing queued too, hence four entries; a cancelled
    // entry has an empty choix.
    const QList<DialogueFichierAffiche> &affiches = couture.DialoguesFichiersAffiches();
    ASSERT_EQ(affiches.size(), 4);
    EXPECT_EQ(affiches[0].demande.titre, "Sauver l'historique");
    EXPECT_EQ(affiches[0].demande.sorte, DemandeFichier::Sorte::Enregistrer);
    EXPECT_EQ(affiches[1].choix->chemin, "/donnees/b.htm");
    EXPECT_FALSE(affiches[3].choix);
}

TEST(DialoguesFichiers, LeVraiDialogueOuvreSurSonDossierEtRemetLeDossierCourant)
{
    ModeDialoguesTemporaire reel(ModeDialogues::Reel);
    DossierCourantGarde garde;
    QTemporaryDir programme, fichiers;
    ASSERT_TRUE(programme.isValid() && fichiers.isValid());
    const QString cheminHtml = QDir(fichiers.path()).filePath("historique.htm");
    QFile fichier(cheminHtml);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    // The current folder is moved elsewhere, so the dialogue must open on the demande's folder and
    // not on the current one, and the check at 310 can detect a folder left changed.
    ASSERT_TRUE(QDir::setCurrent(programme.path()));

    const DemandeFichier demande{
        DemandeFichier::Sorte::Ouvrir, "Ouvrir l'historique", fichiers.path(), FiltreHistorique, 1, {}, {}};
    for (const bool confirme : {true, false}) {
        SCOPED_TRACE(confirme ? "confirmé" : "annulé");
        const auto repondre = [&](QFileDialog &d) {
            EXPECT_EQ(d.windowTitle(), demande.titre);
            EXPECT_EQ(QDir(d.directory()), QDir(fichiers.path()));
            EXPECT_EQ(d.nameFilters(), FiltresQt(FiltreHistorique));
            // La description montrée est celle demandée ; l'utilisateur prend le filtre 2.
            EXPECT_EQ(d.selectedNameFilter(), "Format Texte (*.txt)");
            // Taking the second filter lets 314 show that the returned index is read back from the
            // dialogue's selection, still 1-based.
            d.selectNameFilter(d.nameFilters()[1]);
            // Un dialogue qui change de dossier courant.
            QDir::setCurrent(fichiers.path());
            if (confirme) {
                d.selectFile(cheminHtml);
                // QFileDialog overrides accept() as a protected member, so the call goes through
                // the public QDialog one and still dispatches to the file dialogue's override.
                static_cast<QDialog &>(d).accept();
            } else {
                d.reject();
            }
        };
        const auto choix =
            PiloterModal<QFileDialog>([&] { return ChoisirFichier(nullptr, demande); }, repondre);
        // Checked after the cancelled run too: the current folder is put back whichever way the
        // dialogue closes.
        EXPECT_EQ(QDir::current(), QDir(programme.path()));
        ASSERT_EQ(choix.has_value(), confirme);
        if (confirme) {
            EXPECT_EQ(QFileInfo(choix->chemin), QFileInfo(cheminHtml));
            EXPECT_EQ(choix->indexFiltre, 2);
        }
    }
}

// Un nom tapé sans point prend le suffixe du type choisi dans le dialogue, et la couture des
// dialogues complète de même le nom prévu par un test ; un type sans suffixe à lui prend
// l'extension par défaut, et un nom qui a un point reste tel quel.
TEST(DialoguesFichiers, LeTypeChoisiDonneLeSuffixeDuNomTape)
{
    DossierCourantGarde garde;
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    // Four filters: 1 text, 2 html, 3 xlsx and 4 all files, whose "*.*" pattern gives no suffix of
    // its own.
    const DemandeFichier demande{DemandeFichier::Sorte::Enregistrer,
                                 "Sauver l'historique",
                                 dossier.path(),
                                 FiltreHistorique +
                                     "|Format Excel (*.xlsx)|*.xlsx|Tous les fichiers (*.*)|*.*",
                                 1,
                                 "TXT",
                                 {}};
    // Worked cases: type 4 has no suffix, so "hist" takes the default extension as written,
    // "hist.TXT"; type 2 takes the first html pattern, "hist.htm"; "hist.v2" already has a dot and
    // stays unchanged under type 3.
    const struct Cas {
        int type;
        const char *tape;
        const char *fichier;
    } cas[] = {{3, "hist", "hist.xlsx"},
               {2, "hist", "hist.htm"},
               {1, "hist", "hist.txt"},
               {4, "hist", "hist.TXT"},
               {3, "hist.v2", "hist.v2"}};
    for (const Cas &c : cas) {
        SCOPED_TRACE(std::string(c.tape) + ", type " + std::to_string(c.type));
        const QString attendu = QDir(dossier.path()).filePath(c.fichier);
        {
            // Scoped in its own braces so real mode ends before the script-mode half of the same
            // case starts at 368.
            ModeDialoguesTemporaire reel(ModeDialogues::Reel);
            const auto choix = PiloterModal<QFileDialog>(
                [&] { return ChoisirFichier(nullptr, demande); },
                [&](QFileDialog &d) {
                    // L'utilisateur prend le type au clavier, puis tape le nom.
                    auto *types = d.findChild<QComboBox *>("fileTypeCombo");
                    ASSERT_TRUE(types);
                    // Starting on filter 1, c.type - 1 presses of Down reach the wanted type; 359
                    // checks the 0-based combo index before the name is typed.
                    for (int fois = 1; fois < c.type; ++fois) {
                        QKeyEvent bas(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                        QApplication::sendEvent(types, &bas);
                    }
                    ASSERT_EQ(types->currentIndex(), c.type - 1);
                    d.findChild<QLineEdit *>("fileNameEdit")->setText(c.tape);
                    static_cast<QDialog &>(d).accept();
                });
            ASSERT_TRUE(choix);
            EXPECT_EQ(QFileInfo(choix->chemin).absoluteFilePath().toStdString(),
                      QFileInfo(attendu).absoluteFilePath().toStdString());
            EXPECT_EQ(choix->indexFiltre, c.type);
        }
        ModeDialoguesTemporaire script(ModeDialogues::Script);
        // The queued path has no extension; ChoisirFichier must complete it from the given type
        // exactly as the real dialogue did above.
        CoutureDialogues::Instance().AjouterChoixFichier(QDir(dossier.path()).filePath(c.tape), c.type);
        const auto prevu = ChoisirFichier(nullptr, demande);
        ASSERT_TRUE(prevu);
        EXPECT_EQ(prevu->chemin.toStdString(), attendu.toStdString());
    }
}

// Le dialogue préparé d'une fenêtre sert à chaque choix fait depuis elle ou l'un de ses contrôles :
// chaque fois mis à la demande (titre, sorte, dossier, filtres, nom proposé), sans rien garder du
// choix précédent (le nom tapé, le filtre pris, le suffixe du type). Caché, il ne laisse rien de
// montré : ni sa liste de complétion, fenêtre à elle qu'un dialogue détruit emportait avec lui.
TEST(DialoguesFichiers, LeDialoguePrepareSertAChaqueChoixSansRienGarderDuPrecedent)
{
    ModeDialoguesTemporaire reel(ModeDialogues::Reel);
    DossierCourantGarde garde;
    QTemporaryDir premier, second;
    ASSERT_TRUE(premier.isValid() && second.isValid());
    QFile essai(QDir(second.path()).filePath("essai.lst"));
    ASSERT_TRUE(essai.open(QIODevice::WriteOnly));
    essai.close();
    QWidget fenetre;
    auto *controle = new QWidget(&fenetre);
    // Prepared on the window, the dialogue then serves requests made from its child control too,
    // as the parent check at 410 shows.
    PreparerDialogueFichiers(&fenetre);
    const DemandeFichier sauver{DemandeFichier::Sorte::Enregistrer,
                                "Sauver l'historique",
                                premier.path(),
                                FiltreHistorique,
                                2,
                                "TXT",
                                "historique.htm"};
    const DemandeFichier ouvrir{DemandeFichier::Sorte::Ouvrir,
                                "Charger une liste",
                                second.path(),
                                "Fichiers Listes (*.lst)|*.lst",
                                1,
                                {},
                                {}};
    // Keeps the first dialogue's address, so the second run can prove the same object was reused
    // and the end of the test can inspect it once hidden.
    QFileDialog *vu = nullptr;
    const auto sauve = PiloterModal<QFileDialog>([&] { return ChoisirFichier(controle, sauver); },
                                                 [&](QFileDialog &d) {
                                                     vu = &d;
                                                     EXPECT_EQ(d.parent(), &fenetre);
                                                     EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
                                                     // The suffix comes from filter 2's first pattern,
                                                     // "*.htm;*.html" giving "htm", not from the "TXT"
                                                     // default extension; so "autre" becomes autre.htm at
                                                     // 419.
                                                     EXPECT_EQ(d.defaultSuffix(), "htm");
                                                     auto *nom = d.findChild<QLineEdit *>("fileNameEdit");
                                                     EXPECT_EQ(nom->text(), "historique.htm");
                                                     nom->setText("autre");
                                                     static_cast<QDialog &>(d).accept();
                                                 });
    ASSERT_TRUE(sauve);
    EXPECT_EQ(QFileInfo(sauve->chemin), QFileInfo(QDir(premier.path()).filePath("autre.htm")));
    const auto ouvert = PiloterModal<QFileDialog>(
        [&] { return ChoisirFichier(controle, ouvrir); },
        [&](QFileDialog &d) {
            EXPECT_EQ(&d, vu) << "un second dialogue a été construit";
            EXPECT_EQ(d.windowTitle(), ouvrir.titre);
            EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptOpen);
            EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFile);
            EXPECT_EQ(QDir(d.directory()), QDir(second.path()));
            EXPECT_EQ(d.nameFilters(), FiltresQt(ouvrir.filtre));
            // "lst" comes from the open request's only pattern; nothing of the earlier "htm"
            // suffix is left behind.
            EXPECT_EQ(d.defaultSuffix(), "lst");
            auto *nom = d.findChild<QLineEdit *>("fileNameEdit");
            // The "autre" typed during the save is gone: the reused dialogue starts each request
            // with only the demande's proposed name, here none.
            EXPECT_EQ(nom->text(), QString());
            // L'utilisateur tape le nom, sa liste de complétion s'ouvre, et il valide par Entrée.
            EXPECT_TRUE(AttendreQue([&d] { return d.isActiveWindow(); }, 5000));
            nom->setFocus();
            QTest::keyClicks(nom, "essai.lst");
            EXPECT_TRUE(AttendreQue([nom] { return nom->completer()->popup()->isVisible(); }, 5000));
            // While the completion popup is open it takes the keyboard, so Return is sent there to
            // accept the name; otherwise it goes to the name field.
            QWidget *cible = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : nom;
            QTest::keyClick(cible, Qt::Key_Return);
        });
    ASSERT_TRUE(ouvert);
    EXPECT_EQ(QFileInfo(ouvert->chemin), QFileInfo(essai));
    // Only one QFileDialog child exists under the window after two requests.
    EXPECT_EQ(fenetre.findChildren<QFileDialog *>().size(), 1);
    // Le dialogue caché, aucune de ses fenêtres ne reste devant la fenêtre, à prendre le clic suivant :
    // ni celles qu'il tient, ni sa liste de complétion, fenêtre sans parent.
    for (QWidget *fenetreDuDialogue : QApplication::topLevelWidgets())
        EXPECT_FALSE(fenetreDuDialogue->isVisible() && vu->isAncestorOf(fenetreDuDialogue))
            << fenetreDuDialogue->metaObject()->className() << " encore montrée";
    // The completion list has no parent, so the ancestor loop above cannot see it; these two
    // checks cover it separately.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(vu->findChild<QLineEdit *>("fileNameEdit")->completer()->popup()->isVisible());
}
