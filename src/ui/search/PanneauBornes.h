#pragma once
// Les contrôles de bornes de l'onglet « Combinaisons N », une rangée par taille de 2 à 10
// numéros : le bouton de recherche (« COMB &2 » ... « COMB 1&0 », « STOP » pendant sa
// recherche), l'édition de la borne inférieure et celle de la borne supérieure, chacune avec
// ses flèches, et l'étiquette « TEA » des tailles 4 à 10 (tri par écart avancé).
//
// Les règles des éditions (EditionsBornes.h) s'appliquent à chaque frappe, sortie et clic de
// flèche ; elles ne changent que les contrôles. Les éditions ne s'écrivent qu'au mode
// « Combinaisons selon les bornes » quand les bornes de leur taille sont calculées : alors
// elles prennent quatre chiffres au plus (SaisieChiffres), et les règles ramènent le nombre
// sous le maximum.

#include "core/search/EditionsBornes.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class BoutonArret;
class HautBas;
class QLabel;
class SaisieChiffres;
class QWidget;

class PanneauBornes : public QObject
{
    Q_OBJECT
public:
    static constexpr int TailleMin = 2;
    static constexpr int TailleMax = 10;

    // Les rangées sont créées dans parent.
    explicit PanneauBornes(QWidget *parent);

    // La rangée d'une taille : bouton, bornes, étiquette « TEA ».
    QWidget *Rangee(int taille) const { return taille_[Indice(taille)].rangee; }
    BoutonArret *Bouton(int taille) const { return taille_[Indice(taille)].bouton; }

    // Les bornes d'une taille que tient l'état de ses éditions ; rien quand l'une est "NC".
    struct Bornes {
        int Inf = 0;
        int Sup = 0;
    };
    std::optional<Bornes> LireBornes(int taille) const;
    // Montre l'état des éditions d'une taille, avec leurs bulles (aucune règle ne s'applique) ;
    // calculee : les bornes de la taille valent pour l'intervalle du calcul (sinon "NC").
    void Afficher(int taille, const EtatEditionsBornes &etat, const QString &bulleInf,
                  const QString &bulleSup, bool calculee);

    // Mode « Combinaisons selon les bornes » : une taille calculée a ses éditions écrites, sans
    // bulle, ses flèches et son bouton actifs ; une taille "NC" a son bouton éteint. Autres
    // modes : éditions en lecture seule, flèches éteintes, boutons actifs ou non.
    void AppliquerModeBornes();
    void AppliquerAutreMode(bool boutonsActifs);

    // Le bouton d'une taille lit « STOP » pendant sa recherche.
    void FixerEnCours(int taille, bool enCours);
    bool EnCours(int taille) const;
    static QString TexteRepos(int taille);

    // L'étiquette « TEA » visible : celle d'une taille de 4 à 10, ou aucune (0).
    void MontrerTea(int taille);
    int TailleTea() const;

signals:
    void rechercheDemandee(int taille);

private:
    struct Taille {
        QWidget *rangee = nullptr;
        BoutonArret *bouton = nullptr;
        SaisieChiffres *inf = nullptr;
        SaisieChiffres *sup = nullptr;
        HautBas *hautBasInf = nullptr;
        HautBas *hautBasSup = nullptr;
        QLabel *tea = nullptr;
        EtatEditionsBornes etat; // ce que montrent les éditions et les flèches
        bool calculee = false;   // les bornes valent pour l'intervalle du calcul
        bool enCours = false;    // sa recherche tourne (le bouton lit « STOP »)
    };
    static std::size_t Indice(int taille) { return std::size_t(taille - TailleMin); }

    void CreerRangee(QWidget *parent, int taille);
    // Applique une règle ; un texte qui n'est pas un nombre ne change rien, et l'édition le refuse.
    using RegleBornes = std::function<Resultat<EtatEditionsBornes>(const EtatEditionsBornes &)>;
    void Appliquer(int taille, SaisieChiffres *edition, const RegleBornes &regle);
    void Ecrire(int taille, const EtatEditionsBornes &etat);

    std::array<Taille, TailleMax - TailleMin + 1> taille_;
    int tailleTea_ = 0; // la taille dont l'étiquette « TEA » est visible, ou 0
};
