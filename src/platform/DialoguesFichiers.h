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
    int indexFiltre = 1;        // à partir de 1
    QString extensionParDefaut; // pour un type sans suffixe à lui (SuffixeDuType)
    QString nomPropose;
};

struct ChoixFichier {
    QString chemin;
    int indexFiltre = 1; // filtre choisi à la fermeture, à partir de 1
};

// Filtres au format de QFileDialog : "Description (motifs)" ; la description
// d'origine est gardée telle quelle (les détails sont cachés à l'affichage).
QStringList FiltresQt(const QString &filtre);

// Le suffixe que reçoit un nom tapé sans point : celui du type choisi (indexFiltre, à partir
// de 1 ; son premier motif « *.ext »), sinon, pour un type sans suffixe à lui (« *.* »),
// l'extension par défaut de la demande.
QString SuffixeDuType(const DemandeFichier &demande, int indexFiltre);

// Ouvrir : le fichier doit exister. Enregistrer : confirmation avant d'écraser. Un nom tapé
// sans point prend le suffixe du type choisi (SuffixeDuType) ; la couture des dialogues
// complète de même le nom qu'un test prévoit. Rien quand l'utilisateur annule. Appelé depuis une
// fenêtre qui a son dialogue préparé (ou depuis l'un de ses contrôles), le choix le reprend ;
// sinon un dialogue est construit pour lui.
std::optional<ChoixFichier> ChoisirFichier(QWidget *parent, const DemandeFichier &demande);

// Le dialogue de fichiers de `fenetre`, construit une fois avec ses dialogues et repris à chaque
// choix : construit pour chacun, il prendrait au fil principal des dizaines de millisecondes à
// son ouverture (ses icônes lues et décodées, son modèle du système de fichiers, ses réglages
// lus) et à sa fermeture (sa destruction, ses réglages écrits). Rien sous la couture des dialogues
// en mode script, où aucun dialogue n'est montré.
void PreparerDialogueFichiers(QWidget *fenetre);
