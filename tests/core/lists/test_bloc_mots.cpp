// Le bloc des mots d'une liste : raccourci, il garde ses premiers mots, mot pour mot, aussi quand sa
// fin est rendue au système par morceaux (un grand bloc) ; vidé ou détruit, il se libère entier.
// Un grand bloc est une zone alignée sur 2 Mio pour laquelle les grandes pages sont demandées, sans
// grande page pour son dernier morceau entamé (lu dans /proc/self/smaps), et le reste quand il grandit
// ou rétrécit.
#include "core/lists/BlocMots.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace
{

// Les champs de la zone de /proc/self/smaps qui contient l'adresse : « début-fin », puis chaque
// ligne « Nom: valeur ».
std::string ZoneDe(const void *adresse)
{
    std::ifstream smaps("/proc/self/smaps");
    const auto cherchee = reinterpret_cast<std::uintptr_t>(adresse);
    std::string ligne, zone;
    bool dedans = false;
    while (std::getline(smaps, ligne)) {
        std::uintptr_t debut = 0, fin = 0;
        char tiret = 0;
        std::istringstream entete(ligne);
        if (ligne.find(':') > ligne.find(' ') && (entete >> std::hex >> debut >> tiret >> fin) &&
            tiret == '-') {
            if (dedans)
                break;
            dedans = cherchee >= debut && cherchee < fin;
            if (dedans)
                zone = ligne.substr(0, ligne.find(' ')) + '\n';
        } else if (dedans) {
            zone += ligne + '\n';
        }
    }
    return zone;
}

// La fin de la zone qui contient l'adresse.
std::uintptr_t FinDeZone(const void *adresse)
{
    const std::string zone = ZoneDe(adresse);
    return std::stoull(zone.substr(zone.find('-') + 1, zone.find('\n') - zone.find('-') - 1), nullptr, 16);
}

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

std::uintptr_t Adresse(const void *p)
{
    return reinterpret_cast<std::uintptr_t>(p);
}

std::uint16_t Mot(std::size_t i)
{
    return std::uint16_t(i * 7 + 1);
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
        BlocMots bloc;
        bloc.Redimensionner(c.mots);
        for (std::size_t i = 0; i < c.mots; ++i)
            bloc.Donnees()[i] = Mot(i);
        bloc.Redimensionner(c.gardes);
        bloc.Ajuster();
        ASSERT_EQ(bloc.Taille(), c.gardes);
        std::size_t differents = 0;
        for (std::size_t i = 0; i < c.gardes; ++i)
            differents += bloc.Donnees()[i] != Mot(i);
        EXPECT_EQ(differents, 0u);
        // Le bloc raccourci s'agrandit encore, ses mots gardés en tête.
        const std::uint16_t ajoute[] = {7, 8, 9};
        bloc.Ajouter(ajoute);
        ASSERT_EQ(bloc.Taille(), c.gardes + 3);
        EXPECT_EQ(bloc.Donnees()[c.gardes + 2], 9);
        if (c.gardes > 0)
            EXPECT_EQ(bloc.Donnees()[c.gardes - 1], Mot(c.gardes - 1));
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
    constexpr std::size_t Morceau = MorceauGrandBloc, MotsParMorceau = Morceau / 2;
    const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    BlocMots bloc;
    bloc.Redimensionner(5 * MotsParMorceau + 100); // 10 Mio et 200 octets
    for (std::size_t i = 0; i < bloc.Taille(); ++i)
        bloc.Donnees()[i] = Mot(i);
    const auto verifier = [&bloc](std::size_t mots, std::size_t longueurZone) {
        ASSERT_EQ(Adresse(bloc.Donnees()) % Morceau, 0u);
        EXPECT_EQ(FinDeZone(bloc.Donnees()), Adresse(bloc.Donnees()) + longueurZone);
        if (GrandesPagesOffertes())
            EXPECT_TRUE(GrandesPagesDemandees(bloc.Donnees())) << ZoneDe(bloc.Donnees());
        EXPECT_LE(GrandesPagesKio(bloc.Donnees()), longueurZone / Morceau * (Morceau / 1024));
        std::size_t differents = 0;
        for (std::size_t i = 0; i < mots; ++i)
            differents += bloc.Donnees()[i] != Mot(i);
        EXPECT_EQ(differents, 0u);
    };
    verifier(bloc.Taille(), 5 * Morceau + page);

    // La place qui suit prise : l'agrandissement déplace le bloc.
    void *obstacle = mmap(reinterpret_cast<void *>(FinDeZone(bloc.Donnees())), page, PROT_READ,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    ASSERT_NE(obstacle, MAP_FAILED);
    const std::uint16_t *avant = bloc.Donnees();
    const std::size_t ecrits = bloc.Taille();
    bloc.Redimensionner(9 * MotsParMorceau);
    EXPECT_NE(bloc.Donnees(), avant);
    verifier(ecrits, 9 * Morceau);
    munmap(obstacle, page);

    bloc.Redimensionner(3 * MotsParMorceau + 1);
    bloc.Ajuster();
    verifier(bloc.Taille(), 4 * Morceau);
}
