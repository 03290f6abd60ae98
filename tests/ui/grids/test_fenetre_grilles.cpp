// Grilles de jeu dans la fenêtre entière : la route des autres onglets et la fermeture.
#include "commun/FenetreEssai.h"

#include "core/grids/FichiersGrilles.h"
#include "platform/Sons.h"
#include "platform/bouton/BoutonLumineux.h"
#include "ui/lists/OngletCombinaisonsNC.h"

#include "core/lists/StatsCombinaison.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{
class FenetreGrilles : public FenetreEssai
{
protected:
    void Cliquer(const char *nom) { Controle<QAbstractButton>(nom)->click(); }
    // Sélection de grilles au choix : la grille 3 12 25 33 41 chance 7 ajoutée, la suivante en saisie.
    void SaisirUneGrille()
    {
        Couture().AjouterReponse(100);
        Couture().AjouterReponse(101);
        Cliquer("SelectGrilles");
        for (const char *bouton : {"Button3", "Button12", "Button25", "Button33", "Button41", "Button57"})
            Cliquer(bouton);
        Couture().AjouterReponse(100);
        Cliquer("AddGrille");
    }
};
} // namespace

TEST_F(FenetreGrilles, GrilleAjouteeParLesCombinaisonsNCPuisConsultee)
{
    auto *nc = Controle<OngletCombinaisonsNC>("Keno5");
    ASSERT_EQ(Donnees().ModifierGrillesBulletins([](EtatGrilles &etat) {
        return AjouterGrillesChoix(etat, {TGrille{2.2, {9, 13, 19, 33, 39}, {1}}});
    }),
              1);
    emit nc->grillesChoixAjoutees();
    EXPECT_TRUE(Donnees().Mode().Est(ModeResultats::Etat::Consultation));
    // La grille consultée a ses statistiques N + C.
    EXPECT_EQ(Controle<QLabel>("Label70")->text(),
              TitreStatsCombinaisonNC(std::vector<std::uint16_t>{9, 13, 19, 33, 39},
                                      std::vector<std::uint16_t>{1}));
    EXPECT_EQ(Donnees().Bulletins().NbGrillesBulletins, 1);
    ASSERT_EQ(Donnees().ModifierGrillesBulletins([](EtatGrilles &etat) {
        return AjouterGrillesChoix(etat, {TGrille{2.2, {1, 2, 3, 4, 5}, {2}}});
    }),
              1);
    emit nc->consultationDemandee(3, 1);
    EXPECT_TRUE(Donnees().Mode().Est(ModeResultats::Etat::Consultation));
    EXPECT_EQ(Controle<QLineEdit>("Edit1")->text(), "2");
    EXPECT_EQ(Controle<QLineEdit>("EditTirGlob")->text(), "3");
    // Aller à un tirage depuis une statistique termine la consultation.
    static_cast<ServicesFenetre &>(*fenetre_).MontrerTirage(5, 15); // le 16 du tirage 5
    EXPECT_FALSE(Donnees().Mode().Est(ModeResultats::Etat::Consultation));
    EXPECT_EQ(Controle<QLineEdit>("EditTirGlob")->text(), "5");
}

TEST_F(FenetreGrilles, FermetureEnSelectionSauveLesGrilles)
{
    QDir(dossier_.path()).mkdir(DossierGrilles);
    SaisirUneGrille();
    // La fermeture pendant la sélection : « Abandonner la sélection en cours ? », puis la sauvegarde.
    Couture().AjouterReponse(100);
    EXPECT_TRUE(fenetre_->close());
    EXPECT_EQ(Messages().last().instruction, "Abandonner la sélection en cours ?");
    const auto sauvegarde = ChargerGrilles(QDir(dossier_.path()).filePath("Grilles&Reçus/Grlbak.grl"));
    ASSERT_TRUE(sauvegarde) << sauvegarde.erreur().toStdString();
    EXPECT_EQ(sauvegarde.valeur(), (ListeGrilles{TGrille{2.2, {3, 12, 25, 33, 41}, {7}}}));
}

TEST_F(FenetreGrilles, SauvegardeManqueeALaFermetureGardeLaSelectionIntacte)
{
    // Un dossier porte le nom de la sauvegarde : elle ne peut pas s'écrire.
    const QDir grilles(QDir(dossier_.path()).filePath(DossierGrilles));
    ASSERT_TRUE(QDir(dossier_.path()).mkpath(grilles.filePath(NomSauvegardeGrilles)));
    SaisirUneGrille();
    const ListeGrilles avant = Donnees().Grilles().Grilles;
    ASSERT_EQ(avant.size(), 2u); // la grille saisie et la suivante, vide, en saisie
    // « Annuler » après l'échec garde le programme ouvert, la sélection telle quelle.
    Couture().AjouterReponse(100);
    Couture().AjouterReponse(101);
    EXPECT_FALSE(fenetre_->close());
    EXPECT_EQ(Messages().last().instruction, "La sauvegarde des grilles a échoué.");
    EXPECT_EQ(Donnees().Grilles().Grilles, avant);
    // Le dossier retiré, la fermeture suivante sauve la grille saisie.
    ASSERT_TRUE(grilles.rmdir(NomSauvegardeGrilles));
    Couture().AjouterReponse(100);
    EXPECT_TRUE(fenetre_->close());
    const auto sauvegarde = ChargerGrilles(grilles.filePath(NomSauvegardeGrilles));
    ASSERT_TRUE(sauvegarde) << sauvegarde.erreur().toStdString();
    EXPECT_EQ(sauvegarde.valeur(), (ListeGrilles{TGrille{2.2, {3, 12, 25, 33, 41}, {7}}}));
}
