#include "platform/DialoguesFichiers.h"

#include "platform/CoutureDialogues.h"
#include "platform/PlacementFenetre.h"

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSplitter>
#include <QTreeView>

#include <memory>

QStringList FiltresQt(const QString &filtre)
{
    const QStringList morceaux = filtre.split('|');
    QStringList filtres;
    for (qsizetype i = 0; i + 1 < morceaux.size(); i += 2) {
        const QString motifs = morceaux[i + 1].split(';', Qt::SkipEmptyParts).join(' ');
        filtres.append(QStringLiteral("%1 (%2)").arg(morceaux[i].trimmed(), motifs));
    }
    return filtres;
}

QString SuffixeDuType(const DemandeFichier &demande, int indexFiltre)
{
    const QStringList morceaux = demande.filtre.split('|');
    const qsizetype motifs = 2 * qsizetype(indexFiltre) - 1;
    if (indexFiltre >= 1 && motifs < morceaux.size()) {
        const QString premier = morceaux[motifs].split(';', Qt::SkipEmptyParts).value(0).trimmed();
        const QString suffixe = premier.startsWith(QStringLiteral("*.")) ? premier.mid(2) : QString();
        if (!suffixe.isEmpty() && !suffixe.contains(u'*') && !suffixe.contains(u'?'))
            return suffixe;
    }
    return demande.extensionParDefaut;
}

namespace
{
const QSize TailleDialogueFichiers(960, 560);
constexpr int LargeurRaccourcis = 170; // la colonne des emplacements, à gauche
const QString NomDialoguePrepare = QStringLiteral("DialogueFichiers");

// L'indice (à partir de 1) du filtre que le dialogue dit choisi ; il le rend tel qu'il
// l'affiche, sans ses motifs ajoutés. Un filtre inconnu laisse l'indice demandé.
int IndexFiltreChoisi(const QStringList &filtres, const QString &choisi, int indexDemande)
{
    for (qsizetype i = 0; i < filtres.size(); ++i)
        if (filtres[i] == choisi || filtres[i].left(filtres[i].lastIndexOf(QStringLiteral(" ("))) == choisi)
            return static_cast<int>(i) + 1;
    return indexDemande;
}

// Un dialogue de fichiers assez grand, et ses colonnes (nom, taille, type, date) à la largeur de
// leur contenu, pour que tout se lise en entier ; au centre à chaque affichage.
QFileDialog *CreerDialogue(QWidget *parent)
{
    auto *dialogue = new QFileDialog(parent);
    dialogue->resize(TailleDialogueFichiers);
    PlacerAChaqueAffichage(dialogue, {Ouverture::Centre});
    if (auto *vue = dialogue->findChild<QTreeView *>(QStringLiteral("treeView"))) {
        vue->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        vue->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (auto *separation = dialogue->findChild<QSplitter *>(QStringLiteral("splitter")))
        separation->setSizes({LargeurRaccourcis, TailleDialogueFichiers.width() - LargeurRaccourcis});
    dialogue->setOption(QFileDialog::HideNameFilterDetails);
    return dialogue;
}

// Le dialogue préparé de la fenêtre de `parent`, s'il en a un.
QFileDialog *DialoguePrepare(QWidget *parent)
{
    return parent ? parent->window()->findChild<QFileDialog *>(NomDialoguePrepare, Qt::FindDirectChildrenOnly)
                  : nullptr;
}

// Le dialogue mis à la demande : son titre, son dossier, ses filtres, et le nom proposé, ou rien
// (le nom du choix précédent effacé).
void Configurer(QFileDialog &dialogue, const DemandeFichier &demande, const QStringList &filtres)
{
    const bool enregistrer = demande.sorte == DemandeFichier::Sorte::Enregistrer;
    dialogue.setWindowTitle(demande.titre);
    const auto sorte = enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen;
    if (dialogue.acceptMode() != sorte) // ses boutons sont refaits, leurs icônes relues
        dialogue.setAcceptMode(sorte);
    dialogue.setFileMode(enregistrer ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (const QString dossier = QDir::current().absoluteFilePath(demande.dossierDepart);
        !demande.dossierDepart.isEmpty() && QFileInfo(dossier).isDir())
        dialogue.setDirectory(dossier);
    dialogue.setNameFilters(filtres);
    if (demande.indexFiltre >= 1 && demande.indexFiltre <= filtres.size())
        dialogue.selectNameFilter(filtres[demande.indexFiltre - 1]);
    // Le suffixe d'un nom tapé sans point suit le type choisi ; le dialogue l'ajoute avant de
    // demander s'il faut écraser le fichier.
    dialogue.setDefaultSuffix(SuffixeDuType(demande, demande.indexFiltre));
    if (auto *nom = dialogue.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        nom->clear();
    if (!demande.nomPropose.isEmpty())
        dialogue.selectFile(demande.nomPropose);
}

// Validé par Entrée pendant que la liste de complétion de son nom est ouverte, le dialogue se cache
// en la laissant montrée : fenêtre à part, sans parent, elle garde la souris et prend le clic suivant,
// quel que soit l'endroit de la fenêtre où il tombe. Un dialogue détruit l'emportait avec lui ; caché
// pour servir encore, il la ferme, comme toute fenêtre surgissante restée ouverte derrière lui.
void FermerFenetresSurgissantes()
{
    for (QWidget *surgissante = QApplication::activePopupWidget(), *precedente = nullptr;
         surgissante && surgissante != precedente; surgissante = QApplication::activePopupWidget()) {
        precedente = surgissante;
        surgissante->hide();
    }
}

std::optional<ChoixFichier> MontrerDialogueFichier(QWidget *parent, const DemandeFichier &demande)
{
    std::unique_ptr<QFileDialog> neuf;
    QFileDialog *dialogue = DialoguePrepare(parent);
    if (!dialogue) {
        neuf.reset(CreerDialogue(parent));
        dialogue = neuf.get();
    }
    const QStringList filtres = FiltresQt(demande.filtre);
    Configurer(*dialogue, demande, filtres);
    const QMetaObject::Connection suffixe =
        QObject::connect(dialogue, &QFileDialog::filterSelected, dialogue,
                         [dialogue, &demande, &filtres](const QString &filtre) {
                             dialogue->setDefaultSuffix(SuffixeDuType(
                                 demande, IndexFiltreChoisi(filtres, filtre, demande.indexFiltre)));
                         });
    const bool accepte = dialogue->exec() == QDialog::Accepted && !dialogue->selectedFiles().isEmpty();
    QObject::disconnect(suffixe);
    FermerFenetresSurgissantes();
    if (!accepte)
        return std::nullopt;
    return ChoixFichier{dialogue->selectedFiles().first(),
                        IndexFiltreChoisi(filtres, dialogue->selectedNameFilter(), demande.indexFiltre)};
}

} // namespace

void PreparerDialogueFichiers(QWidget *fenetre)
{
    // Sous la couture en mode script, aucun dialogue ne sera montré.
    if (CoutureDialogues::Instance().Mode() == ModeDialogues::Script || DialoguePrepare(fenetre))
        return;
    QFileDialog *dialogue = CreerDialogue(fenetre);
    dialogue->setObjectName(NomDialoguePrepare);
    // Sa première ouverture ne paie pas non plus son premier dessin : ses contrôles mis en forme et
    // dessinés une fois hors écran (styles, mises en page, polices, icônes), et l'image de sa fenêtre
    // (2 Mo de mémoire partagée avec le serveur X, que la première écriture de chaque page rend
    // lente sur une machine virtuelle) prise et écrite une fois.
    QImage essai(dialogue->size(), QImage::Format_ARGB32_Premultiplied);
    dialogue->render(&essai);
    const QRect tout(QPoint(), dialogue->size());
    dialogue->winId(); // sa fenêtre native, et avec elle l'image qui la tient
    if (QBackingStore *image = dialogue->backingStore()) {
        image->resize(tout.size());
        image->beginPaint(tout);
        QPainter(image->paintDevice()).fillRect(tout, dialogue->palette().window());
        image->endPaint();
    }
}

std::optional<ChoixFichier> ChoisirFichier(QWidget *parent, const DemandeFichier &demande)
{
    std::optional<ChoixFichier> choix;
    if (CoutureDialogues::Instance().InterceptionFichier(demande, choix)) {
        // Le nom prévu est celui que l'utilisateur taperait : complété comme par le dialogue,
        // quand il n'a aucun point.
        if (choix && !QFileInfo(choix->chemin).fileName().contains(u'.')) {
            if (const QString suffixe = SuffixeDuType(demande, choix->indexFiltre); !suffixe.isEmpty())
                choix->chemin += u'.' + suffixe;
        }
        return choix;
    }
    const QString dossierCourant = QDir::currentPath();
    choix = MontrerDialogueFichier(parent, demande);
    QDir::setCurrent(dossierCourant);
    return choix;
}
