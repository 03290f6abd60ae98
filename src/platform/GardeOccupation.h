#pragma once
// La garde d'occupation : une commande qui change ce qu'un traitement lit ou écrit n'agit que
// quand aucun traitement de fond ne tourne (le compte est celui du contrôleur des
// traitements, de leur lancement à la livraison de leur fin) et que le traitement est libre
// (TraitementLibre, faux tant qu'un travail mené par étapes sur le fil principal la tient). Sinon
// elle est refusée avec le message « Attendez la fin du traitement en cours... ».
//
// Chaque travail par étapes tient la garde sous le nom de l'objet qui le mène, et ne la rend que pour
// lui : celui qui finit ne libère jamais celle d'un autre encore en cours.

#include <set>

class ControleurTraitements;
class Messagerie;
class QObject;

class GardeOccupation
{
public:
    GardeOccupation(const ControleurTraitements &traitements, Messagerie &messages)
        : traitements_(traitements), messages_(messages)
    {
    }

    // Un traitement de fond tourne, ou le traitement n'est pas libre (sans message : pour
    // griser ce qui ferait la course à un traitement).
    bool Occupe() const;
    // Vrai quand la commande peut agir ; sinon le message est montré.
    bool TraitementPossible() const;

    // Aucun travail par étapes ne tient la garde.
    bool TraitementLibre() const { return travaux_.empty(); }
    // Le travail par étapes que mène travail commence (libre faux) ou finit ; le même travail
    // recommencé ne la tient qu'une fois.
    void FixerTraitementLibre(const QObject *travail, bool libre);

private:
    const ControleurTraitements &traitements_;
    Messagerie &messages_;
    std::set<const QObject *> travaux_; // les travaux par étapes en cours
};
