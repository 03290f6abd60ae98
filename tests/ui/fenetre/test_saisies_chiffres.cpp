// Chaque champ et chaque cellule de la fenêtre et de ses dialogues qui tient un nombre passe par
// la saisie de chiffres de la plate-forme : un texte collé ou déposé qui n'est pas un nombre du
// champ, ou qui n'y tient pas, est refusé en entier, le champ garde son texte et sa bulle dit ce
// qu'il prend ; un nombre hors des bornes est refusé, ou ramené là où le champ le ramène.
// La visite de la fenêtre et de ses dialogues trouve chaque champ de texte et chaque cellule qui se
// saisit, et les essaie tous : un champ nouveau y entre de lui-même. La table fixe, pour les champs
// qu'elle nomme, ce que dit leur bulle et ce que deviennent « -1 », « 10000 » et « 007 » ; un champ
// sans ligne est essayé d'après sa propre consigne (SaisieChiffres::Consigne), et ses bornes le
// sont par le test de sa commande. La visite refuse un champ qui n'est pas une saisie de chiffres,
// et une ligne de la table qui ne nomme aucun champ.

#include "commun/Allume.h"
#include "commun/FenetreEssai.h"
#include "commun/Gestes.h"
#include "core/search/BornesRecherche.h"
#include "platform/SaisieChiffres.h"
#include "platform/bulle/Bulle.h"
#include "ui/app/MiseAJourResultats.h"
#include "ui/app/OngletResultats.h"
#include "ui/stats/Intervalle.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QSet>
#include <QTableWidget>

namespace
{

const QString Principale = QStringLiteral("KenoMainForm");

// Ce que la bulle dit, selon ce que le champ prend.
QString Ramene(int chiffres)
{
    return QStringLiteral("Refusé : ce champ prend un nombre entier de %1 chiffres au plus.").arg(chiffres);
}
QString RameneEntre(int chiffres, int minimum, int maximum)
{
    return QStringLiteral(
               "Refusé : ce champ prend un nombre entier de %1 chiffres au plus, ramené entre %2 et %3.")
        .arg(chiffres)
        .arg(minimum)
        .arg(maximum);
}

struct Champ {
    QString fenetre;  // le nom d'objet de la fenêtre ou du dialogue du champ
    QString nom;      // son nom d'objet ; pour une cellule, celui de sa grille
    int colonne;      // la colonne d'une cellule, -1 pour un champ
    QString consigne; // ce que dit sa bulle
    // Le texte du champ après un collage de « 007 », de « 10000 » et de « -1 » (rien : refusé).
    std::optional<QString> apres007, apres10000, apresMoins1;
    // Ne se saisit qu'en modifiant un tirage (« Mise à jour », « &Modifier ») : sa ligne vient
    // après toutes les autres, qui se saisissent hors de la modification.
    bool enModification = false;
    // Trouvé par la visite, sans ligne dans la table : sa bulle est sa consigne, et « -1 »,
    // « 10000 » et « 007 » y sont pris sans bulle ou refusés avec elle, selon ses bornes.
    bool sansLigne = false;
};

// Refusé : le champ garde son texte.
const std::optional<QString> Refuse;

std::vector<Champ> TableDesChamps()
{
    const QString quatreChiffres = Ramene(4);
    const QString plage100 = RameneEntre(4, 1, 100);
    std::vector<Champ> champs = {
        // « Résultats » : le tirage montré, ramené entre 1 et le nombre de tirages.
        {Principale, "EditTirGlob", -1, quatreChiffres, "7", Refuse, Refuse},
        // Les grilles au choix : « Grille n° », le nombre de grilles au hasard, le nombre de
        // numéros JOKER+ d'un reçu (de 0 à 9999, rien à ramener).
        {Principale, "Edit1", -1, quatreChiffres, "1", Refuse, Refuse},
        {Principale, "Edit24", -1, Ramene(5), "7", "9999", Refuse},
        {Principale, "Edit26", -1,
         QStringLiteral("Refusé : ce champ prend un nombre entier de 0 à 9999, en chiffres seuls."), "007",
         Refuse, Refuse},
        // Les cellules des rapports d'un tirage, en mise à jour.
        {Principale, "AdvStringGrid6", 1,
         QStringLiteral("Refusé : ce champ prend un nombre entier de 0 à 1000000000, en chiffres seuls."),
         "007", "10000", Refuse},
        {Principale, "AdvStringGrid6", 2,
         QStringLiteral("Refusé : ce champ prend un nombre de 0 à 1000000000, à 2 décimales au plus."), "007",
         "10000", Refuse},
        {Principale, "AdvStringGrid8", 1,
         QStringLiteral("Refusé : ce champ prend un nombre entier de 0 à 1000000000, en chiffres seuls."),
         "007", "10000", Refuse},
        {Principale, "AdvStringGrid8", 2,
         QStringLiteral("Refusé : ce champ prend un nombre de 0 à 1000000000, à 2 décimales au plus."), "007",
         "10000", Refuse},
        // Les plages de tirages des statistiques.
        {Principale, "RxSpinEditStats", -1, plage100, "7", Refuse, Refuse},
        {Principale, "RxSpinEditStats2", -1, plage100, "7", Refuse, Refuse},
        {Principale, "RxSpinEditStatsE", -1, plage100, "7", Refuse, Refuse},
        {Principale, "RxSpinEditStats2E", -1, plage100, "7", Refuse, Refuse},
        {Principale, "RxSpinEditGraphe0", -1, plage100, "7", Refuse, Refuse},
        {Principale, "RxSpinEditGraphe", -1, plage100, "7", Refuse, Refuse},
        {Principale, "RxSpinEditStats3", -1, plage100, "7", Refuse, Refuse},
        {Principale, "RxSpinEditStats32", -1, plage100, "7", Refuse, Refuse},
        // « Combinaisons N » : le rang du tri, la sélection au hasard (deux chiffres), les
        // sous-listes (dix chiffres, jusqu'à 14 000 000).
        {Principale, "EditRang", -1, Ramene(2), Refuse, Refuse, Refuse},
        {Principale, "Edit30", -1, Ramene(2), Refuse, Refuse, Refuse},
        {Principale, "Edit27", -1, Ramene(2), Refuse, Refuse, Refuse},
        {Principale, "RxSpinEditDivListMem", -1, RameneEntre(10, 1, 14000000), "7", "10000", Refuse},
        {Principale, "RxSpinEdit3", -1, RameneEntre(10, 1, 14000000), "7", "10000", Refuse},
        {Principale, "RxSpinEdit4", -1, RameneEntre(10, 1, 14000000), "7", "10000", Refuse},
        {Principale, "RxSpinEdit5", -1, RameneEntre(10, 1, 14000000), "7", "10000", Refuse},
        // « Impression sur bulletins » : le bulletin montré, la plage à imprimer, les décalages
        // de l'imprimante (de -200 à 200 mm, au dixième).
        {Principale, "Edit23", -1, Ramene(4), "1", Refuse, Refuse},
        {Principale, "RxSpinEdit1", -1, RameneEntre(4, 1, 1), "1", Refuse, Refuse},
        {Principale, "RxSpinEdit2", -1, RameneEntre(4, 1, 1), "1", Refuse, Refuse},
        {Principale, "RxSpinEditDecalageHaut", -1,
         QStringLiteral("Refusé : ce champ prend un nombre de -200 à 200, à une décimale au plus."), "007",
         Refuse, "-1"},
        {Principale, "RxSpinEditDecalageGauche", -1,
         QStringLiteral("Refusé : ce champ prend un nombre de -200 à 200, à une décimale au plus."), "007",
         Refuse, "-1"},
        // « Systèmes réducteurs » : la grille montrée du système en mémoire.
        {Principale, "Edit25", -1, quatreChiffres, "1", Refuse, Refuse},
        // Les dialogues : l'intervalle du calcul, le tri par écart avancé, l'impression des analyses.
        {"ChoixIntervalle", "RxSpinEditStats", -1, plage100, "7", Refuse, Refuse},
        {"ChoixIntervalle", "RxSpinEditStats2", -1, plage100, "7", Refuse, Refuse},
        {"TriEcartAvanceBox", "RxSpinEditStats", -1, RameneEntre(4, 0, 9999), "7", Refuse, Refuse},
        {"TriEcartAvanceBox", "RxSpinEdit1", -1, RameneEntre(4, 0, 9999), "7", Refuse, Refuse},
        {"ImprimerBox", "RxSpinEditStats3", -1, RameneEntre(4, 1, 1), "007", Refuse, Refuse},
        {"ImprimerBox", "RxSpinEdit1", -1, RameneEntre(4, 1, 1), "1", Refuse, Refuse},
        {"ImprimerBox", "RxSpinEdit2", -1, RameneEntre(4, 1, 1), "1", Refuse, Refuse},
    };
    // Les bornes des combinaisons de 2 à 10 numéros, calculées de 0 à 5 : au-dessus, le maximum.
    for (const char *nom :
         {"Edit2", "Edit6", "Edit3", "Edit7", "Edit4", "Edit8", "Edit5", "Edit9", "Edit12", "Edit13",
          "Edit14", "Edit15", "Edit16", "Edit17", "Edit18", "Edit19", "Edit10", "Edit11"})
        champs.push_back({Principale, nom, -1, RameneEntre(4, 0, 5), "5", Refuse, Refuse});
    // Le numéro JOKER+ du tirage modifié (celui d'un reçu est le même champ) : sept chiffres,
    // montrés séparés par des points, moins pendant la frappe.
    champs.push_back({Principale, "MaskEdit1", -1,
                      QStringLiteral("Refusé : ce champ prend un numéro de 7 chiffres, de 0 à 9."), "0.0.7",
                      "1.0.0.0.0", Refuse, true});
    return champs;
}

// Les champs de texte qui ne tiennent pas un nombre : la date d'un tirage et celle d'un reçu.
const QSet<QString> ChampsSansNombre = {"DateTimePicker", "DateEdit1"};
// Ce qu'il faut faire d'un champ de texte hors de la saisie de chiffres.
const char *const HorsSaisie =
    " : un champ de texte hors de la saisie de chiffres ; s'il tient un nombre, le créer par "
    "CreerSaisieChiffres ou CreerEditeurNumerique (platform/Controles.h), sinon mettre son nom dans "
    "ChampsSansNombre (tests/ui/fenetre/test_saisies_chiffres.cpp)";

// Un champ ou une cellule que la visite trouve, tel qu'il est essayé sans ligne dans la table.
Champ SansLigne(const QString &fenetre, const QString &nom, int colonne)
{
    return {fenetre, nom, colonne, QString(), Refuse, Refuse, Refuse, false, true};
}

QString Cle(const QString &fenetre, const QString &nom, int colonne = -1)
{
    return colonne < 0 ? fenetre + u'/' + nom : QStringLiteral("%1/%2[%3]").arg(fenetre, nom).arg(colonne);
}

bool DansUneListeDeroulante(const QWidget *controle)
{
    for (const QWidget *w = controle->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QComboBox *>(w))
            return true;
    return false;
}

QString BulleMontree(const QLineEdit *champ)
{
    const auto *bulle = champ->findChild<Bulle *>();
    return bulle && bulle->isVisible() ? bulle->Texte() : QString();
}

class SaisiesChiffres : public FenetreEssai
{
protected:
    void SetUp() override
    {
        FenetreEssai::SetUp();
        // Les bornes des combinaisons calculées sur les 100 tirages, au mode qui les écrit.
        BornesRecherche bornes;
        bornes.TiragesBornes.fill(100);
        bornes.Bornes.fill(BorneInfSup{0, 5});
        Donnees().ChangerBornes(bornes);
        ChoisirMode(ModeCombinaisons::Etat::SelonBornes);
        // L'intervalle du calcul tel que le dialogue le reçoit avant de se montrer.
        Controle<TChoixIntervalle>("ChoixIntervalle")->Preparer(Donnees().Base(), 1, 100);
    }

    // « Mise à jour », puis « &Modifier » confirmé sur le tirage montré ; rien dans les journaux.
    bool ModifierLeTirageMontre()
    {
        MiseAJourResultats &miseAJour = Controle<OngletResultats>("Keno1")->MiseAJour();
        if (!miseAJour.EditionEnregistrement()) {
            miseAJour.EntrerModeMiseAJour();
            Couture().AjouterReponse(100);
            miseAJour.AjoutLibreClick();
            Couture().EffacerJournaux();
        }
        EXPECT_TRUE(miseAJour.EditionEnregistrement());
        return miseAJour.EditionEnregistrement();
    }

    // Le champ de la table : trouvé par son nom dans sa fenêtre, ou l'éditeur d'une cellule.
    QLineEdit *Saisie(const Champ &champ)
    {
        QWidget *fenetre = fenetre_.get();
        if (champ.fenetre != Principale)
            fenetre = fenetre_->findChild<QWidget *>(champ.fenetre);
        if (!fenetre)
            return nullptr;
        if (champ.colonne < 0) {
            for (auto *trouve : fenetre->findChildren<QLineEdit *>(champ.nom))
                if (trouve->window() == fenetre)
                    return trouve;
            return nullptr;
        }
        auto *grille = fenetre->findChild<QTableWidget *>(champ.nom);
        if (!grille)
            return nullptr;
        const QModelIndex index = grille->model()->index(1, champ.colonne);
        QAbstractItemDelegate *delegue = grille->itemDelegateForIndex(index);
        QWidget *editeur = delegue->createEditor(grille->viewport(), QStyleOptionViewItem(), index);
        delegue->setEditorData(editeur, index);
        return qobject_cast<QLineEdit *>(editeur);
    }

    // La visite de la fenêtre et de ses dialogues : chaque champ de texte, hors de ceux qui ne
    // tiennent pas un nombre, et chaque cellule qui se saisit, à un mode ou à un autre (ni l'en-tête
    // d'une grille ni la liste d'une liste déroulante ne se saisissent). Un champ de nombre qui
    // n'est pas un champ de texte (QAbstractSpinBox) y est un échec.
    std::vector<Champ> Visite()
    {
        std::vector<Champ> trouves;
        for (QWidget *controle : fenetre_->findChildren<QWidget *>()) {
            const QString fenetre = controle->window()->objectName();
            // Le champ de texte d'un contrôle composé (la date) est celui du contrôle.
            if (ChampsSansNombre.contains(controle->objectName()) ||
                (controle->parentWidget() &&
                 ChampsSansNombre.contains(controle->parentWidget()->objectName())))
                continue;
            if (qobject_cast<QAbstractSpinBox *>(controle)) {
                ADD_FAILURE() << Cle(fenetre, controle->objectName()).toStdString()
                              << " : un champ de nombre hors de la saisie de chiffres ; le créer par "
                                 "CreerEditeurNumerique (platform/Controles.h)";
                continue;
            }
            auto *vue = qobject_cast<QAbstractItemView *>(controle);
            if (vue && vue->model() && !qobject_cast<QHeaderView *>(vue) && !DansUneListeDeroulante(vue)) {
                const QAbstractItemModel &modele = *vue->model();
                for (int c = 0; c < modele.columnCount(); ++c)
                    for (int r = 0; r < modele.rowCount(); ++r)
                        if (modele.flags(modele.index(r, c)) & Qt::ItemIsEditable) {
                            trouves.push_back(SansLigne(fenetre, controle->objectName(), c));
                            break;
                        }
            }
            if (qobject_cast<QLineEdit *>(controle))
                trouves.push_back(SansLigne(fenetre, controle->objectName(), -1));
        }
        return trouves;
    }

    // Les champs essayés : ceux de la table, puis ceux que la visite trouve sans ligne (essayés
    // d'après leur consigne), puis ceux qui ne se saisissent qu'en modifiant un tirage.
    std::vector<Champ> ChampsEssayes()
    {
        std::vector<Champ> champs, enModification;
        QSet<QString> table;
        for (const Champ &champ : TableDesChamps()) {
            table.insert(Cle(champ.fenetre, champ.nom, champ.colonne));
            (champ.enModification ? enModification : champs).push_back(champ);
        }
        for (const Champ &champ : Visite())
            if (!table.contains(Cle(champ.fenetre, champ.nom, champ.colonne)))
                champs.push_back(champ);
        champs.insert(champs.end(), enModification.begin(), enModification.end());
        return champs;
    }
};

} // namespace

TEST_F(SaisiesChiffres, ChaqueChampDeNombreRefuseCeQuIlNePrendPas)
{
    const QString megaoctet(1'000'000, u'7');
    for (const Champ &champ : ChampsEssayes()) {
        SCOPED_TRACE(Cle(champ.fenetre, champ.nom, champ.colonne).toStdString() +
                     (champ.sansLigne ? " (sans ligne dans la table)" : ""));
        if (champ.enModification && !ModifierLeTirageMontre())
            continue;
        QLineEdit *saisie = Saisie(champ);
        if (!saisie) {
            ADD_FAILURE() << "pas un champ de texte";
            continue;
        }
        const auto *chiffres = dynamic_cast<const SaisieChiffres *>(saisie);
        if (!chiffres) {
            ADD_FAILURE() << HorsSaisie;
            continue;
        }
        EXPECT_FALSE(saisie->isReadOnly())
            << "en lecture seule : un champ se saisit au mode où la visite le trouve ; s'il ne se saisit "
               "qu'en modifiant un tirage, sa ligne dans TableDesChamps, avec enModification";
        const QString consigne = champ.sansLigne ? chiffres->Consigne() : champ.consigne;
        // Un champ éteint à ce moment (le rang d'un tri sans liste, les sous-listes, la grille d'un
        // système pas encore ouvert) est allumé le temps des gestes.
        const Allume allume(saisie);
        // Collé sur tout le texte, comme après le clic qui le sélectionne, par Ctrl+V ou déposé.
        const auto coller = [&](const QString &texte) {
            QGuiApplication::clipboard()->setText(texte);
            saisie->selectAll();
            CollerAuClavier(saisie);
        };
        const auto essayer = [&](const QString &texte, const std::optional<QString> &attendu,
                                 const std::function<void(const QString &)> &geste, bool libre = false) {
            SCOPED_TRACE(texte.left(12).toStdString());
            const QString avant = saisie->text();
            geste(texte);
            if (libre && BulleMontree(saisie).isEmpty())
                return; // pris
            EXPECT_EQ(saisie->text(), attendu.value_or(avant));
            EXPECT_EQ(BulleMontree(saisie), attendu ? QString() : consigne);
        };
        for (const QString &texte : {QStringLiteral("9999 "), QStringLiteral("1e3"), QStringLiteral("\u0663"),
                                     QStringLiteral("+5"), megaoctet})
            essayer(texte, Refuse, coller);
        for (const QString &texte :
             {QStringLiteral("1e3"), QStringLiteral("٣"), QStringLiteral("99999999999999")})
            essayer(texte, Refuse, [&](const QString &t) { DeposerTexte(saisie, t); });
        essayer("-1", champ.apresMoins1, coller, champ.sansLigne);
        essayer("10000", champ.apres10000, coller, champ.sansLigne);
        essayer("007", champ.apres007, coller, champ.sansLigne);
    }
    EXPECT_TRUE(Messages().isEmpty());
}

// Chaque champ de nombre de la fenêtre et de ses dialogues est une saisie de chiffres, et chaque
// ligne de la table nomme un champ ou une cellule que la visite trouve.
TEST_F(SaisiesChiffres, AucunChampDeNombreNEchappeALaSaisie)
{
    QSet<QString> visites;
    for (const Champ &champ : Visite()) {
        const QString cle = Cle(champ.fenetre, champ.nom, champ.colonne);
        visites.insert(cle);
        if (champ.colonne < 0) {
            EXPECT_NE(dynamic_cast<SaisieChiffres *>(Saisie(champ)), nullptr)
                << cle.toStdString() << HorsSaisie;
        }
    }
    for (const Champ &champ : TableDesChamps()) {
        const QString cle = Cle(champ.fenetre, champ.nom, champ.colonne);
        EXPECT_TRUE(visites.contains(cle))
            << cle.toStdString()
            << " : une ligne de TableDesChamps qui ne nomme aucun champ ni aucune cellule de la fenêtre";
    }
}

// Un mégaoctet de chiffres collé dans la cellule d'un rapport pendant la mise à jour : la saisie le
// refuse, « Entrée » garde le rapport, et aucun message ne le cite.
TEST_F(SaisiesChiffres, UnMegaoctetColleDansUnRapportNeVaNiDansLaCelluleNiDansUnMessage)
{
    ASSERT_TRUE(ModifierLeTirageMontre());
    auto *grille = Controle<QTableWidget>("AdvStringGrid8");
    const QString avant = grille->item(1, 2)->text();
    const double rapport = Donnees().Base().Rapports[99].Rangs[0].Rapport;
    Couture().EffacerJournaux();
    grille->setCurrentCell(1, 2);
    grille->editItem(grille->item(1, 2));
    auto *editeur = grille->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editeur, nullptr);
    QGuiApplication::clipboard()->setText(QString(1'000'000, u'7'));
    editeur->selectAll();
    CollerAuClavier(editeur);
    Touche(editeur, Qt::Key_Return);
    QApplication::processEvents(); // la cellule reçoit la saisie après « Entrée »
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(grille->item(1, 2)->text(), avant);
    EXPECT_EQ(Donnees().Base().Rapports[99].Rangs[0].Rapport, rapport);
}
