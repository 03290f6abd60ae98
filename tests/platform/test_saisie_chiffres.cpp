// Zone de saisie de chiffres : un texte qui n'y tient pas est refusé en entier, jamais coupé, et
// une bulle sous le champ dit pourquoi.

#include "commun/Clavier.h"
#include "platform/Controles.h"
#include "platform/bulle/Bulle.h"

#include <QClipboard>
#include <QGuiApplication>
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

TEST(SaisieChiffres, UnTexteQuiNeTientPasEstRefuseEnEntierEtDitPourquoi)
{
    QWidget parent;
    SaisieChiffres *bornee =
        CreerSaisieChiffres(&parent, QStringLiteral("Bornee"), QStringLiteral("7"), 4, 56);
    bornee->FixerBornes(0, 9999);
    SaisieChiffres *libre = CreerSaisieChiffres(&parent, QStringLiteral("Libre"), QStringLiteral("7"), 5, 60);
    parent.show();
    const QString consigneBornee =
        QStringLiteral("Refusé : ce champ prend un nombre entier de 0 à 9999, en chiffres seuls.");
    const QString consigneLibre = QStringLiteral("Refusé : ce champ prend 5 chiffres au plus.");
    EXPECT_EQ(bornee->Consigne(), consigneBornee);
    EXPECT_EQ(libre->Consigne(), consigneLibre);

    // Collé sur tout le texte (« tout »), ou au bout du texte « avant ».
    struct Cas {
        SaisieChiffres *champ;
        const char *avant;
        bool tout;
        const char *colle;
        const char *apres; // nullptr : refusé, le champ garde « avant »
    };
    const Cas cas[] = {
        {bornee, "7", true, "3", "3"},
        {bornee, "7", true, "9999", "9999"},
        {bornee, "7", true, "0", "0"},
        {bornee, "7", true, "0042", "0042"},
        {bornee, "999", false, "9", "9999"},
        {bornee, "7", true, "10000", nullptr},
        {bornee, "7", true, "100000", nullptr},
        {bornee, "7", true, "-1", nullptr},
        {bornee, "7", true, " 3", nullptr},
        {bornee, "7", true, "3 ", nullptr},
        {bornee, "7", true, "+3", nullptr},
        {bornee, "7", true, "1e3", nullptr},
        {bornee, "7", true, "00001", nullptr},
        {bornee, "9999", false, "0", nullptr},
        {libre, "7", true, "12345", "12345"},
        {libre, "7", true, "abc", "abc"}, // le contenu est l'affaire du gestionnaire du champ
        {libre, "7", true, "123456", nullptr},
        {libre, "1234", false, "56", nullptr},
    };
    // Ctrl+V, et le collage que fait le menu « C&oller ».
    const std::pair<const char *, void (*)(SaisieChiffres *)> routes[] = {
        {"Ctrl+V", [](SaisieChiffres *champ) { CollerAuClavier(champ); }},
        {"menu", [](SaisieChiffres *champ) { champ->paste(); }},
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
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.colle));
            coller(c.champ);
            EXPECT_EQ(c.champ->text(), QString::fromUtf8(c.apres ? c.apres : c.avant));
            EXPECT_EQ(BulleMontree(c.champ), c.apres ? QString() : c.champ->Consigne());
        }
    }

    // La bulle part dès que le texte change ; une frappe de trop est refusée comme un collage.
    bornee->setText(QStringLiteral("9999"));
    bornee->end(false);
    Touche(bornee, Qt::Key_1, QStringLiteral("1"));
    EXPECT_EQ(bornee->text(), "9999");
    EXPECT_EQ(BulleMontree(bornee), consigneBornee);
    bornee->setText(QStringLiteral("12"));
    EXPECT_EQ(BulleMontree(bornee), QString());
}
