// Le clavier après un dialogue, sur un vrai affichage : sous icewm, sous twm, sans gestionnaire de
// fenêtres, et sous icewm à côté de boucles occupées (ctest ui_fenetre_gestionnaire_* et
// ui_fenetre_clavier_*). Chaque touche passe par le serveur X (XTest), qui la donne à la fenêtre qui
// tient le clavier, comme celle d'un vrai clavier : quand un dialogue se ferme, la fenêtre d'où il
// s'est ouvert doit l'avoir repris, quoi que fasse le gestionnaire.
#include "commun/AttenteEvenements.h"
#include "commun/CadreServeurX.h"
#include "commun/FenetreEssai.h"
#include "commun/GestesServeurX.h"
#include "platform/DialogueTache.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>

#include <optional>

namespace
{

// Répond par Entrée à chaque message du programme, une fois qu'il a le clavier (comme l'utilisateur
// qui le voit paraître), et retient ce qu'il disait. Le même dialogue sert à chaque message : chaque
// affichage en fait un nouveau, à qui répondre.
class RepondeurParEntree : public QObject
{
public:
    RepondeurParEntree()
    {
        qApp->installEventFilter(this);
        minuterie_.setInterval(10);
        QObject::connect(&minuterie_, &QTimer::timeout, [this] {
            auto *message = qobject_cast<DialogueTache *>(QApplication::activeModalWidget());
            if (!aRepondre_ || !message || !message->isActiveWindow())
                return;
            aRepondre_ = false;
            Lus.append(message->Instruction());
            EXPECT_TRUE(PresserParLeServeur(touches_x::Entree));
        });
        minuterie_.start();
    }
    QStringList Lus;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Show && qobject_cast<DialogueTache *>(objet))
            aRepondre_ = true;
        return false;
    }

private:
    QTimer minuterie_;
    bool aRepondre_ = false;
};

class ClavierApresDialogue : public FenetreEssai
{
protected:
    void SetUp() override
    {
        if (!SousGestionnaire())
            GTEST_SKIP() << "sans serveur X";
        FenetreEssai::SetUp();
        Couture().DefinirMode(ModeDialogues::Reel);
        // Un clic sur le fond de la page, comme l'utilisateur qui prend la fenêtre : sans gestionnaire,
        // c'est lui qui lui donne le clavier.
        CadrePose(*fenetre_);
        CliquerParLeServeur(*fenetre_, FondDeLaPage());
        ASSERT_TRUE(AttendreActive(*fenetre_)) << "la fenêtre n'a jamais eu le clavier";
    }
    void TearDown() override
    {
        Couture().DefinirMode(ModeDialogues::Script);
        FenetreEssai::TearDown();
    }

    // Un point de la page montrée où ne tombe aucun contrôle (son fond, ou un conteneur nu), le plus
    // loin du centre de l'écran où s'ouvrent les dialogues : sous twm, le clavier suit la souris, et un
    // dialogue qui s'ouvrirait sous elle le rendrait de lui-même à sa fermeture.
    QPoint FondDeLaPage()
    {
        QWidget *page = Controle<QTabWidget>("PageControl1")->currentWidget();
        if (auto *defilee = qobject_cast<QScrollArea *>(page))
            page = defilee->widget();
        const QPoint centre = fenetre_->screen()->availableGeometry().center();
        const auto distance = [&](QPoint p) {
            const QPoint d = fenetre_->mapToGlobal(p) - centre;
            return QPoint::dotProduct(d, d);
        };
        std::optional<QPoint> choisi;
        for (int y = 0; y < fenetre_->height(); y += 8)
            for (int x = 0; x < fenetre_->width(); x += 8) {
                const QWidget *sous = fenetre_->childAt(x, y);
                const bool fond =
                    sous && (sous == page || (page->isAncestorOf(sous) && sous->children().isEmpty() &&
                                              sous->metaObject() == &QWidget::staticMetaObject));
                if (fond && (!choisi || distance({x, y}) > distance(*choisi)))
                    choisi = QPoint(x, y);
            }
        EXPECT_TRUE(choisi) << "aucun fond de page dans la fenêtre";
        return choisi.value_or(QPoint());
    }

    // Après la fermeture d'un dialogue : la fenêtre active de nouveau, le clavier à `controle`.
    static ::testing::AssertionResult ClavierRevenu(QWidget &fenetre, const QWidget *controle)
    {
        if (!AttendreActive(fenetre))
            return ::testing::AssertionFailure() << "la fenêtre n'est pas redevenue active";
        const bool auControle = AttendreQue([controle] {
            const QWidget *clavier = QApplication::focusWidget();
            return clavier && (clavier == controle || controle->isAncestorOf(clavier));
        });
        if (!auControle)
            return ::testing::AssertionFailure()
                   << "le clavier n'est pas allé à " << controle->objectName().toStdString();
        return ::testing::AssertionSuccess();
    }
};

} // namespace

TEST_F(ClavierApresDialogue, AltFOuvreLeFiltreAChaqueFois)
{
    auto *filtre = fenetre_->findChild<QDialog *>(QStringLiteral("MontantJackpotBox"));
    ASSERT_NE(filtre, nullptr);
    const QWidget *avant = QApplication::focusWidget();
    ASSERT_NE(avant, nullptr);
    for (int cycle = 1; cycle <= 6; ++cycle) {
        const std::string essai = "cycle " + std::to_string(cycle);
        bool echap = false;
        QTimer attente;
        attente.setInterval(10);
        QObject::connect(&attente, &QTimer::timeout, [&] {
            if (!echap && filtre->isVisible() && filtre->isActiveWindow()) {
                echap = true;
                EXPECT_TRUE(PresserParLeServeur(touches_x::Echap));
            }
        });
        attente.start();
        ASSERT_TRUE(PresserParLeServeur(u'f', touches_x::AltGauche));
        ASSERT_TRUE(AttendreQue([&] { return echap; })) << essai << " : Alt+F n'a pas ouvert le filtre";
        ASSERT_TRUE(AttendreQue([&] { return !filtre->isVisible(); }))
            << essai << " : Échap ne l'a pas fermé";
        ASSERT_TRUE(ClavierRevenu(*fenetre_, avant)) << essai;
    }
}

TEST_F(ClavierApresDialogue, LesMessagesDuRecuFermesParEntreeLaissentTaperLaSaisie)
{
    RepondeurParEntree repondeur;
    const auto cliquer = [this](const char *nom) { Controle<QAbstractButton>(nom)->click(); };
    // Un reçu d'une grille, jusqu'à son numéro JOKER+.
    cliquer("SelectGrilles");
    for (const int numero : {18, 21, 26, 40, 45, 100})
        cliquer(qPrintable(QStringLiteral("Button%1").arg(numero)));
    cliquer("NormalMode");
    cliquer("RadioJoker1");
    cliquer("Button66");
    ASSERT_EQ(repondeur.Lus.value(repondeur.Lus.size() - 1), "Saisissez à présent vos Numéros Joker+...");

    auto *joker = Controle<QLineEdit>("MaskEdit1");
    ASSERT_TRUE(ClavierRevenu(*fenetre_, joker)) << "après le message des numéros JOKER+";
    ASSERT_TRUE(TaperParLeServeur(QStringLiteral("3548513")));
    EXPECT_TRUE(AttendreQue([joker] { return joker->text() == QLatin1String("3.5.4.8.5.1.3"); }))
        << "le numéro tapé n'est pas arrivé : « " << joker->text().toStdString() << " »";

    cliquer("ButtonValiderJack");
    ASSERT_EQ(repondeur.Lus.value(repondeur.Lus.size() - 1), "Saisissez à présent la date de participation");
    auto *date = Controle<QDateEdit>("DateEdit1");
    ASSERT_TRUE(ClavierRevenu(*fenetre_, date)) << "après le message de la date";
    const QDate avant = date->date();
    ASSERT_TRUE(PresserParLeServeur(touches_x::Haut));
    EXPECT_TRUE(AttendreQue([&] { return date->date() != avant; })) << "la flèche n'a pas changé la date";
}
