#pragma once
// Où s'ouvre une fenêtre. Chaque fenêtre et chaque dialogue du programme passe par ici : au
// centre de la zone de travail de l'écran (l'écran moins les panneaux du bureau), en haut au
// centre (la fenêtre principale), dans un coin, ou là où l'utilisateur l'a laissé à sa dernière
// fermeture ; toujours cadre compris (barre de titre et bords), le cadre entier dans la zone. Plus
// grande que la zone, une fenêtre en prend la taille ; quand son contenu ne peut pas rétrécir
// jusque-là, il défile.

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <optional>

class QWidget;

enum class Ouverture { Centre, EnHautAuCentre, CoinHautGauche, CoinBasDroit };

struct Placement {
    Ouverture ouverture = Ouverture::Centre;
    // Après sa première ouverture, la fenêtre se rouvre où elle était à sa dernière fermeture.
    bool gardeSaPlace = false;
    // L'écart entre le cadre et les bords de la zone de travail, dans un coin.
    int marge = 0;
    bool operator==(const Placement &) const = default;
};

// Coin haut-gauche qui met `fenetre` dans `zoneTravail` : la fenêtre est poussée
// vers l'intérieur ; plus grande que la zone, ses bords gauche et haut l'emportent.
QPoint GarderDansZoneTravail(const QRect &fenetre, const QRect &zoneTravail);

// Le cadre que le gestionnaire de fenêtres a posé autour de la zone cliente de `fenetre` (barre de
// titre, bords), tel que Qt le connaît ; nul avant le premier encadrement, et tant que Qt ne l'a
// pas relu.
QMargins MargesDuCadre(const QWidget *fenetre);

// Le coin haut-gauche d'un cadre de cette taille ouvert selon `placement` : à `dernierePlace`
// quand il garde sa place et qu'il en a une, sinon à son ouverture ; entier dans la zone.
QPoint CoinDuCadre(const Placement &placement, const std::optional<QPoint> &dernierePlace, QSize cadre,
                   const QRect &zoneTravail);

// La règle de placement d'une fenêtre, attachée à elle (son enfant). À chaque affichage, avant
// que la fenêtre ne paraisse, sa zone cliente est posée à sa place dans le cadre que le
// gestionnaire de fenêtres lui a donné la dernière fois (la première fois, celui de la fenêtre
// dont elle dépend). Quand le gestionnaire annonce la place où il l'a posée, elle est replacée une
// fois d'après son vrai cadre : le cadre estimé peut différer du vrai, et certains gestionnaires
// annoncent à l'affichage d'un dialogue modal une place qui n'est pas la sienne (icewm la décale
// de sa bordure, ou de sa barre de titre quand il la remontre) ; la place redemandée, ils
// annoncent la vraie. Un gestionnaire qui l'encadre là où elle l'a demandé n'annonce rien (twm) :
// son cadre est lu quand elle devient active, et elle est replacée s'il diffère. La place gardée est celle du
// cadre quand la fenêtre se cache : sa zone cliente, que le gestionnaire a annoncée en dernier après un
// déplacement par l'utilisateur, moins le cadre qu'il lui a donné. Le cadre retenu est le dernier que Qt a
// connu non nul : Qt ne le sait pas toujours (twm, qui n'annonce pas son cadre, rend une fenêtre cachée à la
// racine de l'écran). Quand le programme change sa taille pendant qu'elle est montrée, elle est replacée là
// où elle est, entière dans la zone.
class PlacementFenetre : public QObject
{
    Q_OBJECT
public:
    PlacementFenetre(QWidget *fenetre, const Placement &regle);

    const Placement &Regle() const { return regle_; }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    // Pose la fenêtre, à sa taille dans la zone de travail : son cadre à `place`, ramené dans la
    // zone, quand elle est donnée ; sinon à son ouverture.
    void Placer(const std::optional<QPoint> &place);
    // La dernière place où elle était, quand elle la garde.
    std::optional<QPoint> PlaceGardee() const;
    QPoint CoinDuCadreActuel() const;
    QMargins MargesCadre() const;
    // Retient le cadre que le gestionnaire de fenêtres a donné à la fenêtre montrée.
    void RetenirCadre();
    // La zone de travail de l'écran le plus proche de `place`, sinon de l'écran de la fenêtre.
    QRect ZoneTravail(const std::optional<QPoint> &place, QSize cadre) const;
    // La taille de sa zone cliente dans `espace`, la zone de travail moins le cadre : la sienne,
    // ramenée à l'espace quand sa taille minimale le permet ; sinon son contenu défile.
    QSize TailleDansLaZone(QSize espace);
    // Sans taille fixée par le programme, la fenêtre prend celle de son contenu du moment.
    void AjusterAuContenu();

    QWidget *fenetre_;
    const Placement regle_;
    std::optional<QPoint> dernierePlace_;
    std::optional<QMargins> marges_; // le cadre que le gestionnaire lui a donné
    QMargins margesPlacees_;         // le cadre compté par le dernier placement
    bool attenteGestionnaire_ = false;
};

// Place `fenetre` selon `regle` à chacun de ses affichages.
void PlacerAChaqueAffichage(QWidget *fenetre, const Placement &regle);
// Chaque dialogue qui paraît sans règle (ceux que Qt crée et montre lui-même, comme les propriétés
// de l'imprimante du dialogue d'impression) prend la règle du centre à son premier affichage, par
// un filtre des événements de l'application, posé une fois.
void PlacerChaqueDialogue();
// La règle qui place `fenetre`, nulle quand elle n'en a pas.
const PlacementFenetre *PlacementDe(const QWidget *fenetre);
