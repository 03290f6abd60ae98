/*
 * Keeps, in a single instance, the dialog mode, three FIFO queues of planned answers and three
 * logs. In script mode, each Interception call consumes one planned answer, falls back to the
 * default or to cancellation, and logs the dialog. In real mode, these calls return nullopt or
 * false so that the caller shows the dialog. Each DefinirMode call empties the queues, the witness
 * and the logs, and ModeDialoguesTemporaire relies on that when it sets and restores the mode.
 */
#include "platform/CoutureDialogues.h"

#include <QDebug>
#include <QGuiApplication>
#include <QPrinter>

CoutureDialogues &CoutureDialogues::Instance()
{
    // A function-local static, created on the first call.
    static CoutureDialogues couture;
    return couture;
}

// The starting mode comes from the platform name at first use: "offscreen" means script.
CoutureDialogues::CoutureDialogues()
    : mode_(QGuiApplication::platformName() == QLatin1String("offscreen") ? ModeDialogues::Script
                                                                          : ModeDialogues::Reel)
{
}

void CoutureDialogues::DefinirMode(ModeDialogues mode)
{
    mode_ = mode;
    reponses_.clear();
    choixFichiers_.clear();
    choixImprimantes_.clear();
    temoinMessage_ = nullptr;
    EffacerJournaux();
}

void CoutureDialogues::AjouterReponse(int reponse)
{
    reponses_.enqueue(reponse);
}

void CoutureDialogues::AjouterChoixFichier(const QString &chemin, int indexFiltre)
{
    choixFichiers_.enqueue(ChoixFichier{chemin, indexFiltre});
}

void CoutureDialogues::AjouterAnnulationFichier()
{
    choixFichiers_.enqueue(std::nullopt);
}

void CoutureDialogues::AjouterChoixImprimante(const QString &cheminPdf)
{
    choixImprimantes_.enqueue(cheminPdf);
}

void CoutureDialogues::AjouterAnnulationImprimante()
{
    choixImprimantes_.enqueue(QString());
}

void CoutureDialogues::FixerTemoinMessage(std::function<void(const MessageAffiche &)> temoin)
{
    temoinMessage_ = std::move(temoin);
}

void CoutureDialogues::EffacerJournaux()
{
    messages_.clear();
    fichiers_.clear();
    imprimantes_.clear();
}

std::optional<int> CoutureDialogues::InterceptionMessage(const DialogueTache &dialogue,
                                                         const QString &fonction)
{
    if (mode_ != ModeDialogues::Script)
        return std::nullopt;
    const QStringList boutons = dialogue.TextesBoutons();
    // Un message à simple bouton commun "OK" n'offre aucun choix : il ne prend pas de réponse prévue.
    const bool aChoix = !(boutons.size() == 1 && dialogue.ReponsePossible(DialogueTache::ReponseOk));
    int reponse = dialogue.ReponseParDefaut();
    if (aChoix && !reponses_.isEmpty()) {
        const int prevue = reponses_.dequeue();
        // A planned answer the dialog cannot give is still consumed; the default stays, and this
        // is logged as critical.
        if (dialogue.ReponsePossible(prevue))
            reponse = prevue;
        else
            qCritical().noquote() << "Couture des dialogues :" << fonction << "ne peut pas répondre" << prevue
                                  << "; réponse par défaut" << reponse;
    } else if (aChoix) {
        qInfo().noquote() << "Couture des dialogues : aucune réponse prévue pour" << fonction << "«"
                          << dialogue.Instruction() << "», réponse par défaut" << reponse;
    }
    // Both the default and the actual answer are recorded, so tests can compare them.
    messages_.append({fonction, dialogue.Instruction(), dialogue.Titre(), dialogue.Contenu(), boutons,
                      dialogue.Icone(), dialogue.ReponseParDefaut(), dialogue.AnnulationPermise(), reponse});
    if (temoinMessage_)
        temoinMessage_(messages_.last());
    return reponse;
}

bool CoutureDialogues::InterceptionFichier(const DemandeFichier &demande, std::optional<ChoixFichier> &choix)
{
    if (mode_ != ModeDialogues::Script)
        return false;
    // Reset first, so an empty queue leaves nullopt, which means cancellation.
    choix.reset();
    if (choixFichiers_.isEmpty()) {
        qInfo().noquote() << "Couture des dialogues : aucun fichier prévu pour «" << demande.titre
                          << "», dialogue annulé";
    } else {
        choix = choixFichiers_.dequeue();
        // A filter index of 0 keeps the filter the request asked for.
        if (choix && choix->indexFiltre == 0)
            choix->indexFiltre = demande.indexFiltre;
    }
    fichiers_.append({demande, choix});
    return true;
}

bool CoutureDialogues::InterceptionImprimante(QPrinter &imprimante, const QString &fichierPdf, bool &accepte)
{
    if (mode_ != ModeDialogues::Script)
        return false;
    // The dialog is recorded before it is answered, whether or not a choice is planned.
    imprimantes_.append({imprimante.docName(), fichierPdf});
    if (choixImprimantes_.isEmpty())
        qInfo().noquote() << "Couture des dialogues : aucune imprimante prévue, impression annulée";
    const QString pdf = choixImprimantes_.isEmpty() ? QString() : choixImprimantes_.dequeue();
    // An empty path means cancellation; otherwise output is redirected to that PDF file.
    accepte = !pdf.isEmpty();
    if (accepte) {
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(pdf);
    }
    return true;
}

ModeDialoguesTemporaire::ModeDialoguesTemporaire(ModeDialogues mode)
    : ancien_(CoutureDialogues::Instance().Mode())
{
    CoutureDialogues::Instance().DefinirMode(mode);
}

ModeDialoguesTemporaire::~ModeDialoguesTemporaire()
{
    CoutureDialogues::Instance().DefinirMode(ancien_);
}
