// Éditeur numérique : bornage, flèches, touches filtrées, couplage d'une plage.

#include "commun/Gestes.h"
#include "platform/Controles.h"
#include "platform/grille/CouplagePlage.h"
#include "platform/grille/EditeurNumerique.h"
#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>
#include <limits>

namespace
{

// Une touche tapée dans le champ : appui (avec son caractère) puis relâchement.
void Taper(QWidget *champ, int touche, const QString &caractere = {},
           Qt::KeyboardModifiers modificateurs = {})
{
    QKeyEvent appui(QEvent::KeyPress, touche, modificateurs, caractere);
    QApplication::sendEvent(champ, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, modificateurs, caractere);
    QApplication::sendEvent(champ, &relache);
}

// Un texte collé sur tout le texte du champ.
void CollerSurTout(QLineEdit *champ, const QString &texte)
{
    QGuiApplication::clipboard()->setText(texte);
    champ->selectAll();
    champ->paste();
}

void TaperTexte(QWidget *champ, const QString &texte)
{
    for (const QChar c : texte)
        Taper(champ, c.unicode() >= u'a' ? Qt::Key(c.toUpper().unicode()) : Qt::Key(c.unicode()), QString(c));
}

} // namespace

TEST(EditeurNumerique, BornageValeurEtFleches)
{
    EditeurNumerique editeur(10);
    editeur.FixerMinimum(1);
    editeur.FixerMaximum(100);
    struct Cas {
        int ecrite;
        const char *texte;
    };
    for (const Cas &cas : {Cas{150, "100"}, Cas{0, "1"}, Cas{-7, "1"}, Cas{42, "42"}, Cas{100, "100"}}) {
        editeur.FixerValeur(cas.ecrite);
        EXPECT_EQ(editeur.text(), QString::fromLatin1(cas.texte)) << cas.ecrite;
    }

    // La valeur lue n'est pas bornée, au plus ce qu'un int tient ; un texte qui n'est pas un
    // nombre lit le minimum.
    struct Lecture {
        const char *texte;
        int valeur;
    };
    for (const Lecture &cas : {Lecture{"150", 150}, Lecture{"0", 0}, Lecture{"007", 7}, Lecture{"", 1},
                               Lecture{"9999999999", std::numeric_limits<int>::max()}}) {
        editeur.setText(QString::fromLatin1(cas.texte));
        EXPECT_EQ(editeur.Valeur(), cas.valeur) << cas.texte;
    }

    editeur.setText(QStringLiteral("99"));
    Taper(&editeur, Qt::Key_Up);
    Taper(&editeur, Qt::Key_Up); // déjà au maximum
    EXPECT_EQ(editeur.text(), QStringLiteral("100"));
    editeur.setText(QStringLiteral("2"));
    Taper(&editeur, Qt::Key_Down);
    Taper(&editeur, Qt::Key_Down);
    EXPECT_EQ(editeur.text(), QStringLiteral("1"));
    editeur.setText(QStringLiteral("9999999999")); // tapé au-delà : la flèche part du maximum
    Taper(&editeur, Qt::Key_Down);
    EXPECT_EQ(editeur.text(), QStringLiteral("99"));

    // Un nombre hors des bornes est ramené aussitôt après BornerLaFrappe, zéros de tête ôtés.
    editeur.BornerLaFrappe();
    for (const Lecture &cas : {Lecture{"9999999999", 100}, Lecture{"0", 1}, Lecture{"007", 7}}) {
        CollerSurTout(&editeur, QString::fromLatin1(cas.texte));
        EXPECT_EQ(editeur.text(), QString::number(cas.valeur)) << cas.texte;
    }
}

TEST(EditeurNumerique, DecimalesEnUnitesDeLaDerniere)
{
    // Un décalage : -200,0 à 200,0 en dixièmes, hors bornes refusé, une flèche avance de 0,1.
    EditeurNumerique editeur(6);
    editeur.FixerDecimales(1);
    editeur.FixerMinimum(-2000);
    editeur.FixerMaximum(2000);
    editeur.FixerHorsBornes(SaisieChiffres::HorsBornes::Refus);
    editeur.FixerValeur(0);
    EXPECT_EQ(editeur.text(), QStringLiteral("0,0"));
    Taper(&editeur, Qt::Key_Down);
    EXPECT_EQ(editeur.text(), QStringLiteral("-0,1"));
    EXPECT_EQ(editeur.Valeur(), -1);
    editeur.FixerValeur(2500);
    EXPECT_EQ(editeur.text(), QStringLiteral("200,0"));
    Taper(&editeur, Qt::Key_Up);
    EXPECT_EQ(editeur.text(), QStringLiteral("200,0"));
    editeur.setText(QStringLiteral("-1,5"));
    EXPECT_EQ(editeur.Valeur(), -15);
}

// Une flèche (touche, bouton, molette) sur un nombre commencé part du nombre en vigueur, le dernier
// que le champ a tenu, jamais du texte à finir ; sur un nombre entier, de ce nombre, même écrit par
// le programme sans signal de changement.
TEST(EditeurNumerique, UneFlecheSurUnNombreCommencePartDuNombreEnVigueur)
{
    QWidget parent;
    // Un décalage de l'imprimante, au dixième, de -200,0 à 200,0, et une plage de 1 à 100.
    EditeurNumerique *decalage = CreerEditeurNumerique(&parent, QStringLiteral("Decalage"), 6, -2000, 2000);
    decalage->FixerDecimales(1);
    decalage->FixerHorsBornes(SaisieChiffres::HorsBornes::Refus);
    EditeurNumerique *plage = CreerEditeurNumerique(&parent, QStringLiteral("Plage"), 4, 1, 100);
    using Geste = std::function<void(EditeurNumerique *)>;
    const Geste haut = [](EditeurNumerique *champ) { Taper(champ, Qt::Key_Up); };
    const Geste bas = [](EditeurNumerique *champ) { Taper(champ, Qt::Key_Down); };
    const Geste boutonBas = [](EditeurNumerique *champ) { CliquerFleche(champ, Qt::DownArrow); };
    const Geste boutonHaut = [](EditeurNumerique *champ) { CliquerFleche(champ, Qt::UpArrow); };
    const Geste moletteHaut = [](EditeurNumerique *champ) { TournerMolette(champ, 120); };
    const Geste demiCrans = [](EditeurNumerique *champ) {
        TournerMolette(champ, -60);
        TournerMolette(champ, -60);
    };
    struct Cas {
        const char *nom;
        EditeurNumerique *champ;
        const char *enVigueur; // collé : le dernier nombre que le champ a tenu
        const char *commence;  // collé sur tout le texte
        Geste geste;
        const char *apres;
    };
    const Cas cas[] = {
        {"touche haut sur « - »", decalage, "1,5", "-", haut, "1,6"},
        {"touche bas sur « 1, »", decalage, "1,5", "1,", bas, "1,4"},
        {"bouton bas sur « -, »", decalage, "2,0", "-,", boutonBas, "1,9"},
        {"molette sur « - »", decalage, "-0,5", "-", moletteHaut, "-0,4"},
        {"deux demi-crans sur « 1, »", decalage, "1,5", "1,", demiCrans, "1,4"},
        {"bouton haut sur le vide", plage, "42", "", boutonHaut, "43"},
        {"touche bas sur le vide", plage, "42", "", bas, "41"},
        {"au maximum", plage, "100", "", haut, "100"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        c.champ->FixerValeur(0);
        CollerSurTout(c.champ, QString::fromLatin1(c.enVigueur));
        CollerSurTout(c.champ, QString::fromLatin1(c.commence));
        ASSERT_EQ(c.champ->text(), QString::fromLatin1(c.commence));
        c.geste(c.champ);
        EXPECT_EQ(c.champ->text(), QString::fromLatin1(c.apres));
    }

    // Un nombre écrit sans signal (une plage montrée sans rien recalculer) est celui d'où part la
    // flèche, comme celui qu'on voit.
    plage->FixerValeur(42);
    {
        const QSignalBlocker bloque(plage);
        plage->setText(QStringLiteral("7"));
    }
    CliquerFleche(plage, Qt::UpArrow);
    EXPECT_EQ(plage->text(), "8");
}

TEST(EditeurNumerique, EcrireLeTexteParProgrammeDeclencheLeChangement)
{
    EditeurNumerique editeur(4);
    editeur.FixerMaximum(100);
    QStringList recus;
    QObject::connect(&editeur, &QLineEdit::textChanged, [&recus](const QString &t) { recus << t; });
    editeur.FixerValeur(12);
    editeur.FixerValeur(12); // même texte : pas de changement
    editeur.FixerValeur(500);
    EXPECT_EQ(recus, QStringList({"12", "100"}));
}

TEST(EditeurNumerique, TouchesFiltrees)
{
    struct Cas {
        FiltreTouches filtre;
        int touche;
        const char *caractere;
        const char *attendu; // texte après la touche, en partant de "123" curseur à la fin
    };
    const Cas cas[] = {
        {FiltreTouches::Aucun, Qt::Key_Backspace, "\b", "12"},
        {FiltreTouches::SansSuppr, Qt::Key_Delete, "\x7f", "123"},
        {FiltreTouches::SansSuppr, Qt::Key_Backspace, "\b", "12"},
        {FiltreTouches::Chiffres, Qt::Key_Delete, "\x7f", "123"},
        {FiltreTouches::Chiffres, Qt::Key_Backspace, "\b", "123"},
        {FiltreTouches::Chiffres, Qt::Key_4, "4", "1234"},
        // Les autres caractères vont à la saisie, qui les refuse : ni signe ni lettre.
        {FiltreTouches::Chiffres, Qt::Key_Plus, "+", "123"},
        {FiltreTouches::Chiffres, Qt::Key_Minus, "-", "123"},
        {FiltreTouches::Chiffres, Qt::Key_A, "a", "123"},
    };
    for (const Cas &c : cas) {
        EditeurNumerique editeur(4);
        editeur.AjouterFiltre(c.filtre);
        editeur.setText(QStringLiteral("123"));
        if (c.touche == Qt::Key_Delete)
            editeur.setCursorPosition(0);
        Taper(&editeur, c.touche, QString::fromLatin1(c.caractere));
        EXPECT_EQ(editeur.text(), QString::fromLatin1(c.attendu)) << int(c.filtre) << " " << c.touche;
    }

    // Suppr sur une sélection ne l'efface pas non plus ; un chiffre tapé la remplace.
    EditeurNumerique editeur(4);
    editeur.AjouterFiltre(FiltreTouches::Chiffres);
    editeur.setText(QStringLiteral("123"));
    editeur.selectAll();
    Taper(&editeur, Qt::Key_Delete, QStringLiteral("\x7f"));
    EXPECT_EQ(editeur.text(), QStringLiteral("123"));
    TaperTexte(&editeur, QStringLiteral("7"));
    EXPECT_EQ(editeur.text(), QStringLiteral("7"));
}

TEST(EditeurNumerique, FiltresPosesSurUnChampSAjoutent)
{
    // Les chiffres seuls puis le refus de Suppr, comme l'onglet puis la fenêtre : le second
    // ne retire rien au premier.
    QLineEdit champ;
    InstallerFiltreTouches(&champ, FiltreTouches::Chiffres);
    InstallerFiltreTouches(&champ, FiltreTouches::SansSuppr);
    InstallerFiltreTouches(&champ, FiltreTouches::Aucun);
    champ.setText(QStringLiteral("45"));
    Taper(&champ, Qt::Key_Backspace, QStringLiteral("\b"));
    champ.setCursorPosition(0);
    Taper(&champ, Qt::Key_Delete, QStringLiteral("\x7f"));
    EXPECT_EQ(champ.text(), QStringLiteral("45"));
    Taper(&champ, Qt::Key_7, QStringLiteral("7"));
    EXPECT_EQ(champ.text(), QStringLiteral("745"));
}

namespace
{

struct Plage {
    EditeurNumerique premier{4}, dernier{4};
    CouplagePlage couplage{&premier, &dernier};
    std::vector<std::pair<int, int>> signalees;

    explicit Plage(int maximum)
    {
        for (EditeurNumerique *e : {&premier, &dernier}) {
            e->FixerMinimum(1);
            e->FixerMaximum(maximum);
            e->AjouterFiltre(FiltreTouches::Chiffres);
        }
        dernier.setText(QString::number(maximum));
        premier.setText(QStringLiteral("1"));
        QObject::connect(&couplage, &CouplagePlage::plageChangee,
                         [this](int a, int b) { signalees.emplace_back(a, b); });
    }
    std::pair<QString, QString> Textes() const { return {premier.text(), dernier.text()}; }
};

} // namespace

TEST(CouplagePlage, SequencesDeSaisie)
{
    struct Cas {
        const char *depart[2]; // textes de départ (premier, dernier)
        int champ;             // 0 : premier, 1 : dernier
        const char *tape;      // tapé sur tout le texte sélectionné
        const char *attendu[2];
        std::pair<int, int> derniereSignalee;
    };
    const Cas cas[] = {
        {{"1", "100"}, 1, "150", {"1", "100"}, {1, 100}}, // au-delà du maximum : le maximum
        {{"1", "40"}, 0, "60", {"60", "60"}, {60, 60}},   // le premier entraîne le dernier
        // « 45 » tapé chiffre à chiffre sur le dernier : « 4 » passe sous le premier et
        // l'entraîne à 4, puis « 45 » laisse le premier à 4.
        {{"50", "80"}, 1, "45", {"4", "45"}, {4, 45}},
        {{"10", "80"}, 1, "45", {"4", "45"}, {4, 45}},
        {{"3", "80"}, 1, "45", {"3", "45"}, {3, 45}},
        {{"10", "80"}, 0, "0", {"1", "80"}, {1, 80}}, // sous le minimum : le minimum
        {{"10", "20"}, 0, "999", {"100", "100"}, {100, 100}},
    };
    for (const Cas &c : cas) {
        Plage plage(100);
        plage.premier.setText(QString::fromLatin1(c.depart[0]));
        plage.dernier.setText(QString::fromLatin1(c.depart[1]));
        plage.signalees.clear();
        EditeurNumerique &champ = c.champ == 0 ? plage.premier : plage.dernier;
        champ.selectAll();
        TaperTexte(&champ, QString::fromLatin1(c.tape));
        EXPECT_EQ(plage.Textes(),
                  std::make_pair(QString::fromLatin1(c.attendu[0]), QString::fromLatin1(c.attendu[1])))
            << c.tape;
        ASSERT_FALSE(plage.signalees.empty()) << c.tape;
        EXPECT_EQ(plage.signalees.back(), c.derniereSignalee) << c.tape;
        for (const auto &[a, b] : plage.signalees) { // jamais de plage renversée ni hors bornes signalée
            EXPECT_LE(a, b) << c.tape;
            EXPECT_GE(a, 1) << c.tape;
            EXPECT_LE(b, 100) << c.tape;
        }
    }
}

TEST(CouplagePlage, TexteVideOuNombreCommence)
{
    Plage plage(100);
    plage.premier.setText(QStringLiteral("10"));
    plage.signalees.clear();
    plage.premier.setText(QString()); // vide : rien ne change
    EXPECT_TRUE(plage.signalees.empty());
    EXPECT_EQ(plage.dernier.text(), QStringLiteral("100"));
    CollerSurTout(&plage.premier, QStringLiteral("007")); // zéros de tête ôtés
    EXPECT_EQ(plage.premier.text(), QStringLiteral("7"));
    EXPECT_EQ(plage.signalees.back(), std::make_pair(7, 100));
}

TEST(CouplagePlage, UnSeulSignalParChangement)
{
    Plage plage(100);
    plage.dernier.setText(QStringLiteral("40"));
    plage.signalees.clear();
    plage.premier.setText(QStringLiteral("60")); // entraîne le dernier : un seul signal, à jour
    EXPECT_EQ(plage.signalees, (std::vector<std::pair<int, int>>{{60, 60}}));
}
