#pragma once
// Ajout de combinaisons aux grilles au choix depuis les onglets « Combinaisons » : refusé en
// « Mode Sélection » de « Résultats » (les grilles y sont en cours de saisie), et à la
// capacité des grilles au choix ; les messages le disent. Le mode de mise à jour de la base
// le permet : « Résultats » n'entre alors pas en consultation.

class Messagerie;
class Session;
struct TGrille;

// Vrai quand des grilles peuvent être ajoutées ; sinon le message du refus est montré.
// pleineRefusee : refuser aussi quand les grilles au choix sont pleines (ajout d'une seule
// grille ; une copie de plusieurs dit elle-même combien ont trouvé place).
bool AjoutGrillesPermis(const Session &session, Messagerie &messages, bool pleineRefusee);
// Une combinaison ajoutée au bout des grilles au choix (Grilles en redevient la copie) ; faux
// quand l'ajout est refusé (message montré).
bool AjouterCombinaisonGrillesChoix(Session &session, Messagerie &messages, const TGrille &grille);
