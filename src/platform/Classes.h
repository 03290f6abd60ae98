#pragma once

#include <QString>

class QObject;

// Vrai quand la classe propre de l'objet (pas un ancêtre) porte ce nom, casse ignorée.
bool EstDeClasse(const QObject *objet, const QString &nomClasse);
