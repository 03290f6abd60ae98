#include "commun/ImpressionQt.h"
#include "commun/TailleFichiersLimitee.h"
#include "core/app/Configuration.h"
#include "core/app/Echelle.h"
#include "core/app/FichierIni.h"
#include "core/app/FichiersTexte.h"
#include "core/app/TableGains.h"
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>

namespace
{
// Réglages minimaux : chaque section paie 1, 10, 250, 50000 pour r = 2 à 5.
QString ReglagesComplets(const QString &remplacement = {})
{
    QString texte = "[General]\nMonnaie=€\nTauxEuro=6,55957\n";
    const int multiplicateurs[] = {0, 0, 1, 10, 250, 50000, 50000, 50000, 50000, 50000, 50000};
    for (int k = 1; k <= 10; ++k) {
        texte += QStringLiteral("[Gains%1]\n").arg(k);
        for (int r = 0; r <= k; ++r)
            texte += QStringLiteral("Trouves%1=%2\n").arg(r).arg(k == 1 ? 0 : multiplicateurs[r]);
    }
    return remplacement.isEmpty() ? texte : texte + remplacement;
}
} // namespace

TEST(FichierIni, LectureEtReecritureFidele)
{
    const QString texte = "; commentaire\n[General]\nMonnaie = €\r\nTauxEuro=6,55957\n\n[Autre]\nx=1\n";
    FichierIni ini = FichierIni::DepuisTexte(texte);
    EXPECT_EQ(ini.Valeur("general", "TAUXEURO"), "6,55957");
    EXPECT_EQ(ini.Valeur("General", "Monnaie"), QString::fromUtf8("€"));
    EXPECT_EQ(ini.Valeur("General", "Absente"), "");
    EXPECT_EQ(ini.Valeur("Absente", "x"), "");
    EXPECT_FALSE(ini.ContientCle("General", "Absente"));
    ini.FixerValeur("Autre", "x", "2");
    ini.FixerValeur("Nouvelle", "y", "3,5");
    const FichierIni relu = FichierIni::DepuisTexte(ini.Texte());
    EXPECT_EQ(relu.Valeur("Autre", "x"), "2");
    EXPECT_EQ(relu.Valeur("Nouvelle", "y"), "3,5");
    EXPECT_TRUE(ini.Texte().startsWith("; commentaire\n[General]\n"));
}

TEST(FichierIni, EcritureParFichierDeSauvegarde)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("r.ini");
    FichierIni ini = FichierIni::DepuisTexte("[A]\nb=c\n");
    EXPECT_TRUE(ini.Ecrire(chemin).isEmpty());
    EXPECT_EQ(ChargerFichier(chemin, FichierIni::DepuisOctets)->Valeur("A", "b"), "c");
    EXPECT_FALSE(ini.Ecrire(dossier.filePath("absent/r.ini")).isEmpty());
}

TEST(FichiersTexte, DecodageUtf8OuWindows1252EtCauseDesRefus)
{
    const struct {
        QByteArray octets;
        bool accepte;
        const char *resultat; // le texte, ou la cause du refus
    } cas[] = {
        {"S\xc3\xa9lection", true, "Sélection"},
        {"\xef\xbb\xbfS\xc3\xa9lection", true, "Sélection"},
        {"S\xe9lection \x80", true, "Sélection €"},
        // Du Windows-1252 qui finit par une lettre accentuée, ou dont deux caractères forment par
        // hasard de l'UTF-8 valide parmi d'autres qui n'en sont pas.
        {"caf\xe9", true, "café"},
        {"\xc9\xa9t\xe9 \xe0 la mer", true, "É©té à la mer"},
        {"S\xc3\xa9lection\nS\xc3", false,
         "il s'arrête au milieu d'un caractère UTF-8, à la ligne 2 : il a été coupé"},
        {"\xe2\x82\xac 12\n\xe2\x82", false,
         "il s'arrête au milieu d'un caractère UTF-8, à la ligne 2 : il a été coupé"},
        {"S\xc3\xa9lection\nd\xe9j\xc3\xa0", false,
         "l'octet 0xE9 de la ligne 2 n'est pas de l'UTF-8, alors que le reste du texte en est"},
        {QByteArray("\xff\xfe[\0G\0", 6), false,
         "il est écrit en UTF-16 ; il doit l'être en UTF-8 ou en Windows-1252"},
        {QByteArray("a\n[\0G\0", 6), false,
         "la ligne 2 contient un octet nul : ce n'est pas un texte en UTF-8 ou en Windows-1252 (de l'UTF-16 "
         "sans marque d'ordre ?)"},
    };
    for (const auto &c : cas) {
        const Resultat<QString> texte = DecoderTexte(c.octets);
        EXPECT_EQ(texte.ok(), c.accepte) << c.octets.toHex().toStdString();
        EXPECT_EQ((texte.ok() ? texte.valeur() : texte.erreur()).toStdString(), c.resultat)
            << c.octets.toHex().toStdString();
    }
    EXPECT_EQ(DecouperLignes("a\r\nb\nc\r\n"), QStringList({"a", "b", "c"}));
    EXPECT_EQ(DecouperLignes("a\r\r\nb\rc\r"), QStringList({"a", "b\rc"}));
}

TEST(FichiersTexte, LectureALaTailleDuFichier)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("petit.txt");
    ASSERT_TRUE(EcrireOctets(chemin, "0123456789").isEmpty());
    const auto octets = LireOctets(chemin);
    ASSERT_TRUE(octets.ok());
    EXPECT_EQ(octets.valeur(), "0123456789");
    EXPECT_LT(octets->capacity(), 1024); // la mémoire suit le fichier, pas la borne
    EXPECT_EQ(LireOctets(chemin, 10).valeur(), "0123456789");
    const auto refus = LireOctets(chemin, 9);
    ASSERT_FALSE(refus.ok());
    EXPECT_TRUE(refus.erreur().endsWith("est trop grand.")) << refus.erreur().toStdString();
}

TEST(FichiersTexte, EcritureManqueeDitSaCauseEtGardeLAncienFichier)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("Bilan.dat");
    ASSERT_TRUE(EcrireOctets(chemin, "ancien").isEmpty());
    // 5 000 octets passent par le tampon de Qt, vidé au moment de valider ; 200 000 sont
    // écrits d'un coup, en partie seulement.
    for (const int taille : {5000, 200000}) {
        QString erreur;
        {
            const TailleFichiersLimitee limite(1000);
            erreur = EcrireOctets(chemin, QByteArray(taille, 'x'));
        }
        EXPECT_EQ(erreur,
                  "Impossible d'écrire le fichier « Bilan.dat » : le fichier dépasse la taille permise.")
            << taille;
        QFile relu(chemin);
        ASSERT_TRUE(relu.open(QIODevice::ReadOnly));
        EXPECT_EQ(relu.readAll(), "ancien") << taille;
    }
    EXPECT_EQ(EcrireOctets(dossier.filePath("absent/Grlbak.grl"), "1"),
              "Impossible d'écrire le fichier « Grlbak.grl » : le fichier ou son dossier n'existe pas.");
    EXPECT_TRUE(LireOctets(dossier.filePath("absent.ini"))
                    .erreur()
                    .endsWith(" : le fichier ou son dossier n'existe pas."));
}

TEST(FichiersTexte, CausesEnFrancais)
{
    struct Cas {
        int code;
        QFileDevice::FileError erreur;
        const char *cause;
    };
    for (const Cas &c :
         {Cas{ENOSPC, QFileDevice::WriteError, "le disque est plein"},
          Cas{EACCES, QFileDevice::OpenError, "l'accès est refusé (droits insuffisants)"},
          Cas{EROFS, QFileDevice::OpenError, "le disque est en lecture seule"},
          Cas{0, QFileDevice::ResourceError, "le disque est plein ou le système manque de ressources"},
          Cas{0, QFileDevice::UnspecifiedError, "l'écriture a échoué"}})
        EXPECT_EQ(CauseEchecFichier(c.code, c.erreur), QString::fromUtf8(c.cause)) << c.code;
}

TEST(TableGains, DerivationDesRangs)
{
    auto table = ConstruireTableGains(FichierIni::DepuisTexte(ReglagesComplets()));
    ASSERT_TRUE(table.ok()) << table.erreur().toStdString();
    EXPECT_EQ(table->ValeursGain, (std::array<double, 5>{2.2, 4.4, 6.6, 11, 22}));
    EXPECT_EQ(table->NbRangsGain[0], 0);
    EXPECT_EQ(table->PremierRangGain[0], -1);
    EXPECT_EQ(table->NbRangsGain[1], 0);
    EXPECT_EQ(table->NbRangsGain[5], 4);
    EXPECT_EQ(table->PremierRangGain[5], 2);
    EXPECT_EQ(table->NbRangsGain[10], 9);
    EXPECT_EQ(table->FormatsRangsGain[5 - 2].NbMots, 25);
    EXPECT_EQ(table->FormatsRangsGain[5 - 2].DebutDernierBloc, 15);
    EXPECT_DOUBLE_EQ(table->GainsRangs[5][4][1], 250 * 4.4);
}

TEST(TableGains, CasParticuliers)
{
    // Rien payé pour K = 4 ; K = 6 paie r = 0 (jamais un rang), r = 3 et r = 5 seulement ;
    // K = 7 paie 0,4 à r = 2 (moins de 1 à la première mise : pas un rang) ; clé r > K ignorée.
    QString texte = ReglagesComplets();
    texte.replace("[Gains4]\nTrouves0=0\nTrouves1=0\nTrouves2=1\nTrouves3=10\nTrouves4=250\n",
                  "[Gains4]\nTrouves0=0\nTrouves1=0\nTrouves2=0\nTrouves3=0\nTrouves4=0\nTrouves5=9\n");
    texte.replace("[Gains6]\nTrouves0=0\nTrouves1=0\nTrouves2=1\nTrouves3=10\nTrouves4=250\n",
                  "[Gains6]\nTrouves0=7\nTrouves1=0\nTrouves2=0\nTrouves3=10\nTrouves4=0\n");
    texte.replace(
        "[Gains6]\nTrouves0=7\nTrouves1=0\nTrouves2=0\nTrouves3=10\nTrouves4=0\nTrouves5=50000\nTrouves6="
        "50000",
        "[Gains6]\nTrouves0=7\nTrouves1=0\nTrouves2=0\nTrouves3=10\nTrouves4=0\nTrouves5=50000\nTrouves6=0");
    auto table = ConstruireTableGains(FichierIni::DepuisTexte(texte), "0,4;4,4;6,6;11;22");
    ASSERT_TRUE(table.ok()) << table.erreur().toStdString();
    EXPECT_EQ(table->NbRangsGain[4], 0);
    EXPECT_EQ(table->PremierRangGain[4], -1);
    EXPECT_EQ(table->FormatsRangsGain[4 - 2].NbMots, 4);
    EXPECT_EQ(table->FormatsRangsGain[4 - 2].DebutDernierBloc, -5);
    EXPECT_EQ(table->NbRangsGain[6], 2);
    EXPECT_EQ(table->PremierRangGain[6], 3);
    EXPECT_DOUBLE_EQ(table->GainsRangs[6][0][0], 7 * 0.4);
    EXPECT_EQ(table->PremierRangGain[7], 3); // r = 2 paie 0,4 : pas un rang
}

TEST(TableGains, ReglagesIllisiblesRefuses)
{
    QString sansCle = ReglagesComplets();
    sansCle.remove("Trouves3=10\n");
    // Un multiplicateur se lit par la règle des nombres des champs : ni point, ni « + », ni exposant.
    const auto multiplicateur = [](const char *valeur) {
        return ReglagesComplets().replace("Trouves2=1\n", QStringLiteral("Trouves2=%1\n").arg(valeur));
    };
    for (const QString &texte :
         {sansCle, multiplicateur("1.5"), multiplicateur("+1"), multiplicateur("1e0"), multiplicateur("١")}) {
        const auto table = ConstruireTableGains(FichierIni::DepuisTexte(texte));
        ASSERT_FALSE(table.ok());
        EXPECT_TRUE(table.erreur().contains("section [Gains")) << table.erreur().toStdString();
    }
    EXPECT_FALSE(ConstruireTableGains(FichierIni::DepuisTexte(ReglagesComplets()), "2.2;4,4;6,6;11;22").ok());
    EXPECT_FALSE(ConstruireTableGains(FichierIni::DepuisTexte(ReglagesComplets()), "2,2;4,4;6,6;11").ok());
}

TEST(TableGains, ReglagesLivresValides)
{
    const auto ini =
        ChargerFichier(QStringLiteral(BRISAMUND_SOURCES) + "/data/Reglages.ini", FichierIni::DepuisOctets);
    ASSERT_TRUE(ini.ok());
    EXPECT_TRUE(ConstruireTableGains(ini.valeur()).ok());
    EXPECT_EQ(ini->Valeur("General", "TauxEuro"), "6,55957");
    const auto table = ConstruireTableGains(ini.valeur());
    for (int k = 2; k <= 10; ++k) {
        EXPECT_EQ(table->PremierRangGain[k], 2);
        EXPECT_EQ(table->NbRangsGain[k], k - 1); // r = 2 à K sans trou
    }
}

TEST(Echelle, TableDesEcrans)
{
    struct Cas {
        int largeur, hauteur;
        double facteur;
        int pourcentage;
        bool maximiser;
    };
    const Cas cas[] = {{800, 600, 1.0, 100, true},         {1024, 768, 1.28, 128, true},
                       {1280, 1024, 1.6, 160, false},      {1920, 1080, 1.8, 180, false},
                       {1280, 800, 1.3333333, 133, false}, {804, 600, 1.0, 100, true},
                       {792, 600, 0.99, 99, false}};
    for (const Cas &c : cas) {
        const EchelleEcran e = CalculerEchelle(c.largeur, c.hauteur);
        EXPECT_NEAR(e.FacteurZoom, c.facteur, 1e-6) << c.largeur << "x" << c.hauteur;
        EXPECT_EQ(e.Pourcentage, c.pourcentage) << c.largeur << "x" << c.hauteur;
        EXPECT_EQ(e.Maximiser, c.maximiser) << c.largeur << "x" << c.hauteur;
    }
    EXPECT_EQ(AEchelle(26, 1.28), 33);
    EXPECT_EQ(AEchelle(21, 1.8), 37);
}

// Le plancher : le plus petit pourcentage où le texte de la fenêtre atteint le plus petit texte de
// l'interface, 8 points. Un texte de 9 points à 100 % ne descend pas sous 89 % (8,01 points) ; un
// texte déjà de 8 points reste à 100 % ; en pixels, 12 pixels sur un plancher de 11 : 92 %.
TEST(Echelle, PlancherDuPlusPetitTexte)
{
    struct Cas {
        double texte, plancher;
        int pourcentage;
    };
    const Cas cas[] = {{9, 8, 89},    {8, 8, 100},   {10, 8, 80}, {12, 8, 67},
                       {9.75, 8, 83}, {7.5, 8, 107}, {12, 11, 92}};
    for (const Cas &c : cas) {
        const int p = PourcentagePlancher(c.texte, c.plancher);
        EXPECT_EQ(p, c.pourcentage) << c.texte << " sur " << c.plancher;
        EXPECT_GE(c.texte * p / 100, c.plancher - 1e-9) << c.texte << " sur " << c.plancher;
        EXPECT_LT(c.texte * (p - 1) / 100, c.plancher) << c.texte << " sur " << c.plancher;
    }
}

// Le pourcentage tenu est le plus grand, au plus celui de l'écran, où la fenêtre tient dans la
// zone : comparé au premier pourcentage qui tient en descendant de celui de l'écran, pour des
// encombrements qui croissent avec le pourcentage, d'un trait (les tailles fixées) ou par marches
// (le texte, dont la police a des pixels entiers), avec une part qui ne change pas (les bords).
// Jamais sous le plancher : ce sont les pages qui défilent ; un écran au plancher ou dessous le
// prend, sans essai.
TEST(Echelle, LePlusGrandPourcentageQuiTient)
{
    struct Modele {
        double fixe, parPourcent;
        int marche; // le contenu ne grandit que tous les `marche` pourcents
    };
    const Modele modeles[] = {{0.0, 0.0055, 1}, {0.1, 0.0052, 1}, {0.0, 0.0061, 5}, {0.05, 0.0058, 7},
                              {0.0, 0.0120, 1}, {0.0, 0.0030, 1}, {0.2, 0.0079, 3}};
    for (const int plancher : {89, 100}) {
        for (const int ecran : {80, 89, 99, 100, 128, 133, 166, 180, 240}) {
            for (const Modele &m : modeles) {
                int appels = 0;
                const auto encombrement = [&](int pourcentage) {
                    ++appels;
                    return m.fixe + m.parPourcent * (pourcentage / m.marche * m.marche);
                };
                int attendu = std::max(ecran, plancher);
                while (attendu > plancher && encombrement(attendu) > 1.0)
                    --attendu;
                appels = 0;
                EXPECT_EQ(PourcentageTenu(ecran, plancher, encombrement), attendu)
                    << ecran << " %, plancher " << plancher << " %, modèle " << m.fixe << " + "
                    << m.parPourcent << " × p par " << m.marche;
                if (ecran <= plancher) {
                    EXPECT_EQ(appels, 0) << ecran << " % : le plancher, sans essai";
                }
            }
        }
    }
}

TEST(Echelle, EchelleRameneeAuPourcentageTenu)
{
    const EchelleEcran ecran = CalculerEchelle(1920, 1080);
    const EchelleEcran ramenee = EchelleRamenee(ecran, 147);
    EXPECT_EQ(ramenee.Pourcentage, 147);
    EXPECT_DOUBLE_EQ(ramenee.FacteurZoom, 1.47);
    EXPECT_EQ(ramenee.Maximiser, ecran.Maximiser);
    EXPECT_EQ(ramenee.ElargirDecalages, ecran.ElargirDecalages);
    // Au pourcentage de l'écran, son facteur exact (1280 × 800 : 1,3333, et 133 %).
    const EchelleEcran large = CalculerEchelle(1280, 800);
    EXPECT_DOUBLE_EQ(EchelleRamenee(large, 133).FacteurZoom, large.FacteurZoom);
    // Un écran plus petit que celui de conception remonte au plancher.
    const EchelleEcran petit = EchelleRamenee(CalculerEchelle(640, 480), 89);
    EXPECT_EQ(petit.Pourcentage, 89);
    EXPECT_DOUBLE_EQ(petit.FacteurZoom, 0.89);
}

TEST(Echelle, TailleDeLaFenetreDansLaZoneDisponible)
{
    // La zone disponible de l'écran : l'écran sans ses panneaux (ici une barre de 26 pixels en
    // bas, ou de 40 à gauche). Le contenu, cadre compris : plus petit que la taille de
    // conception à l'échelle, ou plus large, ou plus haut que la zone. Sur un écran de 4:3, toute
    // la zone, même quand le contenu est plus petit.
    struct Cas {
        QSize ecran;
        QSize zone;
        QSize contenu;
        QSize fenetre;
    };
    const Cas cas[] = {
        {{1280, 800}, {1280, 800}, {900, 700}, {1066, 800}},
        {{1280, 800}, {1280, 774}, {900, 700}, {1066, 774}},
        {{1280, 800}, {1280, 774}, {1160, 790}, {1160, 774}},
        {{1366, 768}, {1366, 768}, {1120, 760}, {1120, 768}},
        {{1366, 768}, {1326, 768}, {0, 0}, {1024, 768}},
        {{1366, 768}, {1326, 768}, {1400, 800}, {1326, 768}},
        {{1600, 1000}, {1600, 974}, {1408, 860}, {1408, 974}},
        {{1920, 1080}, {1920, 1054}, {1508, 900}, {1508, 1054}},
        {{800, 600}, {800, 574}, {1000, 700}, {800, 574}},
        {{800, 600}, {800, 574}, {700, 500}, {800, 574}},
        {{1024, 768}, {1024, 742}, {1000, 700}, {1024, 742}},
        {{1152, 864}, {1152, 838}, {1100, 720}, {1152, 838}},
    };
    for (const Cas &c : cas) {
        EXPECT_EQ(TailleFenetre(c.zone, CalculerEchelle(c.ecran.width(), c.ecran.height()), c.contenu),
                  c.fenetre)
            << c.ecran.width() << "x" << c.ecran.height() << ", zone " << c.zone.width() << "x"
            << c.zone.height() << ", contenu " << c.contenu.width() << "x" << c.contenu.height();
    }
}

TEST(Configuration, DossierDuProgramme)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.path();
    auto sansReglages = LireConfiguration(chemin);
    ASSERT_FALSE(sansReglages.ok());
    EXPECT_TRUE(sansReglages.erreur().contains("Reglages.ini"));

    ASSERT_TRUE(EcrireTexte(dossier.filePath("Reglages.ini"), ReglagesComplets()).isEmpty());
    auto config = LireConfiguration(chemin);
    ASSERT_TRUE(config.ok()) << config.erreur().toStdString();
    EXPECT_FALSE(config->BaseRecente);
    EXPECT_EQ(config->MonnaieTexte, QString::fromUtf8("€"));
    EXPECT_DOUBLE_EQ(config->EuroCalc1.Taux(), 6.55957);

    ASSERT_TRUE(EcrireTexte(dossier.filePath("BaseRecente.txt"), "").isEmpty());
    EXPECT_TRUE(LireConfiguration(chemin)->BaseRecente);

    // Chaque refus nomme le fichier et le dossier ; une valeur refusée, sa section, sa clé et
    // la valeur elle-même.
    const QString prefixe =
        QStringLiteral("Le fichier de réglages « Reglages.ini » du dossier « %1 » n'est pas "
                       "valide : ")
            .arg(chemin);
    QString tauxPoint = ReglagesComplets();
    tauxPoint.replace("6,55957", "6.55957");
    QString gainIllisible = ReglagesComplets();
    gainIllisible.replace("[Gains3]\nTrouves0=0\nTrouves1=0\nTrouves2=1\n",
                          "[Gains3]\nTrouves0=0\nTrouves1=0\nTrouves2=un\n");
    QString sansTaux = ReglagesComplets();
    sansTaux.remove("TauxEuro=6,55957\n");
    QString sansGain = ReglagesComplets();
    sansGain.replace("[Gains3]\nTrouves0=0\nTrouves1=0\nTrouves2=1\n", "[Gains3]\nTrouves0=0\nTrouves1=0\n");
    QString sansSection = ReglagesComplets();
    sansSection.remove("[General]\n");
    // Les réglages complets en UTF-16, avec puis sans marque d'ordre.
    QByteArray utf16("\xff\xfe");
    for (const QChar c : ReglagesComplets())
        utf16 += char(c.unicode() & 0xFF), utf16 += char(c.unicode() >> 8);
    const struct {
        QByteArray octets;
        QString message;
    } refus[] = {
        {tauxPoint.toUtf8(),
         prefixe + "section [General], clé TauxEuro : « 6.55957 » n'est pas un nombre décimal valide."},
        {gainIllisible.toUtf8(),
         prefixe + "section [Gains3], clé Trouves2 : « un » n'est pas un nombre entier valide."},
        {" \n", prefixe + "il est vide."},
        {sansTaux.toUtf8(), prefixe + "section [General] : la clé TauxEuro manque."},
        {sansGain.toUtf8(), prefixe + "section [Gains3] : la clé Trouves2 manque."},
        {sansSection.toUtf8(), prefixe + "la section [General] manque."},
        {utf16, prefixe + "il est écrit en UTF-16 ; il doit l'être en UTF-8 ou en Windows-1252."},
        {utf16.mid(2), prefixe + "la ligne 1 contient un octet nul : ce n'est pas un texte en UTF-8 ou en "
                                 "Windows-1252 (de l'UTF-16 sans marque d'ordre ?)."},
    };
    for (const auto &cas : refus) {
        ASSERT_TRUE(EcrireOctets(dossier.filePath("Reglages.ini"), cas.octets).isEmpty());
        EXPECT_EQ(LireConfiguration(chemin).erreur().toStdString(), cas.message.toStdString());
    }
    EXPECT_EQ(LireConfiguration(dossier.filePath("absent")).erreur(),
              QStringLiteral("Le dossier du programme « %1 » n'existe pas.").arg(dossier.filePath("absent")));
    EXPECT_EQ(LireConfiguration(dossier.filePath("Reglages.ini")).erreur(),
              QStringLiteral("Le dossier du programme « %1 » n'est pas un dossier : c'est un fichier.")
                  .arg(dossier.filePath("Reglages.ini")));
}

TEST(Configuration, DossierDemandeParLEnvironnement)
{
    EXPECT_EQ(DossierDuProgramme("", "/home/a/courant"), "/home/a/courant");
    EXPECT_EQ(DossierDuProgramme("/srv/Brisamund/", "/home/a/courant"), "/srv/Brisamund");
    EXPECT_EQ(DossierDuProgramme("../Brisamund", "/home/a/courant"), "/home/a/Brisamund");
}

TEST(Configuration, RelanceDansLeDossierResoluAuDemarrage)
{
    // Démarré depuis /home/a avec BRISAMUND_DOSSIER : la relance, qui démarre dans le dossier du
    // programme et hérite de l'environnement, doit retrouver ce même dossier.
    for (const QString demande : {"relB", "", "/srv/Brisamund"}) {
        qputenv(VariableDossier, demande.toLocal8Bit());
        const QString dossier = DossierDuProgramme(qEnvironmentVariable(VariableDossier), "/home/a");
        QProcess relance;
        PreparerRelance(relance, "/opt/brisamund", dossier);
        EXPECT_EQ(relance.program(), "/opt/brisamund");
        EXPECT_EQ(relance.workingDirectory(), dossier);
        EXPECT_EQ(DossierDuProgramme(relance.processEnvironment().value(VariableDossier),
                                     relance.workingDirectory())
                      .toStdString(),
                  dossier.toStdString());
    }
    qunsetenv(VariableDossier);
}

TEST(Configuration, TauxEuroPositifEtRaisonnable)
{
    // Le taux se lit par la règle des nombres des champs : une virgule, ni « + » ni exposant.
    for (const char *taux : {"1e300", "1000,5", "0", "-6,55957", "", "1e3", "6,55957e0", "+6,55957", "6,"}) {
        QString texte = ReglagesComplets();
        texte.replace("TauxEuro=6,55957", QStringLiteral("TauxEuro=%1").arg(QString::fromUtf8(taux)));
        const auto refus = ConfigurationDesReglages(FichierIni::DepuisTexte(texte));
        ASSERT_FALSE(refus.ok()) << taux;
        EXPECT_TRUE(refus.erreur().startsWith("section [General], clé TauxEuro : «"))
            << refus.erreur().toStdString();
    }
    for (const char *taux : {"1000", "0,001"}) {
        QString texte = ReglagesComplets();
        texte.replace("TauxEuro=6,55957", QStringLiteral("TauxEuro=%1").arg(QString::fromUtf8(taux)));
        EXPECT_TRUE(ConfigurationDesReglages(FichierIni::DepuisTexte(texte)).ok()) << taux;
    }
}
