#pragma once
// Choix de l'imprimante, du papier et de l'orientation avant une impression : le dialogue
// d'impression de Qt, sans choix de pages, par la couture des dialogues (un test y prévoit
// une sortie PDF). Le dialogue part des réglages de l'imprimante donnée, papier compris.

#include <QString>

#include <functional>

class Messagerie;
class QPrinter;
class QWidget;

// Montre que les imprimantes sont recherchées, le temps que le service d'impression réponde
// avant l'affichage du dialogue d'impression : le curseur d'attente et le texte d'état
// « Recherche des imprimantes... », de sa construction (ou de Reprendre) à Terminer ou à sa fin.
class AttenteImprimantes
{
public:
    // fenetre : repeinte aussitôt, pour que le texte d'état y paraisse avant l'attente (nullptr :
    // aucune) ; afficherStatut : écrit le texte d'état (vide à la fin).
    AttenteImprimantes(QWidget *fenetre, std::function<void(const QString &)> afficherStatut);
    ~AttenteImprimantes();
    AttenteImprimantes(const AttenteImprimantes &) = delete;
    AttenteImprimantes &operator=(const AttenteImprimantes &) = delete;

    void Reprendre();
    void Terminer();

private:
    QWidget *fenetre_;
    std::function<void(const QString &)> afficherStatut_;
    bool enCours_ = false;
};

// La sortie que le dialogue propose : l'imprimante du service d'impression choisie auparavant
// (celle de QPrinter), ou un fichier PDF ; vides, l'imprimante de QPrinter, sans plus.
struct SortieProposee {
    QString imprimante;
    QString fichierPdf;
};

// titre : le nom du travail. Faux quand l'utilisateur annule ; sinon l'imprimante est réglée
// comme l'utilisateur l'a choisi. Quand l'imprimante proposée est injoignable (service arrêté,
// imprimante retirée), un message d'erreur le dit d'abord, puis le dialogue s'ouvre quand
// même : un fichier PDF, ou une autre imprimante, reste possible. L'attente se termine quand le
// dialogue (ou le message) paraît.
bool ChoisirImprimante(QWidget *parent, QPrinter &imprimante, const SortieProposee &sortie,
                       const QString &titre, Messagerie &messages, AttenteImprimantes &attente);
