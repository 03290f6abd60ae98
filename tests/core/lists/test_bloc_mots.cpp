// Le bloc des mots d'une liste : raccourci, il garde ses premiers mots, mot pour mot, aussi quand sa
// fin est rendue au système par morceaux (un grand bloc) ; agrandi, tous ses mots, aussi d'un petit bloc
// recopié dans un grand. Un grand bloc est une zone alignée sur 2 Mio pour laquelle les grandes pages
// sont demandées, sans grande page pour son dernier morceau entamé (lu dans /proc/self/smaps), et le
// reste quand il grandit ou rétrécit ; de la zone plus longue prise pour l'aligner, la tête et la queue
// sont rendues ; rien n'est plus projeté de ce qu'il quitte en changeant de taille, ni, vidé, de sa zone.
#include "BlocsEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/mman.h>

namespace
{

// Le système offre de grandes pages à qui les demande (« always » ou « madvise »).
bool GrandesPagesOffertes()
{
    std::ifstream reglage("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string texte;
    std::getline(reglage, texte);
    return !texte.empty() && texte.find("[never]") == std::string::npos;
}

// Les grandes pages sont demandées pour la zone qui contient l'adresse : « hg » parmi ses drapeaux.
bool GrandesPagesDemandees(const void *adresse)
{
    std::istringstream zone(ZoneDe(adresse));
    std::string ligne;
    while (std::getline(zone, ligne))
        if (ligne.rfind("VmFlags:", 0) == 0)
            return (ligne + ' ').find(" hg ") != std::string::npos;
    return false;
}

// Les grandes pages de la zone qui contient l'adresse, en kio (« AnonHugePages »).
std::size_t GrandesPagesKio(const void *adresse)
{
    std::istringstream zone(ZoneDe(adresse));
    std::string ligne;
    while (std::getline(zone, ligne))
        if (ligne.rfind("AnonHugePages:", 0) == 0)
            return std::stoull(ligne.substr(ligne.find(':') + 1));
    return 0;
}

// Une zone prise au système (neuve, ou l'arrivée d'un bloc déplacé) : alignée sur un morceau, finie à
// sa longueur, la tête et la queue de la zone plus longue prise pour l'aligner rendues (la page qui la
// précède et celle qui la suit ne sont plus projetées).
void VerifierZonePrise(Zone zone)
{
    EXPECT_EQ(zone.debut % Morceau, 0u);
    EXPECT_EQ(FinDeZone(reinterpret_cast<void *>(zone.debut)), zone.debut + zone.longueur);
    EXPECT_EQ(OctetsProjetes(zone.debut - Page, Page), 0u) << "la tête de la zone alignée";
    EXPECT_EQ(OctetsProjetes(zone.debut + zone.longueur, Page), 0u) << "la queue de la zone alignée";
}

TEST(BlocMots, RaccourciGardeSesPremiersMots)
{
    constexpr std::size_t Grand = std::size_t(6) << 20; // 12 Mio : rendu par morceaux
    struct Cas {
        std::size_t mots, gardes;
    };
    for (const Cas c :
         {Cas{1000, 10}, Cas{Grand, Grand - 3}, Cas{Grand, 12345}, Cas{Grand, 1}, Cas{Grand, 0}}) {
        SCOPED_TRACE(std::to_string(c.mots) + " mots, " + std::to_string(c.gardes) + " gardés");
        BlocMots bloc = BlocEcrit(c.mots);
        bloc.Redimensionner(c.gardes);
        bloc.Ajuster();
        ASSERT_EQ(bloc.Taille(), c.gardes);
        EXPECT_EQ(MotsChanges(bloc, c.gardes), 0u);
        // Le bloc raccourci s'agrandit encore, ses mots gardés en tête.
        const std::uint16_t ajoute[] = {7, 8, 9};
        bloc.Ajouter(ajoute);
        ASSERT_EQ(bloc.Taille(), c.gardes + 3);
        EXPECT_EQ(bloc.Donnees()[c.gardes + 2], 9);
        if (c.gardes > 0) {
            EXPECT_EQ(bloc.Donnees()[c.gardes - 1], Mot(c.gardes - 1));
        }
        bloc.Vider();
        EXPECT_EQ(bloc.Taille(), 0u);
    }
}

} // namespace

// Un grand bloc : aligné sur 2 Mio, ses grandes pages demandées, sa zone arrêtée à la page qui suit
// son dernier mot (son dernier morceau entamé ne prend pas de grande page) ; agrandi quand la place qui
// le suit est prise, il est déplacé avec ses mots dans une zone de même sorte ; raccourci, il ne rend
// que des morceaux entiers (sa zone finit alors sur un morceau).
TEST(BlocMots, UnGrandBlocTientDesMorceauxEntiersAlignes)
{
    BlocMots bloc = BlocEcrit(5 * MotsParMorceau + 100); // 10 Mio et 200 octets
    const auto verifier = [&bloc](std::size_t mots, std::size_t longueurZone) {
        ASSERT_EQ(Adresse(bloc.Donnees()) % Morceau, 0u);
        EXPECT_EQ(FinDeZone(bloc.Donnees()), Adresse(bloc.Donnees()) + longueurZone);
        if (GrandesPagesOffertes()) {
            EXPECT_TRUE(GrandesPagesDemandees(bloc.Donnees())) << ZoneDe(bloc.Donnees());
        }
        EXPECT_LE(GrandesPagesKio(bloc.Donnees()), longueurZone / Morceau * (Morceau / 1024));
        EXPECT_EQ(MotsChanges(bloc, mots), 0u);
    };
    verifier(bloc.Taille(), 5 * Morceau + Page);

    // La place qui suit prise : l'agrandissement déplace le bloc.
    void *obstacle = mmap(reinterpret_cast<void *>(FinDeZone(bloc.Donnees())), Page, PROT_READ,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    ASSERT_NE(obstacle, MAP_FAILED);
    const std::uint16_t *avant = bloc.Donnees();
    const std::size_t ecrits = bloc.Taille();
    bloc.Redimensionner(9 * MotsParMorceau);
    EXPECT_NE(bloc.Donnees(), avant);
    verifier(ecrits, 9 * Morceau);
    munmap(obstacle, Page);

    bloc.Redimensionner(3 * MotsParMorceau + 1);
    bloc.Ajuster();
    verifier(bloc.Taille(), 4 * Morceau);
}

// Chaque mot gardé à chaque changement de taille ; la zone d'arrivée finie où il faut ; rien de projeté
// de ce que le bloc a quitté, ni, vidé, de sa zone d'arrivée (agrandi puis rendu, il la rend entière).
TEST(BlocMots, ChangeDeTailleMotPourMotSansGarderCeQuIlQuitte)
{
    constexpr std::size_t Grand = 5 * MotsParMorceau + 100; // 10 Mio et 200 octets
    struct Cas {
        const char *nom;
        std::size_t avant, apres; // en mots
        bool placeSuivantePrise;  // l'agrandissement déplace alors le bloc
        std::size_t zoneApres;    // en octets ; 0 pour un petit bloc
    };
    const Cas cas[] = {
        {"petit → petit", 1000, 3000, false, 0},
        {"petit → grand", MotsParMorceau - 1, Grand, false, 5 * Morceau + Page},
        {"grand, d'une page de plus", Grand, Grand + Page / 2, false, 5 * Morceau + 2 * Page},
        {"grand, déplacé", Grand, 9 * MotsParMorceau, true, 9 * Morceau},
        {"grand → moins grand", Grand, 3 * MotsParMorceau + 1, false, 4 * Morceau},
        {"grand → petit", Grand, 12345, false, 0},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        BlocMots bloc = BlocEcrit(c.avant);
        const Zone avant = ZoneNeuve(bloc, c.avant);
        void *obstacle = nullptr;
        if (avant.longueur > 0) {
            VerifierZonePrise(avant);
            if (c.placeSuivantePrise) {
                obstacle = mmap(reinterpret_cast<void *>(avant.debut + avant.longueur), Page, PROT_READ,
                                MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
                ASSERT_NE(obstacle, MAP_FAILED);
            }
        }
        bloc.Redimensionner(c.apres);
        bloc.Ajuster();
        ASSERT_EQ(bloc.Taille(), c.apres);
        EXPECT_EQ(MotsChanges(bloc, std::min(c.avant, c.apres)), 0u);
        const Zone apres{Adresse(bloc.Donnees()), c.zoneApres};
        if (apres.longueur > 0 && apres.debut != avant.debut) {
            VerifierZonePrise(apres);
        } else if (apres.longueur > 0) {
            EXPECT_EQ(FinDeZone(bloc.Donnees()), apres.debut + apres.longueur);
        }
        // Ce que le bloc a quitté : sa fin rendue sur place, ou toute sa zone quand il en a changé.
        const std::uintptr_t quitte =
            apres.debut == avant.debut ? avant.debut + std::min(avant.longueur, apres.longueur) : avant.debut;
        EXPECT_EQ(OctetsProjetes(quitte, avant.debut + avant.longueur - quitte), 0u);
        bloc.Vider();
        EXPECT_EQ(OctetsProjetes(apres), 0u);
        if (obstacle)
            munmap(obstacle, Page);
    }
}
