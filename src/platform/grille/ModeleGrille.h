#pragma once
// Contenu d'une grille de chaînes : cellules repérées par (colonne, rangée), la
// rangée 0 étant la rangée d'en-tête ; tri des rangées de données sur une ou
// plusieurs clés ; colonne numérotée qui donne le rang et ne bouge jamais.

#include "platform/grille/PeintureCellule.h"
#include <QAbstractTableModel>
#include <functional>
#include <map>
#include <optional>
#include <vector>

struct CleTri {
    int colonne = 0;
    bool croissant = true;
    bool operator==(const CleTri &) const = default;
};

// Comparaison de deux textes de cellule : > 0 quand le premier vient après le second.
using Comparaison = std::function<int(const QString &premier, const QString &second)>;

// Comparaison par défaut : dates jj/mm/aaaa, puis nombres en tête de texte (virgule
// ou point décimal, espaces de milliers ignorés), puis texte sans casse.
int ComparerAlphaNumerique(const QString &premier, const QString &second);

class ModeleGrille : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ModeleGrille(QObject *parent = nullptr);

    int NbColonnes() const { return nbColonnes_; }
    int NbRangees() const { return int(rangees_.size()); } // rangée d'en-tête comprise
    void FixerTaille(int colonnes, int rangees);
    void FixerNbRangees(int rangees); // retire ou ajoute des rangées à la fin

    QString Texte(int colonne, int rangee) const;
    void FixerTexte(int colonne, int rangee, const QString &texte);
    std::optional<Progression> ProgressionCellule(int colonne, int rangee) const;
    void FixerProgression(int colonne, int rangee, std::optional<Progression> progression);
    bool RangeeMasquee(int rangee) const;
    void MasquerRangee(int rangee, bool masquee);
    // Donnée d'une rangée (-1 sans) : elle suit sa rangée au tri.
    int Donnee(int rangee) const;
    void FixerDonnee(int rangee, int donnee);

    void FixerColonneNumerotee(int colonne); // -1 : aucune
    int ColonneNumerotee() const { return colonneNumerotee_; }
    void FixerComparaison(int colonne, Comparaison comparaison);
    int Comparer(int colonne, const QString &premier, const QString &second) const;

    // Trie les rangées de données (tri stable) ; les clés deviennent les indices de tri.
    void Trier(const std::vector<CleTri> &cles);
    const std::vector<CleTri> &IndicesTri() const { return cles_; }
    void FixerIndicesTri(const std::vector<CleTri> &cles); // indication seule, sans trier

    void DebutMiseAJour() { ++miseAJour_; }
    void FinMiseAJour(); // signale d'un coup tout ce qui a changé
    bool EnMiseAJour() const { return miseAJour_ > 0; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void indicesTriChanges();

private:
    struct Cellule {
        QString texte;
        std::optional<Progression> progression;
    };
    struct Rangee {
        std::vector<Cellule> cellules;
        bool masquee = false;
        int donnee = -1;
    };
    bool Valide(int colonne, int rangee) const;
    void SignalerCellule(int colonne, int rangee);

    int nbColonnes_ = 0;
    std::vector<Rangee> rangees_{Rangee{}};
    int colonneNumerotee_ = -1;
    std::map<int, Comparaison> comparaisons_;
    std::vector<CleTri> cles_;
    int miseAJour_ = 0;
};
