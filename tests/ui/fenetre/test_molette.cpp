// La molette sur les pages de la fenêtre, là où elles défilent (à 800 × 600, les plus hautes ; ici, la
// fenêtre réduite à un quart d'écran de haut, chacune) : sur un contrôle qui n'a pas le clavier, elle
// fait défiler la page, sans changer la valeur du contrôle ni lui donner le clavier ; sur celui qui l'a,
// elle fait avancer ce qu'elle fait avancer (un champ de nombre à flèches, une liste déroulante, une
// date, une glissière), et fait défiler la page sur un autre (un bouton, un champ de texte, une case).
// La visite de chaque page trouve chaque contrôle qui peut prendre le clavier, hors des vues qui défilent
// elles-mêmes (grilles, listes, textes) : un contrôle nouveau y entre de lui-même.
#include "commun/FenetreEssai.h"
#include "commun/MisesEnPage.h"
#include "platform/ZoneDefilement.h"
#include "platform/grille/EditeurNumerique.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QMetaProperty>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <optional>
#include <string>

// L'envoi d'un événement comme le système l'envoie : Qt en fait l'amie de l'application pour les outils
// de test.
bool qt_sendSpontaneousEvent(QObject *destinataire, QEvent *evenement)
{
    return QCoreApplication::sendSpontaneousEvent(destinataire, evenement);
}

namespace
{

// Un cran de la molette, en huitièmes de degré : vers le haut, la page remonte.
constexpr int CranHaut = 120, CranBas = -120;

// Un cran tourné la souris sur ce point du contrôle, envoyé à sa fenêtre comme le système l'envoie
// (spontané) : le contrôle sous la souris le reçoit, et Qt le passe à ses parents tant qu'aucun ne le
// prend (une molette envoyée par le programme ne va qu'à son destinataire).
void TournerMoletteSous(const QWidget &controle, QPoint point, int huitiemes)
{
    const QWidget *fenetre = controle.window();
    QWheelEvent tour(controle.mapTo(fenetre, point), controle.mapToGlobal(point), QPoint(),
                     QPoint(0, huitiemes), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    qt_sendSpontaneousEvent(fenetre->windowHandle(), &tour);
}

// Ce que montre un contrôle : sa propriété de l'utilisateur (le texte d'un champ, la date, la position
// d'une glissière, une case cochée), et son rang choisi (une liste déroulante).
std::string Valeur(const QWidget *controle)
{
    const QMetaProperty propriete = controle->metaObject()->userProperty();
    const QString valeur = propriete.isValid() ? propriete.read(controle).toString() : QString();
    return QStringLiteral("« %1 », rang %2")
        .arg(valeur, controle->property("currentIndex").toString())
        .toStdString();
}

// Ce que la molette fait d'un contrôle qui a le clavier : elle le fait avancer (un champ de nombre à
// flèches, une liste déroulante, une glissière, une date), ou le laisse tel quel quand ses bornes ne lui
// laissent qu'une valeur ; tout autre contrôle la laisse à la page, qui défile.
enum class AvecLeClavier { Avance, Reste, PageDefile };
AvecLeClavier Attendu(const QWidget *controle)
{
    const auto entre = [](int minimum, int maximum) {
        return minimum < maximum ? AvecLeClavier::Avance : AvecLeClavier::Reste;
    };
    if (const auto *nombre = dynamic_cast<const EditeurNumerique *>(controle))
        return entre(nombre->Minimum(), nombre->Maximum());
    if (const auto *liste = qobject_cast<const QComboBox *>(controle))
        return entre(0, liste->count() - 1);
    if (const auto *glissiere = qobject_cast<const QAbstractSlider *>(controle))
        return entre(glissiere->minimum(), glissiere->maximum());
    return qobject_cast<const QAbstractSpinBox *>(controle) ? AvecLeClavier::Avance
                                                            : AvecLeClavier::PageDefile;
}

// Un contrôle qui peut prendre le clavier, dans la page elle-même (non dans une vue qui défile en elle),
// hors du champ d'un contrôle composé (celui d'une date), qui est le sien.
bool Visite(const QWidget *controle, const QScrollArea &page)
{
    if (!controle->isVisible() || !controle->isEnabled() || controle->focusPolicy() == Qt::NoFocus ||
        controle->focusProxy() || qobject_cast<const QAbstractScrollArea *>(controle))
        return false;
    for (const QWidget *parent = controle->parentWidget(); parent != page.viewport();
         parent = parent->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(parent) || parent->focusProxy() == controle)
            return false;
    return true;
}

std::string Nom(const QWidget *controle)
{
    const QWidget *nomme = controle;
    while (nomme->objectName().isEmpty())
        nomme = nomme->parentWidget();
    if (nomme == controle)
        return controle->objectName().toStdString();
    return std::string(controle->metaObject()->className()) + " dans " + nomme->objectName().toStdString();
}

class MoletteDesPages : public FenetreEssai
{
protected:
    void SetUp() override
    {
        FenetreEssai::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre_.get()));
        // Chaque page défile : la fenêtre, d'un quart d'écran de haut, n'en montre qu'une part.
        fenetre_->showNormal();
        fenetre_->resize(fenetre_->width(), fenetre_->screen()->availableGeometry().height() / 4);
        AttendreLesMisesEnPage(*fenetre_);
    }
};

// Le contrôle amené dans la vue de la page, et le milieu de ce qu'on en voit ; rien s'il reste caché (le
// bouton d'un volet replié), hors d'atteinte de la souris.
std::optional<QPoint> PointVu(QWidget &controle, ZoneDefilement &page)
{
    page.AmenerDansLaVue(&controle);
    const QRect vu = controle.visibleRegion().boundingRect();
    if (vu.isEmpty())
        return std::nullopt;
    return vu.center();
}

// Un cran tourné la souris au milieu de ce qu'on voit du contrôle, la page ramenée sur lui.
void Tourner(QWidget &controle, ZoneDefilement &page, int huitiemes)
{
    const std::optional<QPoint> point = PointVu(controle, page);
    ASSERT_TRUE(point);
    const QWidget *fenetre = controle.window();
    const QWidget *sousLaSouris = fenetre->childAt(controle.mapTo(fenetre, *point));
    ASSERT_TRUE(sousLaSouris == &controle || controle.isAncestorOf(sousLaSouris)) << "pas sous la souris";
    TournerMoletteSous(controle, *point, huitiemes);
}

} // namespace

TEST_F(MoletteDesPages, UnControleNePrendLaMoletteQuAvecLeClavier)
{
    auto *pages = Controle<QTabWidget>("PageControl1");
    int avances = 0;
    for (int i = 0; i < pages->count(); ++i) {
        SCOPED_TRACE(pages->tabText(i).toStdString());
        pages->setCurrentIndex(i);
        AttendreLesMisesEnPage(*fenetre_);
        auto &page = dynamic_cast<ZoneDefilement &>(*pages->currentWidget());
        QScrollBar *barre = page.verticalScrollBar();
        ASSERT_GT(barre->maximum(), 0) << "la page ne défile pas";
        // Vers le bas tant que la page le peut.
        const auto versLaFin = [barre] { return barre->value() < barre->maximum() ? CranBas : CranHaut; };
        for (QWidget *controle : page.widget()->findChildren<QWidget *>()) {
            if (!Visite(controle, page) || !PointVu(*controle, page))
                continue;
            SCOPED_TRACE(Nom(controle));
            // Sans le clavier : la page défile, le contrôle reste tel quel et n'a pas le clavier.
            if (QWidget *main = QApplication::focusWidget())
                main->clearFocus();
            std::string avant = Valeur(controle);
            int position = barre->value();
            Tourner(*controle, page, versLaFin());
            EXPECT_EQ(Valeur(controle), avant) << "la molette l'a changé sans le clavier";
            EXPECT_NE(barre->value(), position) << "la page n'a pas défilé";
            EXPECT_EQ(QApplication::focusWidget(), nullptr) << "la molette a donné le clavier";

            // Avec le clavier.
            controle->setFocus();
            ASSERT_TRUE(controle->hasFocus());
            avant = Valeur(controle);
            PointVu(*controle, page);
            position = barre->value();
            const AvecLeClavier attendu = Attendu(controle);
            if (attendu == AvecLeClavier::PageDefile) {
                Tourner(*controle, page, versLaFin());
                EXPECT_EQ(Valeur(controle), avant);
                EXPECT_NE(barre->value(), position) << "la page n'a pas défilé";
                continue;
            }
            // Il avance vers le haut, ou vers le bas d'où il ne remonte pas, puis revient ; la page reste.
            int sens = CranHaut;
            Tourner(*controle, page, sens);
            if (Valeur(controle) == avant)
                Tourner(*controle, page, sens = CranBas);
            EXPECT_EQ(barre->value(), position) << "la page a défilé";
            if (attendu == AvecLeClavier::Reste) {
                EXPECT_EQ(Valeur(controle), avant);
                continue;
            }
            ++avances;
            EXPECT_NE(Valeur(controle), avant) << "la molette ne l'a pas fait avancer avec le clavier";
            Tourner(*controle, page, -sens);
        }
    }
    EXPECT_GT(avances, 0);
}
