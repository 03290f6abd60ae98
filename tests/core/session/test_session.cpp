// La session : tables immuables remplacées à chaque reconstruction, intervalle et bornes
// remis après un changement de la base, et chaque changement annoncé une fois l'état nouveau
// entier.
#include "core/app/FichiersTexte.h"
#include "core/app/FiltreBase.h"
#include "core/lists/AidesListes.h"
#include "core/session/Session.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <numeric>

namespace
{
// Each test gets its own temporary program directory and a freshly loaded base. Every signal is
// recorded as one line of text built from what the session shows at the moment the signal fires.
// The expected lines therefore check both which signals fire and that the session's state is
// already complete when each one fires.
class SessionEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The directory becomes RepertoireProgramme, where COMBCALC.INI is later written and read.
        ASSERT_TRUE(dossier_.isValid());
        ConfigurationProgramme config;
        config.RepertoireProgramme = dossier_.path();
        config.BaseRecente = true;
        session_.ChargerReglages(config);
        // The tests rely on this base holding 100 draws, 22 of them in January, with an interval
        // of 1 to 100.
        session_.ChargerBase(BaseCompilee());
        // Chaque annonce, avec ce que la session montre à cet instant.
        QObject::connect(&session_, &Session::intervalleChange, [this] {
            annonces_
                << QStringLiteral("intervalle %1-%2").arg(session_.TirageInf()).arg(session_.TirageSup());
        });
        QObject::connect(&session_, &Session::baseChangee, [this] {
            annonces_ << QStringLiteral("base %1 tirages").arg(session_.Tables().NbTirages);
        });
        QObject::connect(&session_, &Session::modeSeriesChange,
                         [this](bool series) { annonces_ << QStringLiteral("séries %1").arg(series); });
        QObject::connect(&session_, &Session::listeChangee, [this](ListeStockee quelle) {
            // A sort is shown only for the memory list and only once one is noted; for example, "
            // tri 0" appears after a simple sort.
            const std::uint16_t tri = session_.Listes().TriMemoire.TypeTriMemoire;
            annonces_ << QStringLiteral("liste %1 : %2 fiches")
                                 .arg(int(quelle))
                                 .arg(session_.Liste(quelle).Nombre()) +
                             (quelle == ListeStockee::Memoire && tri != AucunTri
                                  ? QStringLiteral(" tri %1").arg(tri)
                                  : QString());
        });
        QObject::connect(&session_, &Session::bornesChangees, [this] {
            const BornesRecherche &bornes = session_.Bornes();
            // Only the size-2 entries are reported, through Tirages(2) and Borne(2).
            annonces_ << QStringLiteral("bornes 2 : %1 tirages, %2 à %3")
                             .arg(bornes.Tirages(2))
                             .arg(bornes.Borne(2).Inf)
                             .arg(bornes.Borne(2).Sup);
        });
        QObject::connect(&session_, &Session::selectionChangee, [this] {
            annonces_ << QStringLiteral("sélection %1 cochés").arg(session_.Selection().Selection[0]);
        });
        QObject::connect(&session_, &Session::systemeChange, [this] {
            annonces_ << QStringLiteral("système de %1 grilles").arg(session_.Systeme()->NbGrilles);
        });
        QObject::connect(&session_, &Session::formeNCChangee, [this](FormeNC forme) {
            annonces_ << QStringLiteral("forme %1").arg(TexteFormeNC(session_.FormeListeNC()));
            // The signal's argument must already match the getter, so the new form is set before
            // the signal fires.
            EXPECT_EQ(forme, session_.FormeListeNC());
        });
        QObject::connect(&session_, &Session::modeResultatsChange,
                         [this] { annonces_ << TexteModeResultats(session_.Mode()); });
        QObject::connect(&session_, &Session::bulletinsChanges, [this] {
            const EtatBulletins &b = session_.Bulletins();
            annonces_ << QStringLiteral("bulletins %1 grilles sur %2, montré %3, imprimés %4-%5, semaines %6")
                             .arg(b.NbGrillesBulletins)
                             .arg(b.NbBulletins)
                             .arg(b.BulletinAffiche)
                             .arg(b.PremierImprime)
                             .arg(b.DernierImprime)
                             .arg(b.Options[b.BulletinAffiche].Semaines);
        });
        QObject::connect(&session_, &Session::optionSecondTirageChangee, [this](bool second) {
            annonces_ << QStringLiteral("second tirage %1").arg(second);
            // As with the form, the option must already be stored when the signal fires.
            EXPECT_EQ(second, session_.OptionSecondTirage());
        });
    }
    // Builds a mode as text in the order the session expects. Etats follows the order of Valeur(),
    // and the list suffix is added only for consultation and selection. Etapes is indexed by
    // int(etape), so the three JOKER+ stages must run 0 to 2 in the order Nombre, Numeros, Date.
    static QString TexteModeResultats(const ModeResultats &mode)
    {
        static const char *const Etats[] = {"normal", "choix libre", "consultation", "sélection",
                                            "mise à jour"};
        QString texte = QStringLiteral("mode ") + Etats[int(mode.Valeur())];
        if (mode.Est(ModeResultats::Etat::Consultation) || mode.Est(ModeResultats::Etat::Selection))
            texte += mode.Liste() == ListeTravail::Recu ? " reçu" : " choix";
        static const char *const Etapes[] = {" nombre", " numéros", " date"};
        for (const EtapeRecu etape : {EtapeRecu::Nombre, EtapeRecu::Numeros, EtapeRecu::Date})
            if (mode.Est(etape))
                texte += QStringLiteral(" JOKER+") + Etapes[int(etape)];
        if (mode.AjoutLibre())
            texte += " ajout libre";
        return texte;
    }
    // Grid i has the numbers 1+i, 10+i and so on, chance 1+i, and no second draw. Each call builds
    // an equal list, so a repeated replacement changes nothing.
    static ListeGrilles HuitGrilles()
    {
        ListeGrilles grilles;
        for (int i = 0; i < 8; ++i)
            grilles.push_back(ConstruireGrille({1 + i, 10 + i, 20 + i, 30 + i, 40 + i}, {1 + i}, false));
        return grilles;
    }
    // Le filtre « janvier » : 22 tirages gardés.
    void FiltrerJanvier()
    {
        FiltreBase janvier;
        janvier.Mois[0] = true;
        // TiragesGardes turns the filter into the indices of the draws to keep, which
        // AppliquerFiltre then receives.
        session_.AppliquerFiltre(TiragesGardes(session_.Base(), janvier));
    }
    // Les annonces depuis le dernier appel.
    QStringList Annonces() { return std::exchange(annonces_, {}); }

    // Declared before session_, the directory is destroyed after the session.
    QTemporaryDir dossier_;
    Session session_;
    // Lines gather here until Annonces() hands them over and empties the list.
    QStringList annonces_;
};

// Des bornes où seules les paires sont calculées.
BornesRecherche BornesPaires(int tirages, BorneInfSup borne)
{
    // Only the size-2 entries are set; every other size keeps its default.
    BornesRecherche bornes;
    bornes.Tirages(2) = tirages;
    bornes.Borne(2) = borne;
    return bornes;
}

} // namespace

TEST_F(SessionEssai, UnInstantaneDesTablesNeChangeJamais)
{
    // The snapshot is a pointer to const tables; later changes install new tables instead of
    // editing these.
    const std::shared_ptr<const TablesTirages> avant = session_.InstantaneTables();
    session_.ChangerIntervalle(11, 20);
    EXPECT_EQ(avant->TirageInf, 1);
    EXPECT_EQ(avant->TirageSup, 100);
    EXPECT_EQ(session_.TirageInf(), 11);
    EXPECT_EQ(session_.TirageSup(), 20);
    // Changing the interval leaves NbSorties equal to the snapshot's.
    EXPECT_EQ(session_.Tables().NbSorties, avant->NbSorties);

    FiltrerJanvier();
    EXPECT_EQ(avant->NbTirages, 100);
    EXPECT_EQ(session_.Tables().NbTirages, 22);
    // Filtering installs a new table object, so the pointer differs from the snapshot.
    EXPECT_NE(session_.InstantaneTables(), avant);
}

TEST_F(SessionEssai, IntervalleEtBornesRemisSeulementQuandLIntervalleNeCouvraitPasLaBase)
{
    // Each line gives draws, lower bound and upper bound; the first line feeds the size-2 bounds.
    EcrireTexte(QDir(dossier_.path()).filePath("COMBCALC.INI"),
                "100 0 12\n-10 0 2\n-10 0 1\n-10 0 1\n100 0 0\n100 0 0\n100 0 0\n100 0 0\n100 0 0\n");
    // Un filtre qui garde tout : la base garde sa taille et l'intervalle la couvre, les bornes
    // en mémoire restent.
    const BornesRecherche avant = session_.Bornes();
    std::vector<int> tous(100);
    std::iota(tous.begin(), tous.end(), 0);
    // Indices 0 to 99 keep every draw, so the interval still covers the base. Applying and
    // removing the filter each announce only the interval and the base, and the bounds stay as
    // they were.
    session_.AppliquerFiltre(tous);
    session_.RetirerFiltre();
    EXPECT_EQ(Annonces(),
              (QStringList{"intervalle 1-100", "base 100 tirages", "intervalle 1-100", "base 100 tirages"}));
    EXPECT_EQ(session_.Bornes(), avant);

    // Un intervalle réduit sur la base totale : les bornes sont relues du fichier.
    session_.ChangerIntervalle(5, 60);
    session_.RetirerFiltre();
    EXPECT_EQ(Annonces(), (QStringList{"intervalle 5-60", "bornes 2 : 100 tirages, 0 à 12",
                                       "intervalle 1-100", "base 100 tirages"}));
    // The announced size-2 figures, 100 draws and 0 to 12, are the ones found at index 0.
    EXPECT_EQ(session_.Bornes().TiragesBornes[0], 100);
    EXPECT_EQ(session_.Bornes().Bornes[0].Sup, 12);

    // Une base filtrée : les bornes sont remises à zéro, sans lire le fichier.
    session_.ChangerIntervalle(5, 60);
    // On a filtered base the bounds are reset without reading the file. Indices below 4 get
    // TiragesBornesAucun and an upper bound of 1; the rest get the filtered count 22 and an upper
    // bound of 0.
    FiltrerJanvier();
    EXPECT_TRUE(session_.FiltreActif());
    EXPECT_EQ(Annonces(), (QStringList{"intervalle 5-60", "bornes 2 : -10 tirages, 0 à 1", "intervalle 1-22",
                                       "base 22 tirages"}));
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(session_.Bornes().TiragesBornes[k], k < 4 ? TiragesBornesAucun : 22) << k;
        EXPECT_EQ(session_.Bornes().Bornes[k].Inf, 0);
        EXPECT_EQ(session_.Bornes().Bornes[k].Sup, k < 4 ? 1 : 0) << k;
    }

    // Retour à la base totale avec un fichier abîmé : seule sa ligne lisible est prise, et
    // rien ne reste des bornes de la base filtrée (les tailles 6 à 10 valent pour les 100
    // tirages).
    EcrireTexte(QDir(dossier_.path()).filePath("COMBCALC.INI"), "100 0 12\n100 0 x\n");
    // 1 to 10 does not cover the base, so removing the filter resets the bounds.
    session_.ChangerIntervalle(1, 10);
    session_.RetirerFiltre();
    EXPECT_FALSE(session_.FiltreActif());
    EXPECT_EQ(Annonces().last(), "base 100 tirages");
    EXPECT_EQ(session_.Bornes().TiragesBornes[0], 100);
    EXPECT_EQ(session_.Bornes().Bornes[0].Sup, 12);
    for (int k = 1; k < 9; ++k) {
        // Indices 1 to 8 follow the same reset as the filtered case, but with the full count of
        // 100 instead of 22.
        EXPECT_EQ(session_.Bornes().TiragesBornes[k], k < 4 ? TiragesBornesAucun : 100) << k;
        EXPECT_EQ(session_.Bornes().Bornes[k].Sup, k < 4 ? 1 : 0) << k;
    }
}

// Chaque opération annonce ce qu'elle change, une fois l'état nouveau entier ; ce qu'elle
// refuse, ou la place réservée d'un tirage pas encore écrit, n'annonce rien.
TEST_F(SessionEssai, ChaqueChangementEstAnnonce)
{
    struct Cas {
        const char *quoi;
        std::function<void(Session &)> operation;
        QStringList attendues;
    };
    // The cases run in order on one session, and each one starts from the state the previous ones
    // left. A repeated, refused or unchanged operation expects no line. In the mode cases, an
    // accepted transition returns true and announces the new mode, while a refused one returns
    // false and announces nothing.
    const std::vector<Cas> cas = {
        {"intervalle", [](Session &s) { s.ChangerIntervalle(11, 20); }, {"intervalle 11-20"}},
        {"tirage écrit",
         [](Session &s) {
             TTirage tirage = s.Base().Tirages[99];
             // Swapping 1 and another value makes sure the written draw differs from the stored
             // one.
             tirage.Numeros[0] = tirage.Numeros[0] == 1 ? 2 : 1;
             // An empty return is expected on success; writing announces the bounds reset, the
             // interval and the base.
             EXPECT_TRUE(s.EcrireTirage(99, tirage).isEmpty());
         },
         {"bornes 2 : 0 tirages, 0 à 1", "intervalle 1-100", "base 100 tirages"}},
        {"tirage supprimé",
         [](Session &s) { EXPECT_TRUE(s.SupprimerTirage(3).ok()); },
         {"bornes 2 : 0 tirages, 0 à 1", "intervalle 1-99", "base 99 tirages"}},
        {"suppression refusée", [](Session &s) { EXPECT_FALSE(s.SupprimerTirage(-1).ok()); }, {}},
        {"place réservée",
         [](Session &s) { EXPECT_TRUE(s.ReserverTirage(98, s.Base().Tirages[98].Date, false).ok()); },
         {}},
        {"mode séries", [](Session &s) { s.ChangerModeSeries(true); }, {"séries 1"}},
        {"même mode séries", [](Session &s) { s.ChangerModeSeries(true); }, {}},
        {"liste remplacée",
         [](Session &s) {
             // Two pairs, so the announcement counts 2 sheets.
             s.RemplacerListe(ListeStockee::II, ListePaires({{3, 4, 1}, {7, 8, 1}}));
         },
         {"liste 2 : 2 fiches"}},
        {"listes rendues par le remplacement et le vidage",
         [](Session &s) {
             // RemplacerListe hands back the list it replaced. The memory list's empty list goes
             // into III, then the emptied memory list's two sheets go there too, which gives the
             // four lines in that order.
             s.RemplacerListe(ListeStockee::III,
                              s.RemplacerListe(ListeStockee::Memoire, ListePaires({{3, 4, 1}, {7, 8, 1}})));
             s.RemplacerListe(ListeStockee::III, s.ViderListe(ListeStockee::Memoire));
         },
         {"liste 0 : 2 fiches", "liste 3 : 0 fiches", "liste 0 : 0 fiches", "liste 3 : 2 fiches"}},
        {"liste modifiée",
         [](Session &s) {
             // The callback's result is returned, and the list is announced even though nothing in
             // it changed.
             EXPECT_EQ(s.ModifierListe(ListeStockee::III,
                                       [](ListeCombinaisons &tampon) { return tampon.Nombre(); }),
                       2);
         },
         {"liste 3 : 2 fiches"}},
        {"tri noté",
         [](Session &s) {
             s.RemplacerListe(ListeStockee::Memoire, ListePaires({{3, 4, 1}, {7, 8, 1}}));
             // The noted sort shows as " tri 0"; noting the same sort again is silent.
             s.NoterTriMemoire(GenreTri::Simple, {});
         },
         {"liste 0 : 2 fiches", "liste 0 : 2 fiches tri 0"}},
        {"même tri noté", [](Session &s) { s.NoterTriMemoire(GenreTri::Simple, {}); }, {}},
        {"tri oublié par une modification",
         [](Session &s) { s.ModifierListe(ListeStockee::Memoire, [](ListeCombinaisons &) {}); },
         {"liste 0 : 2 fiches"}},
        {"tri déjà oublié", [](Session &s) { s.OublierTriMemoire(); }, {}},
        {"liste vidée", [](Session &s) { s.ViderListe(ListeStockee::Memoire); }, {"liste 0 : 0 fiches"}},
        {"forme N + C",
         [](Session &s) {
             // TexteFormeNC writes {7, 2} as "07 + 02C".
             s.ChangerFormeNC({7, 2});
         },
         {"forme 07 + 02C"}},
        {"même forme N + C",
         [](Session &s) {
             s.ChangerFormeNC({7, 2});
         },
         {}},
        {"sélection validée",
         [](Session &s) {
             // Ticking 3 and 17 gives the count of 2 read from Selection[0].
             EXPECT_FALSE(s.ValiderSelection(Cases({3, 17}, {40})).Refusee);
         },
         {"sélection 2 cochés"}},
        {"même sélection validée",
         [](Session &s) {
             s.ValiderSelection(Cases({3, 17}, {40}));
         },
         {}},
        {"sélection refusée",
         [](Session &s) { EXPECT_TRUE(s.ValiderSelection(Cases({}, {40})).Refusee); },
         {}},
        {"sélection d'un fichier",
         [](Session &s) {
             // Taken from a file, the selection is announced although its ticks match the one
             // already validated.
             s.RetenirSelectionFichier(Cases({3, 17}, {40}), 2);
         },
         {"sélection 2 cochés"}},
        {"système remplacé", [](Session &s) { s.RemplacerSysteme(TSysteme{}); }, {"système de 3 grilles"}},
        {"même système", [](Session &s) { s.RemplacerSysteme(TSysteme{}); }, {}},
        {"bornes changées",
         [](Session &s) {
             // Changing the bounds announces 99 draws and 3 to 9; the same bounds a second time
             // are silent.
             s.ChangerBornes(BornesPaires(99, {3, 9}));
         },
         {"bornes 2 : 99 tirages, 3 à 9"}},
        {"mêmes bornes",
         [](Session &s) {
             s.ChangerBornes(BornesPaires(99, {3, 9}));
         },
         {}},
        // Le mode de « Résultats », d'une transition à l'autre.
        {"choix libre ouvert", [](Session &s) { EXPECT_TRUE(s.OuvrirChoixLibre()); }, {"mode choix libre"}},
        {"choix libre rouvert", [](Session &s) { EXPECT_FALSE(s.OuvrirChoixLibre()); }, {}},
        {"consultation pendant le choix libre",
         [](Session &s) { EXPECT_FALSE(s.EntrerConsultation(ListeTravail::Recu)); },
         {}},
        {"choix libre fermé", [](Session &s) { EXPECT_TRUE(s.FermerChoixLibre()); }, {"mode normal"}},
        {"reçu consulté",
         [](Session &s) { EXPECT_TRUE(s.EntrerConsultation(ListeTravail::Recu)); },
         {"mode consultation reçu"}},
        {"même liste consultée", [](Session &s) { EXPECT_TRUE(s.ConsulterListe(ListeTravail::Recu)); }, {}},
        {"grilles au choix consultées",
         [](Session &s) { EXPECT_TRUE(s.ConsulterListe(ListeTravail::Choix)); },
         {"mode consultation choix"}},
        {"consultation quittée", [](Session &s) { EXPECT_TRUE(s.QuitterConsultation()); }, {"mode normal"}},
        {"liste consultée hors de la consultation",
         [](Session &s) { EXPECT_FALSE(s.ConsulterListe(ListeTravail::Recu)); },
         {}},
        {"sélection d'un reçu",
         [](Session &s) { EXPECT_TRUE(s.EntrerSelectionGrilles(ListeTravail::Recu)); },
         {"mode sélection reçu"}},
        {"JOKER+ du reçu",
         [](Session &s) { EXPECT_TRUE(s.PasserAuJoker()); },
         {"mode sélection reçu JOKER+ nombre"}},
        {"JOKER+ une seconde fois", [](Session &s) { EXPECT_FALSE(s.PasserAuJoker()); }, {}},
        {"numéros JOKER+ du reçu",
         [](Session &s) { EXPECT_TRUE(s.OuvrirNumerosJoker()); },
         {"mode sélection reçu JOKER+ numéros"}},
        {"retour au nombre",
         [](Session &s) { EXPECT_TRUE(s.RevenirAuNombreJoker()); },
         {"mode sélection reçu JOKER+ nombre"}},
        {"date du reçu",
         [](Session &s) { EXPECT_TRUE(s.PasserALaDateRecu()); },
         {"mode sélection reçu JOKER+ date"}},
        {"numéros après la date", [](Session &s) { EXPECT_FALSE(s.OuvrirNumerosJoker()); }, {}},
        {"sélection dans la sélection",
         [](Session &s) { EXPECT_FALSE(s.EntrerSelectionGrilles(ListeTravail::Choix)); },
         {}},
        {"sélection terminée",
         [](Session &s) { EXPECT_TRUE(s.TerminerSelectionGrilles()); },
         {"mode normal"}},
        {"sélection terminée hors d'elle",
         [](Session &s) { EXPECT_FALSE(s.TerminerSelectionGrilles()); },
         {}},
        {"mise à jour", [](Session &s) { EXPECT_TRUE(s.EntrerMiseAJour(false)); }, {"mode mise à jour"}},
        {"ajout libre permis",
         [](Session &s) { s.PermettreAjoutLibre(true); },
         {"mode mise à jour ajout libre"}},
        {"ajout libre déjà permis", [](Session &s) { s.PermettreAjoutLibre(true); }, {}},
        {"mise à jour quittée", [](Session &s) { EXPECT_TRUE(s.QuitterMiseAJour()); }, {"mode normal"}},
        {"ajout libre hors de la mise à jour", [](Session &s) { s.PermettreAjoutLibre(true); }, {}},
        // Le panneau et la sélection libre : les commandes qui les changent montrent les
        // boutons, sans annonce.
        {"aspect d'un bouton",
         [](Session &s) {
             // Changes to the panel and to the free selection never announce; the test checks the
             // buttons directly.
             s.DonnerAspectBouton(6, AspectBouton::NumeroTire);
             EXPECT_EQ(s.Panneau().Aspect(6), AspectBouton::NumeroTire);
         },
         {}},
        {"bouton du panneau pressé",
         [](Session &s) {
             // In normal mode, pressing a button holds the free selection.
             EXPECT_EQ(s.PresserBoutonPanneau(6, true).Issue, IssuePression::Libre);
             EXPECT_TRUE(s.Panneau().Enfonce(6));
         },
         {}},
        {"bouton coché",
         [](Session &s) {
             s.CocherBouton(6, true);
             // Control 6 stands for number 7, so its state sits at index 7.
             EXPECT_EQ(s.EtatBoutons()[7], 1);
         },
         {}},
        {"sélection libre mise de côté",
         [](Session &s) {
             // The controls put aside are returned, every state is cleared, and button 6 is
             // released.
             EXPECT_EQ(s.MettreDeCoteSelectionLibre(), std::vector<int>{6});
             EXPECT_EQ(s.EtatBoutons(), EtatsBoutons{});
             EXPECT_FALSE(s.Panneau().Enfonce(6)); // relâché sur le panneau
         },
         {}},
        {"sélection libre reprise",
         [](Session &s) {
             s.ReprendreSelectionLibre();
             // Taking the selection back restores the tick on number 7.
             EXPECT_EQ(s.EtatBoutons()[7], 1);
         },
         {}},
        // L'option second tirage de la grille en saisie, que la case montre.
        {"option second tirage", [](Session &s) { s.ChoisirSecondTirage(true); }, {"second tirage 1"}},
        {"même option second tirage", [](Session &s) { s.ChoisirSecondTirage(true); }, {}},
        // Les bulletins et leurs grilles : les grilles au choix, puis celles de leur sélection.
        {"grilles au choix ouvertes",
         [](Session &s) {
             // Eight grids make 2 bulletins, with bulletin 2 shown, 1 to 2 printed, and weeks at
             // -1.
             s.ModifierGrillesBulletins(
                 [](EtatGrilles &etat) { RemplacerGrillesChoix(etat, HuitGrilles()); });
         },
         {"bulletins 8 grilles sur 2, montré 2, imprimés 1-2, semaines -1"}},
        {"mêmes grilles au choix",
         [](Session &s) {
             // Grids equal to the current ones change nothing and announce nothing.
             s.ModifierGrillesBulletins(
                 [](EtatGrilles &etat) { RemplacerGrillesChoix(etat, HuitGrilles()); });
         },
         {}},
        // Le reçu et la liste consultée : « Résultats » les montre lui-même ; les bulletins, qui
        // ne portent que les grilles au choix, ne changent pas.
        {"reçu ouvert",
         [](Session &s) {
             // Grilles becomes the receipt's grids while the choice grids stay as they were, so
             // the bulletins do not announce.
             s.OuvrirRecu({{ConstruireGrille({7, 8, 9, 10, 11}, {2}, false)}, {TJoker{}}});
             EXPECT_EQ(s.Grilles().Grilles, s.Grilles().GrillesRecu);
             EXPECT_EQ(s.Grilles().Jokers.size(), 1U);
             EXPECT_EQ(s.Grilles().GrillesChoix, HuitGrilles());
         },
         {}},
        {"liste consultée : les grilles au choix",
         [](Session &s) {
             // PreparerListeConsultee switches Grilles between the choice grids and the receipt's
             // grids without announcing.
             s.PreparerListeConsultee(ListeTravail::Choix);
             EXPECT_EQ(s.Grilles().Grilles, HuitGrilles());
         },
         {}},
        {"liste consultée : le reçu",
         [](Session &s) {
             s.PreparerListeConsultee(ListeTravail::Recu);
             EXPECT_EQ(s.Grilles().Grilles, s.Grilles().GrillesRecu);
         },
         {}},
        {"bulletin montré",
         [](Session &s) { s.MontrerBulletin(1); },
         {"bulletins 8 grilles sur 2, montré 1, imprimés 1-2, semaines -1"}},
        {"bulletin au-delà du dernier",
         [](Session &s) { s.MontrerBulletin(9); },
         {"bulletins 8 grilles sur 2, montré 2, imprimés 1-2, semaines -1"}},
        {"même bulletin montré", [](Session &s) { s.MontrerBulletin(2); }, {}},
        {"bulletins à imprimer",
         [](Session &s) { s.ChoisirBulletinsAImprimer(1, 1); },
         {"bulletins 8 grilles sur 2, montré 2, imprimés 1-1, semaines -1"}},
        {"options du bulletin montré",
         [](Session &s) { s.ChangerOptionsBulletin({.Semaines = 3}); },
         {"bulletins 8 grilles sur 2, montré 2, imprimés 1-1, semaines 3"}},
        {"second tirage d'une grille",
         [](Session &s) { s.FixerSecondTirageBulletin(6, true); },
         {"bulletins 8 grilles sur 2, montré 2, imprimés 1-1, semaines 3"}},
        {"second tirage sans grille", [](Session &s) { s.FixerSecondTirageBulletin(20, true); }, {}},
        {"« Tous »",
         [](Session &s) {
             // After "Tous", bulletin 1 takes the 3 weeks of the bulletin shown, and grid 6 loses
             // the second draw that was set on it earlier.
             s.AppliquerATousLesBulletins({});
             EXPECT_EQ(s.Bulletins().Options[1].Semaines, 3);
             EXPECT_FALSE(JoueSecondTirage(s.Grilles().GrillesChoix[6]));
         },
         {"bulletins 8 grilles sur 2, montré 2, imprimés 1-1, semaines 3"}},
        {"sélection des grilles au choix",
         [](Session &s) {
             // Entering selection announces the mode and then the bulletins.
             EXPECT_TRUE(s.EntrerSelectionGrilles(ListeTravail::Choix));
             s.PreparerGrillesSelection();
             // The grid in entry sits at index 8, just past the eight grids.
             EXPECT_EQ(s.GrilleEnSaisie(), 8);
         },
         {"mode sélection choix", "bulletins 8 grilles sur 2, montré 2, imprimés 1-1, semaines 3"}},
        {"grille rangée",
         [](Session &s) {
             // The stored grid makes 9 grids, and the printed range goes back to 1 to 2.
             s.RangerGrille(ConstruireGrille({1, 2, 3, 4, 5}, {1}, false));
         },
         {"bulletins 9 grilles sur 2, montré 2, imprimés 1-2, semaines 3"}},
        {"autre grille en saisie",
         [](Session &s) {
             // Moving to another grid announces nothing.
             s.AllerALaGrille(0);
             EXPECT_EQ(s.GrilleEnSaisie(), 0);
         },
         {}},
        {"grille supprimée",
         [](Session &s) { s.SupprimerGrille(); },
         {"bulletins 8 grilles sur 2, montré 2, imprimés 1-2, semaines 3"}},
        {"toutes les grilles supprimées",
         [](Session &s) { s.SupprimerToutesLesGrilles(); },
         {"bulletins 0 grilles sur 1, montré 1, imprimés 1-1, semaines -1"}},
        {"sélection vide gardée",
         [](Session &s) {
             // Ending with no grids and keeping them still lets the selection end and return the
             // mode to normal.
             s.TerminerGrilles({}, false);
             EXPECT_TRUE(s.ConserverGrilles());
             EXPECT_TRUE(s.TerminerSelectionGrilles());
         },
         {"mode normal"}},
    };
    for (const Cas &c : cas) {
        // Lines left over from earlier steps are dropped first, so each case sees only its own.
        Annonces();
        c.operation(session_);
        // The lines are joined into one string, so a failure shows the whole sequence next to the
        // case's label.
        EXPECT_EQ(Annonces().join(" | ").toStdString(), c.attendues.join(" | ").toStdString()) << c.quoi;
    }
    // After the writes and the deletion, the base counts as modified.
    EXPECT_TRUE(session_.BaseModifiee());
}

// Une liste prise par un traitement de fond : la session n'en garde que les premières fiches,
// celles qu'une boîte montre, sans rien annoncer ; rendue, elle revient entière et annoncée.
TEST_F(SessionEssai, ListePriseParUnTraitementPuisRendue)
{
    ListeCombinaisons grande(Disposition(2, PremierRangStocke), 1, 100);
    // Forty thousand sheets, more than CapaciteListeDefaut, so the session keeps only a part of
    // the list.
    for (int i = 0; i < 40000; ++i)
        grande.Ajouter(Fiche(grande.Disposition(), {1 + i % 48, 49}, i % 7));
    session_.RemplacerListe(ListeStockee::I, grande);
    Annonces();
    // The whole list leaves the session, which keeps the showcase of its first sheets without
    // announcing.
    ListeCombinaisons prise = session_.PrendreListe(
        ListeStockee::I, PremieresFiches(session_.Liste(ListeStockee::I), CapaciteListeDefaut));
    EXPECT_TRUE(Annonces().isEmpty());
    EXPECT_TRUE(std::ranges::equal(prise.Mots(), grande.Mots()));
    const ListeCombinaisons &vitrine = session_.Liste(ListeStockee::I);
    EXPECT_EQ(vitrine.Type(), grande.Type());
    ASSERT_EQ(vitrine.Nombre(), CapaciteListeDefaut);
    // The showcase is the first sheets of the list, word for word.
    EXPECT_TRUE(std::ranges::equal(vitrine.Mots(), grande.Mots().first(vitrine.Mots().size())));

    TrierLexicographique(prise, false);
    const ListeCombinaisons triee = prise;
    // Handing the list back returns the showcase and installs the sorted 40000 sheets with a
    // single line.
    EXPECT_EQ(session_.RendreListe(ListeStockee::I, std::move(prise)).Nombre(), CapaciteListeDefaut);
    EXPECT_EQ(Annonces(), QStringList{"liste 1 : 40000 fiches"});
    EXPECT_TRUE(std::ranges::equal(session_.Liste(ListeStockee::I).Mots(), triee.Mots()));
    // Une liste vide se prend aussi ; une vitrine d'une autre liste est refusée.
    EXPECT_TRUE(session_.PrendreListe(ListeStockee::III, ListeCombinaisons()).EstVide());
    // For II, a showcase taken from a different list throws std::logic_error.
    EXPECT_THROW(session_.PrendreListe(ListeStockee::II, PremieresFiches(grande, 3)), std::logic_error);
}

TEST_F(SessionEssai, GrilleDesBoutonsEnfonces)
{
    // Le panneau, pas la sélection libre : les boutons enfoncés forment la grille en saisie.
    session_.CocherBouton(6, true);
    // Control c stands for number c+1; control 51 is read as chance 3.
    for (int controle : {2, 16, 24, 30, 48, 51})
        session_.EnfoncerBoutonPanneau(controle, true);
    const TGrille grille = session_.GrilleDuPanneau();
    EXPECT_EQ(grille.Numeros, (std::vector<int>{3, 17, 25, 31, 49}));
    EXPECT_EQ(grille.Chances, (std::vector<int>{3}));
    EXPECT_EQ(grille, ConstruireGrille({3, 17, 25, 31, 49}, {3}, false));
    // The second-draw option sets the flag on the grid built from the panel.
    session_.ChoisirSecondTirage(true);
    EXPECT_EQ(session_.GrilleDuPanneau(), ConstruireGrille({3, 17, 25, 31, 49}, {3}, true));
}

// La sélection des grilles : le panneau y est le clavier des grilles, et ses comptes repartent
// de zéro à l'entrée comme à la sortie ; une transition refusée ne change ni le mode ni les comptes.
TEST_F(SessionEssai, SelectionDesGrillesEtComptesDuPanneau)
{
    // The reference stays valid, so it shows the panel's counts as the session changes them.
    const PanneauSaisie &panneau = session_.Panneau();
    for (int controle = 0; controle < PanneauSaisie::NbBoutons; ++controle)
        session_.DonnerAspectBouton(controle, AspectBouton::Selection);
    // Two numbers and one chance give the form "2 + 1C".
    const auto saisir = [&] {
        for (const int numero : {3, 17})
            EXPECT_EQ(session_.PresserBoutonPanneau(PanneauSaisie::ControleDeNumero(numero), true).Issue,
                      IssuePression::Saisie);
        session_.PresserBoutonPanneau(PanneauSaisie::ControleDeChance(2), true);
    };
    // Au mode normal, une pression tient la sélection libre, sans compte.
    EXPECT_EQ(session_.PresserBoutonPanneau(PanneauSaisie::ControleDeNumero(40), true).Issue,
              IssuePression::Libre);
    // In normal mode a press counts nothing, so the form stays empty.
    EXPECT_EQ(panneau.TexteForme(), "");
    ASSERT_TRUE(session_.EntrerSelectionGrilles(ListeTravail::Choix));
    saisir();
    EXPECT_EQ(panneau.TexteForme(), "2 + 1C");

    // The refused entry leaves both the mode and the counts of the open selection unchanged.
    EXPECT_FALSE(session_.EntrerSelectionGrilles(ListeTravail::Recu));
    EXPECT_TRUE(session_.Mode().Est(ModeResultats::Etat::Selection, ListeTravail::Choix));
    EXPECT_EQ(panneau.TexteForme(), "2 + 1C");

    ASSERT_TRUE(session_.TerminerSelectionGrilles());
    EXPECT_TRUE(session_.Mode().Est(ModeResultats::Etat::Normal));
    // Ending the selection resets the counts, and a second attempt to end it is refused.
    EXPECT_EQ(panneau.NbNumerosSaisis(), 0);
    EXPECT_EQ(panneau.NbChancesSaisies(), 0);
    EXPECT_FALSE(session_.TerminerSelectionGrilles());
}

TEST_F(SessionEssai, LaListeEnMemoireSuitLIntervalleDuCalcul)
{
    // The last two values of the type match the base's interval of 1 to 100.
    EXPECT_EQ(session_.Listes().ListeMemoire.Type(), (TypeListe{0, 0, 1, 100}));
    session_.ChangerIntervalle(11, 20);
    EXPECT_EQ(session_.Listes().ListeMemoire.TirageInf(), 11);
    EXPECT_EQ(session_.Listes().ListeMemoire.TirageSup(), 20);
    FiltrerJanvier();
    EXPECT_EQ(session_.Listes().ListeMemoire.TirageSup(), 22);
    // The memory list follows the interval and the filtered size, while the buffer list keeps its
    // own.
    EXPECT_EQ(session_.Listes().ListeTamponI.TirageSup(), 0); // chaque liste tampon garde le sien
    EXPECT_EQ(session_.Selection().EtatsSelection[0], -1);
}
