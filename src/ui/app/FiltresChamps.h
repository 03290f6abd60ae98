#pragma once
// Le filtre de touches de chaque champ de la fenêtre principale, et les champs qui portent le
// menu « Co&pier » / « C&oller », par leur nom.

#include "platform/grille/FiltreTouches.h"

#include <QString>

FiltreTouches FiltreTouchesDe(const QString &nomControle);
bool PorteMenuCopier(const QString &nomControle);
