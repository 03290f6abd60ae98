#include "core/search/BornesRecherche.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

// Neuf lignes : les tailles 2 à 5 avec le nombre de tirages donné, 6 à 10 à {0, 0}.
QByteArray Fichier(const QByteArray &taille2, const QByteArray &tirages = "100")
{
    QByteArray texte = taille2 + "\n";
    for (int k = 3; k <= 10; ++k)
        texte += (k <= 5 ? tirages + " 0 " + QByteArray::number(6 - k) : QByteArray("0 0 0")) + "\r\n";
    return texte;
}

} // namespace

TEST(BornesRecherche, LectureDUnFichierSain)
{
    BornesRecherche bornes;
    LireBornes(Fichier("100 0 12"), 100, bornes);
    EXPECT_EQ(bornes.Tirages(2), 100);
    EXPECT_EQ(bornes.Borne(2), (BorneInfSup{0, 12}));
    EXPECT_EQ(bornes.Borne(4), (BorneInfSup{0, 2}));
    for (int k = 6; k <= 10; ++k)
        EXPECT_EQ(bornes.Tirages(k), 100); // toujours le nombre de tirages de la base
    EXPECT_TRUE(bornes.AJour(2, 100));
    EXPECT_FALSE(bornes.AJour(2, 99));

    // Aller-retour : le texte écrit se relit à l'identique.
    BornesRecherche relues;
    LireBornes(TexteBornes(bornes), 100, relues);
    EXPECT_EQ(relues, bornes);
    EXPECT_EQ(TexteBornes(bornes).split('\n').first(), "100 0 12");
    EXPECT_EQ(TexteBornes(bornes).count('\n'), 9);
}

// Chaque taille se lit sur sa ligne, seule : une ligne illisible laisse sa taille comme elle
// était, sans rien ôter aux autres ; un nombre de tirages autre que la longueur de l'intervalle
// ne fait que la montrer "NC".
TEST(BornesRecherche, ChaqueTailleSeLitSeule)
{
    const struct {
        QByteArray ligne; // la ligne de la taille 2
        bool lue;
    } cas[] = {
        {"100 0 12", true},   {"-10 0 2", true},                      // jamais calculées
        {"0 0 1", true},      {"60 3 9", true},    {"150 0 6", true}, // plus de tirages que la base : "NC"
        {"-5 0 2", true},     {"100 0", false},    {"100 0 12 7", false}, // un entier de trop
        {"", false},          {"100 x 12", false}, {"100 0 12.5", false}, {"100 7 6", false}, // Inf > Sup
        {"100 -1 6", false},  {"60 0 61", false}, // Sup au-delà des tirages comptés
        {"150 0 101", false},                     // au-delà des tirages de la base
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.ligne.toStdString());
        BornesRecherche bornes;
        bornes.Borne(2) = {5, 6};
        bornes.Tirages(2) = 42;
        bornes.NbTiragesSauve = 77;
        LireBornes(Fichier(c.ligne), 100, bornes);
        const QList<QByteArray> valeurs = c.ligne.split(' ');
        if (c.lue) {
            EXPECT_EQ(bornes.Tirages(2), valeurs[0].toInt());
            EXPECT_EQ(bornes.Borne(2), (BorneInfSup{valeurs[1].toInt(), valeurs[2].toInt()}));
        } else {
            EXPECT_EQ(bornes.Tirages(2), 42);
            EXPECT_EQ(bornes.Borne(2), (BorneInfSup{5, 6}));
        }
        EXPECT_EQ(bornes.AJour(2, 100), c.lue && valeurs[0] == "100");
        for (int k = 3; k <= 5; ++k) { // les autres tailles, lues
            EXPECT_EQ(bornes.Tirages(k), 100) << k;
            EXPECT_EQ(bornes.Borne(k), (BorneInfSup{0, 6 - k})) << k;
        }
        EXPECT_EQ(bornes.NbTiragesSauve, 77);
    }

    // Fichier court : les lignes présentes sont lues ; les tailles 6 à 10 prennent toujours le
    // nombre de tirages de la base, sans que leurs bornes illisibles ne changent.
    BornesRecherche bornes;
    bornes.Borne(8) = {0, 3};
    LireBornes("100 0 12\n100 0 5", 100, bornes);
    EXPECT_EQ(bornes.Borne(3), (BorneInfSup{0, 5}));
    EXPECT_EQ(bornes.Tirages(4), 0);
    EXPECT_EQ(bornes.Tirages(8), 100);
    EXPECT_EQ(bornes.Borne(8), (BorneInfSup{0, 3}));
    // Les tailles 6 à 10 : le nombre de tirages du fichier n'y compte pas.
    LireBornes(Fichier("100 0 12").replace("0 0 0", "999 0 0"), 100, bornes);
    EXPECT_EQ(bornes.Tirages(8), 100);
    EXPECT_EQ(bornes.Borne(8), (BorneInfSup{0, 0}));
}

TEST(BornesRecherche, SansFichierAucuneTailleNEstCalculeeEtLeFichierLeDit)
{
    // Démarrage sans "COMBCALC.INI" : tout à 0, chaque taille "NC" quelle que soit la longueur.
    BornesRecherche bornes;
    for (int k = TailleMinBornes; k <= TailleMaxBornes; ++k) {
        EXPECT_EQ(bornes.Tirages(k), 0) << k;
        EXPECT_EQ(bornes.Borne(k), (BorneInfSup{0, 0})) << k;
        EXPECT_EQ(AffichageBornesTaille(bornes, k, 100).TexteInf, QStringLiteral("NC")) << k;
    }
    // Une recherche de paires sur toute la base : les autres tailles s'écrivent à zéro.
    bornes.Tirages(2) = 100;
    bornes.Borne(2) = {0, 6};
    EXPECT_EQ(TexteBornes(bornes), "100 0 6\n0 0 0\n0 0 0\n0 0 0\n0 0 0\n0 0 0\n0 0 0\n0 0 0\n0 0 0\n");
}

TEST(BornesRecherche, EcritureDuFichier)
{
    QTemporaryDir dossier;
    const QString chemin = QDir(dossier.path()).filePath(QStringLiteral("COMBCALC.INI"));
    BornesRecherche bornes;
    RemettreBornes(bornes, 100);
    bornes.Tirages(2) = 100;
    bornes.Borne(2) = {0, 6};
    bornes.NbTiragesSauve = 90;

    // Rien ne tourne : la mémoire telle quelle.
    BornesRecherche attendues = bornes;
    ASSERT_EQ(EcrireCombcalcIni(chemin, bornes, {}), QString());
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_EQ(fichier.readAll(),
              "100 0 6\n-10 0 1\n-10 0 1\n-10 0 1\n100 0 0\n100 0 0\n100 0 0\n100 0 0\n100 0 0\n");
    fichier.close();
    EXPECT_EQ(bornes, attendues);

    // Une recherche de 3 numéros tourne : sa ligne porte NbTiragesSauve, en mémoire aussi.
    const int enCours[] = {3};
    ASSERT_EQ(EcrireCombcalcIni(chemin, bornes, enCours), QString());
    EXPECT_EQ(bornes.Tirages(3), 90);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fichier.readAll().startsWith("100 0 6\n90 0 1\n"));
    fichier.close();

    // Échec d'écriture : le message, et la mémoire ne prend aucun nombre de tirages.
    bornes.NbTiragesSauve = 12;
    attendues = bornes;
    const int tailles[] = {2, 3};
    EXPECT_FALSE(EcrireCombcalcIni(QDir(dossier.path()).filePath(QStringLiteral("absent/COMBCALC.INI")),
                                   bornes, tailles)
                     .isEmpty());
    EXPECT_EQ(bornes, attendues);
}

TEST(BornesRecherche, AffichageEtRemises)
{
    BornesRecherche bornes;
    RemettreBornes(bornes, 100);
    bornes.Tirages(2) = 100;
    bornes.Borne(2) = {1, 9};
    const AffichageBornes calculees = AffichageBornesTaille(bornes, 2, 100);
    EXPECT_EQ(calculees.TexteInf, QStringLiteral("1"));
    EXPECT_EQ(calculees.TexteSup, QStringLiteral("9"));
    EXPECT_EQ(calculees.BulleInf, QStringLiteral("Borne Inf calculée pour 100 tirages"));
    EXPECT_EQ(calculees.BulleSup, QStringLiteral("Borne Sup calculée pour 100 tirages"));
    EXPECT_EQ(calculees.Minimum, 1);
    EXPECT_EQ(calculees.Maximum, 9);
    EXPECT_EQ(calculees.PositionSup, 9);
    // Un intervalle de même longueur sur d'autres tirages : à jour aussi ; une autre longueur : "NC".
    const AffichageBornes enAttente = AffichageBornesTaille(bornes, 2, 60);
    EXPECT_EQ(enAttente.TexteInf, QStringLiteral("NC"));
    EXPECT_EQ(enAttente.BulleSup, QStringLiteral("Borne Sup en attente de calcul"));
    EXPECT_EQ(enAttente.Maximum, 9);
    EXPECT_EQ(AffichageBornesTaille(bornes, 3, 100).TexteInf, QStringLiteral("NC")); // -10
    EXPECT_EQ(AffichageBornesTaille(bornes, 6, 100).TexteSup, QStringLiteral("0"));  // sans tirage possible

    CalculerBornesSansTirage(bornes, 8, 60);
    EXPECT_TRUE(bornes.AJour(8, 60));
    EXPECT_EQ(bornes.Borne(8), (BorneInfSup{0, 0}));
}
