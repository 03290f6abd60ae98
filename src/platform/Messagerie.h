#pragma once
// Les neuf fonctions de message de la fenêtre principale. Chacune prend
// (instruction, titre, contenu), remet à zéro le dialogue de tâche, le remplit et
// l'exécute (modal). Les questions rendent 100, 101 ou 102 pour le premier, le
// deuxième ou le troisième bouton, et 2 quand on ferme sans bouton ;
// QuestionOuiNon et AvertissementOuiNon ne se ferment pas sans bouton.

#include <QString>

class DialogueTache;

class Messagerie
{
public:
    explicit Messagerie(DialogueTache &dialogue) : dialogue_(dialogue) {}

    void MessageInfo(const QString &instruction, const QString &titre, const QString &contenu);
    void MessageErreur(const QString &instruction, const QString &titre, const QString &contenu);
    void MessageAvertissement(const QString &instruction, const QString &titre, const QString &contenu);
    int QuestionOkAnnuler(const QString &instruction, const QString &titre, const QString &contenu);
    int QuestionOuiNon(const QString &instruction, const QString &titre, const QString &contenu);
    int QuestionOuiNonAnnuler(const QString &instruction, const QString &titre, const QString &contenu);
    int QuestionQuitter(const QString &instruction, const QString &titre, const QString &contenu);
    int AvertissementOkAnnuler(const QString &instruction, const QString &titre, const QString &contenu);
    int AvertissementOuiNon(const QString &instruction, const QString &titre, const QString &contenu);

    // Texte saisi qui n'est pas un nombre : MessageErreur, titre « Erreur », l'instruction
    // nommant la valeur.
    void SignalerErreurConversion(const QString &erreur);

private:
    struct Modele;
    int Afficher(const Modele &modele, const QString &instruction, const QString &titre,
                 const QString &contenu);

    DialogueTache &dialogue_;
};
