// La session : tables immuables remplacées à chaque reconstruction, intervalle et bornes
// remis après un changement de la base.
#include "core/app/FichiersTexte.h"
#include "core/app/FiltreBase.h"
#include "core/session/Session.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace
{
class SessionEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier_.isValid());
        session_.Config.RepertoireProgramme = dossier_.path();
        session_.Config.BaseRecente = true;
        session_.Base = BaseCompilee();
        session_.ConstruireTables();
    }
    // Le filtre « janvier » : 22 tirages gardés.
    void FiltrerJanvier()
    {
        FiltreBase janvier;
        janvier.Mois[0] = true;
        AppliquerFiltreBase(session_.Base, TiragesGardes(session_.Base, janvier));
        session_.FiltreActif = true;
    }

    QTemporaryDir dossier_;
    Session session_;
};
} // namespace

TEST_F(SessionEssai, UnInstantaneDesTablesNeChangeJamais)
{
    const std::shared_ptr<const TablesTirages> avant = session_.InstantaneTables();
    session_.ChangerIntervalle(11, 20);
    EXPECT_EQ(avant->TirageInf, 1);
    EXPECT_EQ(avant->TirageSup, 100);
    EXPECT_EQ(session_.TirageInf(), 11);
    EXPECT_EQ(session_.TirageSup(), 20);
    EXPECT_EQ(session_.Tables().NbSorties, avant->NbSorties);

    FiltrerJanvier();
    session_.ReconstruireApresBase();
    EXPECT_EQ(avant->NbTirages, 100);
    EXPECT_EQ(session_.Tables().NbTirages, 22);
    EXPECT_NE(session_.InstantaneTables(), avant);
}

TEST_F(SessionEssai, IntervalleEtBornesRemisSeulementQuandLIntervalleNeCouvraitPasLaBase)
{
    EcrireTexte(QDir(dossier_.path()).filePath("COMBCALC.INI"),
                "100 0 12\n-10 0 2\n-10 0 1\n-10 0 1\n100 0 0\n100 0 0\n100 0 0\n100 0 0\n100 0 0\n");
    // La base garde sa taille et l'intervalle la couvre : les bornes en mémoire restent.
    const BornesRecherche avant = session_.Bornes;
    EXPECT_FALSE(session_.ReconstruireApresBase().IntervalleRemis);
    EXPECT_EQ(session_.Bornes, avant);

    // Un intervalle réduit sur la base totale : les bornes sont relues du fichier.
    session_.ChangerIntervalle(5, 60);
    EXPECT_TRUE(session_.ReconstruireApresBase().IntervalleRemis);
    EXPECT_EQ(session_.TirageInf(), 1);
    EXPECT_EQ(session_.TirageSup(), 100);
    EXPECT_EQ(session_.Bornes.TiragesBornes[0], 100);
    EXPECT_EQ(session_.Bornes.Bornes[0].Sup, 12);

    // Une base filtrée : les bornes sont remises à zéro, sans lire le fichier.
    FiltrerJanvier();
    EXPECT_TRUE(session_.ReconstruireApresBase().IntervalleRemis);
    EXPECT_EQ(session_.TirageSup(), 22);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(session_.Bornes.TiragesBornes[k], k < 4 ? TiragesBornesAucun : 22) << k;
        EXPECT_EQ(session_.Bornes.Bornes[k].Inf, 0);
        EXPECT_EQ(session_.Bornes.Bornes[k].Sup, k < 4 ? 1 : 0) << k;
    }

    // Retour à la base totale avec un fichier abîmé : rien n'en est pris, et rien ne reste
    // des bornes de la base filtrée (les tailles 6 à 10 valent pour les 100 tirages).
    EcrireTexte(QDir(dossier_.path()).filePath("COMBCALC.INI"), "100 0 12\n100 0 x\n");
    session_.ChangerIntervalle(1, 10);
    RetirerFiltreBase(session_.Base);
    session_.FiltreActif = false;
    EXPECT_TRUE(session_.ReconstruireApresBase().IntervalleRemis);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(session_.Bornes.TiragesBornes[k], k < 4 ? TiragesBornesAucun : 100) << k;
        EXPECT_EQ(session_.Bornes.Bornes[k].Sup, k < 4 ? 1 : 0) << k;
    }
}

TEST_F(SessionEssai, GrilleDesBoutonsEnfonces)
{
    // Le panneau, pas la sélection libre : les boutons enfoncés forment la grille en saisie.
    session_.EtatBoutons[7] = 1;
    for (int controle : {2, 16, 24, 30, 48, 51})
        session_.Panneau.FixerEnfonce(controle, true);
    const TGrille grille = session_.GrilleDuPanneau();
    EXPECT_EQ(grille.Numeros, (std::vector<int>{3, 17, 25, 31, 49}));
    EXPECT_EQ(grille.Chances, (std::vector<int>{3}));
    EXPECT_EQ(grille, ConstruireGrille({3, 17, 25, 31, 49}, {3}, false));
}

// La sélection des grilles : le panneau y est le clavier des grilles, et ses comptes repartent
// de zéro à l'entrée comme à la sortie ; une transition refusée ne change ni le mode ni les comptes.
TEST_F(SessionEssai, SelectionDesGrillesEtComptesDuPanneau)
{
    PanneauSaisie &panneau = session_.Panneau;
    panneau.FixerAspectTous(AspectBouton::Selection);
    const auto saisir = [&] {
        for (const int numero : {3, 17})
            EXPECT_EQ(panneau.Presser(PanneauSaisie::ControleDeNumero(numero), true, session_.Mode).Issue,
                      IssuePression::Saisie);
        panneau.Presser(PanneauSaisie::ControleDeChance(2), true, session_.Mode);
    };
    // Au mode normal, une pression tient la sélection libre, sans compte.
    EXPECT_EQ(panneau.Presser(PanneauSaisie::ControleDeNumero(40), true, session_.Mode).Issue,
              IssuePression::Libre);
    EXPECT_EQ(panneau.TexteForme(), "");
    ASSERT_TRUE(session_.EntrerSelectionGrilles(ListeTravail::Choix));
    saisir();
    EXPECT_EQ(panneau.TexteForme(), "2 + 1C");

    EXPECT_FALSE(session_.EntrerSelectionGrilles(ListeTravail::Recu));
    EXPECT_TRUE(session_.Mode.Est(ModeResultats::Etat::Selection, ListeTravail::Choix));
    EXPECT_EQ(panneau.TexteForme(), "2 + 1C");

    ASSERT_TRUE(session_.TerminerSelectionGrilles());
    EXPECT_TRUE(session_.Mode.Est(ModeResultats::Etat::Normal));
    EXPECT_EQ(panneau.NbNumerosSaisis(), 0);
    EXPECT_EQ(panneau.NbChancesSaisies(), 0);
    EXPECT_FALSE(session_.TerminerSelectionGrilles());

    // Une sélection quittée par le mode seul garde ses comptes : l'entrée suivante les remet.
    ASSERT_TRUE(session_.EntrerSelectionGrilles(ListeTravail::Recu));
    panneau.Presser(PanneauSaisie::ControleDeNumero(25), true, session_.Mode);
    ASSERT_TRUE(session_.Mode.TerminerSelection());
    ASSERT_EQ(panneau.NbNumerosSaisis(), 1);
    ASSERT_TRUE(session_.EntrerSelectionGrilles(ListeTravail::Choix));
    EXPECT_EQ(panneau.NbNumerosSaisis(), 0);
}

TEST_F(SessionEssai, LaListeEnMemoireSuitLIntervalleDuCalcul)
{
    EXPECT_EQ(session_.Listes.ListeMemoire.Type(), (TypeListe{0, 0, 1, 100}));
    session_.ChangerIntervalle(11, 20);
    EXPECT_EQ(session_.Listes.ListeMemoire.TirageInf(), 11);
    EXPECT_EQ(session_.Listes.ListeMemoire.TirageSup(), 20);
    FiltrerJanvier();
    session_.ReconstruireApresBase();
    EXPECT_EQ(session_.Listes.ListeMemoire.TirageSup(), 22);
    EXPECT_EQ(session_.Listes.ListeTamponI.TirageSup(), 0); // chaque liste tampon garde le sien
    EXPECT_EQ(session_.Selection.EtatsSelection[0], -1);
}
