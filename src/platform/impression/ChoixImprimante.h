#pragma once
// Choix de l'imprimante, du papier et de l'orientation avant une impression : le dialogue
// d'impression de Qt, sans choix de pages, par la couture des dialogues (un test y prévoit
// une sortie PDF). L'imprimante du programme garde ces choix d'une impression à l'autre.

class Messagerie;
class QPrinter;
class QString;
class QWidget;

// titre : le nom du travail (et du fichier PDF proposé). Faux quand l'utilisateur annule ;
// sinon l'imprimante est réglée comme l'utilisateur l'a choisi. Quand l'imprimante choisie
// auparavant est injoignable, un message d'erreur le dit d'abord (le dialogue se rabat sur
// un fichier PDF), puis le dialogue s'ouvre quand même : un fichier PDF, ou une autre
// imprimante, reste possible.
bool ChoisirImprimante(QWidget *parent, QPrinter &imprimante, const QString &titre, Messagerie &messages);
