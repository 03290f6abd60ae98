#pragma once
// Choix de l'imprimante, du papier et de l'orientation avant une impression : le dialogue
// d'impression de Qt, sans choix de pages, par la couture des dialogues (un test y prévoit
// une sortie PDF). Le dialogue part des réglages de l'imprimante donnée, papier compris.

class Messagerie;
class QPrinter;
class QString;
class QWidget;

// imprimanteVoulue : l'imprimante du service d'impression choisie auparavant (vide : aucune).
// titre : le nom du travail (et du fichier PDF proposé). Faux quand l'utilisateur annule ;
// sinon l'imprimante est réglée comme l'utilisateur l'a choisi. Quand l'imprimante voulue est
// injoignable (service arrêté, imprimante retirée), un message d'erreur le dit d'abord, puis
// le dialogue s'ouvre quand même : un fichier PDF, ou une autre imprimante, reste possible.
bool ChoisirImprimante(QWidget *parent, QPrinter &imprimante, const QString &imprimanteVoulue,
                       const QString &titre, Messagerie &messages);
