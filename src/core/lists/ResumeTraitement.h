#pragma once
// Résumé de la façon dont la liste en mémoire a été construite et triée (« &Détails »).

#include "core/lists/EtatListes.h"
#include <QString>

struct ParametresResume {
    qsizetype NbFiches = 0;
    int K = 0; // NbNumerosMemoire
    EtatTriMemoire Tri;
    int CritereTri = 0; // 0 à 4 : NbFois, Ecart, EcartMax, Suite, SuiteMax
    bool OrdreCroissantTri = true;
};

inline const QString InstructionResume =
    QStringLiteral("Résumé des paramètres de traitement de la liste actuellement en mémoire");
// « Mémoire : » : "120 à 2 numéros".
QString TexteListeMemoire(qsizetype nbFiches, int K);
// "Nombre de combinaisons :  " et le compte, pendant qu'une recherche tourne.
QString TexteNombreCombinaisons(qsizetype nbFiches);
// "La Liste en mémoire est vide..." ou le résumé : nombre, mode de stockage, type de tri
// (arrêt après "Sans"), rang de départ d'un tri approfondi, critère (sauf tri par gains),
// ordre.
QString ResumeTraitement(const ParametresResume &p);
