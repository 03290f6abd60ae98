#pragma once
// Éditions de plage de tirages des onglets de statistiques et du dialogue de
// l'intervalle : quatre chiffres au plus, à partir de 1 (CreerEditeurNumerique).

#include <QString>

class EditeurNumerique;
class QWidget;

EditeurNumerique *CreerEditionPlage(
    QWidget *parent, const char *nom,
    const QString &bulle = QStringLiteral("Choisissez le nombre de tirages pour les statistiques "));
