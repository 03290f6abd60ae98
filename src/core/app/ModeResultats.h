#pragma once
// Le mode de l'onglet « Résultats », une seule valeur : normal, consultation des grilles en
// mémoire, sélection de grilles, mise à jour de la base des tirages. La consultation et la
// sélection portent sur une liste de travail (EtatGrilles::Grilles) copiée du reçu de jeu ou
// des grilles au choix. Le mode change par des transitions nommées ; une transition qui ne
// part pas du mode qu'elle attend est refusée (faux) et ne change rien : l'appelant la tente
// avant de changer l'interface et s'arrête sur un refus.

// La liste que copie la liste de travail, en consultation ou en sélection.
enum class ListeTravail { Recu, Choix };

class ModeResultats
{
public:
    enum class Etat { Normal, Consultation, Selection, MiseAJour };

    Etat Valeur() const { return etat_; }
    bool Est(Etat etat) const { return etat_ == etat; }
    // En consultation ou en sélection de cette liste.
    bool Est(Etat etat, ListeTravail liste) const { return etat_ == etat && liste_ == liste; }
    ListeTravail Liste() const { return liste_; }
    // Ni grilles ni tirage en saisie sur le panneau : le mode normal ou la consultation.
    bool SansSaisie() const { return etat_ == Etat::Normal || etat_ == Etat::Consultation; }

    [[nodiscard]] bool EntrerConsultation(ListeTravail liste); // normal -> consultation
    [[nodiscard]] bool ConsulterListe(ListeTravail liste);     // consultation -> consultation de cette liste
    [[nodiscard]] bool QuitterConsultation();                  // consultation -> normal
    [[nodiscard]] bool EntrerSelection(ListeTravail liste);    // normal -> sélection
    [[nodiscard]] bool TerminerSelection();                    // sélection -> normal
    [[nodiscard]] bool EntrerMiseAJour();                      // normal -> mise à jour
    [[nodiscard]] bool QuitterMiseAJour();                     // mise à jour -> normal

    bool operator==(const ModeResultats &) const = default;

private:
    bool Passer(Etat depuis, Etat vers, ListeTravail liste = ListeTravail::Recu);

    Etat etat_ = Etat::Normal;
    ListeTravail liste_ = ListeTravail::Recu; // sans objet hors de la consultation et de la sélection
};
