#include "ui/lists/ListesTampons.h"

#include "core/app/Configuration.h"
#include "core/lists/CommandesListes.h"
#include "core/lists/SousListes.h"
#include "core/session/Session.h"
#include "platform/Controles.h"
#include "platform/DialoguesFichiers.h"
#include "platform/Messagerie.h"
#include "platform/Polices.h"
#include "platform/liste/ListeLignes.h"
#include "ui/app/ServicesFenetre.h"
#include "ui/lists/ChargementListe.h"
#include "ui/lists/DivisionListe.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

const QString Message = QStringLiteral("Message");
QString TexteTypesDifferents(bool deplacement)
{
    return deplacement ? QStringLiteral("Déplacement impossible, les deux listes ne sont pas du même type...")
                       : QStringLiteral("Copie impossible, les deux listes ne sont pas du même type...");
}
const QString NomsBoites[] = {QStringLiteral("ListBox"), QStringLiteral("ListBox1"),
                              QStringLiteral("ListBox2"), QStringLiteral("ListBox3")};
const char *const NomsListes[] = {"principale", "I", "II", "III"};

} // namespace

ListesTampons::ListesTampons(Session &session, ServicesFenetre &services, ListeLignes *listeMemoire,
                             QWidget *parent)
    : QWidget(parent), session_(session), services_(services)
{
    setObjectName("Manipulation");
    boites_[0] = listeMemoire;
    division_ = new DivisionListe([this] { return session_.Listes.ListeMemoire.Nombre(); },
                                  services_.Messages(), this);
    CheckBoxDrag =
        CreerControle<QCheckBox>(this, "CheckBoxDrag", QStringLiteral("&Glisser/Déplacer verrouillé"),
                                 QStringLiteral("Un clic sur la liste en mémoire ne montre pas les "
                                                "statistiques de sa combinaison"));
    CheckBoxDrag->setChecked(true);
    auto *colonne = new QVBoxLayout(this);
    colonne->addWidget(division_);
    colonne->addWidget(CheckBoxDrag);
    auto *tampons = new QHBoxLayout;
    for (Tampon t : {Tampon::I, Tampon::II, Tampon::III})
        tampons->addWidget(ConstruireTampon(t), 1);
    colonne->addLayout(tampons, 1);

    const QPixmap une(QStringLiteral(":/curseurs/curseur35.png"));
    const QPixmap plusieurs(QStringLiteral(":/curseurs/curseur36.png"));
    for (ListeOnglet liste : {ListeOnglet::Memoire, ListeOnglet::I, ListeOnglet::II, ListeOnglet::III}) {
        ListeLignes *boite = Boite(liste);
        boite->FixerCurseursGlisser(une, plusieurs);
        boite->AccepterDepots([liste](const QString &source) {
            // La liste en mémoire ne reçoit que des listes tampons.
            return source == NomsBoites[1] || source == NomsBoites[2] || source == NomsBoites[3] ||
                   (liste != ListeOnglet::Memoire && source == NomsBoites[0]);
        });
        connect(boite, &ListeLignes::depot, this,
                [this, liste](const QString &source) { Depot(liste, source); });
        menus_[std::size_t(liste)] = ConstruireMenu(liste);
        boite->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(boite, &QWidget::customContextMenuRequested, this,
                [this, liste, boite](const QPoint &point) { OuvrirMenu(liste, boite->viewport(), point); });
    }
    connect(division_, &DivisionListe::sousListeDemandee, this, &ListesTampons::AfficherSousListe);
}

QWidget *ListesTampons::ConstruireTampon(Tampon tampon)
{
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
    const char *const romains[] = {"I", "II", "III"};
    e.ouvrir = CreerControle<QPushButton>(
        groupe,
        i == 0   ? "BitBtnWithColor9"
        : i == 1 ? "BitBtnWithColor11"
                 : "BitBtnWithColor13",
        QStringLiteral("Ouvrir %1").arg(QLatin1String(romains[i])),
        QStringLiteral("Charger une liste dans la liste tampon %1").arg(QLatin1String(romains[i])));
    const ListeCombinaisons &liste = session_.Listes.ListeTampon(tampon);
    auto *boite =
        new ListeLignes([&liste] { return liste.Nombre(); },
                        [&liste](qsizetype r) { return liste.TexteLigne(r); }, CapaciteListeDefaut, groupe);
    boite->setObjectName(NomsBoites[i + 1]);
    boite->setFont(QFont(Polices::Mono));
    boite->PermettreGlisser(true);
    boites_[std::size_t(i + 1)] = boite;

    // Chaque valeur suit son titre sur sa ligne, sans jamais passer dessous : les en-têtes des
    // trois listes gardent la même hauteur (donc leurs boîtes aussi) quels que soient les
    // textes ; trop longue pour sa ligne, une valeur est coupée à droite.
    auto *entete = new QVBoxLayout;
    const auto ligne = [&](const char *quoi, const QString &titre, QLabel *valeur) {
        auto *rangee = new QHBoxLayout;
        rangee->addWidget(
            CreerControle<QLabel>(groupe, QStringLiteral("LabelTitre%1Tamp%2").arg(quoi).arg(i + 1), titre));
        valeur->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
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
    connect(e.ouvrir, &QPushButton::clicked, this, [this, tampon] { OuvrirListe(tampon); });
    return groupe;
}

QMenu *ListesTampons::ConstruireMenu(ListeOnglet liste)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu%1").arg(3 + int(liste)));
    QAction *titre = menu->addAction(QString());
    titre->setObjectName(liste == ListeOnglet::Memoire ? QStringLiteral("SelectMenu1")
                                                       : QStringLiteral("SelectMenuTamp%1").arg(int(liste)));
    titre->setEnabled(false);
    titres_[std::size_t(liste)] = titre;
    menu->addSeparator();
    menu->addAction(QStringLiteral("&Annuler"));
    menu->addSeparator();
    const ListeOnglet toutes[] = {ListeOnglet::Memoire, ListeOnglet::I, ListeOnglet::II, ListeOnglet::III};
    for (const bool copie : {false, true})
        for (ListeOnglet autre : toutes) {
            if (autre == liste)
                continue;
            const QString nom = QString::fromLatin1(NomsListes[int(autre)]);
            const QString texte = autre == ListeOnglet::Memoire
                                      ? (copie ? QStringLiteral("Copier vers Liste Principale")
                                               : QStringLiteral("Déplacer vers Liste principale"))
                                      : (copie ? QStringLiteral("Copier vers Liste ")
                                               : QStringLiteral("Déplacer vers Liste ")) +
                                            nom;
            menu->addAction(texte, this, [this, liste, autre, copie] {
                if (copie)
                    Copier(liste, autre, Boite(liste)->RangeesSelectionnees());
                else
                    Deplacer(liste, autre);
            });
        }
    if (liste == ListeOnglet::Memoire)
        menu->addAction(QStringLiteral("Copier vers les &bulletins"), this, [this] {
            if (CopierVersBulletins && !Boite(ListeOnglet::Memoire)->RangeesSelectionnees().empty())
                CopierVersBulletins(Boite(ListeOnglet::Memoire)->RangeesSelectionnees());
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

void ListesTampons::OuvrirMenu(ListeOnglet liste, QWidget *zone, const QPoint &point)
{
    ListeLignes *lignes = Boite(liste);
    if (lignes->NbRangees() == 0 ||
        (liste == ListeOnglet::Memoire && !(MenuMemoirePermis && MenuMemoirePermis())))
        return;
    titres_[std::size_t(liste)]->setText(TitreMenuListe(qsizetype(lignes->RangeesSelectionnees().size())));
    menus_[std::size_t(liste)]->popup(zone->mapToGlobal(point));
}

void ListesTampons::OuvrirMenuMemoire(QWidget *zone, const QPoint &point)
{
    OuvrirMenu(ListeOnglet::Memoire, zone, point);
}

ListeCombinaisons &ListesTampons::Liste(ListeOnglet liste)
{
    return liste == ListeOnglet::Memoire ? session_.Listes.ListeMemoire
                                         : session_.Listes.ListeTampon(TamponDe(liste));
}

bool ListesTampons::GlisserVerrouille() const
{
    return CheckBoxDrag->isChecked();
}

void ListesTampons::DivisionAuRepos()
{
    division_->AuRepos();
}

void ListesTampons::MontrerTampon(Tampon tampon)
{
    const ListeCombinaisons &liste = session_.Listes.ListeTampon(tampon);
    EnTete &e = entetes_[std::size_t(tampon)];
    Boite(ListeOnglet(int(tampon) + 1))->Rafraichir();
    e.jauge->setValue(0);
    e.titre->setText(TitreListeTampon(tampon, liste.K()));
    e.nombre->setText(QString::number(Boite(ListeOnglet(int(tampon) + 1))->NbRangees()));
    e.memoire->setText(TexteModeStockage(liste.Mode()));
    e.intervalle->setText(TexteIntervalleListe(liste.TirageInf(), liste.TirageSup()));
}

void ListesTampons::RafraichirTampon(Tampon tampon)
{
    ListeLignes *boite = Boite(ListeOnglet(int(tampon) + 1));
    boite->Rafraichir();
    entetes_[std::size_t(tampon)].nombre->setText(QString::number(boite->NbRangees()));
}

void ListesTampons::ApresSortie(ListeOnglet liste)
{
    if (Liste(liste).EstVide())
        Vider(liste);
    else if (liste == ListeOnglet::Memoire)
        MontrerListeMemoire();
    else
        RafraichirTampon(TamponDe(liste));
}

void ListesTampons::ApresEntreeMemoire(int ancienInf, int ancienSup)
{
    const ListeCombinaisons &memoire = session_.Listes.ListeMemoire;
    if (memoire.TirageInf() != ancienInf || memoire.TirageSup() != ancienSup) {
        session_.ChangerIntervalle(memoire.TirageInf(), memoire.TirageSup());
        IntervalleChange(ancienInf, ancienSup);
    }
    MontrerListeMemoire();
}

void ListesTampons::DebutOperation(qsizetype maximum)
{
    services_.AfficherProgression(0, int(std::max<qsizetype>(maximum, 1)));
    services_.AfficherStatut(QStringLiteral("Opération mémoire en cours..."));
}

void ListesTampons::FinOperation()
{
    services_.AfficherProgression(0, 1);
    services_.AfficherStatut(QString());
}

void ListesTampons::Copier(ListeOnglet source, ListeOnglet destination, const std::vector<int> &rangees)
{
    if (rangees.empty() || !services_.TraitementPossible())
        return;
    ListeCombinaisons &depart = Liste(source), &arrivee = Liste(destination);
    if (destination == ListeOnglet::Memoire) {
        // Une liste en mémoire vide prend le type de la source, donc son intervalle.
        if (const auto refus = RefusIntervalleListe(depart, session_.Base.NbTirages);
            refus && arrivee.EstVide() && TypeAccepte(depart, arrivee)) {
            services_.Messages().MessageInfo(*refus, Message, QString());
            return;
        }
        const int ancienInf = session_.TirageInf(), ancienSup = session_.TirageSup();
        if (!CopierVersListePrincipale(depart, rangees, arrivee).Accepte) {
            services_.Messages().MessageInfo(TexteTypesDifferents(false), Message, QString());
            return;
        }
        ApresEntreeMemoire(ancienInf, ancienSup);
        return;
    }
    const int capacite = session_.Config.CapaciteListe;
    const qsizetype avant = arrivee.Nombre();
    if (!BilanAccepte(CopierSelection(depart, rangees, arrivee, capacite), false))
        return;
    if (avant != capacite)
        MontrerTampon(TamponDe(destination));
}

void ListesTampons::Deplacer(ListeOnglet source, ListeOnglet destination)
{
    const std::vector<int> rangees = Boite(source)->RangeesSelectionnees();
    if (rangees.empty() || !services_.TraitementPossible())
        return;
    ListeCombinaisons &depart = Liste(source), &arrivee = Liste(destination);
    DebutOperation(qsizetype(rangees.size()));
    if (destination == ListeOnglet::Memoire) {
        if (const auto refus = RefusIntervalleListe(depart, session_.Base.NbTirages);
            refus && arrivee.EstVide() && TypeAccepte(depart, arrivee)) {
            FinOperation();
            services_.Messages().MessageInfo(*refus, Message, QString());
            return;
        }
        const int ancienInf = session_.TirageInf(), ancienSup = session_.TirageSup();
        const bool accepte = DeplacerVersListePrincipale(depart, rangees, arrivee).Accepte;
        FinOperation();
        if (!accepte) {
            services_.Messages().MessageInfo(TexteTypesDifferents(true), Message, QString());
            return;
        }
        ApresEntreeMemoire(ancienInf, ancienSup);
        ApresSortie(source);
        return;
    }
    const int capacite = session_.Config.CapaciteListe;
    const qsizetype avant = arrivee.Nombre();
    const BilanTransfert bilan = DeplacerSelection(depart, rangees, arrivee, capacite);
    FinOperation();
    if (!BilanAccepte(bilan, true) || avant == capacite)
        return;
    MontrerTampon(TamponDe(destination));
    ApresSortie(source);
}

bool ListesTampons::BilanAccepte(const BilanTransfert &bilan, bool deplacement)
{
    if (!bilan.Accepte) {
        services_.Messages().MessageInfo(TexteTypesDifferents(deplacement), Message, QString());
        return false;
    }
    if (bilan.CapaciteAtteinte)
        services_.Messages().MessageInfo(QStringLiteral("La liste a atteint sa capacité maximum..."), Message,
                                         TexteCapaciteAtteinte(bilan.Transferees, deplacement));
    return true;
}

void ListesTampons::Depot(ListeOnglet destination, const QString &source)
{
    for (int i = 0; i < 4; ++i)
        if (NomsBoites[i] == source) {
            // Un dépôt copie toujours ; rien de choisi, rien à copier.
            Copier(ListeOnglet(i), destination, Boite(ListeOnglet(i))->RangeesSelectionnees());
            return;
        }
}

void ListesTampons::Supprimer(ListeOnglet liste)
{
    if (!services_.TraitementPossible())
        return;
    const std::vector<int> rangees = Boite(liste)->RangeesSelectionnees();
    if (qsizetype(rangees.size()) == Liste(liste).Nombre()) {
        Vider(liste);
        return;
    }
    DebutOperation(qsizetype(rangees.size()));
    const qsizetype supprimees = SupprimerSelectionListe(Liste(liste), rangees);
    FinOperation();
    if (supprimees > 0)
        ApresSortie(liste);
}

void ListesTampons::Vider(ListeOnglet liste)
{
    if (!services_.TraitementPossible())
        return;
    if (liste == ListeOnglet::Memoire) {
        ViderListeMemoire();
        return;
    }
    const Tampon tampon = TamponDe(liste);
    session_.Listes.ListeTampon(tampon).Vider();
    Boite(liste)->Rafraichir();
    EnTete &e = entetes_[std::size_t(tampon)];
    e.titre->setText(TitreListeTampon(tampon));
    for (QLabel *etiquette : {e.nombre, e.memoire, e.intervalle})
        etiquette->setText(TexteListeVide);
}

void ListesTampons::Trier(ListeOnglet liste, bool croissant)
{
    if (!services_.TraitementPossible())
        return;
    TrierLexicographique(Liste(liste), croissant);
    if (liste == ListeOnglet::Memoire)
        MontrerListeMemoire();
    else
        Boite(liste)->Rafraichir();
}

void ListesTampons::RetirerDoublons(ListeOnglet liste)
{
    if (!services_.TraitementPossible())
        return;
    ListeCombinaisons &fiches = Liste(liste);
    TrierLexicographique(fiches, true);
    DebutOperation(fiches.Nombre() - 1);
    RetirerDoublonsListe(fiches);
    FinOperation();
    if (liste == ListeOnglet::Memoire)
        MontrerListeMemoire();
    else
        RafraichirTampon(TamponDe(liste));
}

void ListesTampons::OuvrirListe(Tampon tampon)
{
    if (!services_.TraitementPossible())
        return;
    ListeCombinaisons &liste = session_.Listes.ListeTampon(tampon);
    if (!liste.EstVide() && services_.Messages().AvertissementOuiNon(
                                QStringLiteral("La liste en cours sera perdue... Continuer ?"),
                                QStringLiteral("Avertissement"), QString()) != 100)
        return;
    const auto choix = ChoisirFichier(
        this, {DemandeFichier::Sorte::Ouvrir, QStringLiteral("Charger une liste"), DossierListes,
               QStringLiteral("Fichiers Listes (*.lst)|*.lst"), 1, QString(), QString()});
    if (!choix)
        return;
    services_.AfficherStatut(QStringLiteral("Chargement en cours..."));
    Resultat<ListeCombinaisons> lue =
        ChargerFichierListe(choix->chemin, session_.Config.Gains, session_.Base.NbTirages);
    services_.AfficherStatut(QString());
    if (!lue) {
        services_.Messages().MessageErreur(QStringLiteral("Cette liste ne peut pas être ouverte."),
                                           QStringLiteral("Erreur"), lue.erreur());
        return;
    }
    liste = std::move(lue).valeur();
    MontrerTampon(tampon);
}

void ListesTampons::AfficherSousListe(Tampon tampon, qsizetype numero, qsizetype parSousListe)
{
    if (!services_.TraitementPossible())
        return;
    CopierSousListe(session_.Listes.ListeMemoire, numero, parSousListe, session_.Listes.ListeTampon(tampon));
    MontrerTampon(tampon);
}
