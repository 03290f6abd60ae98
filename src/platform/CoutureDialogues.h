#pragma once
// Couture des dialogues : tout message (DialogueTache::Executer), tout dialogue de
// fichiers (ChoisirFichier) et tout choix d'imprimante (ChoisirImprimante) passe par ici.
// - Mode réel : le dialogue est montré et l'utilisateur répond.
// - Mode script (tests) : rien n'est montré ; la réponse est prise dans la file des
//   réponses prévues (un message à simple "OK" n'en prend pas), sinon c'est la réponse
//   par défaut (Entrée, ou l'annulation d'un dialogue de fichiers), et c'est journalisé.
//   Chaque dialogue est noté dans les messages affichés pour être relu.
// Sous la plate-forme "offscreen", personne ne peut répondre : la couture y démarre
// en mode script, si bien qu'un dialogue modal ne bloque jamais un test.

#include "platform/DialogueTache.h"
#include "platform/DialoguesFichiers.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPrinter;

struct MessageAffiche {
    QString fonction;
    QString instruction;
    QString titre;
    QString contenu;
    QStringList boutons;
    IconeTache icone = IconeTache::Aucune;
    int reponseParDefaut = 0;
    bool annulationPermise = false;
    int reponse = 0;
};

struct DialogueFichierAffiche {
    DemandeFichier demande;
    std::optional<ChoixFichier> choix;
};

// Le dialogue d'impression tel qu'il s'ouvre : le document à imprimer, et le fichier PDF
// proposé (vide quand la sortie proposée est une imprimante).
struct DialogueImprimanteAffiche {
    QString document;
    QString fichierPdf;
};

enum class ModeDialogues { Reel, Script };

class CoutureDialogues
{
public:
    static CoutureDialogues &Instance();

    ModeDialogues Mode() const { return mode_; }
    // Change de mode et vide les réponses prévues et les journaux.
    void DefinirMode(ModeDialogues mode);

    // Réponses prévues, prises dans l'ordre.
    void AjouterReponse(int reponse);
    void AjouterChoixFichier(const QString &chemin, int indexFiltre = 0); // 0 : le filtre demandé
    void AjouterAnnulationFichier();
    // Choix d'imprimante prévu : l'impression va dans ce fichier PDF.
    void AjouterChoixImprimante(const QString &cheminPdf);
    void AjouterAnnulationImprimante();
    qsizetype ReponsesRestantes() const
    {
        return reponses_.size() + choixFichiers_.size() + choixImprimantes_.size();
    }

    const QList<MessageAffiche> &MessagesAffiches() const { return messages_; }
    // Mode script : appelé à chaque message noté, au moment où il serait montré ; un test y
    // relève ce que l'écran montre derrière lui. DefinirMode le retire.
    void FixerTemoinMessage(std::function<void(const MessageAffiche &)> temoin);
    const QList<DialogueFichierAffiche> &DialoguesFichiersAffiches() const { return fichiers_; }
    const QList<DialogueImprimanteAffiche> &DialoguesImprimantesAffiches() const { return imprimantes_; }
    void EffacerJournaux();

    // Passages obligés. En mode script, rendent la réponse et notent le dialogue ;
    // en mode réel, ne font rien (rien, false) et le dialogue est montré.
    std::optional<int> InterceptionMessage(const DialogueTache &dialogue, const QString &fonction);
    bool InterceptionFichier(const DemandeFichier &demande, std::optional<ChoixFichier> &choix);
    // En mode script, accepte rend le choix prévu (l'imprimante sort alors dans le PDF).
    // fichierPdf : le fichier PDF que le dialogue proposerait (vide : une imprimante).
    bool InterceptionImprimante(QPrinter &imprimante, const QString &fichierPdf, bool &accepte);

private:
    CoutureDialogues();

    ModeDialogues mode_;
    QQueue<int> reponses_;
    QQueue<std::optional<ChoixFichier>> choixFichiers_;
    QQueue<QString> choixImprimantes_; // vide : annulation
    QList<MessageAffiche> messages_;
    std::function<void(const MessageAffiche &)> temoinMessage_;
    QList<DialogueFichierAffiche> fichiers_;
    QList<DialogueImprimanteAffiche> imprimantes_;
};

// Met la couture dans un mode le temps d'une portée (d'un test), puis remet l'ancien ;
// réponses et journaux sont vidés à l'entrée et à la sortie.
class ModeDialoguesTemporaire
{
public:
    explicit ModeDialoguesTemporaire(ModeDialogues mode);
    ~ModeDialoguesTemporaire();
    ModeDialoguesTemporaire(const ModeDialoguesTemporaire &) = delete;
    ModeDialoguesTemporaire &operator=(const ModeDialoguesTemporaire &) = delete;

private:
    ModeDialogues ancien_;
};
