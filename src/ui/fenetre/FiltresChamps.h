#pragma once
// Ce que la fenêtre principale ajoute à ses champs, par leur nom : le refus de Suppr sur ceux
// qu'elle nomme, en plus du filtre que l'onglet du champ y pose, et le menu « Co&pier » /
// « C&oller ».

#include "platform/grille/FiltreTouches.h"

#include <QString>

// FiltreTouches::SansSuppr sur un champ où Suppr est refusé, sinon FiltreTouches::Aucun.
FiltreTouches FiltreTouchesDe(const QString &nomControle);
bool PorteMenuCopier(const QString &nomControle);
