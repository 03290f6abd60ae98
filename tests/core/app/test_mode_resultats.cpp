// Le mode de l'onglet « Résultats » : chaque transition depuis chaque mode.

#include "core/app/ModeResultats.h"
#include <gtest/gtest.h>

#include <functional>

namespace
{
using Etat = ModeResultats::Etat;
using L = ListeTravail;

// Un mode de chaque sorte, atteint par ses transitions depuis le mode normal.
ModeResultats Depuis(Etat etat, L liste = L::Recu)
{
    ModeResultats mode;
    bool entre = true;
    if (etat == Etat::Consultation)
        entre = mode.EntrerConsultation(liste);
    else if (etat == Etat::Selection)
        entre = mode.EntrerSelection(liste);
    else if (etat == Etat::MiseAJour)
        entre = mode.EntrerMiseAJour();
    EXPECT_TRUE(entre);
    return mode;
}
} // namespace

TEST(ModeResultats, TableDesTransitions)
{
    struct Cas {
        const char *nom;
        Etat depuis;
        L listeDepuis;
        std::function<bool(ModeResultats &)> transition;
        bool acceptee;
        Etat vers;
        L listeVers = L::Recu; // lue en consultation et en sélection seulement
    };
    const auto consulterChoix = [](ModeResultats &m) { return m.EntrerConsultation(L::Choix); };
    const auto changerPourRecu = [](ModeResultats &m) { return m.ConsulterListe(L::Recu); };
    const auto quitterConsultation = [](ModeResultats &m) { return m.QuitterConsultation(); };
    const auto selectionRecu = [](ModeResultats &m) { return m.EntrerSelection(L::Recu); };
    const auto terminerSelection = [](ModeResultats &m) { return m.TerminerSelection(); };
    const auto entrerMiseAJour = [](ModeResultats &m) { return m.EntrerMiseAJour(); };
    const auto quitterMiseAJour = [](ModeResultats &m) { return m.QuitterMiseAJour(); };
    const Cas cas[] = {
        {"normal, consulter", Etat::Normal, L::Recu, consulterChoix, true, Etat::Consultation, L::Choix},
        {"normal, changer de liste", Etat::Normal, L::Recu, changerPourRecu, false, Etat::Normal, L::Recu},
        {"normal, quitter la consultation", Etat::Normal, L::Recu, quitterConsultation, false, Etat::Normal},
        {"normal, sélection", Etat::Normal, L::Recu, selectionRecu, true, Etat::Selection, L::Recu},
        {"normal, terminer la sélection", Etat::Normal, L::Recu, terminerSelection, false, Etat::Normal},
        {"normal, mise à jour", Etat::Normal, L::Recu, entrerMiseAJour, true, Etat::MiseAJour},
        {"normal, quitter la mise à jour", Etat::Normal, L::Recu, quitterMiseAJour, false, Etat::Normal},
        {"consultation, changer de liste", Etat::Consultation, L::Choix, changerPourRecu, true,
         Etat::Consultation, L::Recu},
        {"consultation, la reconsulter", Etat::Consultation, L::Choix, consulterChoix, false,
         Etat::Consultation, L::Choix},
        {"consultation, quitter", Etat::Consultation, L::Choix, quitterConsultation, true, Etat::Normal},
        {"consultation, sélection", Etat::Consultation, L::Choix, selectionRecu, false, Etat::Consultation,
         L::Choix},
        {"consultation, mise à jour", Etat::Consultation, L::Choix, entrerMiseAJour, false,
         Etat::Consultation, L::Choix},
        {"sélection, consulter", Etat::Selection, L::Choix, consulterChoix, false, Etat::Selection, L::Choix},
        {"sélection, changer de liste", Etat::Selection, L::Choix, changerPourRecu, false, Etat::Selection,
         L::Choix},
        {"sélection, une autre sélection", Etat::Selection, L::Choix, selectionRecu, false, Etat::Selection,
         L::Choix},
        {"sélection, mise à jour", Etat::Selection, L::Choix, entrerMiseAJour, false, Etat::Selection,
         L::Choix},
        {"sélection, terminer", Etat::Selection, L::Choix, terminerSelection, true, Etat::Normal},
        {"mise à jour, consulter", Etat::MiseAJour, L::Recu, consulterChoix, false, Etat::MiseAJour},
        {"mise à jour, sélection", Etat::MiseAJour, L::Recu, selectionRecu, false, Etat::MiseAJour},
        {"mise à jour, terminer la sélection", Etat::MiseAJour, L::Recu, terminerSelection, false,
         Etat::MiseAJour},
        {"mise à jour, quitter", Etat::MiseAJour, L::Recu, quitterMiseAJour, true, Etat::Normal},
    };
    for (const Cas &c : cas) {
        ModeResultats mode = Depuis(c.depuis, c.listeDepuis);
        const ModeResultats avant = mode;
        EXPECT_EQ(c.transition(mode), c.acceptee) << c.nom;
        EXPECT_EQ(mode.Valeur(), c.vers) << c.nom;
        if (!c.acceptee) {
            EXPECT_EQ(mode, avant) << c.nom;
        }
        if (c.vers == Etat::Consultation || c.vers == Etat::Selection) {
            EXPECT_TRUE(mode.Est(c.vers, c.listeVers)) << c.nom;
        }
    }
}

TEST(ModeResultats, SansSaisieEnModeNormalEtEnConsultation)
{
    EXPECT_TRUE(ModeResultats().SansSaisie());
    EXPECT_TRUE(Depuis(Etat::Consultation).SansSaisie());
    EXPECT_FALSE(Depuis(Etat::Selection, L::Choix).SansSaisie());
    EXPECT_FALSE(Depuis(Etat::MiseAJour).SansSaisie());
    // La liste d'une sélection terminée ne compte plus : le mode normal est le même.
    ModeResultats termine = Depuis(Etat::Selection, L::Choix);
    ASSERT_TRUE(termine.TerminerSelection());
    EXPECT_EQ(termine, ModeResultats());
}
