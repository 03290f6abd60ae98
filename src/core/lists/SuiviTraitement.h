#pragma once
// Ce qu'un traitement d'une liste entière (chargement, tri, retrait des occurrences multiples)
// voit de celui qui l'a lancé : la demande d'arrêt, qu'il teste à ses points d'arrêt, et sa
// progression. Le traitement tourne dans un fil de travail, ou sur place sans suivi (SansSuivi).
//
// Règle des traitements de liste : tant qu'un arrêt peut encore être obéi, la liste n'a pas
// bougé ; un traitement qui déplace des fiches calcule d'abord, à part, ce qu'il fera (un ordre,
// OrdreStable.h), la liste seulement lue, l'arrêt testé jusqu'au bout, puis l'applique sur
// place en un pas court et borné, sans point d'arrêt. Arrêté, il rend la liste telle qu'il l'a
// reçue, jamais à moitié faite.

#include <QtGlobal>
#include <cstddef>

// Un traitement d'une liste entière teste l'arrêt toutes les PasArretListe fiches.
constexpr std::size_t PasArretListe = std::size_t(1) << 16;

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
