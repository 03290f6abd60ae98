#include "platform/MiseAEchelle.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace
{
// Les valeurs de conception, relevées au premier passage, dans une propriété de chaque contrôle
// et de chaque mise en page ; les textes dont un contrôle réserve la place (ReserverLargeur).
const char *const ProprieteConception = "conceptionEchelle";
const char *const ProprieteReserve = "largeurReservee";

struct ConceptionControle {
    double pointsPolice = -1;                        // la taille de police que le contrôle fixe, en points,
    int pixelsPolice = -1;                           // ou en pixels ; ni l'une ni l'autre : héritée
    QSize minimum{0, 0};                             // aucun minimum fixé
    QSize maximum{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}; // aucun maximum fixé
    QMargins marges; // celles d'un contrôle qui n'est pas un cadre (un cadre y met son bord)
};

struct ConceptionDisposition {
    QMargins marges;
    int espacementHorizontal = -1;
    int espacementVertical = -1;
    QList<QSize> espaces; // les espaces fixes, dans l'ordre des éléments
};
} // namespace

Q_DECLARE_METATYPE(ConceptionControle)
Q_DECLARE_METATYPE(ConceptionDisposition)

namespace
{
// Le plancher d'une police de cette taille de conception : la plus petite police de l'interface,
// ou sa taille de conception quand elle est plus petite.
double PlancherPolice(double taille, bool enPixels)
{
    return std::min(taille, enPixels ? double(PlancherPolicePixels) : PlancherPolicePoints);
}
} // namespace

StyleAEchelle::StyleAEchelle(double ratio) : ratio_(ratio) {}

int StyleAEchelle::pixelMetric(PixelMetric metrique, const QStyleOption *option, const QWidget *widget) const
{
    const int conception = QProxyStyle::pixelMetric(metrique, option, widget);
    switch (metrique) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return Echelonner(conception, ratio_);
    default:
        return conception;
    }
}

int Echelonner(int valeur, double ratio)
{
    return valeur >= QWIDGETSIZE_MAX ? valeur : int(std::lround(valeur * ratio));
}

double PointsAEchelle(double points, double ratio)
{
    return std::max(points * ratio, PlancherPolice(points, false));
}

QFont PoliceAEchelle(QFont conception, double ratio)
{
    if (conception.pointSizeF() > 0)
        conception.setPointSizeF(PointsAEchelle(conception.pointSizeF(), ratio));
    else if (conception.pixelSize() > 0)
        conception.setPixelSize(std::max(Echelonner(conception.pixelSize(), ratio),
                                         int(PlancherPolice(conception.pixelSize(), true))));
    return conception;
}

int TaillePoliceAEchelle(int taille, double facteur, bool enPixels)
{
    return std::max(int(taille * facteur), int(PlancherPolice(taille, enPixels)));
}

namespace
{
using ::Echelonner;

QSize Echelonner(const QSize &taille, double ratio)
{
    return {Echelonner(taille.width(), ratio), Echelonner(taille.height(), ratio)};
}

QMargins Echelonner(const QMargins &marges, double ratio)
{
    return {Echelonner(marges.left(), ratio), Echelonner(marges.top(), ratio),
            Echelonner(marges.right(), ratio), Echelonner(marges.bottom(), ratio)};
}

// Un bouton de la même sorte que celui-ci (poussoir, case à cocher, bouton radio), à sa police et à
// son style : il compte la place d'un texte comme lui.
std::unique_ptr<QAbstractButton> BoutonPareil(const QAbstractButton *bouton)
{
    std::unique_ptr<QAbstractButton> pareil;
    if (qobject_cast<const QCheckBox *>(bouton))
        pareil = std::make_unique<QCheckBox>();
    else if (qobject_cast<const QRadioButton *>(bouton))
        pareil = std::make_unique<QRadioButton>();
    else
        pareil = std::make_unique<QPushButton>();
    pareil->setFont(bouton->font());
    pareil->setStyle(bouton->style());
    return pareil;
}

// La place des textes que le contrôle réserve (ReserverLargeur), comptée comme il compte la sienne :
// la plus grande largeur que demande un bouton pareil qui porte l'un d'eux ; pour une étiquette, celle
// de la plus longue ligne de ces textes à sa police, et une hauteur qui ne change plus avec son texte
// (vide, elle en demande une autre) : la plus grande de cette ligne et de celle qu'elle demande. Un
// bouton garde sa hauteur (-1). Rien sans textes réservés.
std::optional<QSize> PlaceReservee(const QWidget *controle)
{
    const QVariant reserve = controle->property(ProprieteReserve);
    if (!reserve.isValid())
        return std::nullopt;
    const QStringList textes = reserve.toStringList();
    if (const auto *bouton = qobject_cast<const QAbstractButton *>(controle)) {
        const std::unique_ptr<QAbstractButton> pareil = BoutonPareil(bouton);
        int largeur = 0;
        for (const QString &texte : textes) {
            pareil->setText(texte);
            largeur = std::max(largeur, pareil->sizeHint().width());
        }
        return QSize(largeur, -1);
    }
    const QMargins marges = controle->contentsMargins();
    QRect ligne;
    for (const QString &texte : textes)
        ligne |= controle->fontMetrics().boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                                                      Qt::AlignLeft | Qt::TextSingleLine, texte);
    return QSize(ligne.width() + marges.left() + marges.right(),
                 std::max(ligne.height() + marges.top() + marges.bottom(), controle->sizeHint().height()));
}

// La place réservée posée, sans descendre sous la largeur minimale que le code a fixée.
void AppliquerReserve(QWidget *controle)
{
    const std::optional<QSize> place = PlaceReservee(controle);
    if (!place)
        return;
    controle->setMinimumWidth(std::max(controle->minimumWidth(), place->width()));
    if (place->height() >= 0)
        controle->setFixedHeight(place->height());
}

ConceptionControle ReleverControle(const QWidget *controle, bool fenetre)
{
    ConceptionControle conception;
    const QFont police = controle->font();
    // La fenêtre n'hérite de rien : sa taille est celle dont héritent tous les autres. Un contrôle
    // qui a sa feuille de style n'hérite plus de changement de police : il reçoit la sienne.
    if (fenetre || police.resolveMask() & QFont::SizeResolved || !controle->styleSheet().isEmpty()) {
        if (police.pointSizeF() > 0)
            conception.pointsPolice = police.pointSizeF();
        else
            conception.pixelsPolice = police.pixelSize();
    }
    if (!fenetre) {
        conception.minimum = controle->minimumSize();
        conception.maximum = controle->maximumSize();
        // Une largeur minimale qui n'est que la place réservée est recomptée à chaque police.
        if (const std::optional<QSize> place = PlaceReservee(controle);
            place && conception.minimum.width() <= place->width())
            conception.minimum.setWidth(0);
    }
    if (!qobject_cast<const QFrame *>(controle))
        conception.marges = controle->contentsMargins();
    return conception;
}

void AppliquerPolice(QWidget *controle, const ConceptionControle &conception, double ratio)
{
    if (conception.pointsPolice <= 0 && conception.pixelsPolice <= 0)
        return;
    QFont police = controle->font();
    if (conception.pointsPolice > 0)
        police.setPointSizeF(conception.pointsPolice);
    else
        police.setPixelSize(conception.pixelsPolice);
    controle->setFont(PoliceAEchelle(police, ratio));
}

void AppliquerTailles(QWidget *controle, const ConceptionControle &conception, double ratio)
{
    // La largeur minimale d'un contrôle qui réserve la place de ses textes repart de celle du code.
    if (!conception.minimum.isNull() || controle->property(ProprieteReserve).isValid())
        controle->setMinimumSize(Echelonner(conception.minimum, ratio));
    if (conception.maximum != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        controle->setMaximumSize(Echelonner(conception.maximum, ratio));
    AppliquerReserve(controle);
    if (!conception.marges.isNull())
        controle->setContentsMargins(Echelonner(conception.marges, ratio));
}

ConceptionDisposition ReleverDisposition(const QLayout *disposition)
{
    ConceptionDisposition conception;
    conception.marges = disposition->contentsMargins();
    if (const auto *grille = qobject_cast<const QGridLayout *>(disposition)) {
        conception.espacementHorizontal = grille->horizontalSpacing();
        conception.espacementVertical = grille->verticalSpacing();
    } else if (const auto *formulaire = qobject_cast<const QFormLayout *>(disposition)) {
        conception.espacementHorizontal = formulaire->horizontalSpacing();
        conception.espacementVertical = formulaire->verticalSpacing();
    } else {
        conception.espacementHorizontal = conception.espacementVertical = disposition->spacing();
    }
    for (int i = 0; i < disposition->count(); ++i)
        if (QSpacerItem *espace = disposition->itemAt(i)->spacerItem())
            conception.espaces.append(espace->sizeHint());
    return conception;
}

void AppliquerDisposition(QLayout *disposition, const ConceptionDisposition &conception, double ratio)
{
    disposition->setContentsMargins(Echelonner(conception.marges, ratio));
    // Un espacement que le style laisse à chaque paire de contrôles (-1) reste au style.
    const int horizontal =
        conception.espacementHorizontal < 0 ? -1 : Echelonner(conception.espacementHorizontal, ratio);
    const int vertical =
        conception.espacementVertical < 0 ? -1 : Echelonner(conception.espacementVertical, ratio);
    if (auto *grille = qobject_cast<QGridLayout *>(disposition)) {
        grille->setHorizontalSpacing(horizontal);
        grille->setVerticalSpacing(vertical);
    } else if (auto *formulaire = qobject_cast<QFormLayout *>(disposition)) {
        formulaire->setHorizontalSpacing(horizontal);
        formulaire->setVerticalSpacing(vertical);
    } else {
        disposition->setSpacing(horizontal);
    }
    int suivant = 0;
    for (int i = 0; i < disposition->count() && suivant < conception.espaces.size(); ++i) {
        if (QSpacerItem *espace = disposition->itemAt(i)->spacerItem()) {
            const QSize taille = Echelonner(conception.espaces[suivant++], ratio);
            const QSizePolicy politique = espace->sizePolicy();
            espace->changeSize(taille.width(), taille.height(), politique.horizontalPolicy(),
                               politique.verticalPolicy());
        }
    }
    disposition->invalidate();
}

// Les mises en page d'un contrôle : la sienne et celles qu'elle contient.
QList<QLayout *> Dispositions(QWidget *controle)
{
    QList<QLayout *> dispositions;
    if (QLayout *principale = controle->layout()) {
        dispositions.append(principale);
        dispositions.append(principale->findChildren<QLayout *>());
    }
    return dispositions;
}

template <typename Conception, typename Objet, typename Relever>
const Conception *Releve(Objet *objet, bool premierPassage, Relever relever)
{
    QVariant valeur = objet->property(ProprieteConception);
    if (!valeur.isValid()) {
        if (!premierPassage)
            return nullptr; // venu après le premier passage : son code le met à l'échelle
        objet->setProperty(ProprieteConception, QVariant::fromValue(relever(objet)));
        valeur = objet->property(ProprieteConception);
    }
    return static_cast<const Conception *>(valeur.constData());
}
} // namespace

void ReserverLargeur(QWidget *controle, const QStringList &textes)
{
    controle->setProperty(ProprieteReserve, textes);
    AppliquerReserve(controle);
}

void MettreFenetreAEchelle(QWidget *fenetre, double ratio)
{
    const bool premierPassage = !fenetre->property(ProprieteConception).isValid();
    // Tout est relevé avant que rien ne change : une taille de police héritée d'un parent déjà
    // passé ne passerait pas pour fixée.
    QList<QWidget *> controles{fenetre};
    for (QWidget *controle : fenetre->findChildren<QWidget *>())
        if (controle->window() == fenetre && !controle->objectName().startsWith(QLatin1String("qt_")))
            controles.append(controle);
    QList<std::pair<QWidget *, ConceptionControle>> conceptions;
    QList<std::pair<QLayout *, ConceptionDisposition>> dispositions;
    for (QWidget *controle : controles) {
        const bool estFenetre = controle == fenetre;
        if (const auto *conception =
                Releve<ConceptionControle>(controle, premierPassage, [estFenetre](QWidget *c) {
                    return ReleverControle(c, estFenetre);
                }))
            conceptions.append({controle, *conception});
        // La mise en page d'une fenêtre principale est celle de Qt (barres, zone centrale).
        if (estFenetre && qobject_cast<QMainWindow *>(fenetre))
            continue;
        for (QLayout *disposition : Dispositions(controle))
            if (const auto *conception =
                    Releve<ConceptionDisposition>(disposition, premierPassage, ReleverDisposition))
                dispositions.append({disposition, *conception});
    }
    // Le style d'abord, qui repolit ses contrôles : leurs coches au ratio. Celui d'un passage d'avant
    // à un autre ratio n'est plus celui d'aucun contrôle.
    const QList<StyleAEchelle *> anciens = fenetre->findChildren<StyleAEchelle *>(Qt::FindDirectChildrenOnly);
    StyleAEchelle *style = nullptr;
    for (StyleAEchelle *ancien : anciens)
        if (ancien->Ratio() == ratio)
            style = ancien;
    if (!style) {
        style = new StyleAEchelle(ratio);
        style->setParent(fenetre);
    }
    for (QWidget *controle : controles)
        if (QStyle *actuel = controle->style();
            actuel != style && (actuel == QApplication::style() || anciens.contains(actuel)))
            controle->setStyle(style);
    for (StyleAEchelle *ancien : anciens)
        if (ancien != style)
            delete ancien;
    // Puis les polices : une taille souhaitée se lit à la police nouvelle de tous ses contrôles.
    for (const auto &[controle, conception] : conceptions)
        AppliquerPolice(controle, conception, ratio);
    for (const auto &[controle, conception] : conceptions) {
        AppliquerTailles(controle, conception, ratio);
    }
    for (QWidget *controle : controles)
        if (auto *peint = dynamic_cast<ControleAEchelle *>(controle))
            peint->ChangerEchelle(ratio);
    for (const auto &[disposition, conception] : dispositions)
        AppliquerDisposition(disposition, conception, ratio);
}
