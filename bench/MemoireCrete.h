#pragma once
// Mémoire de crête d'un banc, telle que le système la compte : la mémoire résidente du processus
// (VmRSS), tous ses fils et tout ce qu'il a écrit (blocs de la glibc, grands blocs des listes pris au
// système en grandes pages, Qt, libzip), et le plus haut qu'elle a atteint (VmHWM) depuis
// RemettreCrete, qui l'y ramène (/proc/self/clear_refs). Un bloc pris mais pas encore écrit ne
// compte pas (ses pages ne sont pas encore prises), une grande page écrite compte entière.

#include <cstddef>
#include <cstdio>
#include <cstring>

namespace memoire_crete
{

// Le champ « Nom: n kB » de /proc/self/status, en octets.
inline std::size_t Champ(const char *nom)
{
    std::FILE *etat = std::fopen("/proc/self/status", "r");
    if (!etat)
        return 0;
    char ligne[256];
    std::size_t kio = 0;
    while (std::fgets(ligne, sizeof ligne, etat))
        if (std::strncmp(ligne, nom, std::strlen(nom)) == 0) {
            std::sscanf(ligne + std::strlen(nom), "%zu", &kio);
            break;
        }
    std::fclose(etat);
    return kio * 1024;
}

} // namespace memoire_crete

inline std::size_t OctetsEnUsage()
{
    return memoire_crete::Champ("VmRSS:");
}
inline std::size_t Crete()
{
    return memoire_crete::Champ("VmHWM:");
}
inline void RemettreCrete()
{
    if (std::FILE *f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}
