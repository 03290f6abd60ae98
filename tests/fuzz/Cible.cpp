#include "Cible.h"

#include <cstdio>
#include <cstdlib>

std::vector<CibleFuzz> &CiblesFuzz()
{
    static std::vector<CibleFuzz> cibles;
    return cibles;
}

void Exiger(bool condition, const char *propriete)
{
    if (condition)
        return;
    std::fprintf(stderr, "Propriété non tenue : %s\n", propriete);
    std::abort();
}

const FichierIni &ReglagesLivres()
{
    static const FichierIni reglages = [] {
        const auto lus = FichierIni::Lire(QStringLiteral(BRISAMUND_SOURCES "/data/Reglages.ini"));
        Exiger(lus.ok(), "les réglages livrés se lisent");
        return lus.valeur();
    }();
    return reglages;
}
