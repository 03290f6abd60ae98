#pragma once
// Base des dialogues modaux : ouverts la première fois au centre de la zone de travail de
// l'écran (ou à l'ouverture que le dialogue demande), ils reviennent ensuite là où ils étaient
// à leur dernière fermeture, entiers dans la zone de travail (PlacementFenetre).

#include "platform/PlacementFenetre.h"

#include <QDialog>

class TFormC : public QDialog
{
    Q_OBJECT
public:
    explicit TFormC(QWidget *parent = nullptr, Ouverture premiere = Ouverture::Centre);

    // Affiche le dialogue en modal, à sa place ; rend le résultat modal.
    int ShowModal() { return QDialog::exec(); }
};
