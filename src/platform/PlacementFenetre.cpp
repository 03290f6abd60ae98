#include "platform/PlacementFenetre.h"

#include "platform/FiltreApplication.h"
#include "platform/ZoneDefilement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <utility>

QPoint GarderDansZoneTravail(const QRect &fenetre, const QRect &zoneTravail)
{
    // Bords droit et bas exclusifs : x + largeur.
    int x = std::min(fenetre.x(), zoneTravail.x() + zoneTravail.width() - fenetre.width());
    x = std::max(x, zoneTravail.x());
    int y = std::min(fenetre.y(), zoneTravail.y() + zoneTravail.height() - fenetre.height());
    y = std::max(y, zoneTravail.y());
    return {x, y};
}

QPoint CoinDuCadre(const Placement &placement, const std::optional<QPoint> &dernierePlace, QSize cadre,
                   const QRect &zoneTravail)
{
    QPoint coin;
    if (placement.gardeSaPlace && dernierePlace) {
        coin = *dernierePlace;
    } else {
        const QRect zone =
            zoneTravail.marginsRemoved({placement.marge, placement.marge, placement.marge, placement.marge});
        switch (placement.ouverture) {
        case Ouverture::Centre:
            coin = {zone.x() + (zone.width() - cadre.width()) / 2,
                    zone.y() + (zone.height() - cadre.height()) / 2};
            break;
        case Ouverture::EnHautAuCentre:
            coin = {zone.x() + (zone.width() - cadre.width()) / 2, zone.y()};
            break;
        case Ouverture::CoinHautGauche:
            coin = zone.topLeft();
            break;
        case Ouverture::CoinBasDroit:
            coin = {zone.x() + zone.width() - cadre.width(), zone.y() + zone.height() - cadre.height()};
            break;
        }
    }
    return GarderDansZoneTravail(QRect(coin, cadre), zoneTravail);
}

QMargins MargesDuCadre(const QWidget *fenetre)
{
    // Celui de la fenêtre native, que Qt relit quand le gestionnaire la configure : celui que le
    // contrôle garde ne suit que ses déplacements, et twm ne déplace pas une fenêtre qu'il encadre
    // là où elle l'a demandé.
    if (const QWindow *native = fenetre->windowHandle(); native && native->handle())
        return native->frameMargins();
    const QRect cadre = fenetre->frameGeometry(), client = fenetre->geometry();
    return {client.left() - cadre.left(), client.top() - cadre.top(), cadre.right() - client.right(),
            cadre.bottom() - client.bottom()};
}

namespace
{

// L'écran qui contient le centre de la fenêtre, sinon le plus proche de ce centre.
QScreen *EcranLePlusProche(const QRect &fenetre)
{
    const QPoint centre = fenetre.center();
    QScreen *choisi = QGuiApplication::primaryScreen();
    qint64 meilleureDistance = std::numeric_limits<qint64>::max();
    for (QScreen *ecran : QGuiApplication::screens()) {
        const QRect g = ecran->geometry();
        const qint64 dx = std::max({g.left() - centre.x(), 0, centre.x() - g.right()});
        const qint64 dy = std::max({g.top() - centre.y(), 0, centre.y() - g.bottom()});
        const qint64 distance = dx * dx + dy * dy;
        if (distance < meilleureDistance) {
            meilleureDistance = distance;
            choisi = ecran;
        }
    }
    return choisi;
}

// Les fenêtres que le gestionnaire de fenêtres n'encadre pas.
bool SansCadre(const QWidget *fenetre)
{
    const Qt::WindowType type = fenetre->windowType();
    return (fenetre->windowFlags() & Qt::FramelessWindowHint) || type == Qt::ToolTip || type == Qt::Popup ||
           type == Qt::SplashScreen;
}

} // namespace

PlacementFenetre::PlacementFenetre(QWidget *fenetre, const Placement &regle)
    : QObject(fenetre), fenetre_(fenetre), regle_(regle)
{
    fenetre_->installEventFilter(this);
}

QMargins PlacementFenetre::MargesCadre() const
{
    if (SansCadre(fenetre_))
        return {};
    if (marges_)
        return *marges_;
    // Jamais encore encadrée : le cadre de la fenêtre dont elle dépend, du même gestionnaire.
    if (const QWidget *parent = fenetre_->parentWidget(); parent && parent->window()->isVisible())
        return MargesDuCadre(parent->window());
    return {};
}

QRect PlacementFenetre::ZoneTravail(const std::optional<QPoint> &place, QSize cadre) const
{
    const QScreen *ecran = place ? EcranLePlusProche(QRect(*place, cadre)) : fenetre_->screen();
    if (!ecran)
        ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->availableGeometry() : QRect(QPoint(), cadre);
}

void PlacementFenetre::RetenirCadre()
{
    // Un cadre nul n'est pas su : Qt ne connaît pas toujours le cadre d'une fenêtre native neuve,
    // ni celui d'une fenêtre que le gestionnaire vient de retirer (twm la rend à la racine de
    // l'écran dès qu'elle se cache).
    if (const QMargins marges = MargesDuCadre(fenetre_); !SansCadre(fenetre_) && !marges.isNull())
        marges_ = marges;
}

void PlacementFenetre::AjusterAuContenu()
{
    // Qt a ajusté à son contenu la fenêtre dont le programme n'a pas fixé la taille, mais les mises
    // en page de ses contrôles ne se refont qu'ensuite : celle d'un contenu qui défile, changé
    // fenêtre cachée (le texte d'un message), était celle d'avant.
    if (fenetre_->testAttribute(Qt::WA_Resized))
        return;
    RefaireMisesEnPage(fenetre_);
    fenetre_->adjustSize();
    fenetre_->setAttribute(Qt::WA_Resized, false);
}

QSize PlacementFenetre::TailleDansLaZone(QSize espace)
{
    // Un contenu qui ne peut pas rétrécir jusque-là passe dans une zone qui défile.
    if (QSize minimum = fenetre_->minimumSize(); minimum.boundedTo(espace) != minimum && fenetre_->layout())
        DefilerLeContenu(fenetre_);
    return fenetre_->size().boundedTo(espace).expandedTo(fenetre_->minimumSize());
}

std::optional<QPoint> PlacementFenetre::PlaceGardee() const
{
    return regle_.gardeSaPlace ? dernierePlace_ : std::nullopt;
}

QPoint PlacementFenetre::CoinDuCadreActuel() const
{
    const QMargins marges = MargesCadre();
    return fenetre_->geometry().topLeft() - QPoint(marges.left(), marges.top());
}

void PlacementFenetre::Placer(const std::optional<QPoint> &place)
{
    const QMargins marges = MargesCadre();
    margesPlacees_ = marges;
    const QRect zone = ZoneTravail(place, fenetre_->size().grownBy(marges));
    const QSize taille = TailleDansLaZone(zone.size().shrunkBy(marges));
    const QPoint coin =
        CoinDuCadre({regle_.ouverture, place.has_value(), regle_.marge}, place, taille.grownBy(marges), zone);
    // La fenêtre native existe déjà (elle n'est pas encore montrée) : sa zone cliente est placée
    // d'après le cadre estimé, par setGeometry, qui la pose telle quelle. move() y ajouterait le
    // cadre que Qt croit connaître, périmé quand la fenêtre native vient d'être refaite (un
    // dialogue de tâche dont la case de fermeture change), et la poserait deux cadres plus bas.
    // La fenêtre garde son attribut « redimensionnée » : son affichage suivant l'ajuste encore.
    const QPoint client = coin + QPoint(marges.left(), marges.top());
    const bool redimensionnee = fenetre_->testAttribute(Qt::WA_Resized);
    fenetre_->setGeometry(QRect(client, taille));
    fenetre_->setAttribute(Qt::WA_Resized, redimensionnee);
}

bool PlacementFenetre::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet != fenetre_)
        return false;
    switch (evenement->type()) {
    case QEvent::Show:
        // Montrée par le programme (et non rendue par le gestionnaire après une réduction).
        if (!evenement->spontaneous()) {
            AjusterAuContenu();
            Placer(PlaceGardee());
            attenteGestionnaire_ = true;
        }
        break;
    case QEvent::Resize:
        // Sa taille changée par le programme pendant qu'elle est montrée (les options du dialogue
        // d'impression, le texte d'un message) : elle est replacée, à son ouverture tant que le
        // gestionnaire ne l'a pas encore posée, puis là où elle est, entière dans la zone.
        if (!evenement->spontaneous() && fenetre_->isVisible())
            Placer(attenteGestionnaire_ ? PlaceGardee() : CoinDuCadreActuel());
        break;
    case QEvent::Move:
        // La première place que le gestionnaire annonce, avant que l'utilisateur ne puisse la
        // déplacer : la place est reprise d'après le vrai cadre.
        if (attenteGestionnaire_ && evenement->spontaneous()) {
            attenteGestionnaire_ = false;
            RetenirCadre();
            Placer(PlaceGardee());
        }
        break;
    case QEvent::WindowActivate:
        // Un gestionnaire qui encadre la fenêtre sans la déplacer (twm) n'annonce rien : son cadre
        // se lit quand elle devient active, et la place est reprise s'il n'est pas celui compté.
        if (std::exchange(attenteGestionnaire_, false)) {
            RetenirCadre();
            if (MargesCadre() != margesPlacees_)
                Placer(PlaceGardee());
        }
        break;
    case QEvent::Hide:
        attenteGestionnaire_ = false;
        RetenirCadre();
        if (!evenement->spontaneous() && regle_.gardeSaPlace)
            dernierePlace_ = CoinDuCadreActuel();
        break;
    default:
        break;
    }
    return false;
}

void PlacerAChaqueAffichage(QWidget *fenetre, const Placement &regle)
{
    new PlacementFenetre(fenetre, regle);
}

namespace
{
// Le filtre de l'application qui donne sa règle à un dialogue qui paraît sans elle. Les filtres de
// l'application passent avant ceux de l'objet : celui de la règle, posé ici, reçoit le même
// affichage et place le dialogue avant qu'il ne paraisse.
class PlacementDesDialogues : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Show && !evenement->spontaneous() && objet->isWidgetType()) {
            auto *fenetre = static_cast<QWidget *>(objet);
            if (fenetre->isWindow() && fenetre->windowType() == Qt::Dialog && !PlacementDe(fenetre))
                PlacerAChaqueAffichage(fenetre, {Ouverture::Centre});
        }
        return false;
    }
};
} // namespace

void PlacerChaqueDialogue()
{
    PoserFiltreApplication<PlacementDesDialogues>(QStringLiteral("PlacementDesDialogues"));
}

const PlacementFenetre *PlacementDe(const QWidget *fenetre)
{
    return fenetre->findChild<const PlacementFenetre *>(QString(), Qt::FindDirectChildrenOnly);
}
