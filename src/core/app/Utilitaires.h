#pragma once
// Services de la fenêtre principale qui n'appartiennent à aucun onglet : suivi de la
// progression des archives zip dans la barre d'état, sorte de contrôle du menu « Co&pier » / « C&oller »,
// verrou de la touche F1.

#include <QString>
#include <optional>

// --- Progression des archives zip.
// TailleTotale : un lot à lire (décompression) ; TailleTotaleCompression : un lot à écrire.
enum class EvenementZip {
    NouveauFichier,
    Avancement,
    TailleTotale,
    TailleTotaleCompression,
    FinLot,
    NombreFichiers
};

// Ce que la barre d'état doit montrer après un événement (rien quand vide).
struct AffichageProgression {
    std::optional<QString> texte; // panneau 0
    std::optional<int> position;  // panneau 1, de 0 à 10001
};

class ProgressionZip
{
public:
    // taille : du fichier (NouveauFichier), des octets traités (Avancement) ou du lot
    // (TailleTotale, TailleTotaleCompression).
    AffichageProgression Suivre(EvenementZip evenement, qint64 taille);

private:
    qint32 TailleFichierZip = 0;
    qint32 ProgressionFichierZip = 0;
    qint32 TailleTotaleZip = 0;
    qint32 ProgressionTotaleZip = 0;
};

// --- Menu « Co&pier » / « C&oller ».
enum class SorteMenu { Edition, Memo, Masque, Grille, Autre };

struct EtatMenu {
    bool copierVisible = false;
    bool copierActif = false;
    bool collerVisible = false;
    bool bip = false; // rien ne s'ouvre : signal sonore
};
// État du menu à son ouverture sur un contrôle de cette sorte.
EtatMenu EtatMenuCopier(SorteMenu sorte, bool texteSelectionne);

// --- Verrou de F1 : une seule ouverture de l'aide par tranche de dix tops de la minuterie
// de l'aide (une seconde).
class VerrouAide
{
public:
    // Vrai quand F1 doit ouvrir l'aide (et démarrer la minuterie).
    bool F1();
    // Un top ; vrai au dixième, quand la minuterie s'arrête (et les bulles se cachent).
    bool Top();
    bool AideOuverte() const { return AideF1Ouverte != 0; }

    int AideF1Ouverte = 0;
    int TopsTimer4 = 0;
};
