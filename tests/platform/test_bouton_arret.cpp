// Le bouton d'une commande qui lit « STOP » pendant qu'elle tourne : un clic vaut pour ce qu'il
// montrait à l'appui. Enfoncé sur « STOP », il arrête dès l'appui et son relâché ne fait plus rien ;
// enfoncé sur son texte, il demande la commande au relâché, sauf s'il est devenu « STOP » entre-temps
// ou qu'il l'était encore il y a moins d'un double-clic.

#include "platform/bouton/BoutonArret.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// Ce que le propriétaire du bouton a reçu : « arrêt » ou « commande », selon son état au clic.
struct Proprietaire {
    explicit Proprietaire(BoutonArret &bouton) : bouton_(bouton)
    {
        QObject::connect(&bouton, &BoutonArret::Clic,
                         [this] { recus.push_back(bouton_.EnArret() ? "arrêt" : "commande"); });
    }
    BoutonArret &bouton_;
    std::vector<std::string> recus;
};

enum class Geste { Souris, Clavier };

void Enfoncer(BoutonArret &bouton, Geste geste)
{
    if (geste == Geste::Souris)
        QTest::mousePress(&bouton, Qt::LeftButton);
    else
        QTest::keyPress(&bouton, Qt::Key_Space);
}

void Relacher(BoutonArret &bouton, Geste geste)
{
    if (geste == Geste::Souris)
        QTest::mouseRelease(&bouton, Qt::LeftButton);
    else
        QTest::keyRelease(&bouton, Qt::Key_Space);
}

} // namespace

TEST(BoutonArret, UnClicVautPourCeQueLeBoutonMontraitALAppui)
{
    struct Cas {
        const char *nom;
        bool arretALAppui, arretAuRelache;
        std::vector<std::string> aLAppui, auRelache; // ce que le propriétaire a reçu, cumulé
    };
    const Cas cas[] = {
        {"sur son texte", false, false, {}, {"commande"}},
        {"sur « STOP »", true, true, {"arrêt"}, {"arrêt"}},
        // La commande a fini entre l'appui et le relâché : rien n'est relancé.
        {"sur « STOP », la commande finie avant le relâché", true, false, {"arrêt"}, {"arrêt"}},
        // Une commande lancée d'ailleurs entre l'appui et le relâché : rien n'est arrêté.
        {"sur son texte, devenu « STOP » avant le relâché", false, true, {}, {}},
    };
    for (const Geste geste : {Geste::Souris, Geste::Clavier})
        for (const Cas &c : cas) {
            SCOPED_TRACE(std::string(c.nom) + (geste == Geste::Souris ? ", à la souris" : ", au clavier"));
            BoutonArret bouton(QStringLiteral("&Trier Liste"));
            bouton.show();
            Proprietaire proprietaire(bouton);
            bouton.FixerArret(c.arretALAppui);
            Enfoncer(bouton, geste);
            EXPECT_EQ(proprietaire.recus, c.aLAppui);
            bouton.FixerArret(c.arretAuRelache);
            Relacher(bouton, geste);
            EXPECT_EQ(proprietaire.recus, c.auRelache);
            EXPECT_EQ(bouton.text(), c.arretAuRelache ? "STOP" : "&Trier Liste");
        }
}

// click() (un programme, un raccourci) suit le même chemin qu'un clic ; enfoncé sur « STOP » puis
// relâché hors du bouton, l'arrêt est déjà demandé.
TEST(BoutonArret, ClickEtRelacheHorsDuBouton)
{
    BoutonArret bouton(QStringLiteral("COMB &5"));
    bouton.resize(90, 24);
    bouton.show();
    Proprietaire proprietaire(bouton);
    bouton.click();
    bouton.FixerArret(true);
    bouton.click();
    EXPECT_EQ(proprietaire.recus, (std::vector<std::string>{"commande", "arrêt"}));
    QTest::mousePress(&bouton, Qt::LeftButton);
    QTest::mouseRelease(&bouton, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(proprietaire.recus, (std::vector<std::string>{"commande", "arrêt", "arrêt"}));
}

// Un clic de l'utilisateur moins d'un double-clic après la fin de la commande a été décidé devant
// « STOP » : il ne lance rien ; passé ce délai, il la lance. Un programme qui clique n'attend pas.
TEST(BoutonArret, UnClicJusteApresLaFinNeLanceRien)
{
    QStyleHints *reglages = QGuiApplication::styleHints();
    const int doubleClic = reglages->mouseDoubleClickInterval();
    reglages->setMouseDoubleClickInterval(100);
    BoutonArret bouton(QStringLiteral("Ouvrir I"));
    bouton.show();
    Proprietaire proprietaire(bouton);
    for (const Geste geste : {Geste::Souris, Geste::Clavier}) {
        SCOPED_TRACE(geste == Geste::Souris ? "à la souris" : "au clavier");
        proprietaire.recus.clear();
        bouton.FixerArret(true);
        bouton.FixerArret(false);
        Enfoncer(bouton, geste);
        Relacher(bouton, geste);
        EXPECT_TRUE(proprietaire.recus.empty());
        QTest::qWait(100);
        Enfoncer(bouton, geste);
        Relacher(bouton, geste);
        EXPECT_EQ(proprietaire.recus, std::vector<std::string>{"commande"});
    }
    bouton.FixerArret(true);
    bouton.FixerArret(false);
    bouton.click();
    EXPECT_EQ(proprietaire.recus, (std::vector<std::string>{"commande", "commande"}));
    reglages->setMouseDoubleClickInterval(doubleClic);
}
