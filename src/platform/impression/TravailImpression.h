#pragma once
// Un travail d'impression sur une imprimante Qt, suivi de bout en bout : son début (le
// peintre commence), ses pages, sa fin (le peintre finit, l'état de l'imprimante, puis la
// réponse du service d'impression). Qt ne dit rien quand le service d'impression (CUPS)
// refuse le travail qu'il lui confie à la fin (file qui rejette les travaux, service
// arrêté) : le travail le lui demande, et le dit comme un travail non accepté. Un échec est dit en français,
// avec l'imprimante (ou le fichier PDF) et la cause.

#include <QPainter>
#include <QString>

class QPrinter;

// Remise : le service d'impression n'a pas accepté le travail que Qt lui confie à la fin
// (la file le refuse à sa création, le service ne répond pas...).
enum class EtapeTravail { Debut, NouvellePage, Fin, Remise };

// « Le travail d'impression n'a pas pu commencer : cause. » (sans cause : sans les deux-points).
QString MessageEchecTravail(EtapeTravail etape, const QString &cause);
// Une cause seule, en phrase (majuscule initiale, point final) : quand aucun travail n'est tenté.
QString PhraseCause(const QString &cause);
// La cause d'un refus du service d'impression (statut IPP de sa réponse), en français.
QString CauseStatutImpression(int statut, const QString &imprimante);
// L'imprimante du service d'impression de ce nom est injoignable (le service ne répond pas, ou
// ne la connaît pas) : la cause ; vide quand elle est là, ou sans nom.
QString CauseImprimanteInjoignable(const QString &imprimante);

class TravailImpression
{
public:
    explicit TravailImpression(QPrinter &imprimante);
    ~TravailImpression(); // un travail commencé et pas fini est abandonné
    TravailImpression(const TravailImpression &) = delete;
    TravailImpression &operator=(const TravailImpression &) = delete;

    // Chaque opération rend faux quand elle échoue ; Message() dit alors quoi et pourquoi.
    bool Commencer();
    bool NouvellePage();
    // Vrai seulement quand le travail est arrivé entier à l'imprimante (ou au fichier PDF).
    bool Terminer();

    bool EnCours() const { return peintre_.isActive(); }
    QPainter &Peintre() { return peintre_; }
    QString Cause() const { return cause_; }
    QString Message() const { return MessageEchecTravail(etapeEchec_, cause_); }

private:
    bool Echec(EtapeTravail etape, const QString &cause);

    QPrinter &imprimante_;
    QPainter peintre_;
    EtapeTravail etapeEchec_ = EtapeTravail::Debut;
    QString cause_;
};
