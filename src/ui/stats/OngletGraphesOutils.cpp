/*
 * Builds the shared parts of the graph tab: it turns 0x00BBGGRR colours into QColor, fills colour
 * lists whose item data is the colour value, pairs a horizontal slider with a label that follows
 * its value, and gives a chart the common look plus one point series. CouleurGraphe unpacks the
 * table's sixteen values, CreerListeCouleurs draws each one as a swatch, and CouleurChoisie reads
 * the stored value back. The only state shared between calls is the constant colour table, the
 * panel colour and the minimum slider length.
 */
#include "ui/stats/OngletGraphesOutils.h"

#include "core/stats/PaginationGraphique.h"
#include "platform/Polices.h"
#include "platform/graphique/Graphique.h"

#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QSlider>

namespace
{

// Les couleurs nommées de la plate-forme d'origine, 0x00BBGGRR.
constexpr std::uint32_t CouleursNommees[] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                             0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                                             0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

// Panel background that ConfigurerGraphique gives to both charts.
const QColor CouleurPanneauGraphes(128, 128, 255);

// La longueur minimale d'un curseur, en pixels de conception : celle qu'il a à 1024 × 768, où sa
// page tient au plancher de l'échelle, et où sa poignée parcourt plus de deux fois sa longueur.
constexpr int LongueurCurseur = 54;

} // namespace

QColor CouleurGraphe(std::uint32_t bgr)
{
    // The low byte is red, then green, then blue: 0x0000FF gives (255, 0, 0) and 0x800000 gives
    // (0, 0, 128).
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QComboBox *CreerListeCouleurs(QWidget *parent, const char *nom, const QString &bulle, std::uint32_t depart)
{
    auto *liste = new QComboBox(parent);
    liste->setObjectName(nom);
    liste->setToolTip(bulle);
    // Each swatch pixmap takes this icon size, 36 × 12.
    liste->setIconSize(QSize(36, 12));
    for (const std::uint32_t couleur : CouleursNommees) {
        QPixmap pastille(liste->iconSize());
        pastille.fill(CouleurGraphe(couleur));
        // The colour is stored as uint so that findData and toUInt below work on the same type.
        liste->addItem(QIcon(pastille), QString(), static_cast<uint>(couleur));
    }
    // The list is new and has no receivers yet, so this selection runs no handler; a starting
    // colour outside the sixteen gives index -1, which leaves nothing selected.
    liste->setCurrentIndex(liste->findData(static_cast<uint>(depart)));
    return liste;
}

std::uint32_t CouleurChoisie(const QComboBox *liste)
{
    // With no current item the QVariant is invalid and this returns 0.
    return liste->currentData().toUInt();
}

CurseurEtiquete CreerCurseur(QWidget *parent, const char *nom, const QString &bulle, const QString &format,
                             int minimum, int maximum, int position)
{
    auto *curseur = new QSlider(Qt::Horizontal, parent);
    curseur->setObjectName(nom);
    curseur->setToolTip(bulle);
    // Sur un écran trop petit, la page défile plutôt que de réduire le curseur à sa poignée.
    curseur->setMinimumWidth(LongueurCurseur);
    curseur->setRange(minimum, maximum);
    curseur->setValue(position);
    // The label shows the starting position at once, with %1 replaced by it.
    auto *etiquette = new QLabel(format.arg(position), parent);
    // The format is captured by value so it outlives this call, and the label is the connection
    // context, so the link ends when the label is destroyed.
    QObject::connect(curseur, &QSlider::valueChanged, etiquette,
                     [etiquette, format](int valeur) { etiquette->setText(format.arg(valeur)); });
    return {curseur, etiquette};
}

Serie &ConfigurerGraphique(Graphique *graphique, const char *nom, const QString &titre,
                           const QString &titreSerie, const QString &titreAxeGauche)
{
    graphique->setObjectName(nom);
    graphique->DefinirTitre({titre});
    graphique->DefinirPoliceTitre(QFont(Polices::Sans, 10, QFont::Bold));
    graphique->DefinirCouleurTitre(Qt::yellow);
    graphique->DefinirCouleurPanneau(CouleurPanneauGraphes);
    graphique->DefinirVue3D(true);
    graphique->DefinirProfondeur3D(10);
    graphique->DefinirElevation(340);
    graphique->DefinirRotation(350);
    graphique->DefinirOrthogonale(true);
    Axe &bas = graphique->AxeBas();
    bas.DefinirTitre(QStringLiteral("Numéros + Chances"));
    // One tick per column, from 1 to NbColonnesGraphe.
    bas.DefinirBornes(1, NbColonnesGraphe);
    bas.DefinirIncrement(1);
    graphique->AxeGauche().DefinirTitre(titreAxeGauche);
    Serie &serie = graphique->AjouterSerie(titreSerie);
    serie.DefinirMarquesVisibles(true);
    serie.DefinirCouleurMarques(Qt::yellow);
    serie.DefinirMarquesEcretees(true);
    return serie;
}
