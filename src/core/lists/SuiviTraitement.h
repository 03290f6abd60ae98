#pragma once
// Ce qu'un traitement d'une liste entière (chargement, tri, retrait des occurrences multiples)
// voit de celui qui l'a lancé : la demande d'arrêt, qu'il teste à ses points d'arrêt, et sa
// progression. Le traitement tourne dans un fil de travail, ou sur place sans suivi (SansSuivi).
//
// Règle des traitements de liste : tant qu'un arrêt peut encore être obéi, la liste n'a pas
// bougé ; une fois qu'elle commence à changer, le traitement va au bout sans plus tester
// l'arrêt. Arrêté, il rend la liste telle qu'il l'a reçue, jamais à moitié faite.

#include <QtGlobal>

class SuiviTraitement
{
public:
    virtual ~SuiviTraitement() = default;
    virtual bool ArretDemande() const { return false; }
    // Le traitement en est à la position donnée, de 0 à maximum.
    virtual void Progression(qint64 position, qint64 maximum) const
    {
        Q_UNUSED(position);
        Q_UNUSED(maximum);
    }
};

// Ni arrêt ni progression : un traitement mené d'un seul tenant.
inline const SuiviTraitement SansSuivi;
