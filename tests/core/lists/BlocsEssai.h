#pragma once
// Les aides des tests des blocs : la zone qui contient une adresse (lue dans /proc/self/smaps), les
// octets d'une plage qu'une zone projette encore (mincore refuse une page que rien ne projette), des
// blocs de mots écrits.

#include "core/lists/BlocMots.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

inline const auto Page = std::size_t(sysconf(_SC_PAGESIZE));
constexpr std::size_t Morceau = MorceauGrandBloc, MotsParMorceau = Morceau / 2;

// Les champs de la zone de /proc/self/smaps qui contient l'adresse : « début-fin », puis chaque
// ligne « Nom: valeur ».
inline std::string ZoneDe(const void *adresse)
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
inline std::uintptr_t FinDeZone(const void *adresse)
{
    const std::string zone = ZoneDe(adresse);
    return std::stoull(zone.substr(zone.find('-') + 1, zone.find('\n') - zone.find('-') - 1), nullptr, 16);
}

inline std::uintptr_t Adresse(const void *p)
{
    return reinterpret_cast<std::uintptr_t>(p);
}

inline std::uint16_t Mot(std::size_t i)
{
    return std::uint16_t(i * 7 + 1);
}

// Un bloc de `mots` mots, chacun écrit.
inline BlocMots BlocEcrit(std::size_t mots)
{
    BlocMots bloc;
    bloc.Redimensionner(mots);
    for (std::size_t i = 0; i < mots; ++i)
        bloc.Donnees()[i] = Mot(i);
    return bloc;
}

// Parmi les `mots` premiers mots du bloc, ceux qui ne sont plus ceux de BlocEcrit.
inline std::size_t MotsChanges(const BlocMots &bloc, std::size_t mots)
{
    std::size_t changes = 0;
    for (std::size_t i = 0; i < mots; ++i)
        changes += bloc.Donnees()[i] != Mot(i);
    return changes;
}

// La zone d'un grand bloc ; une longueur nulle pour un petit.
struct Zone {
    std::uintptr_t debut;
    std::size_t longueur;
};

// La zone neuve d'un bloc de `mots` mots : jusqu'à la page qui suit son dernier mot.
inline Zone ZoneNeuve(const BlocMots &bloc, std::size_t mots)
{
    const std::size_t octets = mots * sizeof(std::uint16_t);
    return {Adresse(bloc.Donnees()), octets < SeuilGrandBloc ? 0 : (octets + Page - 1) / Page * Page};
}

// Les octets de [debut, debut + longueur) qu'une zone projette encore : mincore refuse une page que rien
// ne projette.
inline std::size_t OctetsProjetes(std::uintptr_t debut, std::size_t longueur)
{
    std::size_t projetes = 0;
    unsigned char presente = 0;
    for (std::uintptr_t page = debut; page < debut + longueur; page += Page)
        projetes += mincore(reinterpret_cast<void *>(page), Page, &presente) == 0 ? Page : 0;
    return projetes;
}

inline std::size_t OctetsProjetes(Zone zone)
{
    return OctetsProjetes(zone.debut, zone.longueur);
}
