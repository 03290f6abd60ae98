// Services de la fenêtre principale hors des onglets : commandes de l'onglet
// « Résultats » (filtre, infos, aide, quitter), menu « Co&pier » / « C&oller », filtres
// de touches, aide et verrou de F1, progression des archives zip.
#include "ui/app/KenoMain.h"

#include "platform/Classes.h"
#include "ui/app/About.h"
#include "ui/app/FiltresChamps.h"
#include "ui/app/MontantJackpot.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>

namespace
{
// Sorts a control into the kind that decides the copy and paste menu, matching on class names
// through EstDeClasse. A null control counts as Autre. A QLineEdit with a non-empty input mask
// becomes Masque, and both copy and paste then only beep.
SorteMenu SorteDe(const QWidget *controle)
{
    if (!controle)
        return SorteMenu::Autre;
    if (EstDeClasse(controle, "QLineEdit"))
        return static_cast<const QLineEdit *>(controle)->inputMask().isEmpty() ? SorteMenu::Edition
                                                                               : SorteMenu::Masque;
    // Les éditeurs numériques sont des champs de saisie.
    if (EstDeClasse(controle, "EditeurNumerique"))
        return SorteMenu::Edition;
    if (EstDeClasse(controle, "QPlainTextEdit") || EstDeClasse(controle, "QTextEdit"))
        return SorteMenu::Memo;
    // Every grid kind copies TexteCelluleHistorique in Copier1Click rather than any selection of
    // its own, so these three classes share one case.
    if (EstDeClasse(controle, "GrilleChaines") || EstDeClasse(controle, "QTableWidget") ||
        EstDeClasse(controle, "QTableView"))
        return SorteMenu::Grille;
    return SorteMenu::Autre;
}

// Creates a push button owned by the parent with an object name and a tooltip. The object name is
// what BrancherMenuEtTouches and the key filters later look up.
QPushButton *Commande(QWidget *parent, const char *nom, const QString &texte, const QString &bulle)
{
    auto *bouton = new QPushButton(texte, parent);
    bouton->setObjectName(nom);
    bouton->setToolTip(bulle);
    return bouton;
}
} // namespace

void TKenoMainForm::ConstruireCommandesResultats(QWidget *page)
{
    Button75 = Commande(page, "Button75", QStringLiteral("&Filtrer la base des tirages"),
                        QStringLiteral("Filtrer la base des tirages"));
    ButtonApropos = Commande(page, "ButtonApropos", QStringLiteral("I&nfos"),
                             QStringLiteral("Informations sur le logiciel"));
    ButtonAide = Commande(page, "ButtonAide", QStringLiteral("Aide"),
                          QStringLiteral("Aide de l'application (raccourci par la touche F1)"));
    Exit = Commande(page, "Exit", QStringLiteral("&Quitter"), QStringLiteral("Quitter l'application"));
    connect(Button75, &QPushButton::clicked, this, &TKenoMainForm::Button75Click);
    connect(ButtonApropos, &QPushButton::clicked, this, &TKenoMainForm::ButtonAproposClick);
    connect(ButtonAide, &QPushButton::clicked, this, &TKenoMainForm::ButtonAideClick);
    connect(Exit, &QPushButton::clicked, this, &TKenoMainForm::ExitClick);

    // Commandes du mode de mise à jour, cachées hors de ce mode.
    AjoutLibre = Commande(page, "AjoutLibre", QStringLiteral("&Modifier"),
                          QStringLiteral("Modifier l'enregistrement en cours"));
    DeSelect =
        Commande(page, "DeSelect", QStringLiteral("&Effacer"), QStringLiteral("Désélectionner les numéros"));
    SupprGrille = Commande(page, "SupprGrille", QStringLiteral("&Supprimer"),
                           QStringLiteral("Supprimer l'enregistrement en cours"));
    VideRapports = Commande(page, "VideRapports", QStringLiteral("&Vider les rapports"),
                            QStringLiteral("Vider le tableau des rapports"));
    // The update-mode commands start hidden and are laid out next to the filter button, so showing
    // them needs no change to the layout.
    for (QPushButton *bouton : {AjoutLibre, DeSelect, SupprGrille, VideRapports})
        bouton->hide();
    connect(AjoutLibre, &QPushButton::clicked, this, &TKenoMainForm::AjoutLibreClick);
    connect(DeSelect, &QPushButton::clicked, this, &TKenoMainForm::ViderSaisie);
    connect(SupprGrille, &QPushButton::clicked, this, &TKenoMainForm::SupprGrilleClick);
    connect(VideRapports, &QPushButton::clicked, this, &TKenoMainForm::VideRapportsClick);

    auto *ligneFiltre = new QHBoxLayout;
    ligneFiltre->addWidget(Button75);
    ligneFiltre->addWidget(AjoutLibre);
    ligneFiltre->addWidget(DeSelect);
    ligneFiltre->addWidget(SupprGrille);
    ligneFiltre->addWidget(VideRapports);
    ligneFiltre->addStretch();
    auto *ligneCommandes = new QHBoxLayout;
    ligneCommandes->addWidget(ButtonApropos);
    ligneCommandes->addWidget(ButtonAide);
    ligneCommandes->addStretch();
    ligneCommandes->addWidget(Exit);
    // Sous la colonne de droite de l'onglet, avant son ressort final.
    auto *disposition = qobject_cast<QBoxLayout *>(page->layout());
    // Takes the last item of the page's box layout as the right-hand column, and falls back to the
    // page layout itself when that item is not a box layout.
    auto *droite = disposition
                       ? qobject_cast<QBoxLayout *>(disposition->itemAt(disposition->count() - 1)->layout())
                       : nullptr;
    if (!droite)
        droite = disposition;
    // Both rows are inserted at count() - 1 so the column's final stretch stays last. For example,
    // [a, b, stretch] becomes [a, b, filter, stretch] and then [a, b, filter, commands, stretch].
    droite->insertLayout(droite->count() - 1, ligneFiltre);
    droite->insertLayout(droite->count() - 1, ligneCommandes);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Copier1 = PopupMenu1->addAction(QStringLiteral("Co&pier"), this, &TKenoMainForm::Copier1Click);
    Copier1->setObjectName("Copier1");
    Coller1 = PopupMenu1->addAction(QStringLiteral("C&oller"), this, &TKenoMainForm::Coller1Click);
    Coller1->setObjectName("Coller1");
    // Paste stays disabled until Copier1Click has really copied something; only that path enables
    // it.
    Coller1->setEnabled(false);

    Timer4 = new QTimer(this);
    Timer4->setObjectName("Timer4");
    // A one-second tick that Timer4Timer stops once Aide.Top() reports true.
    Timer4->setInterval(1000);
    connect(Timer4, &QTimer::timeout, this, &TKenoMainForm::Timer4Timer);
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &TKenoMainForm::FormShortCut);
    // Help is opened through this replaceable function, and ButtonAideClick treats a false return
    // as a failure.
    OuvrirDocument = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

void TKenoMainForm::BrancherMenuEtTouches()
{
    // Les champs de tous les onglets existent à cette étape.
    for (QWidget *controle : findChildren<QWidget *>()) {
        const QString nom = controle->objectName();
        if (auto *champ = qobject_cast<QLineEdit *>(controle);
            champ && FiltreTouchesDe(nom) != FiltreTouches::Aucun)
            InstallerFiltreTouches(champ, FiltreTouchesDe(nom));
        if (!PorteMenuCopier(nom))
            continue;
        // Le menu d'une grille s'ouvre sur sa zone de cellules.
        auto *vue = qobject_cast<QAbstractItemView *>(controle);
        // For item views the request arrives from the viewport, so the point is in viewport
        // coordinates, and mapToGlobal is called on that same zone.
        QWidget *zone = vue ? vue->viewport() : controle;
        zone->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(zone, &QWidget::customContextMenuRequested, this,
                [this, controle, zone](const QPoint &point) {
                    PopupMenu1Popup(controle);
                    // The menu opens only when at least one action is visible after
                    // PopupMenu1Popup has set them up.
                    if (Copier1->isVisible() || Coller1->isVisible())
                        PopupMenu1->popup(zone->mapToGlobal(point));
                });
    }
}

void TKenoMainForm::PopupMenu1Popup(QWidget *controle)
{
    // Remembered so that Copier1Click and Coller1Click act on the control the menu was opened for.
    controleMenu_ = controle;
    const SorteMenu sorte = SorteDe(controle);
    const auto *champ = qobject_cast<const QLineEdit *>(controle);
    // Only a QLineEdit can report selected text; every other kind passes false to EtatMenuCopier.
    const EtatMenu etat = EtatMenuCopier(sorte, champ && champ->hasSelectedText());
    if (etat.bip) {
        QApplication::beep();
        return;
    }
    Copier1->setVisible(etat.copierVisible);
    Copier1->setEnabled(etat.copierActif);
    Coller1->setVisible(etat.collerVisible);
}

void TKenoMainForm::Copier1Click()
{
    switch (SorteDe(controleMenu_)) {
    case SorteMenu::Edition:
        static_cast<QLineEdit *>(controleMenu_)->copy();
        break;
    case SorteMenu::Memo:
        // SorteDe gives Memo only for QPlainTextEdit or QTextEdit, so the fallback cast covers the
        // second case.
        if (auto *texte = qobject_cast<QPlainTextEdit *>(controleMenu_))
            texte->copy();
        else
            static_cast<QTextEdit *>(controleMenu_)->copy();
        break;
    case SorteMenu::Grille:
        QApplication::clipboard()->setText(TexteCelluleHistorique);
        break;
    case SorteMenu::Masque:
    case SorteMenu::Autre:
        QApplication::beep();
        return;
    }
    // Reached only after a copy; the Masque and Autre cases return earlier, so paste is never
    // enabled by a beep.
    Coller1->setEnabled(true);
}

void TKenoMainForm::Coller1Click()
{
    // Pasting is allowed only into Edition controls; every other kind beeps.
    if (SorteDe(controleMenu_) == SorteMenu::Edition)
        static_cast<QLineEdit *>(controleMenu_)->paste();
    else
        QApplication::beep();
}

void TKenoMainForm::ButtonAideClick()
{
    const QString chemin = QDir(Config.RepertoireProgramme).filePath(FichierAide);
    // The help file is looked up in the program directory. The message appears either when the
    // file does not exist or when the opener returns false.
    if (!QFile::exists(chemin) || !OuvrirDocument(QUrl::fromLocalFile(chemin)))
        MessageInfo(QStringLiteral("Impossible de lancer l'aide depuis l'application!"),
                    QStringLiteral("Message"),
                    QStringLiteral("Essayez d'ouvrir le fichier d'aide manuellement dans le répertoire du "
                                   "logiciel..."));
}

void TKenoMainForm::FormShortCut()
{
    // Aide.F1() decides whether this F1 press opens help at all; when it refuses, the timer is not
    // touched.
    if (!Aide.F1())
        return;
    ButtonAideClick();
    // Déjà en marche (clic sur le graphique) : il continue de compter.
    if (!Timer4->isActive())
        Timer4->start();
}

void TKenoMainForm::Timer4Timer()
{
    // Each tick asks Aide.Top(); once it returns true, the timer stops and the tooltips are
    // hidden.
    if (!Aide.Top())
        return;
    Timer4->stop();
    MasquerBulles();
}

void TKenoMainForm::ZipBuilderProgress(EvenementZip evenement, qint64 taille)
{
    // Zip.Suivre may return a text, a position, both or neither. Only the parts present are
    // applied, so an event that brings only a position leaves the status text as it was.
    const AffichageProgression affichage = Zip.Suivre(evenement, taille);
    if (affichage.texte)
        PanneauStatut->setText(*affichage.texte);
    if (affichage.position)
        PanneauProgression->setValue(*affichage.position);
}

void TKenoMainForm::ExitClick()
{
    close();
}

void TKenoMainForm::AdvStringGrid1ClickSort()
{
    // La première ligne sous la ligne d'en-tête devient la ligne courante.
    auto *grille = findChild<QAbstractItemView *>("AdvStringGrid1");
    // Needs more than one row because row 0 is the header. An invalid current index has column -1,
    // which std::max turns into column 0.
    if (grille && grille->model() && grille->model()->rowCount() > 1)
        grille->setCurrentIndex(grille->model()->index(1, std::max(0, grille->currentIndex().column())));
}

void TKenoMainForm::CrochetApresRecalcul() {}

void TKenoMainForm::ButtonAproposClick()
{
    AboutBox->ShowModal();
}

void TKenoMainForm::PreparerDialoguesUtilitaires()
{
    const QDir dossier(Config.RepertoireProgramme);
    // The about box gets the local help file's URL and the mail address read from the general
    // section of the settings file.
    AboutBox->FixerLiens(QUrl::fromLocalFile(dossier.filePath(FichierAide)),
                         Config.IniReglages.Valeur(SectionGenerale, CleCourriel));
    MontantJackpotBox->DossierFiltres = dossier.filePath(DossierFiltres);
    // Errors from the jackpot box are shown through MessageErreur under the title "Erreur".
    MontantJackpotBox->SignalerErreur = [this](const QString &instruction, const QString &contenu) {
        MessageErreur(instruction, QStringLiteral("Erreur"), contenu);
    };
}
