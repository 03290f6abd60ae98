#pragma once
// Le temps d'une portée, les fichiers du processus ne peuvent dépasser la taille donnée :
// l'écriture au-delà échoue (EFBIG), comme sur un disque plein.

#include <csignal>
#include <sys/resource.h>

class TailleFichiersLimitee
{
public:
    explicit TailleFichiersLimitee(rlim_t octets)
    {
        getrlimit(RLIMIT_FSIZE, &ancienne_);
        ancienSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{octets, ancienne_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~TailleFichiersLimitee()
    {
        setrlimit(RLIMIT_FSIZE, &ancienne_);
        std::signal(SIGXFSZ, ancienSignal_);
    }
    TailleFichiersLimitee(const TailleFichiersLimitee &) = delete;
    TailleFichiersLimitee &operator=(const TailleFichiersLimitee &) = delete;

private:
    rlimit ancienne_{};
    void (*ancienSignal_)(int) = nullptr;
};
