#pragma once
// Ce que les grilles de jeu demandent à l'onglet « Résultats » qui les accueille : son
// panneau des numéros, le tirage qu'il affiche, « Communs », les tableaux des rapports et le
// numéro JOKER+. Ce que les modes des grilles cachent ou montrent sur l'onglet, il le montre
// de lui-même d'après le mode de la session. L'onglet l'implémente ; les classes de ui/grids
// ne connaissent que cette interface.

class GrilleRapports;
class PanneauNumeros;
class QDate;
class QLineEdit;
class QPushButton;

class HoteGrilles
{
public:
    virtual ~HoteGrilles() = default;

    // Panel1 : la vue du modèle du panneau de la session.
    virtual PanneauNumeros &Panneau() = 0;

    // Le tirage affiché (indice dans la base), -1 quand la date choisie n'en a pas.
    virtual int TirageAffiche() const = 0;
    // DateTimePickerChange : le tirage de la date du calendrier, montré de nouveau.
    virtual void MontrerTirageDate() = 0;
    // Le calendrier passe à cette date, dont le tirage est montré.
    virtual void ChoisirDate(const QDate &date) = 0;
    // Les boules et les boutons du tirage affiché suivent la sélection libre (EtatBoutons).
    virtual void RepeindreTirage() = 0;
    // Aspects du mode normal : tous les boutons gris et relâchés, puis le tirage de la date du
    // calendrier montré de nouveau (aspects du tirage, sélection libre pressée).
    virtual void RemettreAspectsNormaux() = 0;

    // « Communs » : enfoncé ou non ; le changer montre de nouveau le tirage
    // (CommunsButtonClick), pendant quoi RafraichissementCommuns est vrai.
    virtual bool CommunsEnfonce() const = 0;
    virtual void BasculerCommuns(bool enfonce) = 0;
    virtual bool RafraichissementCommuns() const = 0;
    virtual void EffacerBullesNumeros() = 0;

    // MaskEdit1, où se tapent aussi les numéros JOKER+ d'un reçu (à leur étape, l'onglet le montre
    // avec Label78, seuls sur leur ligne, et le rend modifiable).
    virtual QLineEdit &ChampJoker() = 0;
    // DeSelect et SupprGrille, partagés avec le mode de mise à jour.
    virtual QPushButton &BoutonDeSelect() = 0;
    virtual QPushButton &BoutonSupprGrille() = 0;
    // AdvStringGrid6 (premier tirage) ou AdvStringGrid8 (second tirage).
    virtual GrilleRapports &Rapports(bool secondTirage) = 0;
};
