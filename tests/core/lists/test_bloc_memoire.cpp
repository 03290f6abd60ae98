// La mémoire des blocs (BlocMemoire) : vidé, détruit, remplacé, ramené à rien ou à un petit bloc, un
// grand bloc ne laisse rien de projeté de sa zone ; une taille qu'aucun bloc ne tient lève
// std::bad_alloc, le bloc inchangé ; un agrandissement que le système refuse ne défait que ce qui est au
// bloc.
#include "BlocsEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <optional>
#include <string>
#include <sys/mman.h>
#include <utility>

// Rendu de chaque façon, un grand bloc ne laisse rien de projeté de sa zone.
TEST(BlocMemoire, RenduIlNeLaisseRienDeSaZone)
{
    constexpr std::size_t Octets = 2 * Morceau + 200;
    const std::size_t longueur = 2 * Morceau + Page; // la zone, jusqu'à la page qui suit son dernier octet
    using Rendre = void (*)(std::optional<BlocMemoire> &);
    const std::pair<const char *, Rendre> facons[] = {
        {"détruit", [](std::optional<BlocMemoire> &bloc) { bloc.reset(); }},
        {"rendu", [](std::optional<BlocMemoire> &bloc) { bloc->Rendre(); }},
        {"ramené à rien", [](std::optional<BlocMemoire> &bloc) { bloc->Redimensionner(0); }},
        {"ramené à un petit bloc", [](std::optional<BlocMemoire> &bloc) { bloc->Redimensionner(100); }},
        {"remplacé", [](std::optional<BlocMemoire> &bloc) { *bloc = BlocMemoire(100); }},
    };
    for (const auto &[nom, rendre] : facons) {
        SCOPED_TRACE(nom);
        std::optional<BlocMemoire> bloc(std::in_place, Octets);
        std::memset(bloc->Debut(), 1, Octets);
        const Zone zone{Adresse(bloc->Debut()), longueur};
        rendre(bloc);
        EXPECT_EQ(OctetsProjetes(zone), 0u);
    }
    // La mémoire d'un vecteur sans mise à zéro.
    void *memoire = PrendreMemoire(Octets, false);
    std::memset(memoire, 1, Octets);
    RendreMemoire(memoire, Octets);
    EXPECT_EQ(OctetsProjetes(Adresse(memoire), longueur), 0u);
}

// Une taille qu'aucun bloc ne tient : son arrondi aux pages, son compte en octets, sa somme avec les mots
// déjà là ou sa zone alignée déborderait, ou le système la refuse. Elle lève std::bad_alloc, le bloc vide,
// petit ou grand inchangé. La table tient, pour chaque débordement, les tailles de ses bords, et celles qui,
// sans sa vérification, boucleraient sur une longueur que le système accorde.
TEST(BlocMemoire, UneTailleQuAucunBlocNeTientLeLaisseInchange)
{
    const std::size_t tailles[] = {
        // En octets, l'arrondi aux pages déborde, et boucle sur 0.
        SIZE_MAX, SIZE_MAX - 10, SIZE_MAX - Page + 2,
        // En octets, la zone alignée, d'un morceau plus longue que ses pages, déborde : elle boucle sur un
        // morceau moins une page, sur une page, sur 0.
        SIZE_MAX - Page + 1, SIZE_MAX - Morceau + 2, SIZE_MAX - Morceau + 1,
        // En mots, le compte en octets déborde : il boucle sur 0, sur deux octets, sur un morceau.
        SIZE_MAX / 2 + 1, SIZE_MAX / 2 + 2, SIZE_MAX / 2 + 1 + MotsParMorceau,
        // En octets, le système les refuse ; en mots, l'arrondi aux pages déborde, ou le système refuse.
        SIZE_MAX / 2, SIZE_MAX / 2 - 10, SIZE_MAX / 4};
    const std::size_t departs[] = {0, 100, Morceau + 200}; // en octets
    using Operation = void (*)(BlocMots &, std::size_t);
    const std::pair<const char *, Operation> operations[] = {
        {"Reserver", [](BlocMots &bloc, std::size_t mots) { bloc.Reserver(mots); }},
        {"Redimensionner", [](BlocMots &bloc, std::size_t mots) { bloc.Redimensionner(mots); }},
        // Les mots ajoutés ne sont jamais lus : leur nombre seul est refusé.
        {"Ajouter",
         [](BlocMots &bloc, std::size_t mots) {
             static const std::uint16_t mot = 0;
             bloc.Ajouter({&mot, mots});
         }},
    };
    for (const std::size_t taille : tailles) {
        SCOPED_TRACE("taille " + std::to_string(taille));
        // Prise à tort, une telle taille ne se rendrait jamais : sa zone se rendrait morceau par morceau sur
        // une longueur qui a débordé. La table s'arrête donc à la première.
        ASSERT_THROW(PrendreMemoire(taille, false), std::bad_alloc);
        EXPECT_THROW(BlocMemoire{taille}, std::bad_alloc);
        for (const std::size_t depart : departs) {
            SCOPED_TRACE("départ de " + std::to_string(depart) + " octets");
            BlocMemoire memoire(depart);
            void *debut = memoire.Debut();
            if (depart > 0)
                std::memset(debut, 0x5a, depart);
            EXPECT_THROW(memoire.Redimensionner(taille), std::bad_alloc);
            EXPECT_EQ(memoire.Debut(), debut);
            ASSERT_EQ(memoire.Octets(), depart);
            EXPECT_EQ(std::count(static_cast<char *>(debut), static_cast<char *>(debut) + depart, 0x5a),
                      std::ptrdiff_t(depart));

            const std::size_t mots = depart / sizeof(std::uint16_t);
            BlocMots bloc = BlocEcrit(mots);
            const std::uint16_t *donnees = bloc.Donnees();
            for (const auto &[nom, operation] : operations) {
                SCOPED_TRACE(nom);
                EXPECT_THROW(operation(bloc, taille), std::bad_alloc);
                EXPECT_EQ(bloc.Donnees(), donnees);
                ASSERT_EQ(bloc.Taille(), mots);
                EXPECT_EQ(MotsChanges(bloc, mots), 0u);
            }
        }
    }
}

namespace
{

// Le réglage du système pour engager la mémoire écrivable (/proc/sys/vm/overcommit_memory) : 0, il
// refuse d'un coup plus que sa mémoire vive et d'échange ; 1, il accorde tout ; 2, il tient un plafond.
int EngagementDuSysteme()
{
    std::ifstream reglage("/proc/sys/vm/overcommit_memory");
    int mode = 0;
    reglage >> mode;
    return mode;
}

// Le double de la mémoire vive et d'échange du système, en morceaux entiers : un bloc qu'il refuse
// d'engager, sauf à tout accorder.
std::size_t OctetsRefuses()
{
    std::ifstream memoire("/proc/meminfo");
    std::string ligne;
    std::size_t kio = 0;
    while (std::getline(memoire, ligne))
        if (ligne.rfind("MemTotal:", 0) == 0 || ligne.rfind("SwapTotal:", 0) == 0)
            kio += std::stoull(ligne.substr(ligne.find(':') + 1));
    return (2 * kio * 1024 + Morceau - 1) / Morceau * Morceau;
}

// La couture des déplacements de zones (mremap, remplacé ci-dessous dans tout cet exécutable) : armée,
// quand le système refuse de déplacer une zone vers une place fixée, elle projette à cette place, si elle
// est libre, la zone d'un « autre fil », comme un autre fil peut le faire au même instant.
struct CoutureDeplacements {
    bool armee = false;
    void *etrangere = nullptr;
    std::size_t longueur = 0;
} couture;

} // namespace

extern "C" void *mremap(void *zone, std::size_t avant, std::size_t apres, int drapeaux, ...) noexcept
{
    void *place = nullptr;
    if (drapeaux & MREMAP_FIXED) {
        std::va_list suite;
        va_start(suite, drapeaux);
        place = va_arg(suite, void *);
        va_end(suite);
    }
    using Mremap = void *(*)(void *, std::size_t, std::size_t, int, ...);
    static const auto systeme = reinterpret_cast<Mremap>(dlsym(RTLD_NEXT, "mremap"));
    void *deplacee = systeme(zone, avant, apres, drapeaux, place);
    if (deplacee == MAP_FAILED && place && couture.armee) {
        const int erreur = errno;
        void *etrangere =
            mmap(place, apres, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
        if (etrangere != MAP_FAILED) {
            couture.etrangere = etrangere;
            couture.longueur = apres;
        }
        errno = erreur;
    }
    return deplacee;
}

// Le système refuse d'engager la mémoire du bloc qui grandit, et ne le refuse qu'en le déplaçant, après
// avoir défait la réservation qui l'attendait ; un autre fil y projette aussitôt sa zone. Le bloc reste
// tel quel, sa zone à sa place, et celle de l'autre fil aussi.
TEST(BlocMemoire, UnAgrandissementRefuseNeDefaitQueCeQuiEstAuBloc)
{
    if (EngagementDuSysteme() == 1)
        GTEST_SKIP() << "le système accorde toute mémoire : il ne refuse pas cet agrandissement";
    constexpr std::size_t Mots = 2 * MotsParMorceau + 100;
    const std::size_t voulus = OctetsRefuses() / sizeof(std::uint16_t);
    BlocMots bloc = BlocEcrit(Mots);
    const Zone zone = ZoneNeuve(bloc, Mots);
    couture = {.armee = true};
    EXPECT_THROW(bloc.Redimensionner(voulus), std::bad_alloc);
    couture.armee = false;
    ASSERT_NE(couture.etrangere, nullptr) << "le système a refusé sans défaire la réservation";
    ASSERT_FALSE(ZoneDe(couture.etrangere).empty()) << "la zone de l'autre fil a été défaite";
    EXPECT_EQ(FinDeZone(couture.etrangere), Adresse(couture.etrangere) + couture.longueur);
    munmap(couture.etrangere, couture.longueur);
    EXPECT_EQ(Adresse(bloc.Donnees()), zone.debut);
    ASSERT_EQ(bloc.Taille(), Mots);
    EXPECT_EQ(OctetsProjetes(zone), zone.longueur);
    EXPECT_EQ(MotsChanges(bloc, Mots), 0u);
}
