#pragma once
// Le relevé de ce qu'un contrôle montre à l'écran, pour le comparer d'une échelle à l'autre :
// chaque texte qu'il peint, lui et ses enfants visibles (étiquettes, cellules des grilles, textes
// dessinés au QPainter d'un graphique ou d'une vue de rapport), avec le contrôle qui l'a peint et
// la hauteur de sa police en pixels ; la hauteur des rangées de chaque liste et de chaque
// grille ; et le côté de la coche de chaque case à cocher. Le contrôle est rendu (QWidget::render) sur un
// appareil dont le moteur ne dessine rien : il note chaque texte que le QPainter lui passe, quel que soit le
// chemin qui l'y mène.

#include <QAbstractItemView>
#include <QCheckBox>
#include <QHeaderView>
#include <QListView>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOption>
#include <QTableView>
#include <QTextItem>
#include <QWidget>

#include <map>
#include <set>
#include <tuple>

// Le chemin d'un contrôle sous la page : les noms d'objet, ou la classe d'un contrôle sans nom.
inline QString CheminControle(const QObject *controle, const QObject *page)
{
    QStringList morceaux;
    for (const QObject *o = controle; o && o != page; o = o->parent())
        morceaux.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                   : o->objectName());
    return morceaux.join(u'/');
}

struct ReleveEcran {
    // Par contrôle, par texte et par police (famille, graisse, italique), les hauteurs de police
    // (en pixels) où il est peint.
    std::map<std::tuple<QString, QString, QString>, std::set<int>> textes;
    // Par liste ou grille : la hauteur de sa première rangée montrée, et celle de son en-tête.
    std::map<QString, int> rangees;
    // Par case à cocher, bouton radio ou liste dont les éléments se cochent : le côté de sa coche.
    std::map<QString, int> coches;
};

// Le côté de la coche d'un contrôle, là où son style la place : celle d'une case à cocher ou d'un
// bouton radio, celle du premier élément d'une liste qui se coche (une ListeACocher peint la sienne
// au côté des coches de son style) ; 0 pour un contrôle sans coche.
inline int CoteCoche(const QWidget *controle)
{
    if (const auto *bouton = qobject_cast<const QAbstractButton *>(controle)) {
        const bool radio = qobject_cast<const QRadioButton *>(bouton) != nullptr;
        if (!radio && !qobject_cast<const QCheckBox *>(bouton))
            return 0;
        QStyleOptionButton option;
        option.initFrom(bouton);
        option.text = bouton->text();
        return bouton->style()
            ->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option,
                             bouton)
            .height();
    }
    const auto *vue = qobject_cast<const QAbstractItemView *>(controle);
    if (!vue || !vue->model())
        return 0;
    const QAbstractItemModel &modele = *vue->model();
    for (int r = 0; r < modele.rowCount(); ++r) {
        const QModelIndex index = modele.index(r, 0);
        if (!index.data(Qt::CheckStateRole).isValid())
            continue;
        QStyleOptionViewItem option;
        option.initFrom(vue);
        option.rect = vue->visualRect(index);
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = index.data().toString();
        return vue->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, vue).height();
    }
    return 0;
}

namespace releve_detail
{
class MoteurReleve : public QPaintEngine
{
public:
    MoteurReleve(ReleveEcran &releve, const QWidget *page)
        : QPaintEngine(QPaintEngine::AllFeatures), releve_(releve), page_(page)
    {
    }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF &, const QTextItem &texte) override
    {
        const QString contenu = texte.text().trimmed();
        if (contenu.isEmpty())
            return;
        // Le contrôle qui peint : l'appareil d'origine de son QPainter, que le rendu redirige ici.
        const QObject *controle = dynamic_cast<const QWidget *>(painter()->device());
        const QString chemin = controle ? CheminControle(controle, page_) : QStringLiteral("?");
        // La hauteur des glyphes de la police telle que le moteur des polices la rend.
        const int hauteur = qRound(texte.ascent() + texte.descent());
        const QFont police = texte.font();
        const QString genre = QStringLiteral("%1 %2%3")
                                  .arg(police.family())
                                  .arg(police.weight())
                                  .arg(police.italic() ? QStringLiteral(" italique") : QString());
        releve_.textes[{chemin, contenu, genre}].insert(hauteur);
    }
    Type type() const override { return QPaintEngine::User; }

private:
    ReleveEcran &releve_;
    const QWidget *page_;
};

class AppareilReleve : public QPaintDevice
{
public:
    AppareilReleve(ReleveEcran &releve, const QWidget *page, QSize taille)
        : moteur_(releve, page), taille_(taille)
    {
    }
    ~AppareilReleve() override
    {
        // Le moteur appartient à l'appareil : rien ne doit peindre après lui.
    }
    QPaintEngine *paintEngine() const override { return &moteur_; }

protected:
    int metric(PaintDeviceMetric mesure) const override
    {
        switch (mesure) {
        case PdmWidth:
            return taille_.width();
        case PdmHeight:
            return taille_.height();
        case PdmWidthMM:
            return taille_.width() * 254 / 960;
        case PdmHeightMM:
            return taille_.height() * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    mutable MoteurReleve moteur_;
    QSize taille_;
};

// La première rangée montrée d'une liste ou d'une grille.
inline int HauteurPremiereRangee(const QAbstractItemView *vue)
{
    const QAbstractItemModel *modele = vue->model();
    if (!modele || modele->rowCount() == 0)
        return -1;
    if (const auto *table = qobject_cast<const QTableView *>(vue)) {
        for (int r = 0; r < modele->rowCount(); ++r)
            if (!table->isRowHidden(r))
                return table->rowHeight(r);
        return -1;
    }
    return vue->visualRect(modele->index(0, 0)).height();
}
} // namespace releve_detail

// Le relevé de la page, telle qu'elle se peint à l'écran.
inline ReleveEcran ReleverEcran(QWidget *page)
{
    ReleveEcran releve;
    {
        releve_detail::AppareilReleve appareil(releve, page, page->size());
        page->render(&appareil);
    }
    for (const QWidget *controle : page->findChildren<QWidget *>())
        if (const int cote = CoteCoche(controle); cote > 0 && controle->isVisible())
            releve.coches[CheminControle(controle, page)] = cote;
    for (const QAbstractItemView *vue : page->findChildren<QAbstractItemView *>()) {
        if (!vue->isVisible() || qobject_cast<const QHeaderView *>(vue))
            continue;
        const QString chemin = CheminControle(vue, page);
        if (const int hauteur = releve_detail::HauteurPremiereRangee(vue); hauteur > 0)
            releve.rangees[chemin + QStringLiteral(" (rangée)")] = hauteur;
        if (const auto *table = qobject_cast<const QTableView *>(vue);
            table && table->horizontalHeader()->isVisible())
            releve.rangees[chemin + QStringLiteral(" (en-tête)")] = table->horizontalHeader()->height();
    }
    return releve;
}
