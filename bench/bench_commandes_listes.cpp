// Les commandes des listes dans la vraie fenêtre, sur un vrai affichage, à 1 906 884 fiches : la
// grande liste de GrandesListes.h (fiches de 70 octets, 127 Mo ; pour les tris et le retrait des
// occurrences multiples, aussi en fiches de 20 octets, les plus petites d'une grande liste), dans la
// liste en mémoire ou une liste tampon. Chaque
// commande est faite comme par son contrôle (un clic, une commande de menu), dans la boucle
// d'événements, qui tourne ensuite jusqu'à la fin de ses traitements de fond et un peu au-delà.
// L'affichage est celui de l'utilisateur : lancé sans plate-forme (QT_QPA_PLATFORM vide), le banc se
// relance sous un serveur X virtuel de 1280 × 800 et un vrai gestionnaire de fenêtres
// (cmake/sous-gestionnaire-fenetres.sh : Xvfb et icewm), où chaque dessin passe par le serveur X.
// « Ouvrir » passe par le vrai dialogue de fichiers, où le nom du fichier est écrit et validé par
// Entrée.
//
// Sur la page « Systèmes réducteurs », le plus grand système des catalogues (le plan de
// tools/systemes/plans qui a le plus de grilles) : ouvert par « &Ouvrir un système » à la place d'un
// petit, « Continuer? » et le vrai dialogue de fichiers validés par Entrée ; les lignes de ses grilles
// mises dans la liste, le système remplacé dans la session ; enregistré par « &Sauver le système ».
// fiches_egales y compte les grilles vérifiées : les lignes de la liste contre celles du plan, écrites
// à part ; le fichier enregistré relu par le lecteur du programme, ses grilles contre celles du plan.
// Sans liste traitée, ces commandes n'ont pas de crete_sur_liste.
//
// PasFilPrincipal, pour chaque commande :
// - duree_ms : du geste à la fin de ses traitements (médiane), en ses parts : tache_ms, les corps de
//   ses traitements de fond ; remise_ms, de la fin de chacun à sa fin livrée au fil principal ;
//   fil_principal_ms, le reste (lancement, travail entre deux traitements, fin) ; puis
//   premier_dessin_ms, de la fin au premier dessin de la fenêtre qui la suit ; et ce que la mémoire y
//   a coûté au processus entier (fautes de page, systeme_ms : temps passé dans le système) ;
// - pire_pas_ms : le plus long pas du fil principal, vu par une sonde de la boucle (un appel mis en
//   file toutes les 5 ms ; ce qui le retarde au-delà est un pas), le plus long des passages, à côté
//   de l'objectif d'une image (objectif_pas_ms = 16,7), le temps de processeur du fil principal
//   pendant ce pas (processeur_du_pire_pas_ms, Sonde), celui qu'il y a attendu son tour, prêt à
//   tourner (tour_du_pire_pas_ms : le reste, il dormait), et le moment où le pas a fini, compté
//   depuis le geste (pire_pas_a_ms) ;
// - crete_sur_liste : le plus haut de la mémoire résidente (MemoireCrete.h) pendant la commande, la liste
//   qu'elle traite comprise, sur la plus grande mémoire de cette liste, avant ou après (objectif
//   1,2) ;
// - fiches_egales : les fiches de la liste obtenue, vérifiées égales, dans le même ordre, à celles
//   de la référence (ReferenceGrandesListes.h : la recherche, les tris, le retrait des occurrences
//   multiples, le chargement), aux fiches attendues d'un transfert (copie, déplacement,
//   suppression, sous-liste), ou, pour « &Rangs », au remplissage du cœur mené à part.
// ArretCommande : le délai d'un « STOP » (le bouton de la commande : « COMB 5 », « Ouvrir » de sa
// liste tampon, « &Trier Liste » pour la liste en mémoire, « &Rangs »), cliqué dix fois au premier tour
// de la boucle après le geste (0 %), puis à 50 et 95 % de la durée de la commande sans arrêt, jusqu'à
// l'état montré : la fin livrée au fil principal (la liste rendue), puis le premier dessin de la
// fenêtre qui la suit, envoyé au serveur X. pire_ms, à côté de l'objectif (objectif_ms = 100), et
// arrets le nombre de demandes venues avant la fin. Le fichier d'« Ouvrir » y est donné sans
// dialogue (couture des dialogues) : l'arrêt vise le chargement.
//
// La charge de la machine est dans l'en-tête du banc (Load Average) : une machine chargée retient
// le fil principal comme les traitements ; mesurer plusieurs fois.
#include "GrandesListes.h"
#include "MemoireCrete.h"
#include "commun/AttenteEvenements.h"

#include "core/search/BornesRecherche.h"
#include "core/session/Session.h"
#include "platform/ApplicationProtegee.h"
#include "platform/CoutureDialogues.h"
#include "platform/DialogueTache.h"
#include "platform/liste/ListeLignes.h"
#include "systemes/SystemeDuPlan.h"
#include "ui/fenetre/KenoMain.h"
#include "ui/lists/DivisionListe.h"
#include "ui/lists/ListesTampons.h"
#include "ui/lists/OngletCombinaisons.h"
#include "ui/lists/PageStatsCombinaison.h"
#include "ui/systems/FichierSysteme.h"
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <time.h>
#include <unistd.h>

namespace
{

using namespace grandes_listes;

constexpr double ObjectifPasMs = 1000.0 / 60.0;
constexpr double ObjectifCrete = 1.2;
constexpr double ObjectifArretMs = 100.0;
constexpr int Boite = 32736; // les rangées d'une boîte pleine
constexpr std::size_t Largeur = 35;
// Les numéros de la dernière fiche de la grande liste (la dernière des combinaisons jamais sorties).
const std::vector<int> Derniere = {45, 46, 47, 48, 49};

// La sonde : un appel mis en file toutes les 5 ms ; le retard de l'un sur le précédent, au-delà des
// 5 ms, est un pas du fil principal. Du plus long, elle garde aussi le temps de processeur du fil
// principal entre les deux appels qui l'encadrent, et le temps qu'il y a passé prêt à tourner sans
// processeur (son tour sur une machine chargée, /proc/thread-self/schedstat) : le reste du pas, il
// attendait, endormi (le serveur X, un verrou, un autre fil).
class Sonde
{
public:
    Sonde()
    {
        minuterie_.setTimerType(Qt::PreciseTimer);
        minuterie_.setInterval(Intervalle);
        QObject::connect(&minuterie_, &QTimer::timeout, [this] {
            const qint64 maintenant = horloge_.nsecsElapsed();
            const qint64 processeur = TempsProcesseurNs(), tour = AttenteDuTourNs();
            const qint64 pas = maintenant - precedent_ - qint64(Intervalle) * 1'000'000;
            if (pas > pire_) {
                pire_ = pas;
                finDuPire_ = Horloge::now();
                processeurDuPire_ = processeur - processeurPrecedent_;
                tourDuPire_ = tour - tourPrecedent_;
            }
            precedent_ = maintenant;
            processeurPrecedent_ = processeur;
            tourPrecedent_ = tour;
        });
        horloge_.start();
        processeurPrecedent_ = TempsProcesseurNs();
        tourPrecedent_ = AttenteDuTourNs();
        minuterie_.start();
    }
    double PireMs() const { return double(pire_) / 1e6; }
    double ProcesseurDuPireMs() const { return double(processeurDuPire_) / 1e6; }
    double TourDuPireMs() const { return double(tourDuPire_) / 1e6; }
    Horloge::time_point FinDuPire() const { return finDuPire_; }

private:
    static constexpr int Intervalle = 5;
    // Le temps de processeur du fil principal.
    static qint64 TempsProcesseurNs()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    }
    // Le temps que le fil principal a passé prêt à tourner, à attendre un processeur.
    static qint64 AttenteDuTourNs()
    {
        long long processeur = 0, attente = 0;
        if (std::FILE *etat = std::fopen("/proc/thread-self/schedstat", "r")) {
            if (std::fscanf(etat, "%lld %lld", &processeur, &attente) != 2)
                attente = 0;
            std::fclose(etat);
        }
        return attente;
    }
    QTimer minuterie_;
    QElapsedTimer horloge_;
    qint64 precedent_ = 0, pire_ = 0, processeurPrecedent_ = 0, processeurDuPire_ = 0, tourPrecedent_ = 0,
           tourDuPire_ = 0;
    Horloge::time_point finDuPire_;
};

// Les moments des traitements de fond d'une commande (ControleurTraitements::SurMoment), notés de
// leurs fils : la part de la tâche (corps commencé à corps fini) et celle de la remise au fil
// principal (corps fini à fin livrée).
class Chronologie
{
public:
    void Noter(IdTraitement id, MomentTraitement moment)
    {
        const auto maintenant = Horloge::now();
        std::lock_guard verrou(verrou_);
        moments_[id][std::size_t(moment)] = maintenant;
    }
    void Effacer()
    {
        std::lock_guard verrou(verrou_);
        moments_.clear();
    }
    // La somme, sur les traitements, de la durée de l'un de leurs moments au suivant.
    double PartMs(MomentTraitement depuis, MomentTraitement jusqua)
    {
        std::lock_guard verrou(verrou_);
        double ms = 0;
        for (const auto &[id, t] : moments_)
            if (t[std::size_t(depuis)] != Horloge::time_point() &&
                t[std::size_t(jusqua)] != Horloge::time_point())
                ms +=
                    std::chrono::duration<double, std::milli>(t[std::size_t(jusqua)] - t[std::size_t(depuis)])
                        .count();
        return ms;
    }

private:
    std::mutex verrou_;
    std::map<IdTraitement, std::array<Horloge::time_point, 3>> moments_;
};

// L'application du programme, qui note la fin de chaque dessin d'une fenêtre (son UpdateRequest : les
// contrôles changés dessinés, puis envoyés au serveur X).
class ApplicationBanc : public ApplicationProtegee
{
public:
    using ApplicationProtegee::ApplicationProtegee;
    bool notify(QObject *destinataire, QEvent *evenement) override
    {
        const bool dessin = evenement->type() == QEvent::UpdateRequest && destinataire->isWidgetType() &&
                            static_cast<QWidget *>(destinataire)->isWindow();
        const bool fait = ApplicationProtegee::notify(destinataire, evenement);
        if (dessin)
            finDessin_ = Horloge::now();
        return fait;
    }
    Horloge::time_point FinDernierDessin() const { return finDessin_; }

private:
    Horloge::time_point finDessin_;
};

// La fenêtre, créée une fois dans un dossier de programme temporaire, sur « Combinaisons N », les
// statistiques d'une combinaison montrées.
class Fenetre
{
public:
    Fenetre()
    {
        // Le dossier du programme préparé comme par ./run, d'après le modèle data/ ; la fenêtre et
        // ses dialogues créés comme par le programme, puis chaque message prévu par le banc.
        QProcess::execute(BRISAMUND_SOURCES "/cmake/preparer-dossier.sh",
                          {BRISAMUND_SOURCES "/data", dossier_.path()});
        QDir::setCurrent(dossier_.path());
        fenetre_ = std::make_unique<TKenoMainForm>();
        fenetre_->Traitements().SurMoment = [this](IdTraitement id, MomentTraitement moment) {
            chronologie_.Noter(id, moment);
        };
        fenetre_->FormCreate();
        fenetre_->CreerDialogues();
        CoutureDialogues::Instance().DefinirMode(ModeDialogues::Script);
        fenetre_->show();
        fenetre_->MontrerPage(PageFenetre::CombinaisonsN);
        // Sous un gestionnaire de fenêtres : son panneau posé, la fenêtre active.
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            AttendreQue(
                [this] {
                    const QScreen *ecran = fenetre_->screen();
                    return ecran->availableGeometry() != ecran->geometry() && fenetre_->isActiveWindow();
                },
                5000);
        // Une combinaison montrée dans « Stats », que chaque changement de la liste en mémoire y
        // fait chercher : la dernière fiche de la grande liste.
        const std::vector<std::uint16_t> derniere(Derniere.begin(), Derniere.end());
        Controle<PageStatsCombinaison>("Stats")->AfficherStatsCombinaison(derniere, false);
        BornesRecherche bornes = Donnees().Bornes();
        bornes.Tirages(5) = Base().NbTirages;
        bornes.Borne(5) = {0, 1};
        Donnees().ChangerBornes(bornes);
    }
    static Fenetre &Instance()
    {
        static int argc = 1;
        static char nom[] = "bench_commandes_listes";
        static char *argv[] = {nom, nullptr};
        // Jamais détruites : le banc finit avec elles (détruites à la sortie du programme, après les
        // objets globaux de Qt, elles les retrouveraient détruits).
        static ApplicationBanc *application = new ApplicationBanc(argc, argv);
        static Fenetre *fenetre = new Fenetre;
        Q_UNUSED(application);
        return *fenetre;
    }
    static const ApplicationBanc &Application() { return *static_cast<ApplicationBanc *>(qApp); }

    Session &Donnees() { return fenetre_->SessionEnCours(); }
    void Page(PageFenetre page) { fenetre_->MontrerPage(page); }
    const ListeCombinaisons &Liste(ListeStockee quelle) { return Donnees().Liste(quelle); }
    template <class T> T *Controle(const char *nom) { return fenetre_->findChild<T *>(nom); }
    ListesTampons &Tampons() { return *Controle<ListesTampons>("Manipulation"); }
    void Cliquer(const char *nom) { Controle<QAbstractButton>(nom)->click(); }
    // 0 : les plus ou moins sorties, 1 : selon les bornes, 2 : la manipulation de listes.
    void Mode(int mode)
    {
        auto *liste = Controle<QComboBox>("ComboBox1");
        liste->setCurrentIndex(mode);
        emit liste->activated(mode);
    }
    QString Chemin(const QString &nom) const { return dossier_.filePath(nom); }
    Chronologie &Moments() { return chronologie_; }

    // Un traitement de fond tourne, ou un travail par étapes du fil principal tient la garde.
    bool Occupee() { return fenetre_->Occupe(); }
    // La boucle tourne ms millisecondes.
    void Tourner(int ms)
    {
        QEventLoop boucle;
        QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
        boucle.exec();
    }
    // Les dialogues de fichiers montrés (Mener, pour PasFilPrincipal) ou donnés par la couture.
    void FixerDialoguesReels(bool reels) { dialoguesReels_ = reels; }
    // Le fichier choisi par le bouton nommé (« Ouvrir », « &Sauver le système »...) : dans le vrai
    // dialogue, dès qu'il est actif, son nom écrit dans le champ du nom, puis Entrée pressée (ses
    // événements mis en file) ; un message montré avant lui (« Continuer? ») reçoit Entrée, sa
    // réponse par défaut.
    void Ouvrir(const char *bouton, const QString &chemin)
    {
        CoutureDialogues &couture = CoutureDialogues::Instance();
        if (!dialoguesReels_) {
            couture.AjouterChoixFichier(chemin);
            Cliquer(bouton);
            return;
        }
        couture.DefinirMode(ModeDialogues::Reel);
        auto *attente = new QTimer;
        attente->setInterval(5);
        QObject::connect(attente, &QTimer::timeout, [attente, nom = QFileInfo(chemin).fileName()] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isActiveWindow())
                return;
            QWidget *destinataire = modal;
            if (auto *dialogue = qobject_cast<QFileDialog *>(modal)) {
                auto *champ = dialogue->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                champ->setText(nom);
                destinataire = champ;
                attente->deleteLater();
            } else if (!qobject_cast<DialogueTache *>(modal)) {
                return;
            }
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QCoreApplication::postEvent(destinataire,
                                            new QKeyEvent(type, Qt::Key_Return, Qt::NoModifier));
        });
        attente->start();
        Cliquer(bouton); // rendu quand le dialogue est fermé
        couture.DefinirMode(ModeDialogues::Script);
    }
    // La fin des traitements de fond, puis ce qui reste à libérer : les listes remises en place
    // n'ont plus rien en route.
    void Attendre()
    {
        while (Occupee())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        fenetre_->Traitements().ArreterEtAttendreTout();
    }
    // Les listes remises (hors mesure) : la libération des précédentes attendue.
    void Remettre(ListeStockee quelle, const ListeCombinaisons &liste)
    {
        Donnees().RemplacerListe(quelle, liste);
        Attendre();
    }
    void Vider(ListeStockee quelle)
    {
        Donnees().ViderListe(quelle);
        Attendre();
    }

private:
    QTemporaryDir dossier_;
    Chronologie chronologie_;
    std::unique_ptr<TKenoMainForm> fenetre_;
    bool dialoguesReels_ = false;
};

// Une commande : ce qu'elle trouve en place (hors mesure), le geste qui la fait, le bouton de son
// « STOP », la liste qu'elle traite (pour la mémoire ; aucune pour une commande des systèmes) et la
// vérification de ce qu'elle laisse (le nombre de fiches, ou de grilles, égales à l'attendu, rien
// quand une diffère).
struct Commande {
    const char *nom;
    std::function<void(Fenetre &)> preparer;
    std::function<void(Fenetre &)> faire;
    const char *arret;
    std::optional<ListeStockee> liste;
    std::function<std::optional<qsizetype>(Fenetre &)> verifier;
};

// Les mots de la liste égaux à ceux des morceaux, bout à bout.
std::optional<qsizetype> Egale(const ListeCombinaisons &liste,
                               std::initializer_list<std::span<const std::uint16_t>> morceaux)
{
    std::size_t debut = 0;
    for (const std::span<const std::uint16_t> morceau : morceaux) {
        if (debut + morceau.size() > liste.Mots().size() ||
            !std::ranges::equal(liste.Mots().subspan(debut, morceau.size()), morceau))
            return std::nullopt;
        debut += morceau.size();
    }
    if (debut != liste.Mots().size())
        return std::nullopt;
    return liste.Nombre();
}

std::span<const std::uint16_t> Mots(const ListeCombinaisons &liste)
{
    return liste.Mots();
}

// Les premières fiches de la grande liste (une boîte pleine) et le reste.
std::span<const std::uint16_t> Tete()
{
    return Mots(GrandeListe()).first(Boite * Largeur);
}
std::span<const std::uint16_t> Queue()
{
    return Mots(GrandeListe()).subspan(Boite * Largeur);
}

// Les mots attendus, faits une fois pour chaque clé, à leur première demande.
template <class Faire> const reference::Mots &UneFois(int cle, const Faire &faire)
{
    static std::map<int, reference::Mots> faits;
    auto trouves = faits.find(cle);
    if (trouves == faits.end())
        trouves = faits.emplace(cle, faire()).first;
    return trouves->second;
}

const reference::Mots &RechercheAttendue()
{
    return UneFois(0, [] {
        std::vector<int> tous(49);
        std::iota(tous.begin(), tous.end(), 1);
        return reference::ListeBornes(TiragesReference(), 5, tous, 0, 1, TousRangsStockes);
    });
}

// Les références sur la grande liste d'un mode : ses fiches de 70 octets (tous les rangs) ou de 20 (le
// premier rang seul).
std::size_t LargeurDuMode(int mode)
{
    return reference::LongueurFiche(5, mode);
}

const reference::Mots &TriAttendu(int mode, bool croissant)
{
    return UneFois(2 * mode + int(croissant), [=] {
        return reference::TriParCle(MotsDe(GrandeListe(mode)), LargeurDuMode(mode),
                                    reference::CleNumeros(5, mode, croissant));
    });
}

const reference::Mots &SansDoublonsAttendu(int mode)
{
    return UneFois(mode, [=] { return reference::SansDoublons(MotsDe(GrandeListeDoublons(mode)), 5, mode); });
}

// Les rangs de la grande liste remplis, comme par « &Rangs ».
const reference::Mots &RangsAttendus()
{
    return UneFois(0, [] {
        reference::Mots mots = MotsDe(GrandeListe());
        reference::RemplirRangs(TiragesReference(), mots, 5);
        return mots;
    });
}

// Sans les occurrences multiples qu'a ajoutées la copie de la première boîte de la grande liste.
const reference::Mots &SansDoublonsApresCopieAttendu()
{
    return UneFois(TousRangsStockes + 1, [] {
        reference::Mots mots = MotsDe(GrandeListe());
        mots.insert(mots.end(), Tete().begin(), Tete().end());
        return reference::SansDoublons(mots, 5, TousRangsStockes);
    });
}

// « Ecart » croissant, dans le bloc du rang le plus haut (son deuxième mot), en entier signé.
const reference::Mots &EcartAttendu(int mode)
{
    return UneFois(mode, [=] {
        const std::size_t ecart = mode == TousRangsStockes ? 5 * 5 + 1 : 1;
        return reference::TriParCle(
            MotsDe(GrandeListe(mode)), LargeurDuMode(mode),
            [ecart](const std::uint16_t *fiche) { return std::int16_t(fiche[ecart]); });
    });
}

// Le fichier de la grande liste, rangs remplis, et ses mots relus par la référence.
const QString &FichierGrandeListe(Fenetre &f)
{
    static const QString chemin = [&f] {
        const QString c = f.Chemin("Listes/Grande.lst");
        reference::EcrireArchive(
            c, "Grande.tmp",
            reference::TexteFichier(5, TousRangsStockes, 1, 100, MotsDe(GrandeListeRangs())));
        return c;
    }();
    return chemin;
}

// La grande liste dans la liste en mémoire, montrée au mode donné, les autres listes vides, ses
// rangées (une boîte) choisies.
void GrandeEnMemoire(Fenetre &f, int mode, const ListeCombinaisons &liste = GrandeListe())
{
    f.Page(PageFenetre::CombinaisonsN); // qu'une commande des systèmes a pu quitter
    for (const ListeStockee tampon : {ListeStockee::I, ListeStockee::II, ListeStockee::III})
        f.Vider(tampon);
    f.Remettre(ListeStockee::Memoire, liste);
    f.Mode(mode == 1 ? 2 : 1); // un changement de mode montre la liste en mémoire
    f.Mode(mode);
    f.Tampons().Boite(ListeStockee::Memoire)->SelectionnerTout();
}

// « COMB 5 » sur la grande liste au mode selon les bornes, rien en mémoire, et le tri de la recherche
// par défaut (NbFois décroissant), qu'une commande d'avant (« &Trier Liste ») a pu changer.
void Comb5APreparer(Fenetre &f)
{
    GrandeEnMemoire(f, 1);
    f.Vider(ListeStockee::Memoire);
    f.Cliquer("RadioGroupTri_0");   // « NbFois »
    f.Cliquer("RadioGroupOrdre_1"); // « Décroissant »
}

// La grande liste dans la liste tampon donnée (une boîte choisie), les deux autres vides, en mémoire
// aussi quand `memoire`.
void GrandeEnTampon(Fenetre &f, ListeStockee tampon, bool memoire)
{
    GrandeEnMemoire(f, 2);
    if (!memoire)
        f.Vider(ListeStockee::Memoire);
    f.Remettre(tampon, GrandeListe());
    f.Tampons().Boite(tampon)->SelectionnerTout();
}

// Le plus grand système des catalogues : le plan qui a le plus de grilles (tools/systemes/plans).
const TSysteme &PlusGrandSysteme()
{
    static const TSysteme systeme = [] {
        QByteArray plus;
        const auto grilles = [](const QByteArray &plan) {
            return plan.simplified().split(' ').value(4).toInt();
        };
        QDirIterator plans(BRISAMUND_SOURCES "/tools/systemes/plans", {"*.txt"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (plans.hasNext()) {
            QFile plan(plans.next());
            if (plan.open(QIODevice::ReadOnly))
                if (QByteArray texte = plan.readAll(); grilles(texte) > grilles(plus))
                    plus = std::move(texte);
        }
        return SystemeDuPlan(plus).valeur();
    }();
    return systeme;
}

QByteArray CleSystemes(Fenetre &f)
{
    return CleSystemesDesReglages(f.Donnees().Config().IniReglages).valeur();
}

// Le fichier du plus grand système, dans le dossier des systèmes du programme.
const QString &FichierPlusGrandSysteme(Fenetre &f)
{
    static const QString chemin = [&f] {
        const QString c = f.Chemin(QStringLiteral("Systèmes/Le plus grand.syr"));
        EnregistrerFichierSysteme(c, PlusGrandSysteme(), CleSystemes(f));
        return c;
    }();
    return chemin;
}

// Les lignes de ListBox6 égales à celles des grilles du plus grand système, écrites à part : chaque
// numéro sur deux chiffres suivi d'un blanc.
std::optional<qsizetype> GrillesMontreesEgales(Fenetre &f)
{
    const auto *liste = f.Controle<QListWidget>("ListBox6");
    const std::vector<GrilleSysteme> &grilles = PlusGrandSysteme().Grilles;
    if (liste->count() != qsizetype(grilles.size()))
        return std::nullopt;
    for (int g = 0; g < liste->count(); ++g) {
        QString ligne;
        for (const int n : grilles[std::size_t(g)])
            ligne += QString::asprintf("%02d ", n);
        if (liste->item(g)->text() != ligne)
            return std::nullopt;
    }
    return liste->count();
}

// Le système donné en mémoire, sa liste remplie, sur la page des systèmes.
void SystemeEnMemoire(Fenetre &f, const TSysteme &systeme)
{
    f.Page(PageFenetre::Systemes);
    f.Donnees().RemplacerSysteme(systeme);
    f.Attendre();
}

const QString &FichierSauve(Fenetre &f)
{
    static const QString chemin = f.Chemin(QStringLiteral("Systèmes/Sauvé.syr"));
    return chemin;
}

const std::vector<Commande> &Commandes()
{
    using L = ListeStockee;
    static const std::vector<Commande> commandes = {
        {"COMB 5, selon les bornes", Comb5APreparer, [](Fenetre &f) { f.Cliquer("Comb5Search"); },
         "Comb5Search", L::Memoire,
         [](Fenetre &f) { return Egale(f.Liste(L::Memoire), {RechercheAttendue()}); }},
        {"Tri lexicographique croissant, liste I", [](Fenetre &f) { GrandeEnTampon(f, L::I, false); },
         [](Fenetre &f) { f.Tampons().Trier(L::I, true); }, "BitBtnWithColor9", L::I,
         [](Fenetre &f) { return Egale(f.Liste(L::I), {TriAttendu(TousRangsStockes, true)}); }},
        {"Tri lexicographique décroissant, liste en mémoire", [](Fenetre &f) { GrandeEnMemoire(f, 2); },
         [](Fenetre &f) { f.Tampons().Trier(L::Memoire, false); }, "ButtonTri", L::Memoire,
         [](Fenetre &f) { return Egale(f.Liste(L::Memoire), {TriAttendu(TousRangsStockes, false)}); }},
        {"Retirer occurrences multiples, liste en mémoire",
         [](Fenetre &f) { GrandeEnMemoire(f, 2, GrandeListeDoublons()); },
         [](Fenetre &f) { f.Tampons().RetirerDoublons(L::Memoire); }, "ButtonTri", L::Memoire,
         [](Fenetre &f) { return Egale(f.Liste(L::Memoire), {SansDoublonsAttendu(TousRangsStockes)}); }},
        {"Trier Liste, écart croissant",
         [](Fenetre &f) {
             GrandeEnMemoire(f, 1);
             f.Cliquer("RadioGroupTri_1");   // « Ecart »
             f.Cliquer("RadioGroupOrdre_0"); // « Croissant »
         },
         [](Fenetre &f) { f.Cliquer("ButtonTri"); }, "ButtonTri", L::Memoire,
         [](Fenetre &f) { return Egale(f.Liste(L::Memoire), {EcartAttendu(TousRangsStockes)}); }},
        {"Tri lexicographique décroissant, liste en mémoire, fiches de 20 octets",
         [](Fenetre &f) { GrandeEnMemoire(f, 2, GrandeListe(PremierRangStocke)); },
         [](Fenetre &f) { f.Tampons().Trier(L::Memoire, false); }, "ButtonTri", L::Memoire,
         [](Fenetre &f) { return Egale(f.Liste(L::Memoire), {TriAttendu(PremierRangStocke, false)}); }},
        {"Retirer occurrences multiples, liste en mémoire, fiches de 20 octets",
         [](Fenetre &f) { GrandeEnMemoire(f, 2, GrandeListeDoublons(PremierRangStocke)); },
         [](Fenetre &f) { f.Tampons().RetirerDoublons(L::Memoire); }, "ButtonTri", L::Memoire,
         [](Fenetre &f) { return Egale(f.Liste(L::Memoire), {SansDoublonsAttendu(PremierRangStocke)}); }},
        {"Trier Liste, écart croissant, fiches de 20 octets",
         [](Fenetre &f) {
             GrandeEnMemoire(f, 1, GrandeListe(PremierRangStocke));
             f.Cliquer("RadioGroupTri_1");   // « Ecart »
             f.Cliquer("RadioGroupOrdre_0"); // « Croissant »
         },
         [](Fenetre &f) { f.Cliquer("ButtonTri"); }, "ButtonTri", L::Memoire,
         [](Fenetre &f) { return Egale(f.Liste(L::Memoire), {EcartAttendu(PremierRangStocke)}); }},
        {"Rangs, liste en mémoire", [](Fenetre &f) { GrandeEnMemoire(f, 1); },
         [](Fenetre &f) { f.Cliquer("ButtonTriProfondeur"); }, "ButtonTriProfondeur", L::Memoire,
         [](Fenetre &f) { return Egale(f.Liste(L::Memoire), {RangsAttendus()}); }},
        {"Rangs, la liste que COMB 5 vient de faire",
         [](Fenetre &f) {
             Comb5APreparer(f);
             f.Cliquer("Comb5Search");
             f.Attendre();
         },
         [](Fenetre &f) { f.Cliquer("ButtonTriProfondeur"); }, "ButtonTriProfondeur", L::Memoire,
         [](Fenetre &f) { return Egale(f.Liste(L::Memoire), {RangsAttendus()}); }},
        {"Retirer occurrences multiples, celles qu'une copie vers la liste en mémoire vient d'ajouter",
         [](Fenetre &f) {
             GrandeEnTampon(f, L::I, true);
             f.Tampons().Copier(L::I, L::Memoire, f.Tampons().Boite(L::I)->RangeesSelectionnees());
             f.Attendre();
         },
         [](Fenetre &f) { f.Tampons().RetirerDoublons(L::Memoire); }, "ButtonTri", L::Memoire,
         [](Fenetre &f) { return Egale(f.Liste(L::Memoire), {SansDoublonsApresCopieAttendu()}); }},
        {"Copier vers Liste Principale, d'une boîte de la liste I",
         [](Fenetre &f) { GrandeEnTampon(f, L::I, true); },
         [](Fenetre &f) {
             f.Tampons().Copier(L::I, L::Memoire, f.Tampons().Boite(L::I)->RangeesSelectionnees());
         },
         "ButtonTri", L::Memoire,
         [](Fenetre &f) {
             return Egale(f.Liste(L::Memoire), {Mots(GrandeListe()), Tete()});
         }},
        {"Déplacer vers Liste principale, d'une boîte de la liste I",
         [](Fenetre &f) { GrandeEnTampon(f, L::I, true); },
         [](Fenetre &f) { f.Tampons().Deplacer(L::I, L::Memoire); }, "ButtonTri", L::Memoire,
         [](Fenetre &f) -> std::optional<qsizetype> {
             const auto memoire = Egale(f.Liste(L::Memoire), {Mots(GrandeListe()), Tete()});
             const auto tampon = Egale(f.Liste(L::I), {Queue()});
             if (!memoire || !tampon)
                 return std::nullopt;
             return *memoire + *tampon;
         }},
        {"Déplacer vers Liste II, d'une boîte de la liste en mémoire",
         [](Fenetre &f) { GrandeEnMemoire(f, 2); },
         [](Fenetre &f) { f.Tampons().Deplacer(L::Memoire, L::II); }, "BitBtnWithColor11", L::Memoire,
         [](Fenetre &f) -> std::optional<qsizetype> {
             const auto memoire = Egale(f.Liste(L::Memoire), {Queue()});
             const auto tampon = Egale(f.Liste(L::II), {Tete()});
             if (!memoire || !tampon)
                 return std::nullopt;
             return *memoire + *tampon;
         }},
        {"Supprimer, une boîte de la liste en mémoire", [](Fenetre &f) { GrandeEnMemoire(f, 2); },
         [](Fenetre &f) { f.Tampons().Supprimer(L::Memoire); }, "ButtonTri", L::Memoire,
         [](Fenetre &f) { return Egale(f.Liste(L::Memoire), {Queue()}); }},
        {"Copier vers Liste II, une boîte de la liste en mémoire", [](Fenetre &f) { GrandeEnMemoire(f, 2); },
         [](Fenetre &f) {
             f.Tampons().Copier(L::Memoire, L::II, f.Tampons().Boite(L::Memoire)->RangeesSelectionnees());
         },
         "BitBtnWithColor11", L::Memoire, [](Fenetre &f) { return Egale(f.Liste(L::II), {Tete()}); }},
        {"Afficher Liste N°, la dernière sous-liste dans la liste III",
         [](Fenetre &f) {
             GrandeEnMemoire(f, 2);
             f.Cliquer("DiviserListeMemoire"); // M : une boîte
             f.Cliquer("DiviserListeMemoire"); // les sous-listes faites, la III sur la dernière
         },
         [](Fenetre &f) { f.Cliquer("Button202"); }, "BitBtnWithColor13", L::Memoire,
         [](Fenetre &f) {
             const std::size_t derniere = std::size_t(GrandeListe().Nombre() - 1) / Boite * Boite * Largeur;
             return Egale(f.Liste(L::III), {Mots(GrandeListe()).subspan(derniere)});
         }},
        {"Ouvrir II, le fichier de la grande liste",
         [](Fenetre &f) {
             GrandeEnMemoire(f, 2);
             f.Vider(L::Memoire);
             FichierGrandeListe(f);
         },
         [](Fenetre &f) { f.Ouvrir("BitBtnWithColor11", FichierGrandeListe(f)); }, "BitBtnWithColor11", L::II,
         [](Fenetre &f) -> std::optional<qsizetype> {
             const std::optional<reference::Mots> lus = reference::LireFichier(FichierGrandeListe(f));
             if (!lus)
                 return std::nullopt;
             return Egale(f.Liste(L::II), {*lus});
         }},
        {"Position, la dernière fiche de la liste en mémoire", [](Fenetre &f) { GrandeEnMemoire(f, 2); },
         [](Fenetre &f) { f.Cliquer("ButtonPosition"); }, nullptr, L::Memoire,
         [](Fenetre &f) -> std::optional<qsizetype> {
             const QList<MessageAffiche> &messages = CoutureDialogues::Instance().MessagesAffiches();
             if (messages.size() != 1 ||
                 !messages[0].contenu.endsWith(QString::number(GrandeListe().Nombre())))
                 return std::nullopt;
             return Egale(f.Liste(L::Memoire), {Mots(GrandeListe())});
         }},
        {"Statistiques d'une grille consultée, la dernière fiche en mémoire",
         [](Fenetre &f) { GrandeEnMemoire(f, 2); },
         [](Fenetre &f) {
             f.Controle<OngletCombinaisons>("Keno4")->AfficherStatsGrille({0.0, Derniere, {}});
         },
         nullptr, L::Memoire,
         [](Fenetre &f) -> std::optional<qsizetype> {
             if (!f.Controle<PageStatsCombinaison>("Stats")->CombinaisonEnMemoire())
                 return std::nullopt;
             return Egale(f.Liste(L::Memoire), {Mots(GrandeListe())});
         }},
        {"Vider la Liste, liste en mémoire", [](Fenetre &f) { GrandeEnMemoire(f, 2); },
         [](Fenetre &f) { f.Tampons().Vider(L::Memoire); }, nullptr, L::Memoire,
         [](Fenetre &f) { return Egale(f.Liste(L::Memoire), {}); }},
        {"Ouvrir un système, le plus grand des catalogues, à la place d'un petit",
         [](Fenetre &f) {
             SystemeEnMemoire(f, TSysteme{});
             FichierPlusGrandSysteme(f);
         },
         [](Fenetre &f) { f.Ouvrir("BitBtn8", FichierPlusGrandSysteme(f)); }, nullptr, std::nullopt,
         GrillesMontreesEgales},
        {"Grilles du système remplacé dans la liste, le plus grand des catalogues, à la place d'un petit",
         [](Fenetre &f) {
             PlusGrandSysteme(); // fait de son plan ici, hors de la mesure, quand la rangée est seule
             SystemeEnMemoire(f, TSysteme{});
         },
         [](Fenetre &f) { f.Donnees().RemplacerSysteme(PlusGrandSysteme()); }, nullptr, std::nullopt,
         GrillesMontreesEgales},
        {"Sauver le système, le plus grand des catalogues",
         [](Fenetre &f) {
             SystemeEnMemoire(f, PlusGrandSysteme());
             QFile::remove(FichierSauve(f));
         },
         [](Fenetre &f) { f.Ouvrir("BitBtn10", FichierSauve(f)); }, nullptr, std::nullopt,
         [](Fenetre &f) -> std::optional<qsizetype> {
             const Resultat<TSysteme> relu = OuvrirFichierSysteme(FichierSauve(f), CleSystemes(f));
             if (!relu || relu.valeur() != PlusGrandSysteme())
                 return std::nullopt;
             return relu->NbGrilles;
         }},
    };
    return commandes;
}

// Ce qu'une commande a pris : sa durée (de son geste à la fin de ses traitements) et ses parts (la
// tâche de ses traitements de fond, leur remise au fil principal, le reste du fil principal :
// lancement, travail entre deux traitements et fin), puis le premier dessin qui suit la fin ; son plus
// long pas, sa crête, et le délai de son « STOP » jusqu'à l'état montré quand il est venu avant la fin.
struct Mesure {
    double dureeMs = 0, tacheMs = 0, remiseMs = 0, dessinMs = 0, fautes = 0, systemeMs = 0;
    double pirePasMs = 0, processeurDuPirePasMs = 0, tourDuPirePasMs = 0, pirePasAMs = 0, creteSurListe = 0;
    std::optional<double> arretMs;
    double FilPrincipalMs() const { return dureeMs - tacheMs - remiseMs; }
};

// La commande menée, ses dialogues de fichiers montrés quand `dialoguesReels` ; son « STOP » cliqué
// `arretApresMs` après son geste, s'il est donné.
Mesure Mener(Fenetre &f, const Commande &c, bool dialoguesReels,
             std::optional<double> arretApresMs = std::nullopt)
{
    c.preparer(f);
    CoutureDialogues::Instance().EffacerJournaux();
    f.FixerDialoguesReels(dialoguesReels);
    f.Tourner(50);
    const std::size_t avant = c.liste ? OctetsDe(f.Liste(*c.liste)) : 0;
    const std::size_t enUsage = OctetsEnUsage();
    Mesure m;
    Sonde sonde;
    f.Moments().Effacer();
    RemettreCrete();
    Horloge::time_point debut, arret;
    std::optional<ReleveCout> releve;
    bool arretDemande = false;
    QTimer::singleShot(0, [&] {
        debut = Horloge::now();
        releve.emplace();
        if (arretApresMs)
            QTimer::singleShot(int(*arretApresMs), Qt::PreciseTimer, [&] {
                if (!f.Occupee())
                    return; // fini avant : rien à arrêter
                arret = Horloge::now();
                arretDemande = true;
                f.Cliquer(c.arret);
            });
        c.faire(f);
    });
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    while (f.Occupee() || debut == Horloge::time_point())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const auto fin = Horloge::now();
    const Cout cout = releve->Fin();
    // L'état montré : le premier dessin de la fenêtre qui suit la fin (la sonde réveille la boucle).
    while (Fenetre::Application().FinDernierDessin() <= fin && Horloge::now() - fin < std::chrono::seconds(1))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const auto montre = Fenetre::Application().FinDernierDessin();
    f.Tourner(100); // ce qui suit la fin (dessins)
    m.pirePasMs = sonde.PireMs();
    m.processeurDuPirePasMs = sonde.ProcesseurDuPireMs();
    m.tourDuPirePasMs = sonde.TourDuPireMs();
    m.pirePasAMs = std::chrono::duration<double, std::milli>(sonde.FinDuPire() - debut).count();
    m.dureeMs = std::chrono::duration<double, std::milli>(fin - debut).count();
    m.fautes = cout.fautes;
    m.systemeMs = cout.systemeMs;
    m.tacheMs = f.Moments().PartMs(MomentTraitement::CorpsCommence, MomentTraitement::CorpsFini);
    m.remiseMs = f.Moments().PartMs(MomentTraitement::CorpsFini, MomentTraitement::FinLivree);
    // Le premier dessin après la fin ; aucun dans la seconde (rien n'a changé à l'écran) : rien à compter.
    m.dessinMs = std::max(0.0, std::chrono::duration<double, std::milli>(montre - fin).count());
    if (arretDemande)
        m.arretMs = std::chrono::duration<double, std::milli>(std::max(fin, montre) - arret).count();
    if (c.liste)
        m.creteSurListe =
            double(Crete() - enUsage + avant) / double(std::max(avant, OctetsDe(f.Liste(*c.liste))));
    f.Attendre();
    return m;
}

void PasFilPrincipal(benchmark::State &etat)
{
    Fenetre &f = Fenetre::Instance();
    const Commande &c = Commandes()[std::size_t(etat.range(0))];
    etat.SetLabel(c.nom);
    std::vector<Mesure> mesures;
    bool verifiee = false;
    for (auto _ : etat) {
        mesures.push_back(Mener(f, c, true));
        etat.SetIterationTime(mesures.back().dureeMs / 1e3);
        if (!verifiee) {
            const std::optional<qsizetype> egales = c.verifier(f);
            if (!egales) {
                etat.SkipWithError("la liste diffère de l'attendue");
                return;
            }
            etat.counters["fiches_egales"] = double(*egales);
            verifiee = true;
        }
    }
    // Les parts en médianes des passages ; le plus long pas, celui du passage où il est venu.
    etat.counters["duree_ms"] = MedianeDe(mesures, &Mesure::dureeMs);
    etat.counters["fautes"] = MedianeDe(mesures, &Mesure::fautes);
    etat.counters["systeme_ms"] = MedianeDe(mesures, &Mesure::systemeMs);
    etat.counters["tache_ms"] = MedianeDe(mesures, &Mesure::tacheMs);
    etat.counters["remise_ms"] = MedianeDe(mesures, &Mesure::remiseMs);
    etat.counters["fil_principal_ms"] = MedianeDe(mesures, &Mesure::FilPrincipalMs);
    etat.counters["premier_dessin_ms"] = MedianeDe(mesures, &Mesure::dessinMs);
    const Mesure &pire = *std::ranges::max_element(mesures, {}, &Mesure::pirePasMs);
    etat.counters["pire_pas_ms"] = pire.pirePasMs;
    etat.counters["processeur_du_pire_pas_ms"] = pire.processeurDuPirePasMs;
    etat.counters["tour_du_pire_pas_ms"] = pire.tourDuPirePasMs;
    etat.counters["pire_pas_a_ms"] = pire.pirePasAMs;
    etat.counters["objectif_pas_ms"] = ObjectifPasMs;
    if (c.liste) {
        etat.counters["crete_sur_liste"] =
            std::ranges::max_element(mesures, {}, &Mesure::creteSurListe)->creteSurListe;
        etat.counters["objectif_crete"] = ObjectifCrete;
    }
}

void ArretCommande(benchmark::State &etat)
{
    Fenetre &f = Fenetre::Instance();
    const Commande &c = Commandes()[std::size_t(etat.range(0))];
    const auto pourcent = double(etat.range(1));
    etat.SetLabel(c.nom);
    const double sansArret = Mener(f, c, false).dureeMs;
    double pire = 0;
    int arrets = 0;
    for (auto _ : etat) {
        const Mesure m = Mener(f, c, false, sansArret * pourcent / 100.0);
        etat.SetIterationTime((m.arretMs ? *m.arretMs : 0.0) / 1e3);
        if (m.arretMs) {
            pire = std::max(pire, *m.arretMs);
            ++arrets;
        }
    }
    etat.counters["sans_arret_ms"] = sansArret;
    etat.counters["arrets"] = arrets;
    etat.counters["pire_ms"] = pire;
    etat.counters["objectif_ms"] = ObjectifArretMs;
}

void ChaqueCommande(benchmark::internal::Benchmark *banc)
{
    for (std::size_t i = 0; i < Commandes().size(); ++i)
        banc->Arg(int(i));
}

void ChaqueArret(benchmark::internal::Benchmark *banc)
{
    for (std::size_t i = 0; i < Commandes().size(); ++i)
        if (Commandes()[i].arret)
            for (const int pourcent : {0, 50, 95})
                banc->Args({int(i), pourcent});
}

BENCHMARK(PasFilPrincipal)
    ->Apply(ChaqueCommande)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ArretCommande)->Apply(ChaqueArret)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Sans plate-forme donnée, le banc se relance sur un vrai affichage : Xvfb et icewm.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        static char script[] = BRISAMUND_SOURCES "/cmake/sous-gestionnaire-fenetres.sh";
        static char gestionnaire[] = "icewm";
        static char ecran[] = "1280x800";
        std::vector<char *> arguments{script, gestionnaire, ecran};
        arguments.insert(arguments.end(), argv, argv + argc);
        arguments.push_back(nullptr);
        execv(script, arguments.data());
        std::perror(script);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::AddCustomContext("affichage", qgetenv("QT_QPA_PLATFORM").toStdString());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
