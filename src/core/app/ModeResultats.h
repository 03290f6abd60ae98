#pragma once
// Le mode de l'onglet « Résultats », une seule valeur : normal, choix libre des numéros
// (« &Choix libre » ouvert jusqu'à « &OK! »), consultation des grilles en mémoire, sélection
// de grilles, mise à jour de la base des tirages. La consultation et la sélection portent sur
// une liste de travail (EtatGrilles::Grilles) copiée du reçu de jeu ou des grilles au choix ;
// la mise à jour dit si un enregistrement peut y être ajouté ou modifié (« Mode Ajout
// Libre ») ou non (« Mode Mise à jour ») ; la sélection d'un reçu finit par la saisie de ses
// numéros JOKER+ et de sa date, par étapes (EtapeRecu).
//
// Le mode change par des transitions nommées, et par elles seules : il se copie mais ne
// s'affecte pas. Une transition qui ne part pas du mode qu'elle attend est refusée (faux) et
// ne change rien : l'appelant la tente avant de changer l'interface et s'arrête sur un refus.

#include <initializer_list>
#include <optional>

// La liste que copie la liste de travail, en consultation ou en sélection.
enum class ListeTravail { Recu, Choix };

// Les étapes de la fin de la sélection d'un reçu : le nombre de ses numéros JOKER+, ces numéros,
// puis sa date de participation.
enum class EtapeRecu { Nombre, Numeros, Date };

class ModeResultats
{
public:
    enum class Etat { Normal, ChoixLibre, Consultation, Selection, MiseAJour };

    ModeResultats() = default;
    ModeResultats(const ModeResultats &) = default;
    ModeResultats &operator=(const ModeResultats &) = delete;

    Etat Valeur() const { return etat_; }
    bool Est(Etat etat) const { return etat_ == etat; }
    // En consultation ou en sélection de cette liste.
    bool Est(Etat etat, ListeTravail liste) const { return etat_ == etat && liste_ == liste; }
    ListeTravail Liste() const { return liste_; }
    // Ni grilles ni tirage en saisie sur le panneau : le mode normal (choix libre compris) ou
    // la consultation.
    bool SansSaisie() const
    {
        return etat_ == Etat::Normal || etat_ == Etat::ChoixLibre || etat_ == Etat::Consultation;
    }
    // En mise à jour, un enregistrement peut être ajouté ou modifié (« &Modifier » est offert).
    bool AjoutLibre() const { return etat_ == Etat::MiseAJour && ajoutLibre_; }
    // Les grilles du reçu sont tapées : la sélection passe à ses numéros JOKER+ et à sa date.
    bool JokerEnSaisie() const { return etat_ == Etat::Selection && etape_.has_value(); }
    // À cette étape de la fin d'un reçu.
    bool Est(EtapeRecu etape) const { return JokerEnSaisie() && etape_ == etape; }
    // Les numéros JOKER+ sont ouverts à la saisie : à leur étape, et à la date qu'ils amènent
    // (la date venue du nombre, sans numéro à taper, ne l'est pas).
    bool NumerosJokerOuverts() const { return JokerEnSaisie() && numerosOuverts_; }

    [[nodiscard]] bool OuvrirChoixLibre();                     // normal -> choix libre
    [[nodiscard]] bool FermerChoixLibre();                     // choix libre -> normal
    [[nodiscard]] bool EntrerConsultation(ListeTravail liste); // normal -> consultation
    [[nodiscard]] bool ConsulterListe(ListeTravail liste);     // consultation -> consultation de cette liste
    [[nodiscard]] bool QuitterConsultation();                  // consultation -> normal
    [[nodiscard]] bool EntrerSelection(ListeTravail liste);    // normal -> sélection
    [[nodiscard]] bool PasserAuJoker();                        // sélection d'un reçu -> nombre JOKER+
    [[nodiscard]] bool OuvrirNumerosJoker();                   // nombre -> numéros
    [[nodiscard]] bool RevenirAuNombreJoker();                 // numéros -> nombre
    [[nodiscard]] bool PasserALaDateRecu();                    // nombre ou numéros -> date
    [[nodiscard]] bool TerminerSelection();                    // sélection -> normal
    [[nodiscard]] bool EntrerMiseAJour(bool ajoutLibre);       // normal -> mise à jour
    [[nodiscard]] bool PermettreAjoutLibre(bool permis);       // mise à jour -> mise à jour
    [[nodiscard]] bool QuitterMiseAJour();                     // mise à jour -> normal

    bool operator==(const ModeResultats &) const = default;

private:
    bool Passer(Etat depuis, Etat vers, ListeTravail liste = ListeTravail::Recu, bool ajoutLibre = false);
    // D'une de ces étapes de la fin d'un reçu à une autre.
    bool PasserALEtape(std::initializer_list<EtapeRecu> depuis, EtapeRecu vers);

    Etat etat_ = Etat::Normal;
    ListeTravail liste_ = ListeTravail::Recu; // sans objet hors de la consultation et de la sélection
    bool ajoutLibre_ = false;                 // sans objet hors de la mise à jour
    std::optional<EtapeRecu> etape_;          // sans objet hors de la sélection d'un reçu
    bool numerosOuverts_ = false;             // NumerosJokerOuverts
};
