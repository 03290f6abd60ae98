#pragma once
// Rapport « Bilan.dat » : le bilan des grilles en mémoire sur une plage de tirages,
// rang par rang, avec l'investissement et les gains.

#include "core/grids/EvaluationGains.h"
#include "core/grids/Grilles.h"
#include "core/grids/TextesGains.h"

#include <QString>

// titre : le titre de l'onglet « Numéros », qui nomme la plage. Le bilan vient de
// CalculerBilan sur les mêmes grilles.
QString TexteBilanGains(const QString &titre, const ListeGrilles &grilles, const BilanGains &bilan,
                        const ReglagesMonnaie &monnaie);
