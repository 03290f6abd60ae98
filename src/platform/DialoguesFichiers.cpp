#include "platform/DialoguesFichiers.h"

#include "platform/CoutureDialogues.h"
#include "platform/PlacementFenetre.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QSplitter>
#include <QTreeView>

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

// L'indice (à partir de 1) du filtre que le dialogue dit choisi ; il le rend tel qu'il
// l'affiche, sans ses motifs ajoutés. Un filtre inconnu laisse l'indice demandé.
int IndexFiltreChoisi(const QStringList &filtres, const QString &choisi, int indexDemande)
{
    for (qsizetype i = 0; i < filtres.size(); ++i)
        if (filtres[i] == choisi || filtres[i].left(filtres[i].lastIndexOf(QStringLiteral(" ("))) == choisi)
            return static_cast<int>(i) + 1;
    return indexDemande;
}

std::optional<ChoixFichier> MontrerDialogueFichier(QWidget *parent, const DemandeFichier &demande)
{
    const bool enregistrer = demande.sorte == DemandeFichier::Sorte::Enregistrer;
    QFileDialog dialogue(parent, demande.titre, demande.dossierDepart);
    // Assez grand, et les colonnes (nom, taille, type, date) à la largeur de leur contenu,
    // pour que tout se lise en entier.
    dialogue.resize(TailleDialogueFichiers);
    PlacerAChaqueAffichage(&dialogue, {Ouverture::Centre});
    if (auto *vue = dialogue.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        vue->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        vue->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (auto *separation = dialogue.findChild<QSplitter *>(QStringLiteral("splitter")))
        separation->setSizes({LargeurRaccourcis, TailleDialogueFichiers.width() - LargeurRaccourcis});
    dialogue.setAcceptMode(enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogue.setFileMode(enregistrer ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialogue.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filtres = FiltresQt(demande.filtre);
    dialogue.setNameFilters(filtres);
    if (demande.indexFiltre >= 1 && demande.indexFiltre <= filtres.size())
        dialogue.selectNameFilter(filtres[demande.indexFiltre - 1]);
    // Le suffixe d'un nom tapé sans point suit le type choisi ; le dialogue l'ajoute avant de
    // demander s'il faut écraser le fichier.
    dialogue.setDefaultSuffix(SuffixeDuType(demande, demande.indexFiltre));
    QObject::connect(&dialogue, &QFileDialog::filterSelected, &dialogue,
                     [&dialogue, &demande, &filtres](const QString &filtre) {
                         dialogue.setDefaultSuffix(
                             SuffixeDuType(demande, IndexFiltreChoisi(filtres, filtre, demande.indexFiltre)));
                     });
    if (!demande.nomPropose.isEmpty())
        dialogue.selectFile(demande.nomPropose);

    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return std::nullopt;
    return ChoixFichier{dialogue.selectedFiles().first(),
                        IndexFiltreChoisi(filtres, dialogue.selectedNameFilter(), demande.indexFiltre)};
}

} // namespace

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
