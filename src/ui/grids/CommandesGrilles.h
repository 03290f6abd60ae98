#pragma once
// Les commandes des fichiers et des rapports des grilles sur l'onglet « Résultats » :
// « &Ouvrir » (ChargerGrilles : un fichier de grilles « .grl » ou un reçu « .rdj »),
// « &Sauver » (ButtonSauverGrilles : les grilles au choix dans un « .grl ») et le bouton des
// rapports de gains VerifGains : « &Vérifier gains » écrit « Lotoveri.dat » contre le tirage
// affiché, « &Bilan Gains » écrit « Bilan.dat » sur la plage de l'onglet « Numéros » ; le
// rapport écrit s'ouvre dans l'éditeur de texte du bureau.

#include "core/app/ModeResultats.h"
#include "core/grids/Grilles.h"

#include <QWidget>

class QPushButton;
class GrillesResultats;

class CommandesGrilles : public QWidget
{
    Q_OBJECT
public:
    CommandesGrilles(GrillesResultats &grilles, QWidget *parent = nullptr);

    // Selon le mode de « Résultats » : « &Ouvrir » avec les commandes du mode normal, éteint
    // pendant le choix libre ; en consultation, le bouton des rapports du reçu (« &Vérifier
    // gains ») ou des grilles au choix (« &Bilan Gains »), et « &Sauver » pour ces dernières.
    void SuivreMode(const ModeResultats &mode);
    // « &Sauver » permis : les grilles au choix ont changé depuis leur dernier enregistrement.
    void PermettreSauver(bool permis);

    // « &Sauver » : les grilles au choix (la liste en saisie pendant une sélection) dans le
    // fichier choisi. Vrai quand elles sont enregistrées ; l'échec est montré et « &Sauver »
    // reste permis.
    bool ButtonSauverGrillesClick();
    void ChargerGrillesClick();
    void VerifGainsClick();

private:
    QString DossierGrilles() const;
    void OuvrirRecu(const QString &chemin, const QString &nom);
    void OuvrirGrilles(const QString &chemin);
    // Écrit un rapport dans le dossier du programme puis l'ouvre dans l'éditeur de texte.
    void EcrireEtOuvrirRapport(const QString &nom, const QString &texte);

    GrillesResultats &grilles_;
    QPushButton *ChargerGrilles = nullptr;
    QPushButton *ButtonSauverGrilles = nullptr;
    // Les grilles au choix sont à sauver avant d'en ouvrir d'autres (permis au démarrage,
    // comme le bouton) ; ButtonSauverGrilles le montre.
    bool sauverPermis_ = true;
    QPushButton *VerifGains = nullptr;
};
