/*
 * Each message kind is described by a Modele row: its function name, icon, custom button texts,
 * whether closing without a button is allowed, and its default button. Afficher fills the one
 * shared task dialog from that row and runs it. The public methods differ only in the row they
 * pass and in whether they return the dialog's result. Every result comes unchanged from
 * DialogueTache::Executer.
 */
#include "platform/Messagerie.h"

#include "platform/DialogueTache.h"

#include <QStringList>

// Une ligne de la table des messages ; sans boutons personnalisés, le dialogue montre
// le bouton commun "OK".
struct Messagerie::Modele {
    const char *fonction;
    IconeTache icone;
    QStringList boutons;
    bool annulationPermise;
    int boutonParDefaut; // 0 : le premier
};

int Messagerie::Afficher(const Modele &modele, const QString &instruction, const QString &titre,
                         const QString &contenu)
{
    // The same dialog serves every message, so it is reset before anything from this row is set.
    dialogue_.Reset();
    dialogue_.DefinirIcone(modele.icone);
    dialogue_.DefinirTitre(titre);
    dialogue_.DefinirInstruction(instruction);
    dialogue_.DefinirContenu(contenu);
    // Only rows with annulationPermise let the dialog close without a button. QuestionOuiNon and
    // AvertissementOuiNon pass false, so they need a button.
    if (modele.annulationPermise)
        dialogue_.PermettreAnnulation();
    for (const QString &texte : modele.boutons)
        dialogue_.AjouterBouton(texte);
    // A value of 0 keeps the first button as default. QuestionQuitter passes 101, which in the
    // header's numbering is its second button, the one to keep working.
    dialogue_.DefinirBoutonParDefaut(modele.boutonParDefaut);
    // The Latin-1 function name goes to Executer with the filled dialog.
    return dialogue_.Executer(QString::fromLatin1(modele.fonction));
}

namespace
{
// Labels shared by several question rows, built once.
const QString Oui = QStringLiteral("Oui");
const QString Non = QStringLiteral("Non");
const QString Ok = QStringLiteral("OK");
const QString Annuler = QStringLiteral("Annuler");
} // namespace

void Messagerie::MessageInfo(const QString &instruction, const QString &titre, const QString &contenu)
{
    // No custom buttons here, so the dialog shows its common OK, and closing without it is
    // allowed.
    Afficher({"MessageInfo", IconeTache::Information, {}, true, 0}, instruction, titre, contenu);
}

void Messagerie::MessageErreur(const QString &instruction, const QString &titre, const QString &contenu)
{
    Afficher({"MessageErreur", IconeTache::Erreur, {}, true, 0}, instruction, titre, contenu);
}

void Messagerie::MessageAvertissement(const QString &instruction, const QString &titre,
                                      const QString &contenu)
{
    Afficher({"MessageAvertissement", IconeTache::Avertissement, {}, true, 0}, instruction, titre, contenu);
}

int Messagerie::QuestionOkAnnuler(const QString &instruction, const QString &titre, const QString &contenu)
{
    return Afficher({"QuestionOkAnnuler", IconeTache::Question, {Ok, Annuler}, true, 0}, instruction, titre,
                    contenu);
}

int Messagerie::QuestionOuiNon(const QString &instruction, const QString &titre, const QString &contenu)
{
    return Afficher({"QuestionOuiNon", IconeTache::Question, {Oui, Non}, false, 0}, instruction, titre,
                    contenu);
}

int Messagerie::QuestionOuiNonAnnuler(const QString &instruction, const QString &titre,
                                      const QString &contenu)
{
    return Afficher({"QuestionOuiNonAnnuler", IconeTache::Question, {Oui, Non, Annuler}, true, 0},
                    instruction, titre, contenu);
}

int Messagerie::QuestionQuitter(const QString &instruction, const QString &titre, const QString &contenu)
{
    return Afficher({"QuestionQuitter",
                     IconeTache::Question,
                     {QStringLiteral("Oui, Quitter l'application maintenant"),
                      QStringLiteral("Non, je souhaite continuer à travailler")},
                     true,
                     101},
                    instruction, titre, contenu);
}

int Messagerie::AvertissementOkAnnuler(const QString &instruction, const QString &titre,
                                       const QString &contenu)
{
    return Afficher({"AvertissementOkAnnuler", IconeTache::Avertissement, {Ok, Annuler}, true, 0},
                    instruction, titre, contenu);
}

int Messagerie::AvertissementOuiNon(const QString &instruction, const QString &titre, const QString &contenu)
{
    return Afficher({"AvertissementOuiNon", IconeTache::Avertissement, {Oui, Non}, false, 0}, instruction,
                    titre, contenu);
}

void Messagerie::SignalerErreurConversion(const QString &erreur)
{
    // The supplied error text becomes the instruction, with a fixed title and empty content.
    MessageErreur(erreur, QStringLiteral("Erreur"), QString());
}
