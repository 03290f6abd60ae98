#pragma once
// Boîte de liste à sélection étendue sur un fournisseur de textes : le modèle ne tient
// aucune rangée ; il demande le texte d'une rangée au moment où la vue l'affiche. Une
// liste d'un million d'éléments ne fabrique ainsi que les quelques textes visibles.
//
// Le nombre de rangées est celui du fournisseur, plafonné à la capacité, lu à chaque
// Rafraichir() : entre deux rafraîchissements, ce que tient le fournisseur peut changer
// sans que la vue ne le voie.

#include <QAbstractListModel>
#include <QListView>
#include <QPixmap>
#include <functional>
#include <vector>

class ModeleLignes : public QAbstractListModel
{
    Q_OBJECT
public:
    using Nombre = std::function<qsizetype()>;
    using Texte = std::function<QString(qsizetype rangee)>;

    ModeleLignes(Nombre nombre, Texte texte, int capacite, QObject *parent = nullptr);

    // Relit le nombre de rangées ; toutes les rangées affichées sont redemandées.
    void Rafraichir();
    // Des éléments ont été ajoutés au bout du fournisseur : les rangées nouvelles sont
    // insérées, la sélection et la position restent (une liste plus courte est relue).
    void Prolonger();
    int Capacite() const { return capacite_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Chaque rangée peut se glisser (la vue décide si le glisser est permis).
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    Nombre nombre_;
    Texte texte_;
    int capacite_;
    int rangees_ = 0;
};

// Le glisser-déposer se fait entre listes de la même application : les données glissées
// portent le nom d'objet de la liste d'où elles viennent ; la liste qui reçoit ne lit rien
// d'autre (elle demande ses rangées sélectionnées à la liste source).
class ListeLignes : public QListView
{
    Q_OBJECT
public:
    ListeLignes(ModeleLignes::Nombre nombre, ModeleLignes::Texte texte, int capacite,
                QWidget *parent = nullptr);

    ModeleLignes *Modele() const { return modele_; }
    // Relit la liste ; la sélection est effacée.
    void Rafraichir() { modele_->Rafraichir(); }
    void Prolonger() { modele_->Prolonger(); }
    int NbRangees() const { return modele_->rowCount(); }
    // Les rangées sélectionnées, croissantes.
    std::vector<int> RangeesSelectionnees() const;
    // Toutes les rangées sélectionnées d'un coup (une seule mise à jour de la vue).
    void SelectionnerTout();
    // La rangée sélectionnée seule, courante et montrée.
    void SelectionnerRangee(int rangee);

    // Les rangées sélectionnées se glissent (curseur pour une rangée, pour plusieurs).
    void PermettreGlisser(bool permis) { setDragEnabled(permis); }
    void FixerCurseursGlisser(const QPixmap &une, const QPixmap &plusieurs);
    // Dépôts acceptés : une liste dont le nom est admis, jamais la liste elle-même ; sans
    // fonction, aucun dépôt.
    void AccepterDepots(std::function<bool(const QString &source)> accepte);
    static const QString TypeGlisse; // type MIME des données glissées : le nom de la source

signals:
    // Des rangées de la liste source ont été déposées ici.
    void depot(const QString &source);

protected:
    // Un clic droit ne change pas la sélection : le menu agit sur les rangées choisies avant.
    void mousePressEvent(QMouseEvent *evenement) override;
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent *evenement) override;
    void dragMoveEvent(QDragMoveEvent *evenement) override;
    void dropEvent(QDropEvent *evenement) override;

private:
    bool DepotAccepte(const QMimeData *donnees) const;

    ModeleLignes *modele_;
    QPixmap curseurUne_, curseurPlusieurs_;
    std::function<bool(const QString &)> accepte_;
};
