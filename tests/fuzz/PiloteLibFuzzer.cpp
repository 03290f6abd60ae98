// Point d'entrée de libFuzzer pour la cible nommée par BRISAMUND_CIBLE.
#include "Cible.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *octets, std::size_t taille)
{
    static const FonctionCible cible = [] {
        for (const CibleFuzz &c : CiblesFuzz())
            if (std::strcmp(c.Nom, BRISAMUND_CIBLE) == 0)
                return c.Fonction;
        Exiger(false, "la cible " BRISAMUND_CIBLE " est inscrite");
        return FonctionCible{};
    }();
    // Une copie : les fichiers lus par le programme arrivent dans un QByteArray à lui.
    cible(QByteArray(reinterpret_cast<const char *>(octets), qsizetype(taille)));
    return 0;
}
