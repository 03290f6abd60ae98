#pragma once
// Choix de l'imprimante, du papier et de l'orientation avant une impression : le dialogue
// d'impression de Qt, sans choix de pages, par la couture des dialogues (un test y prévoit
// une sortie PDF). L'imprimante du programme garde ces choix d'une impression à l'autre.

class QPrinter;
class QWidget;

// Faux quand l'utilisateur annule ; sinon l'imprimante est réglée comme il l'a choisi.
bool ChoisirImprimante(QWidget *parent, QPrinter &imprimante);
