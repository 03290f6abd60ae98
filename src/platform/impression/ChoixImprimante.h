#pragma once
// Choix de l'imprimante, du papier et de l'orientation avant une impression : le dialogue
// d'impression de Qt, sans choix de pages, par la couture des dialogues (un test y prévoit
// une sortie PDF). L'imprimante du programme garde ces choix d'une impression à l'autre.

class Messagerie;
class QPrinter;
class QString;
class QWidget;

// titre : le nom du travail (et du fichier PDF proposé). Faux quand l'utilisateur annule ;
// faux aussi, avec un message d'erreur qui dit pourquoi, quand l'imprimante choisie
// auparavant est injoignable (le dialogue se rabattrait sans un mot sur un fichier PDF et
// oublierait l'imprimante choisie). Sinon l'imprimante est réglée comme l'utilisateur l'a choisi.
bool ChoisirImprimante(QWidget *parent, QPrinter &imprimante, const QString &titre, Messagerie &messages);
