#pragma once
// Les réglages d'impression du lancement : l'imprimante (ou le dossier du fichier PDF), le
// papier et l'orientation que l'utilisateur a choisis dans le dialogue d'impression ;
// l'impression suivante les reprend, jusqu'à la fermeture du programme. Au lancement :
// l'imprimante par défaut, son papier, en portrait.

#include <QSize>
#include <QString>

struct ReglagesImpression {
    // L'imprimante du service d'impression (vide : l'imprimante par défaut), ou, quand
    // DossierPdf n'est pas vide, un fichier PDF de ce dossier : le dossier du dernier fichier
    // choisi, où chaque impression propose un fichier au nom de son propre document.
    QString Imprimante;
    QString DossierPdf;
    QSize Papier; // le format du papier, en points ; vide : celui de l'imprimante
    bool Paysage = false;

    bool operator==(const ReglagesImpression &) const = default;
};
