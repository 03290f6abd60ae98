#pragma once
// Un suivi de traitement de liste qui compte les demandes d'arrêt qu'on lui pose et répond oui
// à partir de la n-ième, ou dès la n-ième progression rapportée : pour arrêter un traitement à
// chacun de ses points d'arrêt tour à tour, ou après sa dernière progression.

#include "core/lists/SuiviTraitement.h"
#include <gtest/gtest.h>

#include <optional>
#include <vector>

class SuiviEssai : public SuiviTraitement
{
public:
    explicit SuiviEssai(std::optional<int> arretALaQuestion = std::nullopt,
                        std::optional<int> arretALaProgression = std::nullopt)
        : arret_(arretALaQuestion), arretProgression_(arretALaProgression)
    {
    }
    bool ArretDemande() const override
    {
        ++questions;
        return (arret_ && questions >= *arret_) || (arretProgression_ && progressions >= *arretProgression_);
    }
    void Progression(qint64 position, qint64 maximum) const override
    {
        EXPECT_LE(0, position);
        EXPECT_LE(position, maximum);
        ++progressions;
    }
    mutable int questions = 0;
    mutable int progressions = 0;

private:
    std::optional<int> arret_;
    std::optional<int> arretProgression_;
};

// Le traitement (copie du départ, suivi) -> fait, mené sans arrêt puis arrêté à chacun de ses
// points d'arrêt sur une copie du départ : chaque arrêt doit rendre faux et laisser la copie
// égale au départ. Avec apresLaDerniereProgression, aussi arrêté dès la dernière progression
// qu'il rapporte sans arrêt : il ne doit rien faire d'inarrêtable après elle (le bloc qu'il
// recopie ne remplace l'ancien qu'au bout). Rend le résultat du traitement sans arrêt.
template <class Donnees, class Traitement, class Egales>
Donnees ArreterAChaquePoint(const Donnees &depart, Traitement traitement, Egales egales,
                            bool apresLaDerniereProgression = false)
{
    Donnees fait = depart;
    SuiviEssai sansArret;
    EXPECT_TRUE(traitement(fait, sansArret));
    EXPECT_GE(sansArret.questions, 1);
    const auto arreter = [&](const SuiviEssai &suivi) {
        Donnees arrete = depart;
        EXPECT_FALSE(traitement(arrete, suivi));
        EXPECT_TRUE(egales(arrete, depart));
    };
    for (int question = 1; question <= sansArret.questions; ++question) {
        SCOPED_TRACE(testing::Message()
                     << "arrêt à la question " << question << " sur " << sansArret.questions);
        arreter(SuiviEssai(question));
    }
    if (apresLaDerniereProgression) {
        SCOPED_TRACE("arrêt dès la dernière progression");
        EXPECT_GE(sansArret.progressions, 1);
        arreter(SuiviEssai(std::nullopt, sansArret.progressions));
    }
    return fait;
}
