/*
 * Handles the three buffer lists beside the list in memory: a panel per buffer (header labels,
 * line box, gauge, open button), a context menu for each of the four boxes, and drag and drop
 * between them. Copy, move, delete, sort, duplicate removal and emptying go through
 * TraitementsListes after the window's TraitementPossible check, and their end callbacks empty a
 * list left with no records or refill the memory box. Buffer headers follow Session::listeChangee,
 * and an open button turns into a stop button while a list treatment holds its buffer. Entries
 * into the list in memory can move the session's calculation interval, announced by
 * intervalleCalculPris.
 */
#include "ui/lists/ListesTampons.h"

#include "core/app/Configuration.h"
#include "core/lists/CommandesListes.h"
#include "core/lists/ModeCombinaisons.h"
#include "core/session/Session.h"
#include "platform/Controles.h"
#include "platform/DialoguesFichiers.h"
#include "platform/Messagerie.h"
#include "platform/MiseAEchelle.h"
#include "platform/Polices.h"
#include "platform/bouton/BoutonArret.h"
#include "platform/liste/ListeLignes.h"
#include "ui/commun/ServicesFenetre.h"
#include "ui/lists/DivisionListe.h"
#include "ui/lists/GrillesCombinaisons.h"
#include "ui/lists/TraitementsListes.h"
#include "ui/lists/ZoneListeCombinaisons.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

const QString Message = QStringLiteral("Message");
QString TexteTypesDifferents(bool deplacement)
{
    return deplacement ? QStringLiteral("Déplacement impossible, les deux listes ne sont pas du même type...")
                       : QStringLiteral("Copie impossible, les deux listes ne sont pas du même type...");
}
// Both tables follow the order memory, I, II, III: a box's object name is its drag-source
// identity, and Depot turns the position of that name back into the list.
const QString NomsBoites[] = {QStringLiteral("ListBox"), QStringLiteral("ListBox1"),
                              QStringLiteral("ListBox2"), QStringLiteral("ListBox3")};
const char *const NomsListes[] = {"principale", "I", "II", "III"};

// The button text names the buffer's list, e.g. "Ouvrir II" for the second buffer.
QString TexteOuvrir(Tampon tampon)
{
    return QStringLiteral("Ouvrir ") + QString::fromLatin1(NomsListes[int(ListeDuTampon(tampon))]);
}

} // namespace

ListesTampons::ListesTampons(Session &session, ServicesFenetre &services, TraitementsListes &traitements,
                             ZoneListeCombinaisons &zone, const ModeCombinaisons &mode, QWidget *parent)
    : QWidget(parent), session_(session), services_(services), traitements_(traitements), zone_(zone),
      mode_(mode)
{
    setObjectName("Manipulation");
    // Slot 0 is the zone's memory box, so the loop below gives all four boxes the same cursors,
    // drop rule, drop handler and menu.
    boites_[0] = zone_.ListBox;
    division_ = new DivisionListe(session_, services_, traitements_, this);
    CheckBoxDrag =
        CreerControle<QCheckBox>(this, "CheckBoxDrag", QStringLiteral("&Glisser/Déplacer verrouillé"),
                                 QStringLiteral("Un clic sur la liste en mémoire ne montre pas les "
                                                "statistiques de sa combinaison"));
    CheckBoxDrag->setChecked(glisserVerrouille_);
    auto *colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0); // la page de l'onglet a déjà les siennes
    colonne->addWidget(division_);
    colonne->addWidget(CheckBoxDrag);
    auto *tampons = new QHBoxLayout;
    // Each buffer panel gets stretch 1, so the three share the width equally.
    for (Tampon t : {Tampon::I, Tampon::II, Tampon::III})
        tampons->addWidget(ConstruireTampon(t), 1);
    colonne->addLayout(tampons, 1);

    const QPixmap une(QStringLiteral(":/curseurs/curseur35.png"));
    const QPixmap plusieurs(QStringLiteral(":/curseurs/curseur36.png"));
    for (ListeStockee liste : {ListeStockee::Memoire, ListeStockee::I, ListeStockee::II, ListeStockee::III}) {
        ListeLignes *boite = Boite(liste);
        boite->FixerCurseursGlisser(une, plusieurs);
        // The source is recognised only by the object names set in ConstruireTampon and on the
        // memory box.
        boite->AccepterDepots([liste](const QString &source) {
            // La liste en mémoire ne reçoit que des listes tampons.
            return source == NomsBoites[1] || source == NomsBoites[2] || source == NomsBoites[3] ||
                   (liste != ListeStockee::Memoire && source == NomsBoites[0]);
        });
        connect(boite, &ListeLignes::depot, this,
                [this, liste](const QString &source) { Depot(liste, source); });
        menus_[std::size_t(liste)] = ConstruireMenu(liste);
        boite->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(boite, &QWidget::customContextMenuRequested, this,
                [this, liste, boite](const QPoint &point) { OuvrirMenu(liste, boite->viewport(), point); });
    }
    connect(CheckBoxDrag, &QCheckBox::clicked, this, &ListesTampons::CheckBoxDragClick);
    // Buffer headers follow session list changes; open buttons follow treatment start and end.
    connect(&session_, &Session::listeChangee, this, &ListesTampons::SuivreListe);
    connect(&traitements_, &TraitementsListes::enCoursChange, this, &ListesTampons::SuivreTraitements);
}

QWidget *ListesTampons::ConstruireTampon(Tampon tampon)
{
    // Object names derive from the index: the first buffer gets GroupBoxTampon1, RxLabel10,
    // CGauge2, LabelNbTamp1 and BitBtnWithColor9.
    const int i = int(tampon);
    auto *groupe = new QGroupBox(this);
    groupe->setObjectName(QStringLiteral("GroupBoxTampon%1").arg(i + 1));
    EnTete &e = entetes_[std::size_t(i)];
    e.titre = CreerTitre(groupe, QStringLiteral("RxLabel%1").arg(10 + i), TitreListeTampon(tampon));
    e.nombre = CreerControle<QLabel>(groupe, QStringLiteral("LabelNbTamp%1").arg(i + 1), TexteListeVide);
    e.memoire = CreerControle<QLabel>(groupe, QStringLiteral("LabelMemTamp%1").arg(i + 1), TexteListeVide);
    e.intervalle =
        CreerControle<QLabel>(groupe, QStringLiteral("LabelIntervalleTamp%1").arg(i + 1), TexteListeVide);
    e.titre->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    e.jauge = CreerJauge(groupe, QStringLiteral("CGauge%1").arg(2 + i));
    e.ouvrir = CreerControle<BoutonArret>(
        groupe,
        i == 0   ? "BitBtnWithColor9"
        : i == 1 ? "BitBtnWithColor11"
                 : "BitBtnWithColor13",
        TexteOuvrir(tampon),
        QStringLiteral("Charger une liste dans la liste tampon %1").arg(QLatin1String(NomsListes[i + 1])));
    // The box holds no lines of its own; it reads the count and each line's text from the
    // session's buffer through these callbacks.
    const auto liste = [this, tampon]() -> const ListeCombinaisons & {
        return session_.Listes().ListeTampon(tampon);
    };
    auto *boite =
        new ListeLignes([liste] { return liste().Nombre(); },
                        [liste](qsizetype r) { return liste().TexteLigne(r); }, CapaciteListeDefaut, groupe);
    // This name is what a drop reports as its source.
    boite->setObjectName(NomsBoites[i + 1]);
    boite->setFont(QFont(Polices::Mono));
    boite->PermettreGlisser(true);
    boites_[std::size_t(i + 1)] = boite;

    // Chaque valeur suit son titre sur sa ligne, sans jamais passer dessous : les en-têtes des
    // trois listes gardent la même hauteur (donc leurs boîtes aussi) quels que soient les
    // textes ; trop longue pour sa ligne, une valeur est coupée à droite, mais « liste vide... »
    // y tient toujours entière.
    auto *entete = new QVBoxLayout;
    // Captures by reference are used only while this function runs.
    const auto ligne = [&](const char *quoi, const QString &titre, QLabel *valeur) {
        auto *rangee = new QHBoxLayout;
        rangee->addWidget(
            CreerControle<QLabel>(groupe, QStringLiteral("LabelTitre%1Tamp%2").arg(quoi).arg(i + 1), titre));
        valeur->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        ReserverLargeur(valeur, TexteListeVide);
        rangee->addWidget(valeur, 1);
        entete->addLayout(rangee);
    };
    ligne("Nb", QStringLiteral("Nombre de combinaisons :"), e.nombre);
    ligne("Mem", QStringLiteral("Mémoire :"), e.memoire);
    ligne("Intervalle", QStringLiteral("Intervalle :"), e.intervalle);
    auto *colonne = new QVBoxLayout(groupe);
    colonne->addWidget(e.titre);
    colonne->addWidget(boite, 1);
    colonne->addLayout(entete);
    colonne->addWidget(e.jauge);
    colonne->addWidget(e.ouvrir);
    // The same button opens a file or, while this buffer is held, stops the treatment.
    connect(e.ouvrir, &BoutonArret::Clic, this, [this, tampon] { OuvrirListe(tampon); });
    return groupe;
}

QMenu *ListesTampons::ConstruireMenu(ListeStockee liste)
{
    auto *menu = new QMenu(this);
    // Menus are named PopupMenu3 onward, 3 plus the list's index.
    menu->setObjectName(QStringLiteral("PopupMenu%1").arg(3 + int(liste)));
    QAction *titre = menu->addAction(QString());
    titre->setObjectName(liste == ListeStockee::Memoire ? QStringLiteral("SelectMenu1")
                                                        : QStringLiteral("SelectMenuTamp%1").arg(int(liste)));
    // The disabled first entry is a title whose text OuvrirMenu sets to the selection count each
    // time.
    titre->setEnabled(false);
    titres_[std::size_t(liste)] = titre;
    menu->addSeparator();
    // « &Annuler » has no handler; choosing it just closes the menu.
    menu->addAction(QStringLiteral("&Annuler"));
    menu->addSeparator();
    const ListeStockee toutes[] = {ListeStockee::Memoire, ListeStockee::I, ListeStockee::II,
                                   ListeStockee::III};
    // Moves come first, then copies, each towards every other list; a buffer's menu therefore gets
    // three moves then three copies, e.g. for list I: principale, II, III.
    for (const bool copie : {false, true})
        for (ListeStockee autre : toutes) {
            if (autre == liste)
                continue;
            const QString nom = QString::fromLatin1(NomsListes[int(autre)]);
            const QString texte = autre == ListeStockee::Memoire
                                      ? (copie ? QStringLiteral("Copier vers Liste Principale")
                                               : QStringLiteral("Déplacer vers Liste principale"))
                                      : (copie ? QStringLiteral("Copier vers Liste ")
                                               : QStringLiteral("Déplacer vers Liste ")) +
                                            nom;
            if (copie)
                menu->addAction(texte, this, [this, liste, autre] {
                    // A copy reads the box's selection when chosen; Deplacer reads it itself.
                    Copier(liste, autre, Boite(liste)->RangeesSelectionnees());
                });
            else
                menu->addAction(texte, this, [this, liste, autre] { Deplacer(liste, autre); });
        }
    // Only the memory list's menu can send records to the bulletins.
    if (liste == ListeStockee::Memoire)
        menu->addAction(QStringLiteral("Copier vers les &bulletins"), this, [this] {
            CopierversBulletins1Click(Boite(ListeStockee::Memoire)->RangeesSelectionnees());
        });
    menu->addAction(QStringLiteral("&Supprimer"), this, [this, liste] { Supprimer(liste); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("&Vider la Liste"), this, [this, liste] { Vider(liste); });
    menu->addAction(QStringLiteral("Tri Lexicographique &croissant"), this,
                    [this, liste] { Trier(liste, true); });
    menu->addAction(QStringLiteral("Tri Lexicographique &décroissant"), this,
                    [this, liste] { Trier(liste, false); });
    menu->addAction(QStringLiteral("&Retirer occurrences multiples"), this,
                    [this, liste] { RetirerDoublons(liste); });
    menu->addAction(QStringLiteral("Sélectionner &tout"), this,
                    [this, liste] { Boite(liste)->SelectionnerTout(); });
    return menu;
}

void ListesTampons::OuvrirMenu(ListeStockee liste, QWidget *zone, const QPoint &point)
{
    ListeLignes *lignes = Boite(liste);
    // No menu on an empty box, and the memory list's menu only in the Manipulation state.
    if (lignes->NbRangees() == 0 ||
        (liste == ListeStockee::Memoire && !mode_.Est(ModeCombinaisons::Etat::Manipulation)))
        return;
    titres_[std::size_t(liste)]->setText(TitreMenuListe(qsizetype(lignes->RangeesSelectionnees().size())));
    menus_[std::size_t(liste)]->popup(zone->mapToGlobal(point));
}

void ListesTampons::OuvrirMenuMemoire(QWidget *zone, const QPoint &point)
{
    OuvrirMenu(ListeStockee::Memoire, zone, point);
}

const ListeCombinaisons &ListesTampons::Liste(ListeStockee liste) const
{
    return session_.Liste(liste);
}

void ListesTampons::CheckBoxDragClick()
{
    glisserVerrouille_ = CheckBoxDrag->isChecked();
}

void ListesTampons::SuivreListe(ListeStockee quelle)
{
    // Memory list changes are shown by the zone, not here.
    if (quelle != ListeStockee::Memoire)
        MontrerTampon(TamponDe(quelle));
}

void ListesTampons::MontrerTampon(Tampon tampon)
{
    // Le compte est celui de la liste, que la boîte ne montre qu'en partie au-delà de sa capacité.
    const ListeCombinaisons &liste = session_.Listes().ListeTampon(tampon);
    EnTete &e = entetes_[std::size_t(tampon)];
    Boite(ListeDuTampon(tampon))->Rafraichir();
    e.jauge->setValue(0);
    if (liste.SansType()) {
        e.titre->setText(TitreListeTampon(tampon));
        for (QLabel *etiquette : {e.nombre, e.memoire, e.intervalle})
            etiquette->setText(TexteListeVide);
        return;
    }
    e.titre->setText(TitreListeTampon(tampon, liste.K()));
    e.nombre->setText(QString::number(liste.Nombre()));
    e.memoire->setText(TexteModeStockage(liste.Mode()));
    e.intervalle->setText(TexteIntervalleListe(liste.TirageInf(), liste.TirageSup()));
}

void ListesTampons::ApresSortie(ListeStockee liste)
{
    // A list left with no records goes through Vider, which runs the guard again; a memory list
    // still holding records loses its sort and its box is refilled.
    if (Liste(liste).EstVide()) {
        Vider(liste);
    } else if (liste == ListeStockee::Memoire) {
        session_.OublierTriMemoire();
        zone_.RemplirListeMemoire();
    }
}

void ListesTampons::ApresEntreeMemoire(int ancienInf, int ancienSup)
{
    const ListeCombinaisons &memoire = session_.Listes().ListeMemoire;
    // ancienInf and ancienSup are the interval before the transfer. E.g. before 1..500, memory
    // list now 100..600: the session takes 100..600 and the signal carries 1 and 500.
    if (memoire.TirageInf() != ancienInf || memoire.TirageSup() != ancienSup) {
        session_.ChangerIntervalle(memoire.TirageInf(), memoire.TirageSup());
        emit intervalleCalculPris(ancienInf, ancienSup);
    }
    zone_.RemplirListeMemoire();
}

bool ListesTampons::TypesAcceptes(ListeStockee source, ListeStockee destination, bool deplacement)
{
    // A refused pair shows a message naming a copy or a move and stops the operation.
    if (TypeAccepte(Liste(source), Liste(destination)))
        return true;
    services_.Messages().MessageInfo(TexteTypesDifferents(deplacement), Message, QString());
    return false;
}

void ListesTampons::Copier(ListeStockee source, ListeStockee destination, const std::vector<int> &rangees)
{
    // An empty selection does nothing; copies into the memory list take their own path with the
    // interval check.
    if (!services_.TraitementPossible() || rangees.empty())
        return;
    if (destination == ListeStockee::Memoire) {
        VersListeMemoire(source, rangees, false);
        return;
    }
    if (!TypesAcceptes(source, destination, false))
        return;
    // La source est lue dans le fil, telle que la session la tient : la garde la protège.
    const ListeCombinaisons &depart = Liste(source);
    // The shared bilan is written by the work in the background and read by the end callback;
    // prises[0] is the destination, and the capacity is read at launch.
    auto bilan = std::make_shared<BilanTransfert>();
    traitements_.Changer(
        {destination}, TexteOperationMemoire,
        [&depart, rangees, bilan, capacite = session_.Config().CapaciteListe](auto prises,
                                                                              const SuiviTraitement &) {
            *bilan = CopierSelection(depart, rangees, *prises[0], capacite);
            return true;
        },
        [this, bilan](bool fait) {
            if (fait)
                MessageCapacite(*bilan, false);
        });
}

void ListesTampons::Deplacer(ListeStockee source, ListeStockee destination)
{
    if (!services_.TraitementPossible())
        return;
    const std::vector<int> rangees = Boite(source)->RangeesSelectionnees();
    if (rangees.empty())
        return;
    if (destination == ListeStockee::Memoire) {
        VersListeMemoire(source, rangees, true);
        return;
    }
    if (!TypesAcceptes(source, destination, true))
        return;
    auto bilan = std::make_shared<BilanTransfert>();
    // The destination is listed first and the source second, matching prises[0] and prises[1].
    traitements_.Changer(
        {destination, source}, TexteOperationMemoire,
        [rangees, bilan, capacite = session_.Config().CapaciteListe](auto prises, const SuiviTraitement &) {
            *bilan = DeplacerSelection(*prises[1], rangees, *prises[0], capacite);
            return true;
        },
        [this, source, bilan](bool fait) {
            if (!fait)
                return;
            MessageCapacite(*bilan, true);
            // The source is followed up only when at least one record actually left it.
            if (bilan->Transferees > 0)
                ApresSortie(source);
        });
}

void ListesTampons::VersListeMemoire(ListeStockee source, const std::vector<int> &rangees, bool deplacement)
{
    // The interval refusal applies only when the memory list is empty and would take the source's
    // type, and so its interval; a non-empty memory list skips it. It is checked before the type
    // test.
    const ListeCombinaisons &depart = Liste(source), &memoire = Liste(ListeStockee::Memoire);
    // Une liste en mémoire vide prend le type de la source, donc son intervalle.
    if (const auto refus = RefusIntervalleListe(depart, session_.Base().NbTirages);
        refus && memoire.EstVide() && TypeAccepte(depart, memoire)) {
        services_.Messages().MessageInfo(*refus, Message, QString());
        return;
    }
    if (!TypesAcceptes(source, ListeStockee::Memoire, deplacement))
        return;
    // La liste en mémoire, qui peut tenir des millions de fiches, grandit dans le fil, arrêtable
    // jusqu'à l'ajout ; un déplacement prend aussi la source, dont les fiches passées sont retirées
    // dans le même traitement. La source d'une copie est lue dans le fil (la garde la protège).
    std::vector<ListeStockee> prises{ListeStockee::Memoire};
    if (deplacement)
        prises.push_back(source);
    // The interval is read before launch so the end callback compares against the values the
    // transfer started from.
    const int ancienInf = session_.TirageInf(), ancienSup = session_.TirageSup();
    traitements_.Changer(
        prises, TexteOperationMemoire,
        [&depart, rangees](auto listes, const SuiviTraitement &suivi) {
            // A copy adds with the progress tracker and can be stopped; a move only checks for a
            // stop before it starts, and counts as done only when accepted.
            if (listes.size() == 1)
                return AjouterVersListePrincipale(depart, rangees, *listes[0], suivi);
            return !suivi.ArretDemande() &&
                   DeplacerVersListePrincipale(*listes[1], rangees, *listes[0]).Accepte;
        },
        [this, source, deplacement, ancienInf, ancienSup](bool fait) {
            if (!fait)
                return;
            // Des fiches sont entrées dans la liste en mémoire : plus de tri.
            session_.OublierTriMemoire();
            ApresEntreeMemoire(ancienInf, ancienSup);
            if (deplacement)
                ApresSortie(source);
        });
}

void ListesTampons::MessageCapacite(const BilanTransfert &bilan, bool deplacement)
{
    // A message appears only when the capacity stopped the transfer, with the transferred count in
    // its detail.
    if (bilan.CapaciteAtteinte)
        services_.Messages().MessageInfo(QStringLiteral("La liste a atteint sa capacité maximum..."), Message,
                                         TexteCapaciteAtteinte(bilan.Transferees, deplacement));
}

void ListesTampons::Depot(ListeStockee destination, const QString &source)
{
    // An unknown source name is ignored; the selection is read from the source box at drop time.
    for (int i = 0; i < 4; ++i)
        if (NomsBoites[i] == source) {
            // Un dépôt copie toujours ; rien de choisi, rien à copier.
            Copier(ListeStockee(i), destination, Boite(ListeStockee(i))->RangeesSelectionnees());
            return;
        }
}

void ListesTampons::Supprimer(ListeStockee liste)
{
    if (!services_.TraitementPossible())
        return;
    const std::vector<int> rangees = Boite(liste)->RangeesSelectionnees();
    // All rows selected means emptying the list. This test comes before the empty-selection one,
    // so on an empty list with no selection, 0 equals 0 and Vider runs.
    if (qsizetype(rangees.size()) == Liste(liste).Nombre()) {
        Vider(liste);
        return;
    }
    if (rangees.empty())
        return;
    traitements_.Changer(
        {liste}, TexteOperationMemoire,
        [rangees](auto prises, const SuiviTraitement &) {
            SupprimerSelectionListe(*prises[0], rangees);
            return true;
        },
        [this, liste](bool fait) {
            if (fait)
                ApresSortie(liste);
        });
}

void ListesTampons::Vider(ListeStockee liste)
{
    if (!services_.TraitementPossible())
        return;
    traitements_.Vider(liste);
}

void ListesTampons::Trier(ListeStockee liste, bool croissant)
{
    if (!services_.TraitementPossible())
        return;
    ChangerListe(liste, [croissant](ListeCombinaisons &fiches, const SuiviTraitement &suivi) {
        return TrierLexicographique(fiches, croissant, suivi);
    });
}

void ListesTampons::RetirerDoublons(ListeStockee liste)
{
    if (!services_.TraitementPossible())
        return;
    ChangerListe(liste, [](ListeCombinaisons &fiches, const SuiviTraitement &suivi) {
        // Duplicate removal counts as done only when a result is returned.
        return RetirerOccurrencesMultiples(fiches, suivi).has_value();
    });
}

void ListesTampons::ChangerListe(ListeStockee liste,
                                 std::function<bool(ListeCombinaisons &, const SuiviTraitement &)> travail)
{
    traitements_.Changer(
        {liste}, TexteOperationMemoire,
        [travail = std::move(travail)](auto prises, const SuiviTraitement &suivi) {
            return travail(*prises[0], suivi);
        },
        [this, liste](bool fait) {
            // Only the memory list needs a follow-up here; buffer lists get nothing from this
            // callback.
            if (!fait || liste != ListeStockee::Memoire)
                return;
            session_.OublierTriMemoire(); // ses fiches ont changé d'ordre : plus de tri
            zone_.RemplirListeMemoire();
        });
}

void ListesTampons::SuivreTraitements()
{
    // With no list held, every comparison fails and all three buttons show their normal state.
    const std::optional<ListeStockee> tenue = traitements_.ListeEnCours();
    for (const Tampon tampon : {Tampon::I, Tampon::II, Tampon::III})
        entetes_[std::size_t(tampon)].ouvrir->FixerArret(tenue == ListeDuTampon(tampon));
}

void ListesTampons::OuvrirListe(Tampon tampon)
{
    // A click while this buffer's load or change is running stops it instead of opening a file.
    if (traitements_.ListeEnCours() == ListeDuTampon(tampon)) {
        traitements_.Arreter();
        return;
    }
    // Une recherche n'écrit que la liste en mémoire : seul un traitement de liste, qui peut tenir
    // ou lire cette liste tampon, fait attendre le chargement (la garde le refuse alors).
    if (traitements_.EnCours() && !services_.TraitementPossible())
        return;
    // An empty buffer skips the question; otherwise any answer but 100 from AvertissementOuiNon
    // cancels.
    if (!session_.Listes().ListeTampon(tampon).EstVide() &&
        services_.Messages().AvertissementOuiNon(
            QStringLiteral("La liste en cours sera perdue... Continuer ?"), QStringLiteral("Avertissement"),
            QString()) != 100)
        return;
    const auto choix = ChoisirFichier(
        this, {DemandeFichier::Sorte::Ouvrir, QStringLiteral("Charger une liste"), DossierListes,
               QStringLiteral("Fichiers Listes (*.lst)|*.lst"), 1, QString(), QString()});
    // Nothing is loaded when the file choice is cancelled.
    if (choix)
        traitements_.Charger(tampon, choix->chemin);
}

void ListesTampons::CopierversBulletins1Click(const std::vector<int> &rangees)
{
    // The guard, a non-empty selection and AjoutGrillesPermis must all pass before any grid
    // changes.
    if (!services_.TraitementPossible() || rangees.empty() ||
        !AjoutGrillesPermis(session_, services_.Messages(), false))
        return;
    // Selected memory records are copied into the bulletin grids inside the session's
    // modification, with the first gain value from the configuration.
    const BilanCopieGrilles bilan = session_.ModifierGrillesBulletins([&](EtatGrilles &etat) {
        return CopierVersGrilles(session_.Listes().ListeMemoire, rangees,
                                 session_.Config().Gains.ValeursGain[0], etat);
    });
    if (bilan.Message)
        services_.Messages().MessageInfo(QStringLiteral("Tous les bulletins sont remplis..."),
                                         QStringLiteral("Message"), *bilan.Message);
    // The signal follows every copy that got past the checks, even when all bulletins were already
    // full.
    emit grillesChoixAjoutees();
}
