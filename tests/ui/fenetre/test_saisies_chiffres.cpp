// Chaque champ et chaque cellule de la fenêtre et de ses dialogues qui tient un nombre passe par
// la saisie de chiffres de la plate-forme : un texte collé ou déposé qui n'est pas un nombre du
// champ, ou qui n'y tient pas, est refusé en entier, le champ garde son texte et sa bulle dit ce
// qu'il prend ; un nombre hors des bornes est refusé, ou ramené là où le champ le ramène ; une
// flèche sur un nombre commencé part du nombre en vigueur.
// La visite de la fenêtre et de ses dialogues trouve chaque champ de texte et chaque cellule qui se
// saisit, et les essaie tous. La table fixe, pour chacun, ce que dit sa bulle et ce que deviennent
// « -1 », « 10000 » et « 007 » : un champ que la visite trouve sans rangée dans la table est un
// échec qui nomme la rangée à écrire. La visite refuse un champ qui n'est pas une saisie de
// chiffres, et une rangée de la table qui ne nomme aucun champ.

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
#include <QHash>
#include <QHeaderView>
#include <QSet>
#include <QTableWidget>
#include <QToolButton>
#include <gmock/gmock.h>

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

// Un champ ou une cellule que la visite trouve.
struct Trouve {
    QString fenetre, nom;
    int colonne; // -1 pour un champ
};

// Une rangée de la table : un champ ou une cellule, et ce qu'il fait de ce qu'on y colle.
struct Champ {
    QString fenetre;  // le nom d'objet de la fenêtre ou du dialogue du champ
    QString nom;      // son nom d'objet ; pour une cellule, celui de sa grille
    int colonne;      // la colonne d'une cellule, -1 pour un champ
    QString consigne; // ce que dit sa bulle
    // Le texte du champ après un collage de « 007 », de « 10000 » et de « -1 » (rien : refusé).
    std::optional<QString> apres007, apres10000, apresMoins1;
    // Ne se saisit qu'en modifiant un tirage (« Mise à jour », « &Modifier ») : il est essayé
    // après tous les autres, qui se saisissent hors de la modification.
    bool enModification = false;

    Trouve Lieu() const { return {fenetre, nom, colonne}; }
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

QString Cle(const QString &fenetre, const QString &nom, int colonne = -1)
{
    return colonne < 0 ? fenetre + u'/' + nom : QStringLiteral("%1/%2[%3]").arg(fenetre, nom).arg(colonne);
}

// Ce qu'il faut faire d'un champ que la visite trouve sans rangée dans la table : la rangée à
// écrire, avec sa consigne, et ce qu'il doit faire de « 007 », « 10000 » et « -1 ».
std::string SansRangee(const Trouve &trouve, const QString &consigne)
{
    const QString fenetre =
        trouve.fenetre == Principale ? QStringLiteral("Principale") : u'"' + trouve.fenetre + u'"';
    return QStringLiteral("%1 : un champ sans rangée dans TableDesChamps "
                          "(tests/ui/fenetre/test_saisies_chiffres.cpp) ; y écrire {%2, \"%3\", %4, "
                          "QStringLiteral(\"%5\"), après « 007 », après « 10000 », après « -1 »}, "
                          "chaque texte attendu ou Refuse, ce que le champ doit en faire")
        .arg(Cle(trouve.fenetre, trouve.nom, trouve.colonne), fenetre, trouve.nom)
        .arg(trouve.colonne)
        .arg(consigne)
        .toStdString();
}

// Tout le texte du champ remplacé par un collage (Ctrl+V), comme après le clic qui le sélectionne.
void Coller(QLineEdit *saisie, const QString &texte)
{
    QGuiApplication::clipboard()->setText(texte);
    saisie->selectAll();
    CollerAuClavier(saisie);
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

    // Le champ trouvé par son nom dans sa fenêtre, ou l'éditeur d'une cellule.
    QLineEdit *Saisie(const Trouve &champ)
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
    std::vector<Trouve> Visite()
    {
        std::vector<Trouve> trouves;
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
                            trouves.push_back({fenetre, controle->objectName(), c});
                            break;
                        }
            }
            if (qobject_cast<QLineEdit *>(controle))
                trouves.push_back({fenetre, controle->objectName(), -1});
        }
        return trouves;
    }

    // Les champs que la visite trouve, chacun avec sa rangée de la table, ceux qui ne se saisissent
    // qu'en modifiant un tirage à la fin. Un champ sans rangée est un échec qui dit la rangée à
    // écrire.
    std::vector<Champ> ChampsEssayes()
    {
        QHash<QString, Champ> table;
        for (const Champ &champ : TableDesChamps())
            table.insert(Cle(champ.fenetre, champ.nom, champ.colonne), champ);
        std::vector<Champ> champs, enModification;
        for (const Trouve &trouve : Visite()) {
            const auto rangee = table.constFind(Cle(trouve.fenetre, trouve.nom, trouve.colonne));
            if (rangee == table.constEnd()) {
                const auto *chiffres = dynamic_cast<const SaisieChiffres *>(Saisie(trouve));
                ADD_FAILURE() << SansRangee(trouve, chiffres ? chiffres->Consigne() : QString());
                continue;
            }
            (rangee->enModification ? enModification : champs).push_back(*rangee);
        }
        champs.insert(champs.end(), enModification.begin(), enModification.end());
        return champs;
    }

    // L'essai de chaque champ que la visite trouve, saisissable et allumé le temps de l'essai.
    template <class Essai> void EssayerChaqueChamp(Essai essai)
    {
        for (const Champ &champ : ChampsEssayes()) {
            SCOPED_TRACE(Cle(champ.fenetre, champ.nom, champ.colonne).toStdString());
            if (champ.enModification && !ModifierLeTirageMontre())
                continue;
            QLineEdit *saisie = Saisie(champ.Lieu());
            if (!saisie) {
                ADD_FAILURE() << "pas un champ de texte";
                continue;
            }
            auto *chiffres = dynamic_cast<SaisieChiffres *>(saisie);
            if (!chiffres) {
                ADD_FAILURE() << HorsSaisie;
                continue;
            }
            EXPECT_FALSE(saisie->isReadOnly())
                << "en lecture seule : un champ se saisit au mode où la visite le trouve ; s'il ne se "
                   "saisit qu'en modifiant un tirage, sa rangée dans TableDesChamps, avec enModification";
            // Un champ éteint à ce moment (le rang d'un tri sans liste, les sous-listes, la grille
            // d'un système pas encore ouvert) est allumé le temps des gestes.
            const Allume allume(saisie);
            essai(champ, *chiffres);
        }
        EXPECT_TRUE(Messages().isEmpty());
    }
};

// Les flèches qu'on peut essayer sur un champ : les touches, la molette et les boutons de ses
// flèches ; un champ qui n'en prend aucune garde son texte.
std::vector<std::pair<QString, std::function<void()>>> Fleches(QLineEdit *saisie)
{
    std::vector<std::pair<QString, std::function<void()>>> fleches;
    for (const auto &[touche, nom] :
         {std::pair(Qt::Key_Up, "Haut"), std::pair(Qt::Key_Down, "Bas"),
          std::pair(Qt::Key_PageUp, "Page précédente"), std::pair(Qt::Key_PageDown, "Page suivante")})
        fleches.emplace_back(QStringLiteral("touche %1").arg(QString::fromUtf8(nom)),
                             [saisie, touche = touche] { Touche(saisie, touche); });
    for (const int huitiemes : {120, -120})
        fleches.emplace_back(QStringLiteral("molette %1").arg(huitiemes),
                             [saisie, huitiemes] { TournerMolette(saisie, huitiemes); });
    for (QToolButton *bouton : saisie->findChildren<QToolButton *>())
        fleches.emplace_back(bouton->arrowType() == Qt::UpArrow ? QStringLiteral("bouton haut")
                                                                : QStringLiteral("bouton bas"),
                             [bouton] { bouton->click(); });
    return fleches;
}

} // namespace

TEST_F(SaisiesChiffres, ChaqueChampDeNombreRefuseCeQuIlNePrendPas)
{
    const QString megaoctet(1'000'000, u'7');
    EssayerChaqueChamp([&](const Champ &champ, SaisieChiffres &saisie) {
        const auto essayer = [&](const QString &texte, const std::optional<QString> &attendu,
                                 const std::function<void(const QString &)> &geste) {
            SCOPED_TRACE(texte.left(12).toStdString());
            const QString avant = saisie.text();
            geste(texte);
            EXPECT_EQ(saisie.text(), attendu.value_or(avant));
            EXPECT_EQ(BulleMontree(&saisie), attendu ? QString() : champ.consigne);
        };
        // Collé sur tout le texte, comme après le clic qui le sélectionne, par Ctrl+V ou déposé.
        const auto coller = [&](const QString &texte) { Coller(&saisie, texte); };
        for (const QString &texte : {QStringLiteral("9999 "), QStringLiteral("1e3"), QStringLiteral("\u0663"),
                                     QStringLiteral("+5"), megaoctet})
            essayer(texte, Refuse, coller);
        for (const QString &texte :
             {QStringLiteral("1e3"), QStringLiteral("٣"), QStringLiteral("99999999999999")})
            essayer(texte, Refuse, [&](const QString &t) { DeposerTexte(&saisie, t); });
        essayer("-1", champ.apresMoins1, coller);
        essayer("10000", champ.apres10000, coller);
        essayer("007", champ.apres007, coller);
    });
}

// Une flèche sur un nombre commencé (« - », « -, », « 1, », le vide, ce que le champ prend sans
// que ce soit un nombre) part du nombre en vigueur : elle donne ce qu'elle donne sur ce nombre, ou
// rien, le texte restant à finir. Le nombre en vigueur est d'abord écarté du minimum par une
// flèche, d'où partait le texte à finir.
TEST_F(SaisiesChiffres, UneFlecheSurUnNombreCommencePartDuNombreEnVigueur)
{
    EssayerChaqueChamp([&](const Champ &, SaisieChiffres &saisie) {
        const auto fleches = Fleches(&saisie);
        Touche(&saisie, Qt::Key_Up);
        const QString enVigueur = saisie.text();
        for (const QString &commence :
             {QStringLiteral("-"), QStringLiteral("-,"), QStringLiteral("1,"), QString()}) {
            Coller(&saisie, commence);
            if (saisie.text() != commence || saisie.Nombre() || commence == enVigueur)
                continue; // pas un nombre commencé de ce champ
            for (const auto &[nom, fleche] : fleches) {
                SCOPED_TRACE(QStringLiteral("%1 sur « %2 »").arg(nom, commence).toStdString());
                Coller(&saisie, enVigueur);
                fleche();
                const QString surLeNombre = saisie.text();
                Coller(&saisie, enVigueur);
                Coller(&saisie, commence);
                fleche();
                EXPECT_THAT(saisie.text(), testing::AnyOf(surLeNombre, commence))
                    << "en vigueur : " << enVigueur.toStdString();
            }
        }
        Coller(&saisie, enVigueur);
    });
}

// Chaque champ de nombre de la fenêtre et de ses dialogues est une saisie de chiffres, et chaque
// rangée de la table nomme un champ ou une cellule que la visite trouve.
TEST_F(SaisiesChiffres, AucunChampDeNombreNEchappeALaSaisie)
{
    QSet<QString> visites;
    for (const Trouve &trouve : Visite()) {
        const QString cle = Cle(trouve.fenetre, trouve.nom, trouve.colonne);
        visites.insert(cle);
        if (trouve.colonne < 0) {
            EXPECT_NE(dynamic_cast<SaisieChiffres *>(Saisie(trouve)), nullptr)
                << cle.toStdString() << HorsSaisie;
        }
    }
    for (const Champ &champ : TableDesChamps()) {
        const QString cle = Cle(champ.fenetre, champ.nom, champ.colonne);
        EXPECT_TRUE(visites.contains(cle))
            << cle.toStdString()
            << " : une rangée de TableDesChamps qui ne nomme aucun champ ni aucune cellule de la fenêtre";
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
