#pragma once
// La garde d'occupation : une commande qui change ce qu'un traitement lit ou écrit n'agit que
// quand aucun traitement de fond ne tourne (le compte est celui du contrôleur des
// traitements, de leur lancement à la livraison de leur fin) et que le traitement est libre
// (TraitementLibre, faux pendant un travail mené par étapes sur le fil principal). Sinon elle
// est refusée avec le message « Attendez la fin du traitement en cours... ».

class ControleurTraitements;
class Messagerie;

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

    bool TraitementLibre() const { return libre_; }
    void FixerTraitementLibre(bool libre) { libre_ = libre; }

private:
    const ControleurTraitements &traitements_;
    Messagerie &messages_;
    bool libre_ = true;
};
