#pragma once
// Le filtre de touches de chaque champ de la fenêtre principale, par son nom.

#include "platform/grille/FiltreTouches.h"

#include <QString>

FiltreTouches FiltreTouchesDe(const QString &nomControle);
