#pragma once
// Le filtre de touches que la fenêtre principale ajoute à chacun de ses champs, en plus de celui
// que l'onglet du champ y pose, et les champs qui portent le menu « Co&pier » / « C&oller », par
// leur nom.

#include "platform/grille/FiltreTouches.h"

#include <QString>

FiltreTouches FiltreTouchesDe(const QString &nomControle);
bool PorteMenuCopier(const QString &nomControle);
