// La saisie de chiffres : un texte qui n'est pas un nombre du champ, ou qui n'y tient pas, est
// refusé en entier, jamais coupé, et une bulle sous le champ dit ce qu'il prend.

#include "commun/Clavier.h"
#include "commun/Gestes.h"
#include "platform/Controles.h"
#include "platform/bulle/Bulle.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace
{
// Le texte de la bulle du champ quand elle est montrée, vide sinon.
QString BulleMontree(const QLineEdit *champ)
{
    const auto *bulle = champ->findChild<Bulle *>();
    return bulle && bulle->isVisible() ? bulle->Texte() : QString();
}
} // namespace

TEST(SaisieChiffres, UnTexteQuiNEstPasUnNombreDuChampEstRefuseEnEntierEtDitPourquoi)
{
    QWidget parent;
    // Sans bornes (le gestionnaire ramène le nombre), bornes refusées, décimales signées.
    SaisieChiffres *libre = CreerSaisieChiffres(&parent, QStringLiteral("Libre"), QStringLiteral("7"), 4, 56);
    SaisieChiffres *bornee =
        CreerSaisieChiffres(&parent, QStringLiteral("Bornee"), QStringLiteral("7"), 4, 56);
    bornee->FixerBornes(0, 9999);
    SaisieChiffres *decimale =
        CreerSaisieChiffres(&parent, QStringLiteral("Decimale"), QStringLiteral("7"), 6, 56);
    decimale->FixerDecimales(1);
    decimale->FixerBornes(-2000, 2000);
    parent.show();
    EXPECT_EQ(libre->Consigne(),
              QStringLiteral("Refusé : ce champ prend un nombre entier de 4 chiffres au plus."));
    EXPECT_EQ(bornee->Consigne(),
              QStringLiteral("Refusé : ce champ prend un nombre entier de 0 à 9999, en chiffres seuls."));
    EXPECT_EQ(decimale->Consigne(),
              QStringLiteral("Refusé : ce champ prend un nombre de -200 à 200, à une décimale au plus."));

    // Collé sur tout le texte (« tout »), ou au bout du texte « avant ».
    struct Cas {
        SaisieChiffres *champ;
        const char *avant;
        bool tout;
        const char *colle;
        const char *apres; // nullptr : refusé, le champ garde « avant »
    };
    const Cas cas[] = {
        {libre, "7", true, "3", "3"},
        {libre, "7", true, "9999", "9999"},
        {libre, "7", true, "007", "007"},
        {libre, "999", false, "9", "9999"},
        {libre, "7", true, "", ""},
        {libre, "7", true, "10000", nullptr},
        {libre, "1234", false, "5", nullptr},
        {libre, "7", true, "-1", nullptr},
        {libre, "7", true, "+3", nullptr},
        {libre, "7", true, " 3", nullptr},
        {libre, "7", true, "9999 ", nullptr},
        {libre, "7", true, "1e3", nullptr},
        {libre, "7", true, "1,5", nullptr},
        {libre, "7", true, "\u0663", nullptr}, // le chiffre trois arabe-indien
        {libre, "7", true, "abc", nullptr},
        {bornee, "7", true, "0", "0"},
        {bornee, "7", true, "0042", "0042"},
        {bornee, "7", true, "00001", nullptr},
        {bornee, "9999", false, "0", nullptr},
        {decimale, "7", true, "-1", "-1"},
        {decimale, "7", true, "-1,5", "-1,5"},
        {decimale, "7", true, "-200,0", "-200,0"},
        {decimale, "7", true, "200", "200"},
        {decimale, "7", true, ",5", ",5"},
        {decimale, "7", true, "-", "-"}, // un nombre commencé
        {decimale, "7", true, "1,", "1,"},
        {decimale, "7", true, "-200,1", nullptr},
        {decimale, "7", true, "201", nullptr},
        {decimale, "7", true, "1,25", nullptr},
        {decimale, "7", true, "1.5", nullptr},
        {decimale, "7", true, "1,5,", nullptr},
        {decimale, "7", true, "--1", nullptr},
        {decimale, "7", true, "1-", nullptr},
        {decimale, "7", true, "-100,00", nullptr},
    };
    // Ctrl+V, le collage que fait le menu « C&oller », et le dépôt.
    const std::pair<const char *, void (*)(SaisieChiffres *, const QString &)> routes[] = {
        {"Ctrl+V",
         [](SaisieChiffres *champ, const QString &texte) {
             QGuiApplication::clipboard()->setText(texte);
             CollerAuClavier(champ);
         }},
        {"menu",
         [](SaisieChiffres *champ, const QString &texte) {
             QGuiApplication::clipboard()->setText(texte);
             champ->paste();
         }},
    };
    for (const auto &[route, coller] : routes) {
        for (const Cas &c : cas) {
            SCOPED_TRACE(
                QStringLiteral("%1 : « %2 » collé sur « %3 »").arg(route, c.colle, c.avant).toStdString());
            c.champ->clear();
            c.champ->setText(QString::fromUtf8(c.avant));
            if (c.tout)
                c.champ->selectAll();
            else
                c.champ->end(false);
            c.champ->setFocus();
            coller(c.champ, QString::fromUtf8(c.colle));
            EXPECT_EQ(c.champ->text(), QString::fromUtf8(c.apres ? c.apres : c.avant));
            EXPECT_EQ(BulleMontree(c.champ), c.apres ? QString() : c.champ->Consigne());
        }
    }

    // Un collage d'un mégaoctet de chiffres, ou un dépôt qui n'est pas un nombre, est refusé de même.
    libre->setText(QStringLiteral("12"));
    libre->selectAll();
    QGuiApplication::clipboard()->setText(QString(1'000'000, u'5'));
    libre->paste();
    EXPECT_EQ(libre->text(), "12");
    EXPECT_EQ(BulleMontree(libre), libre->Consigne());
    for (const char *depose : {"1e3", "10000"}) {
        libre->setText(QStringLiteral("12"));
        DeposerTexte(libre, QString::fromLatin1(depose));
        EXPECT_EQ(libre->text(), "12") << depose;
        EXPECT_EQ(BulleMontree(libre), libre->Consigne()) << depose;
    }

    // La bulle part dès que le texte change ; une frappe refusée l'ouvre comme un collage.
    bornee->setText(QStringLiteral("9999"));
    bornee->end(false);
    Touche(bornee, Qt::Key_1, QStringLiteral("1"));
    EXPECT_EQ(bornee->text(), "9999");
    EXPECT_EQ(BulleMontree(bornee), bornee->Consigne());
    bornee->setText(QStringLiteral("12"));
    EXPECT_EQ(BulleMontree(bornee), QString());
    bornee->end(false);
    Touche(bornee, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(bornee->text(), "12");
    EXPECT_EQ(BulleMontree(bornee), bornee->Consigne());
}

// Un nombre commencé (« - », « 12, », le vide d'un champ qui tient toujours un nombre) est refusé
// quand on quitte le champ : il reprend le nombre en vigueur, le dernier que le champ a tenu (tapé
// ou écrit par le programme ; celui qu'il a reçu dans un champ lu à la fin de la saisie), et sa
// bulle dit ce qu'il prend ; Entrée dessus laisse le texte à finir, avec la bulle. Un champ à
// décimales montre le nombre qu'on y laisse, tapé ou repris, avec ses décimales.
TEST(SaisieChiffres, UnNombreCommenceEstRefuseQuandOnQuitteLeChamp)
{
    QWidget parent;
    SaisieChiffres *decimale =
        CreerSaisieChiffres(&parent, QStringLiteral("Decimale"), QStringLiteral("0,0"), 6, 56);
    decimale->FixerDecimales(1);
    decimale->FixerBornes(-2000, 2000);
    SaisieChiffres *libre = CreerSaisieChiffres(&parent, QStringLiteral("Libre"), QStringLiteral("7"), 4, 56);
    EditeurNumerique *editeur = CreerEditeurNumerique(&parent, QStringLiteral("Editeur"), 4, 1, 100);
    // Comme l'éditeur d'une cellule, que sa grille lit en le fermant.
    SaisieChiffres *cellule =
        CreerSaisieChiffres(&parent, QStringLiteral("Cellule"), QStringLiteral("0,0"), 6, 56);
    cellule->FixerDecimales(1);
    cellule->FixerBornes(-2000, 2000);
    cellule->VigueurALaFin();
    auto *ailleurs = new QLineEdit(&parent);
    auto *disposition = new QVBoxLayout(&parent);
    for (QWidget *champ : std::initializer_list<QWidget *>{decimale, libre, editeur, cellule, ailleurs})
        disposition->addWidget(champ);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    struct Cas {
        SaisieChiffres *champ;
        const char *avant;
        const char *nombre; // un nombre entier tapé d'abord (rien : aucun)
        const char *tape, *apres;
        bool refus;
    };
    const Cas cas[] = {
        // Refusé en entier : le champ reprend le nombre qu'il tenait avant la frappe...
        {decimale, "1,5", "", "-", "1,5", true},
        {decimale, "1,5", "", "-2", "-2,0", false},
        {decimale, "1,5", "", ",5", "0,5", false},
        {decimale, "1,5", "", "", "", false},
        {libre, "7", "", "", "", false},
        {editeur, "5", "", "", "5", true},
        {editeur, "5", "", "42", "42", false},
        // ... ou le dernier nombre tapé, en vigueur dès la frappe : celui que « 12, » a laissé, et
        // non le nombre d'avant.
        {decimale, "1,5", "", "12,", "12,0", true},
        {decimale, "1,5", "", "-2,", "-2,0", true},
        {decimale, "-0,5", "3", "-", "3,0", true},
        {editeur, "5", "42", "", "42", true},
        // Le champ lu à la fin de la saisie reprend le nombre qu'il a reçu.
        {cellule, "1,5", "3", "-", "1,5", true},
        {cellule, "1,5", "", "12,", "1,5", true},
    };
    // Tapé sur tout le texte ; le vide, coupé (Retour arrière ne l'efface pas).
    const auto taperSurTout = [](SaisieChiffres *champ, const char *texte) {
        champ->selectAll();
        if (*texte)
            QTest::keyClicks(champ, QString::fromUtf8(texte));
        else
            QTest::keyClick(champ, Qt::Key_X, Qt::ControlModifier);
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(QStringLiteral("%1 : « %2 » puis « %3 » tapés sur « %4 »")
                         .arg(c.champ->objectName(), c.nombre, c.tape, c.avant)
                         .toStdString());
        c.champ->setText(QString::fromUtf8(c.avant));
        c.champ->setFocus();
        ASSERT_TRUE(c.champ->hasFocus());
        if (*c.nombre)
            taperSurTout(c.champ, c.nombre);
        taperSurTout(c.champ, c.tape);
        ASSERT_EQ(c.champ->text(), QString::fromUtf8(c.tape));
        // Entrée : le texte reste à finir, la bulle dit ce que le champ prend.
        QTest::keyClick(c.champ, Qt::Key_Return);
        EXPECT_EQ(c.champ->text(), QString::fromUtf8(c.tape));
        EXPECT_EQ(BulleMontree(c.champ), c.refus ? c.champ->Consigne() : QString());
        ailleurs->setFocus();
        EXPECT_EQ(c.champ->text(), QString::fromUtf8(c.apres));
        EXPECT_EQ(BulleMontree(c.champ), c.refus ? c.champ->Consigne() : QString());
    }
}

TEST(SaisieChiffres, NombreLuEtEcritParLeChamp)
{
    SaisieChiffres entier(10);
    SaisieChiffres decimale(6);
    decimale.FixerDecimales(2);
    decimale.FixerBornes(-99999, 99999);
    struct Cas {
        SaisieChiffres *champ;
        const char *texte;
        std::optional<qint64> nombre;
    };
    const Cas cas[] = {
        {&entier, "007", 7},
        {&entier, "9999999999", 9'999'999'999},
        {&entier, "", std::nullopt},
        {&decimale, "-1,5", -150},
        {&decimale, ",05", 5},
        {&decimale, "12", 1200},
        {&decimale, "1,", std::nullopt},
        {&decimale, "-", std::nullopt},
    };
    for (const Cas &c : cas) {
        c.champ->setText(QString::fromLatin1(c.texte));
        EXPECT_EQ(c.champ->Nombre(), c.nombre) << c.texte;
    }
    EXPECT_EQ(decimale.TexteDe(-150), "-1,50");
    EXPECT_EQ(decimale.TexteDe(5), "0,05");
    EXPECT_EQ(entier.TexteDe(-42), "-42");
}

TEST(SaisieChiffres, UnChampEnLectureSeuleNePrendQueLeTexteDuProgramme)
{
    QWidget parent;
    SaisieChiffres *champ = CreerSaisieChiffres(&parent, QStringLiteral("Borne"), QStringLiteral("3"), 4, 56);
    parent.show();
    champ->setReadOnly(true);
    champ->setText(QStringLiteral("NC")); // bornes pas calculées
    EXPECT_EQ(champ->text(), "NC");
    EXPECT_EQ(BulleMontree(champ), QString());
    EXPECT_FALSE(champ->Nombre());
    champ->setText(QStringLiteral("5"));
    champ->setReadOnly(false);
    champ->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("NC"));
    CollerAuClavier(champ);
    EXPECT_EQ(champ->text(), "5");
}

TEST(SaisieChiffres, UnChampQuiRameneSesBornesDitOuIlLesRamene)
{
    QWidget parent;
    SaisieChiffres *champ = CreerSaisieChiffres(&parent, QStringLiteral("Plage"), QStringLiteral("3"), 4, 56);
    champ->FixerBornes(1, 100);
    champ->FixerHorsBornes(SaisieChiffres::HorsBornes::Ramene);
    parent.show();
    EXPECT_EQ(champ->Consigne(),
              QStringLiteral(
                  "Refusé : ce champ prend un nombre entier de 4 chiffres au plus, ramené entre 1 et 100."));
    champ->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("9999"));
    CollerAuClavier(champ);
    EXPECT_EQ(champ->text(), "9999"); // le gestionnaire du champ le ramène
    EXPECT_EQ(BulleMontree(champ), QString());
    champ->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("-1"));
    CollerAuClavier(champ);
    EXPECT_EQ(champ->text(), "9999");
    EXPECT_EQ(BulleMontree(champ), champ->Consigne());
}

// La bulle d'un champ au bord de l'écran reste entière dans l'écran.
TEST(SaisieChiffres, LaBulleDUnChampAuBordDeLEcranResteDansLEcran)
{
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget parent;
    SaisieChiffres *champ = CreerSaisieChiffres(&parent, QStringLiteral("Bord"), QStringLiteral("1"), 4, 56);
    parent.setGeometry(ecran.right() - 60, ecran.bottom() - 20, 60, 20);
    parent.show();
    champ->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    champ->paste();
    const auto *bulle = champ->findChild<Bulle *>();
    ASSERT_TRUE(bulle && bulle->isVisible());
    EXPECT_TRUE(ecran.contains(bulle->geometry()))
        << bulle->geometry().x() << " " << bulle->geometry().width();
}
