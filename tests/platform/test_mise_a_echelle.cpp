// La mise à l'échelle d'une fenêtre et de ses contrôles (platform/MiseAEchelle.h).

#include "commun/ReleveTextes.h"
#include "platform/MiseAEchelle.h"
#include "platform/graphique/Graphique.h"
#include "platform/grille/GrilleChaines.h"
#include "platform/liste/ListeACocher.h"
#include "platform/rapport/VueRapport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
int Arrondi(double valeur)
{
    return int(std::lround(valeur));
}

// Une petite fenêtre de chaque sorte de contrôle : la police héritée, fixée en points, en pixels,
// sous une feuille de style ; des tailles fixées ; des mises en page avec leurs marges, leurs
// espacements et un espace fixe ; une étiquette qui réserve la place d'un texte ; un dialogue
// enfant.
struct Fenetre {
    QWidget fenetre;
    QLabel *heritee = new QLabel(QStringLiteral("Tirage n°"));
    QLabel *points = new QLabel(QStringLiteral("Mode Normal"));
    QLabel *pixels = new QLabel(QStringLiteral("Titre"));
    QLabel *styleeFeuille = new QLabel(QStringLiteral("NC"));
    QLabel *reservee = new QLabel(QStringLiteral("court"));
    QPushButton *bouton = new QPushButton(QStringLiteral("13"));
    QPushButton *large = new QPushButton(QStringLiteral("Quitter"));
    QHBoxLayout *ligne = new QHBoxLayout;
    QGridLayout *grille = new QGridLayout;
    QDialog *dialogue = new QDialog(&fenetre);
    QLabel *dansLeDialogue = new QLabel(QStringLiteral("Message"), dialogue);

    Fenetre()
    {
        QFont police = points->font();
        police.setPointSize(14);
        points->setFont(police);
        police = pixels->font();
        police.setPixelSize(19);
        police.setBold(true);
        pixels->setFont(police);
        styleeFeuille->setStyleSheet(QStringLiteral("color: blue;"));
        ReserverLargeur(reservee, QStringLiteral("liste vide..."));
        bouton->setFixedSize(34, 28);
        large->setMaximumWidth(140);
        auto *colonne = new QVBoxLayout(&fenetre);
        colonne->setContentsMargins(6, 4, 6, 4);
        colonne->addLayout(ligne);
        colonne->addLayout(grille);
        for (QWidget *controle : std::initializer_list<QWidget *>{heritee, points, pixels, styleeFeuille})
            ligne->addWidget(controle);
        ligne->addSpacing(20);
        ligne->addWidget(reservee);
        ligne->setSpacing(3);
        grille->addWidget(bouton, 0, 0);
        grille->addWidget(large, 0, 1);
        grille->setHorizontalSpacing(2);
        grille->setVerticalSpacing(5);
    }
};
} // namespace

// Au ratio donné, chaque valeur de conception : les polices (héritée de la fenêtre, fixée en
// points, en pixels, sous une feuille de style, qui n'hérite plus), les tailles fixées, les marges,
// les espacements et l'espace fixe des mises en page, la place réservée à un texte. Un autre ratio
// ensuite repart des valeurs de conception : 1,5 puis 1,2 donnent 1,2, et 1 les rend toutes.
TEST(MiseAEchelle, ChaqueValeurDeConceptionAuRatio)
{
    Fenetre f;
    const double pointsApplication = QApplication::font().pointSizeF();
    const int hauteurTexte = QFontMetrics(f.heritee->font()).height();
    for (const double ratio : {1.5, 1.2, 1.0, 1.58}) {
        SCOPED_TRACE(ratio);
        MettreFenetreAEchelle(&f.fenetre, ratio);
        EXPECT_DOUBLE_EQ(f.heritee->font().pointSizeF(), pointsApplication * ratio);
        EXPECT_NEAR(QFontMetrics(f.heritee->font()).height(), hauteurTexte * ratio, 1.5);
        EXPECT_DOUBLE_EQ(f.points->font().pointSizeF(), 14 * ratio);
        EXPECT_EQ(f.pixels->font().pixelSize(), Arrondi(19 * ratio));
        EXPECT_TRUE(f.pixels->font().bold());
        EXPECT_DOUBLE_EQ(f.styleeFeuille->font().pointSizeF(), pointsApplication * ratio);
        EXPECT_EQ(f.bouton->minimumSize(), QSize(Arrondi(34 * ratio), Arrondi(28 * ratio)));
        EXPECT_EQ(f.bouton->maximumSize(), f.bouton->minimumSize());
        EXPECT_EQ(f.large->maximumWidth(), Arrondi(140 * ratio));
        EXPECT_EQ(f.large->minimumSize(), QSize(0, 0));
        EXPECT_EQ(f.fenetre.layout()->contentsMargins(),
                  QMargins(Arrondi(6 * ratio), Arrondi(4 * ratio), Arrondi(6 * ratio), Arrondi(4 * ratio)));
        EXPECT_EQ(f.ligne->spacing(), Arrondi(3 * ratio));
        EXPECT_EQ(f.grille->horizontalSpacing(), Arrondi(2 * ratio));
        EXPECT_EQ(f.grille->verticalSpacing(), Arrondi(5 * ratio));
        EXPECT_EQ(f.ligne->itemAt(4)->spacerItem()->sizeHint().width(), Arrondi(20 * ratio));
        QLabel mesure(QStringLiteral("liste vide..."));
        mesure.setFont(f.reservee->font());
        EXPECT_EQ(f.reservee->minimumWidth(), mesure.sizeHint().width());
    }
}

// Un dialogue enfant de la fenêtre garde sa police ; un contrôle ajouté après le premier passage
// n'est pas touché dans ce qu'il fixe, et hérite de la police de la fenêtre.
TEST(MiseAEchelle, NiLesDialoguesNiLesControlesVenusApres)
{
    Fenetre f;
    const QFont dialogue = f.dansLeDialogue->font();
    MettreFenetreAEchelle(&f.fenetre, 1.5);
    auto *venu = new QPushButton(QStringLiteral("venu après"));
    venu->setFixedSize(50, 20);
    f.ligne->addWidget(venu);
    MettreFenetreAEchelle(&f.fenetre, 1.4);
    EXPECT_EQ(f.dansLeDialogue->font(), dialogue);
    EXPECT_EQ(venu->minimumSize(), QSize(50, 20));
    EXPECT_DOUBLE_EQ(venu->font().pointSizeF(), QApplication::font().pointSizeF() * 1.4);
}

// Des contrôles qui réservent la place de leurs textes (ReserverLargeur), chacun sur sa ligne suivi
// d'un voisin, les lignes l'une sous l'autre : un bouton, une case à cocher, un bouton radio et une
// étiquette. À chaque ratio, quel que soit le texte que chacun montre (l'un de ceux qu'il réserve ;
// aucun pour l'étiquette), chaque texte tient entier et rien ne bouge ni ne change de taille : ni le
// contrôle, ni son voisin, ni les lignes suivantes. Revenu au premier ratio, tout reprend les places
// qu'il y avait.
TEST(MiseAEchelle, UnControleGardeLaPlaceDeSesTextes)
{
    QWidget fenetre;
    auto *colonne = new QVBoxLayout(&fenetre);
    // À 10 et 14 points (aux polices des essais), une ligne de texte demande un pixel de plus que
    // l'étiquette vidée : sans sa hauteur réservée, ce qui est dessous bougerait.
    auto *etiquette = new QLabel;
    QFont police = etiquette->font();
    police.setPointSize(10);
    etiquette->setFont(police);
    const std::pair<QWidget *, QStringList> reserves[] = {
        {new QPushButton,
         {QStringLiteral("Retour à la base totale des tirages"),
          QStringLiteral("Filtrer la base des tirages")}},
        {new QCheckBox, {QStringLiteral("Options"), QStringLiteral("&Voir les listes tampons")}},
        {new QRadioButton, {QStringLiteral("Tout (9)"), QStringLiteral("Tout (100)")}},
        {etiquette, {QStringLiteral("3 fiches"), QStringLiteral("liste vide..."), QString()}},
    };
    for (const auto &[controle, textes] : reserves) {
        ReserverLargeur(controle, textes);
        auto *ligne = new QHBoxLayout;
        ligne->addWidget(controle);
        ligne->addWidget(new QLabel(QStringLiteral("voisin")));
        ligne->addStretch();
        colonne->addLayout(ligne);
    }
    colonne->addWidget(new QLabel(QStringLiteral("dessous")));
    colonne->addStretch();
    // Chaque contrôle de la fenêtre à sa place : sa classe, son coin et sa taille.
    const auto places = [&fenetre] {
        std::vector<std::string> rectangles;
        for (const QWidget *controle : fenetre.findChildren<QWidget *>()) {
            const QRect r = controle->geometry();
            rectangles.push_back(std::string(controle->metaObject()->className()) + " en " +
                                 std::to_string(r.x()) + "," + std::to_string(r.y()) + ", " +
                                 std::to_string(r.width()) + " x " + std::to_string(r.height()));
        }
        return rectangles;
    };
    std::map<double, std::vector<std::string>> placesAuRatio;
    for (const double ratio : {1.0, 1.4, 1.0}) {
        SCOPED_TRACE(ratio);
        MettreFenetreAEchelle(&fenetre, ratio);
        for (const int tour : {0, 1, 2}) {
            for (const auto &[controle, textes] : reserves) {
                // Une étiquette sans texte est vidée, comme le programme la vide.
                const QString &texte = textes[tour % textes.size()];
                if (controle == etiquette && texte.isEmpty())
                    etiquette->clear();
                else
                    controle->setProperty("text", texte);
            }
            fenetre.layout()->activate();
            for (const auto &[controle, textes] : reserves) {
                const std::string texte = controle->property("text").toString().toStdString();
                EXPECT_GE(controle->width(), controle->sizeHint().width()) << texte;
                EXPECT_GE(controle->height(), controle->sizeHint().height()) << texte;
            }
            const auto premieres = placesAuRatio.try_emplace(ratio, places()).first;
            EXPECT_EQ(places(), premieres->second) << "au tour " << tour;
        }
    }
}

// La place réservée d'un bouton ne fait pas descendre la largeur minimale que le code lui a fixée
// ensuite : à chaque ratio, c'est elle, à l'échelle.
TEST(MiseAEchelle, UnePlaceReserveeSansDescendreSousLeMinimumDuCode)
{
    QWidget fenetre;
    auto *bouton = new QPushButton(QStringLiteral("COMB &5"));
    ReserverLargeur(bouton, bouton->text(), QStringLiteral("STOP"));
    bouton->setMinimumWidth(150);
    (new QHBoxLayout(&fenetre))->addWidget(bouton);
    for (const double ratio : {1.0, 1.5, 0.8}) {
        SCOPED_TRACE(ratio);
        MettreFenetreAEchelle(&fenetre, ratio);
        EXPECT_EQ(bouton->minimumWidth(), Arrondi(150 * ratio));
    }
}

namespace
{
// Un document de rapport à ses tailles de conception : un texte de 12 points, un de 20, une
// image de 15 pixels de haut, une marge de 11.
DocumentAffiche DocumentConception()
{
    DocumentAffiche affiche;
    affiche.texte = std::make_unique<QTextDocument>();
    affiche.texte->setDocumentMargin(11);
    QImage image(9, 15, QImage::Format_RGB32);
    image.fill(Qt::green);
    affiche.texte->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("puce")), image);
    QTextCursor curseur(affiche.texte.get());
    QTextCharFormat corps, titre;
    corps.setFontPointSize(12);
    titre.setFontPointSize(20);
    curseur.insertText(QStringLiteral("Titre"), titre);
    curseur.insertBlock();
    QTextImageFormat puce;
    puce.setName(QStringLiteral("puce"));
    curseur.insertImage(puce);
    curseur.insertText(QStringLiteral(" corps"), corps);
    return affiche;
}

double PointsA(const VueRapport &vue, int position)
{
    QTextCursor curseur(vue.document());
    curseur.setPosition(position);
    return curseur.charFormat().fontPointSize();
}
} // namespace

// Les contrôles qui peignent eux-mêmes ce que leur police ne règle pas prennent le ratio par la
// mise à l'échelle de la fenêtre, à chaque passage, depuis leurs valeurs de conception : le titre
// d'un graphique, les polices, les images et la marge d'un rapport (un document montré ensuite
// aussi), les cases d'une liste à cocher, les rangées d'une grille que le code ne fixe pas (celles
// qu'il fixe restent les siennes).
TEST(MiseAEchelle, LesControlesQuiPeignentPrennentLeRatio)
{
    QWidget fenetre;
    auto *graphique = new Graphique(&fenetre);
    graphique->resize(400, 300);
    graphique->DefinirTitre({QStringLiteral("Graphe")});
    graphique->DefinirPoliceTitre(QFont(QStringLiteral("Liberation Sans"), 20, QFont::Bold));
    // La hauteur du titre peint : celle de la police de son texte.
    const auto hauteurTitre = [graphique] {
        for (const auto &[cle, hauteurs] : ReleverEcran(graphique).textes)
            if (std::get<1>(cle) == QStringLiteral("Graphe"))
                return *hauteurs.begin();
        return 0;
    };
    const int titre = hauteurTitre();
    auto *rapport = new VueRapport(&fenetre);
    rapport->Afficher(DocumentConception());
    auto *cases = new ListeACocher({QStringLiteral("1"), QStringLiteral("2")}, 2, false, &fenetre);
    auto *grille = new GrilleChaines(&fenetre), *grilleFixee = new GrilleChaines(&fenetre);
    for (GrilleChaines *g : {grille, grilleFixee})
        g->FixerTaille(2, 3);
    grilleFixee->FixerHauteurRangeesParDefaut(21);
    const int rangee = grille->HauteurRangee(1),
              caseConception = cases->visualItemRect(cases->item(0)).height();
    for (const double ratio : {1.5, 1.2, 1.0, 1.5}) {
        SCOPED_TRACE(ratio);
        MettreFenetreAEchelle(&fenetre, ratio);
        EXPECT_NEAR(hauteurTitre(), titre * ratio, 1.5);
        EXPECT_DOUBLE_EQ(PointsA(*rapport, 1), 20 * ratio);
        EXPECT_DOUBLE_EQ(PointsA(*rapport, 9), 12 * ratio);
        EXPECT_DOUBLE_EQ(rapport->document()->documentMargin(), 11 * ratio);
        QTextCursor image(rapport->document());
        image.setPosition(7);
        EXPECT_DOUBLE_EQ(image.charFormat().toImageFormat().height(), 15 * ratio);
        EXPECT_NEAR(cases->visualItemRect(cases->item(0)).height(), caseConception * ratio, 1.5);
        EXPECT_EQ(grille->HauteurRangee(1), int(std::lround(rangee * ratio)));
        EXPECT_EQ(grilleFixee->HauteurRangee(1), 21);
    }
    rapport->Afficher(DocumentConception());
    EXPECT_DOUBLE_EQ(PointsA(*rapport, 1), 20 * 1.5);
}

// Chaque coche de la fenêtre suit le ratio, par le style que la mise à l'échelle donne à ses
// contrôles : celle d'une case à cocher, d'un bouton radio, d'un élément de liste qui se coche et
// d'une ListeACocher, au même côté. Un contrôle qui a son propre style le garde, et chaque passage
// laisse un seul style à la fenêtre.
TEST(MiseAEchelle, ChaqueCocheSuitLeRatio)
{
    QWidget fenetre;
    auto *disposition = new QVBoxLayout(&fenetre);
    auto *liste = new QListWidget;
    auto *element = new QListWidgetItem(QStringLiteral("Avec N°Chance"), liste);
    element->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    element->setCheckState(Qt::Checked);
    auto *styleAPart = new QCheckBox(QStringLiteral("à part"));
    QProxyStyle style;
    styleAPart->setStyle(&style);
    auto *cases = new ListeACocher({QStringLiteral("1"), QStringLiteral("2")}, 2, false);
    const std::vector<QWidget *> coches = {new QCheckBox(QStringLiteral("Mode Séries")),
                                           new QRadioButton(QStringLiteral("Tous")), liste, cases};
    // Le côté de la case que la ListeACocher peint : la hauteur de son bord gris.
    const auto casePeinte = [cases] {
        QImage image(cases->viewport()->size(), QImage::Format_RGB32);
        cases->viewport()->render(&image);
        int haut = image.height(), bas = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == qRgb(112, 112, 112)) {
                    haut = std::min(haut, y);
                    bas = std::max(bas, y);
                }
        return bas - haut + 1;
    };
    for (QWidget *controle : coches)
        disposition->addWidget(controle);
    disposition->addWidget(styleAPart);
    fenetre.show();
    const int conception = CoteCoche(coches.front());
    ASSERT_GT(conception, 0);
    for (const double ratio : {1.5, 2.0, 0.9, 1.0}) {
        SCOPED_TRACE(ratio);
        MettreFenetreAEchelle(&fenetre, ratio);
        disposition->activate(); // la liste à sa taille nouvelle, sa case entière
        for (const QWidget *controle : coches)
            EXPECT_EQ(CoteCoche(controle), Arrondi(conception * ratio))
                << controle->metaObject()->className();
        EXPECT_EQ(casePeinte(), Arrondi(conception * ratio));
        EXPECT_EQ(CoteCoche(styleAPart), conception);
        EXPECT_EQ(fenetre.findChildren<StyleAEchelle *>().size(), 1);
    }
}

// Sous 100 %, une police qui suit le ratio ne descend pas sous la plus petite de l'interface
// (8 points, 11 pixels), ni sous sa taille de conception quand celle-ci est plus petite ; au-dessus,
// elle est au ratio (et tronquée, pour une taille que le code fixe). La fenêtre s'y tient aussi.
TEST(MiseAEchelle, PolicesAuPlancherSousCentPourCent)
{
    struct Cas {
        double ratio;
        int taille;
        bool enPixels;
        double attendue;      // PoliceAEchelle
        int attendueTronquee; // TaillePoliceAEchelle
    };
    for (const Cas &c :
         {Cas{0.85, 14, false, 11.9, 11}, Cas{0.85, 9, false, 8, 8}, Cas{0.5, 12, false, 8, 8},
          Cas{0.85, 7, false, 7, 7}, Cas{1.54, 8, false, 12.32, 12}, Cas{0.85, 19, true, 16, 16},
          Cas{0.85, 12, true, 11, 11}, Cas{0.5, 9, true, 9, 9}, Cas{1.5, 11, true, 17, 16}}) {
        SCOPED_TRACE(std::to_string(c.taille) + (c.enPixels ? " pixels à " : " points à ") +
                     std::to_string(c.ratio));
        QFont conception;
        if (c.enPixels)
            conception.setPixelSize(c.taille);
        else
            conception.setPointSize(c.taille);
        const QFont police = PoliceAEchelle(conception, c.ratio);
        EXPECT_NEAR(c.enPixels ? police.pixelSize() : police.pointSizeF(), c.attendue, 1e-9);
        EXPECT_EQ(TaillePoliceAEchelle(c.taille, c.ratio, c.enPixels), c.attendueTronquee);
    }
    Fenetre f;
    MettreFenetreAEchelle(&f.fenetre, 0.5);
    EXPECT_DOUBLE_EQ(f.heritee->font().pointSizeF(), std::min(QApplication::font().pointSizeF(), 8.0));
    EXPECT_DOUBLE_EQ(f.points->font().pointSizeF(), 8);
    EXPECT_EQ(f.pixels->font().pixelSize(), 11);
}
