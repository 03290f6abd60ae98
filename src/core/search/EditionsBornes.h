#pragma once
// Les deux éditions de bornes d'une taille de combinaison (la borne inférieure et la borne
// supérieure du compte demandé au mode « Combinaisons selon les bornes »), chacune avec ses
// flèches haut/bas. Les règles gardent la borne inférieure sous la borne supérieure et chaque
// valeur dans les limites de ses flèches ; elles ne changent que les éditions, jamais les
// bornes calculées.
//
// Une édition qui lit "NC" (bornes pas calculées pour l'intervalle) ne change jamais.
// Les flèches suivent le nombre écrit dans leur édition (ramené dans leurs limites) et
// écrivent chaque nouvelle position dans l'édition. Écrire dans une édition le texte qu'elle
// tient déjà ne fait rien ; sinon sa règle de changement s'applique : les règles
// s'enchaînent d'une édition à l'autre et s'arrêtent d'elles-mêmes.
//
// Chaque règle part d'un état et rend l'état d'après ; un texte qui n'est pas un nombre
// entier arrête la règle : rien ne change, et l'appelant montre l'erreur.

#include "core/app/Resultat.h"
#include <QString>

inline const QString TexteNonCalcule = QStringLiteral("NC");

struct EtatEditionsBornes {
    QString TexteInf = QStringLiteral("0");
    QString TexteSup = QStringLiteral("0");
    int PositionInf = 0; // flèches de la borne inférieure
    int PositionSup = 0; // flèches de la borne supérieure
    int Minimum = 0;     // limites communes aux deux flèches
    int Maximum = 0;
    bool operator==(const EtatEditionsBornes &) const = default;
};

enum class Fleche { Haut, Bas };

// L'utilisateur écrit ce texte dans l'édition (frappe, collage).
Resultat<EtatEditionsBornes> SaisieBorneInf(const EtatEditionsBornes &avant, const QString &texte);
Resultat<EtatEditionsBornes> SaisieBorneSup(const EtatEditionsBornes &avant, const QString &texte);
// L'édition perd le focus.
Resultat<EtatEditionsBornes> SortieBorneInf(const EtatEditionsBornes &avant);
Resultat<EtatEditionsBornes> SortieBorneSup(const EtatEditionsBornes &avant);
// Clic sur une flèche : la position avance d'un pas dans les limites et s'écrit dans
// l'édition, puis la règle du clic s'applique.
Resultat<EtatEditionsBornes> FlecheBorneInf(const EtatEditionsBornes &avant, Fleche fleche);
Resultat<EtatEditionsBornes> FlecheBorneSup(const EtatEditionsBornes &avant, Fleche fleche);
