#pragma once
// Dialogues d'ouverture et d'enregistrement de fichiers. Ils passent par la couture
// des dialogues ; à la fermeture, le dossier courant redevient celui d'avant
// l'ouverture (le dossier du programme, que le programme garde comme dossier courant).

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

struct DemandeFichier {
    enum class Sorte { Ouvrir, Enregistrer };
    Sorte sorte = Sorte::Ouvrir;
    QString titre;
    QString dossierDepart;
    // Filtres "Description|motifs|Description|motifs", motifs séparés par ";".
    QString filtre;
    int indexFiltre = 1; // à partir de 1
    QString extensionParDefaut;
    QString nomPropose;
};

struct ChoixFichier {
    QString chemin;
    int indexFiltre = 1; // filtre choisi à la fermeture, à partir de 1
};

// Filtres au format de QFileDialog : "Description (motifs)" ; la description
// d'origine est gardée telle quelle (les détails sont cachés à l'affichage).
QStringList FiltresQt(const QString &filtre);

// Ouvrir : le fichier doit exister. Enregistrer : confirmation avant d'écraser.
// Rien quand l'utilisateur annule.
std::optional<ChoixFichier> ChoisirFichier(QWidget *parent, const DemandeFichier &demande);
