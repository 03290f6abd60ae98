#include "platform/DialoguesFichiers.h"

#include "platform/CoutureDialogues.h"

#include <QDir>
#include <QFileDialog>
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

namespace
{
const QSize TailleDialogueFichiers(960, 560);
constexpr int LargeurRaccourcis = 170; // la colonne des emplacements, à gauche

std::optional<ChoixFichier> MontrerDialogueFichier(QWidget *parent, const DemandeFichier &demande)
{
    const bool enregistrer = demande.sorte == DemandeFichier::Sorte::Enregistrer;
    QFileDialog dialogue(parent, demande.titre, demande.dossierDepart);
    // Assez grand, et les colonnes (nom, taille, type, date) à la largeur de leur contenu,
    // pour que tout se lise en entier.
    dialogue.resize(TailleDialogueFichiers);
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
    dialogue.setDefaultSuffix(demande.extensionParDefaut);
    if (!demande.nomPropose.isEmpty())
        dialogue.selectFile(demande.nomPropose);

    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return std::nullopt;
    // Le dialogue rend le filtre tel qu'il l'affiche : sans ses motifs ajoutés.
    const QString choisi = dialogue.selectedNameFilter();
    for (qsizetype i = 0; i < filtres.size(); ++i)
        if (filtres[i] == choisi || filtres[i].left(filtres[i].lastIndexOf(QStringLiteral(" ("))) == choisi)
            return ChoixFichier{dialogue.selectedFiles().first(), static_cast<int>(i) + 1};
    return ChoixFichier{dialogue.selectedFiles().first(), demande.indexFiltre};
}

} // namespace

std::optional<ChoixFichier> ChoisirFichier(QWidget *parent, const DemandeFichier &demande)
{
    std::optional<ChoixFichier> choix;
    if (CoutureDialogues::Instance().InterceptionFichier(demande, choix))
        return choix;
    const QString dossierCourant = QDir::currentPath();
    choix = MontrerDialogueFichier(parent, demande);
    QDir::setCurrent(dossierCourant);
    return choix;
}
