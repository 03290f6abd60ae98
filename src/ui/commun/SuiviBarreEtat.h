#pragma once
// Le suivi d'un traitement de fond, dans son fil, tenu par la barre d'état de la fenêtre : l'arrêt
// que demande le contrôleur des traitements, et la progression confiée au fil principal
// (ContexteTraitement::Poster) pour la jauge de la barre d'état. La jauge n'a pas plus de quelques
// centaines de pixels : la progression n'est confiée que quand elle entre dans une nouvelle de ses
// PartsJaugeBarreEtat parts, si bien qu'un traitement, quel que soit son nombre de pas, n'envoie pas
// plus de PartsJaugeBarreEtat + 1 appels à la boucle du fil principal.

#include "core/lists/SuiviTraitement.h"

class ContexteTraitement;
class ServicesFenetre;

constexpr int PartsJaugeBarreEtat = 500;

class SuiviBarreEtat final : public SuiviTraitement
{
public:
    // Ce que montre la jauge : la part atteinte, de 0 à PartsJaugeBarreEtat, ou la position même du
    // traitement, de 0 à son maximum (qui tient alors dans un int).
    enum class Echelle { Parts, Traitement };

    SuiviBarreEtat(ContexteTraitement &contexte, ServicesFenetre &services, Echelle echelle);
    bool ArretDemande() const override;
    void Progression(qint64 position, qint64 maximum) const override;

private:
    ContexteTraitement &contexte_;
    ServicesFenetre &services_;
    Echelle echelle_;
    mutable qint64 part_ = -1; // la dernière part confiée
};
