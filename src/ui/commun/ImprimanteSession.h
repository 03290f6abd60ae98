#pragma once
// L'imprimante d'une impression, faite des réglages d'impression de la session (l'imprimante
// ou le dossier du fichier PDF, le papier et l'orientation choisis à l'impression précédente,
// le fichier proposé portant le nom du document) ; le choix de l'utilisateur dans le dialogue
// d'impression devient les réglages de la session. Une impression ne garde l'imprimante que le
// temps de son travail.
//
// Construire une imprimante Qt interroge le service d'impression : l'imprimante par défaut, et
// deux fois sa description, que la bibliothèque de CUPS ne lit qu'après avoir résolu le nom de
// la machine ; quand cette résolution attend (DNS muet), chaque description attend avec elle.
// L'imprimante de l'impression suivante est donc préparée sur un fil à part, d'après les
// réglages du moment : dès l'ouverture de la fenêtre, puis après chaque choix. Avant le
// dialogue d'impression, le fil principal ne demande plus au service que si l'imprimante des
// réglages est joignable ; le dialogue de Qt l'interroge encore lui-même (la liste des
// imprimantes, la description de celle qu'il montre), pendant que l'attente est montrée. La
// fermeture de la fenêtre attend la fin d'une préparation en cours.

#include <QString>

#include <future>
#include <memory>

class QPrinter;
class QWidget;
class ServicesFenetre;
class Session;
struct ReglagesImpression;

class PreparationImprimante
{
public:
    PreparationImprimante() = default;
    ~PreparationImprimante(); // attend la préparation en cours
    PreparationImprimante(const PreparationImprimante &) = delete;
    PreparationImprimante &operator=(const PreparationImprimante &) = delete;

    // Commence sur un fil à part l'imprimante de ces réglages, à la place de celle déjà préparée.
    void Preparer(const ReglagesImpression &reglages);
    // L'imprimante préparée (attendue si elle ne l'est pas encore), réglée sur ces réglages ;
    // faite sur ce fil quand aucune n'est préparée. La suivante reste à préparer.
    std::unique_ptr<QPrinter> Prendre(const ReglagesImpression &reglages);

private:
    std::future<std::unique_ptr<QPrinter>> preparation_;
};

// L'imprimante préparée des services, réglée d'après la session et choisie dans le dialogue
// d'impression ; l'attente de la préparation et du dialogue est montrée dans la fenêtre parent.
// titre : le nom du travail et du fichier PDF proposé. Rien quand l'utilisateur annule (les
// réglages restent). L'imprimante de l'impression suivante est mise en préparation.
std::unique_ptr<QPrinter> ChoisirImprimanteSession(QWidget *parent, Session &session,
                                                   ServicesFenetre &services, const QString &titre);
