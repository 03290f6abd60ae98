// Chargement d'une liste ".lst" : l'archive est lue en mémoire, jamais extraite.

#include "commun/ArchivesEssai.h"
#include "commun/ImpressionQt.h"
#include "ui/lists/ChargementListe.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>

#if defined(__SANITIZE_ADDRESS__)
// Crochets d'allocation d'ASan (sanitizer/allocator_interface.h, que g++ ne livre pas).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void *, std::size_t),
                                                         void (*)(const volatile void *));
#define BRISAMUND_MESURE_ALLOCATIONS 1
#endif

namespace
{

TableGains Gains()
{
    TableGains gains;
    for (int k = 2; k <= 10; ++k) {
        gains.NbRangsGain[std::size_t(k)] = std::int16_t(k - 1);
        gains.PremierRangGain[std::size_t(k)] = 2;
    }
    return gains;
}

QByteArray Paires(int nombre)
{
    QByteArray texte = QByteArray::number(nombre) + " 2 0 1 100\r\n";
    for (int i = 0; i < nombre; ++i)
        texte += QByteArray::number(i % 90) + " 0 0 0 0 " + QByteArray::number(1 + i % 48) + ' ' +
                 QByteArray::number(49) + "\r\n";
    return texte;
}

#ifdef BRISAMUND_MESURE_ALLOCATIONS
std::atomic<bool> mesureEnCours{false};
std::atomic<std::size_t> plusGrandeAllocation{0};

void SurAllocation(const volatile void *, std::size_t taille)
{
    if (!mesureEnCours.load(std::memory_order_relaxed))
        return;
    std::size_t plusGrande = plusGrandeAllocation.load();
    while (taille > plusGrande && !plusGrandeAllocation.compare_exchange_weak(plusGrande, taille)) {
    }
}

void SurLiberation(const volatile void *) {}
#endif

// La plus grande allocation faite pendant l'action (crochets d'ASan) ; rien sans ASan.
std::optional<std::size_t> PlusGrandeAllocation(const std::function<void()> &action)
{
#ifdef BRISAMUND_MESURE_ALLOCATIONS
    static const int crochets = __sanitizer_install_malloc_and_free_hooks(SurAllocation, SurLiberation);
    EXPECT_NE(crochets, 0);
    plusGrandeAllocation = 0;
    mesureEnCours = true;
    action();
    mesureEnCours = false;
    return plusGrandeAllocation.load();
#else
    action();
    return std::nullopt;
#endif
}

} // namespace

TEST(ChargementListe, ArchivesChargeesOuRefuseesSansRienEcrire)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("Essai.lst");
    struct Cas {
        const char *nom;
        std::vector<std::pair<const char *, QByteArray>> membres;
        qsizetype fiches; // -1 : refusé
    };
    const Cas cas[] = {
        {"membre du nom de la liste", {{"Essai.tmp", Paires(3)}}, 3},
        {"autre nom et autre casse", {{"ANCIEN NOM.TMP", Paires(2)}}, 2},
        {"aucune combinaison", {{"Essai.tmp", Paires(0)}}, 0},
        {"plus que la capacité", {{"Essai.tmp", Paires(40000)}}, 40000},
        {"membre de plus ../evil.tmp, ignoré", {{"Essai.tmp", Paires(3)}, {"../evil.tmp", Paires(1)}}, 3},
        {"membre du nom de la liste sans casse parmi d'autres",
         {{"lisez-moi.txt", "texte"}, {"ESSAI.TMP", Paires(4)}, {"autre.tmp", Paires(1)}},
         4},
        {"plusieurs membres sans celui de la liste", {{"a.tmp", Paires(1)}, {"b.tmp", Paires(2)}}, -1},
        {"membre seul ../evil.tmp", {{"../evil.tmp", Paires(1)}}, -1},
        {"contenu tronqué", {{"Essai.tmp", Paires(3).chopped(6)}}, -1},
        {"K = 11", {{"Essai.tmp", "1 11 0 1 100 0 0 0 0 0 1 2 3 4 5 6 7 8 9 10 11"}}, -1},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        EcrireArchive(chemin, c.membres);
        const auto liste = ChargerFichierListe(chemin, Gains(), 100);
        EXPECT_EQ(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{"Essai.lst"});
        EXPECT_FALSE(QFile::exists(dossier.filePath("../evil.tmp")));
        if (c.fiches < 0) {
            ASSERT_FALSE(liste.ok());
            EXPECT_TRUE(liste.erreur().contains("Essai.lst")) << liste.erreur().toStdString();
            continue;
        }
        ASSERT_TRUE(liste.ok()) << liste.erreur().toStdString();
        EXPECT_EQ(liste->Nombre(), c.fiches);
        EXPECT_EQ(liste->Type(), (TypeListe{2, 0, 1, 100}));
    }
    EXPECT_FALSE(ChargerFichierListe(dossier.filePath("absent.lst"), Gains(), 100).ok());
}

// Des archives de quelques dizaines d'octets dont l'en-tête annonce un membre de 1 Gio (la borne
// des listes) : refusées par le message habituel, sans rien réserver de la taille annoncée, ni
// de celle que le texte annonce (cent millions de fiches).
TEST(ChargementListe, EnTeteQuiAnnonceUnGioRefuseSansReserverSaTaille)
{
    QTemporaryDir dossier;
    // Un membre compressé, dont la taille annoncée (en-tête local et répertoire central) devient 1 Gio.
    const QString cent = dossier.filePath("cent-millions.lst");
    EcrireArchive(cent, {{"cent-millions.tmp", "100000000 2 0 1 100\r\n7 0 0 0 0 3 17\r\n"}});
    QByteArray octets = Lire(cent);
    const auto annoncer = [&octets](qsizetype position) {
        for (int i = 0; i < 4; ++i)
            octets[position + i] = char(i == 3 ? 0x40 : 0);
    };
    annoncer(22);
    annoncer(octets.indexOf("PK\x01\x02") + 24);
    ASSERT_TRUE(Ecrire(cent, octets));
    const QString pieges[] = {
        QStringLiteral(BRISAMUND_SOURCES "/tests/fuzz/corpus/liste_archive/piege-annonce-1-gio.lst"), cent};
    for (const QString &piege : pieges) {
        SCOPED_TRACE(piege.toStdString());
        ASSERT_LT(QFileInfo(piege).size(), 200);
        Resultat<ListeCombinaisons> liste = Resultat<ListeCombinaisons>::Erreur(QString());
        const auto plusGrande =
            PlusGrandeAllocation([&] { liste = ChargerFichierListe(piege, Gains(), 100); });
        ASSERT_FALSE(liste.ok());
        EXPECT_EQ(liste.erreur(),
                  QStringLiteral("Le fichier « %1 » n'est pas une archive valide : contenu endommagé.")
                      .arg(QFileInfo(piege).fileName()));
        if (plusGrande) {
            EXPECT_LT(*plusGrande, std::size_t(1) << 20);
        }
    }
}

// Un fichier qui ne peut pas être ouvert : la cause en français, jamais le texte anglais de Qt.
TEST(ChargementListe, FichierAbsentRefuseAvecSaCauseEnFrancais)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("absent.lst");
    EXPECT_EQ(ChargerFichierListe(chemin, Gains(), 100).erreur(),
              "Impossible d'ouvrir le fichier « " + chemin + " » : le fichier ou son dossier n'existe pas.");
}

// Un texte de liste valide dont un chiffre a changé dans l'archive (membre stocké sans
// compression) : la lecture va jusqu'au bout du membre, et sa somme de contrôle le refuse.
TEST(ChargementListe, SommeDeControleFausseRefuseeMemeQuandLeTexteEstValide)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("Essai.lst");
    const QByteArray texte = Paires(3);
    int erreur = 0;
    zip_t *archive = zip_open(QFile::encodeName(chemin).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    ASSERT_NE(archive, nullptr);
    const zip_int64_t index =
        zip_file_add(archive, "Essai.tmp",
                     zip_source_buffer(archive, texte.constData(), zip_uint64_t(texte.size()), 0), 0);
    ASSERT_GE(index, 0);
    ASSERT_EQ(zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0), 0);
    ASSERT_EQ(zip_close(archive), 0);
    ASSERT_TRUE(ChargerFichierListe(chemin, Gains(), 100).ok());

    QByteArray octets = Lire(chemin);
    const qsizetype position = octets.indexOf(texte);
    ASSERT_GE(position, 0);
    octets[position + texte.indexOf(" 0 0 0 0 ") + 1] = '7'; // un Ecart de 0 devient 7
    ASSERT_TRUE(Ecrire(chemin, octets));
    EXPECT_EQ(ChargerFichierListe(chemin, Gains(), 100).erreur(),
              "Le fichier « Essai.lst » n'est pas une archive valide : contenu endommagé.");
}
