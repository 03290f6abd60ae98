#pragma once
// Le volet « S É L E C T I O N S » de l'onglet « Combinaisons N » : il glisse depuis le bord
// gauche de l'onglet et tient une liste de sélections de numéros (ListBox7, une ligne
// "03 17 25  (3 N°)" par sélection), ses fichiers ".sel", l'ajout de la sélection validée et
// la suppression d'une ligne. Un clic sur une ligne montre ses statistiques (« Stats »
// enfoncé) ou la remet dans la liste à cocher des numéros, validée.

#include <QFrame>
#include <QStringList>
#include <cstdint>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class ServicesFenetre;
class Session;

// Sorti, le volet ne montre que sa bande d'ouverture, de cette largeur à l'échelle 1.
constexpr int LargeurBandeSelections = 17;

class VoletSelections : public QFrame
{
    Q_OBJECT
public:
    VoletSelections(Session &session, ServicesFenetre &services, QWidget *parent);

    // Sa taille, sa bande et ses lignes à l'échelle ; Placer le remet ensuite à sa place.
    void MettreAEchelle(double facteurZoom);
    // Le volet à sa place : sorti à gauche de l'onglet, sa bande d'ouverture seule visible.
    void Placer();
    bool Ouvert() const { return ouvert_; }
    void SelectionsPanelClick();

    void Button71Click();       // « Sélection » : la sélection validée ajoutée
    void Button77Click();       // « Vider Liste »
    void Button78Click();       // « Ouvrir Liste »
    void Button83Click();       // « Sauver Liste »
    void AdvGlowButton1Click(); // « Sélection » : la ligne active supprimée
    void ListBox7Click();
    void SpeedButton5Click();
    // Un clic droit sur ListBox7 : le menu de la liste en mémoire, à ce point de sa zone.
    void ListBox7ContextPopup(const QPoint &point);

signals:
    // La ligne cliquée, « Stats » enfoncé : ses statistiques ; relevé : dans la liste à cocher.
    void statsDemandees(const std::vector<std::uint16_t> &numeros);
    void selectionDemandee(const std::vector<std::uint16_t> &numeros);
    void modeDemande(); // « Mode » (Button87)
    // Le menu de la liste en mémoire, à ouvrir au point donné de la zone de ListBox7.
    void menuListeMemoireDemande(QWidget *zone, const QPoint &point);

private:
    // ListBox7 montre les lignes, Label218 les compte.
    void MontrerLignes();
    void CompterLignes();

    Session &session_;
    ServicesFenetre &services_;
    QListWidget *ListBox7 = nullptr;
    QLabel *Label216 = nullptr;
    QLabel *Label218 = nullptr;
    QToolButton *Image19 = nullptr;
    QToolButton *Image20 = nullptr;
    QPushButton *SpeedButton5 = nullptr;
    QStringList lignes_; // une ligne par sélection
    bool stats_ = false; // « Stats » enfoncé : une ligne cliquée montre ses statistiques
    bool ouvert_ = false;
    int bande_ = LargeurBandeSelections;
    int haut_ = 0;
};
