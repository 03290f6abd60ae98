// Le mode de l'onglet « Résultats » : chaque transition depuis chaque mode.

#include "core/app/ModeResultats.h"
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <type_traits>

namespace
{
using Etat = ModeResultats::Etat;
using L = ListeTravail;

// Un mode de chaque sorte, atteint par ses transitions depuis le mode normal.
ModeResultats Depuis(Etat etat, L liste = L::Recu)
{
    // Starts from a default mode and makes at most one entering call: for Etat::Normal no branch
    // runs and entre stays true. The liste argument reaches only consultation and selection; an
    // update is always entered with true, which is why update rows expect ajoutLibre true.
    ModeResultats mode;
    bool entre = true;
    if (etat == Etat::ChoixLibre)
        entre = mode.OuvrirChoixLibre();
    else if (etat == Etat::Consultation)
        entre = mode.EntrerConsultation(liste);
    else if (etat == Etat::Selection)
        entre = mode.EntrerSelection(liste);
    else if (etat == Etat::MiseAJour)
        entre = mode.EntrerMiseAJour(true);
    // A refused entry fails the calling test here, instead of the case silently running from the
    // normal mode.
    EXPECT_TRUE(entre);
    return mode;
}
} // namespace

// Each row starts from a mode built by Depuis, applies one transition and checks four things:
// whether it was accepted, the resulting Valeur, AjoutLibre and JokerEnSaisie. Across the rows,
// the normal mode accepts only consulting, selecting, updating and opening the free choice. The
// free choice accepts only being closed. Consultation accepts only changing its list or quitting.
// Update accepts only PermettreAjoutLibre(false) or quitting. Selection accepts only being
// finished, plus PasserAuJoker when its list is Recu.
TEST(ModeResultats, TableDesTransitions)
{
    // Fields left out of a row take these defaults, so a short row expects AjoutLibre and
    // JokerEnSaisie both false.
    struct Cas {
        const char *nom;
        Etat depuis;
        L listeDepuis;
        std::function<bool(ModeResultats &)> transition;
        bool acceptee;
        Etat vers;
        L listeVers = L::Recu;   // lue en consultation et en sélection seulement
        bool ajoutLibre = false; // offert en mise à jour seulement
        bool joker = false;      // en sélection d'un reçu seulement
    };
    // Each lambda fixes its argument so every row shares one signature. consulterChoix always
    // consults L::Choix and selectionRecu always selects L::Recu, so the same call can be tried
    // from every mode.
    const auto ouvrirChoixLibre = [](ModeResultats &m) { return m.OuvrirChoixLibre(); };
    const auto fermerChoixLibre = [](ModeResultats &m) { return m.FermerChoixLibre(); };
    // Accepted only from an update in the table; that row leaves ajoutLibre at its default false,
    // so the flag set by EntrerMiseAJour(true) is cleared.
    const auto sansAjoutLibre = [](ModeResultats &m) { return m.PermettreAjoutLibre(false); };
    const auto consulterChoix = [](ModeResultats &m) { return m.EntrerConsultation(L::Choix); };
    const auto changerPourRecu = [](ModeResultats &m) { return m.ConsulterListe(L::Recu); };
    const auto quitterConsultation = [](ModeResultats &m) { return m.QuitterConsultation(); };
    const auto selectionRecu = [](ModeResultats &m) { return m.EntrerSelection(L::Recu); };
    const auto terminerSelection = [](ModeResultats &m) { return m.TerminerSelection(); };
    const auto entrerMiseAJour = [](ModeResultats &m) { return m.EntrerMiseAJour(true); };
    const auto quitterMiseAJour = [](ModeResultats &m) { return m.QuitterMiseAJour(); };
    const auto passerAuJoker = [](ModeResultats &m) { return m.PasserAuJoker(); };
    const Cas cas[] = {
        {"normal, consulter", Etat::Normal, L::Recu, consulterChoix, true, Etat::Consultation, L::Choix},
        {"normal, changer de liste", Etat::Normal, L::Recu, changerPourRecu, false, Etat::Normal, L::Recu},
        {"normal, quitter la consultation", Etat::Normal, L::Recu, quitterConsultation, false, Etat::Normal},
        {"normal, sélection", Etat::Normal, L::Recu, selectionRecu, true, Etat::Selection, L::Recu},
        {"normal, terminer la sélection", Etat::Normal, L::Recu, terminerSelection, false, Etat::Normal},
        {"normal, mise à jour", Etat::Normal, L::Recu, entrerMiseAJour, true, Etat::MiseAJour, L::Recu, true},
        {"normal, quitter la mise à jour", Etat::Normal, L::Recu, quitterMiseAJour, false, Etat::Normal},
        {"normal, sans ajout libre", Etat::Normal, L::Recu, sansAjoutLibre, false, Etat::Normal},
        {"normal, ouvrir le choix libre", Etat::Normal, L::Recu, ouvrirChoixLibre, true, Etat::ChoixLibre},
        {"normal, fermer le choix libre", Etat::Normal, L::Recu, fermerChoixLibre, false, Etat::Normal},
        {"normal, JOKER+", Etat::Normal, L::Recu, passerAuJoker, false, Etat::Normal},
        {"choix libre, le rouvrir", Etat::ChoixLibre, L::Recu, ouvrirChoixLibre, false, Etat::ChoixLibre},
        {"choix libre, consulter", Etat::ChoixLibre, L::Recu, consulterChoix, false, Etat::ChoixLibre},
        {"choix libre, sélection", Etat::ChoixLibre, L::Recu, selectionRecu, false, Etat::ChoixLibre},
        {"choix libre, mise à jour", Etat::ChoixLibre, L::Recu, entrerMiseAJour, false, Etat::ChoixLibre},
        {"choix libre, fermer", Etat::ChoixLibre, L::Recu, fermerChoixLibre, true, Etat::Normal},
        {"consultation, choix libre", Etat::Consultation, L::Choix, ouvrirChoixLibre, false,
         Etat::Consultation, L::Choix},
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
        {"sélection des grilles au choix, JOKER+", Etat::Selection, L::Choix, passerAuJoker, false,
         Etat::Selection, L::Choix},
        {"sélection d'un reçu, JOKER+", Etat::Selection, L::Recu, passerAuJoker, true, Etat::Selection,
         L::Recu, false, true},
        {"sélection, choix libre", Etat::Selection, L::Choix, ouvrirChoixLibre, false, Etat::Selection,
         L::Choix},
        {"sélection, sans ajout libre", Etat::Selection, L::Choix, sansAjoutLibre, false, Etat::Selection,
         L::Choix},
        {"mise à jour, consulter", Etat::MiseAJour, L::Recu, consulterChoix, false, Etat::MiseAJour, L::Recu,
         true},
        {"mise à jour, sélection", Etat::MiseAJour, L::Recu, selectionRecu, false, Etat::MiseAJour, L::Recu,
         true},
        {"mise à jour, choix libre", Etat::MiseAJour, L::Recu, ouvrirChoixLibre, false, Etat::MiseAJour,
         L::Recu, true},
        {"mise à jour, terminer la sélection", Etat::MiseAJour, L::Recu, terminerSelection, false,
         Etat::MiseAJour, L::Recu, true},
        {"mise à jour, sans ajout libre", Etat::MiseAJour, L::Recu, sansAjoutLibre, true, Etat::MiseAJour},
        {"mise à jour, quitter", Etat::MiseAJour, L::Recu, quitterMiseAJour, true, Etat::Normal},
        {"mise à jour, JOKER+", Etat::MiseAJour, L::Recu, passerAuJoker, false, Etat::MiseAJour, L::Recu,
         true},
        {"consultation, JOKER+", Etat::Consultation, L::Recu, passerAuJoker, false, Etat::Consultation,
         L::Recu},
    };
    for (const Cas &c : cas) {
        // Consultation and selection rows start from L::Choix, except the JOKER+ rows, which need
        // a receipt to tell the accepted case from the refused one.
        ModeResultats mode = Depuis(c.depuis, c.listeDepuis);
        // A copy construction, not an assignment, so this snapshot compiles despite the
        // static_assert below forbidding assignment.
        const ModeResultats avant = mode;
        EXPECT_EQ(c.transition(mode), c.acceptee) << c.nom;
        EXPECT_EQ(mode.Valeur(), c.vers) << c.nom;
        EXPECT_EQ(mode.AjoutLibre(), c.ajoutLibre) << c.nom;
        EXPECT_EQ(mode.JokerEnSaisie(), c.joker) << c.nom;
        if (!c.acceptee) {
            // A refusal must leave the whole mode unchanged, list and flags included, not only
            // Valeur.
            EXPECT_EQ(mode, avant) << c.nom;
        }
        // The list is compared only for these two targets, so the default Recu in other rows is
        // never checked.
        if (c.vers == Etat::Consultation || c.vers == Etat::Selection) {
            EXPECT_TRUE(mode.Est(c.vers, c.listeVers)) << c.nom;
        }
    }
}

TEST(ModeResultats, SansSaisieEnModeNormalEtEnConsultation)
{
    // Normal, free choice and consultation report no entry in progress; selection and update
    // report one.
    EXPECT_TRUE(ModeResultats().SansSaisie());
    EXPECT_TRUE(Depuis(Etat::ChoixLibre).SansSaisie());
    EXPECT_TRUE(Depuis(Etat::Consultation).SansSaisie());
    EXPECT_FALSE(Depuis(Etat::Selection, L::Choix).SansSaisie());
    EXPECT_FALSE(Depuis(Etat::MiseAJour).SansSaisie());
    // La liste d'une sélection terminée ne compte plus : le mode normal est le même.
    ModeResultats termine = Depuis(Etat::Selection, L::Choix);
    // Finishing the selection must give back a mode equal to a default one, so nothing remains of
    // the L::Choix it was entered with.
    ASSERT_TRUE(termine.TerminerSelection());
    EXPECT_EQ(termine, ModeResultats());
}

// La saisie du JOKER+ d'un reçu ne se rouvre pas, et la sélection terminée n'en garde rien.
TEST(ModeResultats, JokerDUnRecuPuisRetourAuModeNormal)
{
    ModeResultats mode = Depuis(Etat::Selection, L::Recu);
    ASSERT_TRUE(mode.PasserAuJoker());
    const ModeResultats joker = mode;
    // A second PasserAuJoker is refused and the mode stays equal to the snapshot.
    EXPECT_FALSE(mode.PasserAuJoker());
    EXPECT_EQ(mode, joker);
    // While the JOKER+ entry runs, the mode is still a selection, so a new selection is refused.
    EXPECT_FALSE(mode.EntrerSelection(L::Recu));
    ASSERT_TRUE(mode.TerminerSelection());
    EXPECT_EQ(mode, ModeResultats());
    // A fresh receipt selection starts without JOKER+ entry: nothing of the previous one carries
    // over.
    ASSERT_TRUE(mode.EntrerSelection(L::Recu));
    EXPECT_FALSE(mode.JokerEnSaisie());
}

// La fin d'un reçu, étape par étape : le nombre de ses numéros JOKER+, ces numéros (et le retour au
// nombre), sa date. Les numéros restent ouverts à la date qu'ils amènent, pas à celle que le nombre
// amène ; une étape demandée d'ailleurs est refusée sans rien changer.
TEST(ModeResultats, EtapesDeLaFinDUnRecu)
{
    // An empty etape means the mode is outside the end of a receipt; numerosOuverts defaults to
    // false.
    struct Pas {
        const char *nom;
        std::function<bool(ModeResultats &)> transition;
        bool acceptee;
        std::optional<EtapeRecu> etape; // rien : hors de la fin d'un reçu
        bool numerosOuverts = false;
    };
    const auto nombre = [](ModeResultats &m) { return m.PasserAuJoker(); };
    const auto numeros = [](ModeResultats &m) { return m.OuvrirNumerosJoker(); };
    const auto retour = [](ModeResultats &m) { return m.RevenirAuNombreJoker(); };
    const auto date = [](ModeResultats &m) { return m.PasserALaDateRecu(); };
    const auto terminer = [](ModeResultats &m) { return m.TerminerSelection(); };
    const auto recu = [](ModeResultats &m) { return m.EntrerSelection(L::Recu); };
    // The rows run in order on one mode, each starting where the previous one left it. Steps go
    // nombre → numéros ⇄ nombre, then date from either; once at date, only terminating is
    // accepted. Reaching the date from the numbers keeps numerosOuverts true, but reaching it
    // straight from the number ("date venue du nombre") leaves it false.
    const Pas pas[] = {
        {"numéros en mode normal", numeros, false, {}},
        {"date en mode normal", date, false, {}},
        {"sélection d'un reçu", recu, true, {}},
        {"numéros avant le nombre", numeros, false, {}},
        {"date avant le nombre", date, false, {}},
        {"retour avant le nombre", retour, false, {}},
        {"nombre", nombre, true, EtapeRecu::Nombre},
        {"retour au nombre depuis lui", retour, false, EtapeRecu::Nombre},
        {"numéros", numeros, true, EtapeRecu::Numeros, true},
        {"numéros depuis eux", numeros, false, EtapeRecu::Numeros, true},
        {"retour au nombre", retour, true, EtapeRecu::Nombre},
        {"numéros de nouveau", numeros, true, EtapeRecu::Numeros, true},
        {"date après les numéros", date, true, EtapeRecu::Date, true},
        {"numéros après la date", numeros, false, EtapeRecu::Date, true},
        {"retour au nombre après la date", retour, false, EtapeRecu::Date, true},
        {"date depuis elle", date, false, EtapeRecu::Date, true},
        {"reçu terminé", terminer, true, {}},
        {"un autre reçu", recu, true, {}},
        {"son nombre", nombre, true, EtapeRecu::Nombre},
        {"date venue du nombre", date, true, EtapeRecu::Date},
        {"reçu terminé de nouveau", terminer, true, {}},
    };
    ModeResultats mode;
    for (const Pas &p : pas) {
        SCOPED_TRACE(p.nom);
        const ModeResultats avant = mode;
        EXPECT_EQ(p.transition(mode), p.acceptee);
        if (!p.acceptee) {
            EXPECT_EQ(mode, avant);
        }
        // JokerEnSaisie holds exactly when a step is expected.
        EXPECT_EQ(mode.JokerEnSaisie(), p.etape.has_value());
        // Est is true only for the expected step, so no two steps ever hold at once.
        for (const EtapeRecu etape : {EtapeRecu::Nombre, EtapeRecu::Numeros, EtapeRecu::Date})
            EXPECT_EQ(mode.Est(etape), p.etape == etape);
        EXPECT_EQ(mode.NumerosJokerOuverts(), p.numerosOuverts);
    }
    // After the last terminer nothing of either receipt remains: the mode equals a default one.
    EXPECT_EQ(mode, ModeResultats());
}

// Le mode change par ses transitions seules : une copie se lit, aucune affectation ne le remplace.
static_assert(std::is_copy_constructible_v<ModeResultats>);
// Depuis and the snapshots copy-construct modes, which these asserts allow; an accidental `mode =
// avant` in a test would not compile.
static_assert(!std::is_copy_assignable_v<ModeResultats> && !std::is_move_assignable_v<ModeResultats>);
