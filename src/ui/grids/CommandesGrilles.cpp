/*
 * Runs the three buttons that open grid or receipt files, save the chosen grids and write gain
 * reports, all working through the GrillesResultats it is given for the session, services and
 * host. SuivreMode decides from the results mode which buttons show and which text the report
 * button carries; Save and the report button start hidden. sauverPermis_ and Save's enabled state
 * move together through PermettreSauver. A successful save or grid load clears both, and
 * OuvrirGrilles reads the flag before replacing chosen grids. Each loaded file ends with
 * EntrerOuMontrer, so the new list is consulted at once.
 */
#include "ui/grids/CommandesGrilles.h"

#include "core/app/FichiersTexte.h"
#include "core/grids/EvaluationGains.h"
#include "core/grids/FichiersGrilles.h"
#include "core/grids/RapportBilanGains.h"
#include "core/grids/RapportVerifGains.h"
#include "platform/Controles.h"
#include "platform/DialoguesFichiers.h"
#include "platform/Messagerie.h"
#include "platform/MiseAEchelle.h"
#include "ui/grids/GrillesResultats.h"
#include "ui/grids/HoteGrilles.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>

namespace
{
const QString TexteVerifier = QStringLiteral("&Vérifier gains");
const QString TexteBilan = QStringLiteral("&Bilan Gains");
const QChar Guillemet('"');
} // namespace

CommandesGrilles::CommandesGrilles(GrillesResultats &grilles, QWidget *parent)
    : QWidget(parent), grilles_(grilles)
{
    setObjectName("CommandesGrilles");
    ChargerGrilles = CreerControle<QPushButton>(this, "ChargerGrilles", QStringLiteral("&Ouvrir"),
                                                QStringLiteral("Ouvrir des grilles ou un reçu de jeu"));
    ButtonSauverGrilles = CreerControle<QPushButton>(this, "ButtonSauverGrilles", QStringLiteral("&Sauver"),
                                                     QStringLiteral("Enregistrer les grilles au choix"));
    VerifGains = CreerControle<QPushButton>(this, "VerifGains", TexteVerifier);
    // ReserverLargeur receives both labels that SuivreMode switches the report button between.
    ReserverLargeur(VerifGains, TexteVerifier, TexteBilan);
    ButtonSauverGrilles->hide();
    VerifGains->hide();
    auto *disposition = new QHBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *bouton : {ChargerGrilles, ButtonSauverGrilles, VerifGains})
        disposition->addWidget(bouton);
    connect(ChargerGrilles, &QPushButton::clicked, this, &CommandesGrilles::ChargerGrillesClick);
    // Wrapped in a lambda that discards the bool result of the save.
    connect(ButtonSauverGrilles, &QPushButton::clicked, this, [this] { ButtonSauverGrillesClick(); });
    connect(VerifGains, &QPushButton::clicked, this, &CommandesGrilles::VerifGainsClick);
}

void CommandesGrilles::SuivreMode(const ModeResultats &mode)
{
    using Etat = ModeResultats::Etat;
    const bool consultation = mode.Est(Etat::Consultation);
    const bool recu = mode.Liste() == ListeTravail::Recu;
    ChargerGrilles->setVisible(mode.Est(Etat::Normal) || mode.Est(Etat::ChoixLibre) || consultation);
    ChargerGrilles->setEnabled(!mode.Est(Etat::ChoixLibre));
    if (recu) {
        VerifGains->setText(TexteVerifier);
        VerifGains->setToolTip(QStringLiteral("Calcul des gains pour toutes les grilles (voir le fichier ") +
                               Guillemet + NomFichierVerifGains + Guillemet + QLatin1Char(')'));
    } else {
        VerifGains->setText(TexteBilan);
        VerifGains->setToolTip(QStringLiteral("Bilan des gains pour toutes les grilles (voir le fichier ") +
                               Guillemet + NomFichierBilanGains + Guillemet + QLatin1Char(')') +
                               QStringLiteral("|Bilan effectué selon l'intervalle des tirages choisi dans "
                                              "l'onglet ") +
                               Guillemet + QStringLiteral("Numéros") + Guillemet);
    }
    // Only consultation shows the report button; Save also needs the chosen-grid list, so it never
    // shows while a receipt is consulted.
    VerifGains->setVisible(consultation);
    ButtonSauverGrilles->setVisible(consultation && !recu);
}

void CommandesGrilles::PermettreSauver(bool permis)
{
    // The flag mirrors the button so OuvrirGrilles can test it without reading widget state.
    sauverPermis_ = permis;
    ButtonSauverGrilles->setEnabled(permis);
}

QString CommandesGrilles::DossierGrilles() const
{
    // The global ::DossierGrilles is the folder name; this member of the same name joins it to the
    // program directory from the configuration.
    return QDir(grilles_.Donnees().Config().RepertoireProgramme).filePath(::DossierGrilles);
}

// --- Fichiers.

bool CommandesGrilles::ButtonSauverGrillesClick()
{
    DemandeFichier demande;
    demande.sorte = DemandeFichier::Sorte::Enregistrer;
    demande.titre = QStringLiteral("Enregistrer les grilles sélectionnées");
    demande.dossierDepart = DossierGrilles();
    demande.filtre = QStringLiteral("Fichiers Grilles (*.grl)|*.grl");
    demande.extensionParDefaut = QStringLiteral("grl");
    // A cancelled dialog returns false, which OuvrirGrilles treats like a failed save and so
    // abandons the load.
    const auto choix = ChoisirFichier(window(), demande);
    if (!choix)
        return false;
    // Pendant une sélection, la liste en saisie (sans la grille vide à taper) ; sinon les
    // grilles au choix, jamais un reçu.
    const EtatGrilles &etat = grilles_.Donnees().Grilles();
    const QString erreur = EnregistrerGrilles(
        choix->chemin, grilles_.EnSelection() ? SansGrillesVides(etat.Grilles) : etat.GrillesChoix);
    // On error, Save's state is not touched, so the user can try again.
    if (!erreur.isEmpty()) {
        grilles_.Services().Messages().MessageErreur(
            QStringLiteral("Les grilles n'ont pas été enregistrées."), QStringLiteral("Erreur"), erreur);
        return false;
    }
    // Success turns Save off until something calls PermettreSauver(true).
    PermettreSauver(false);
    return true;
}

void CommandesGrilles::ChargerGrillesClick()
{
    DemandeFichier demande;
    demande.titre = QStringLiteral("Ouvrir Grilles ou Reçus");
    demande.dossierDepart = DossierGrilles();
    demande.filtre = QStringLiteral("Fichiers Grilles (*.grl)|*.grl|Fichiers Reçus (*.rdj)|*.rdj");
    // Index 2 preselects the second pair of the filter string (receipts) when the receipt list is
    // the chosen one, and 1 the first pair (grids).
    demande.indexFiltre = grilles_.RecuChoisi() ? 2 : 1;
    const auto choix = ChoisirFichier(window(), demande);
    if (!choix)
        return;
    // completeBaseName keeps everything before the last dot, so "a.b.rdj" passes "a.b" as the
    // receipt name.
    const QFileInfo fichier(choix->chemin);
    // L'extension se compare telle quelle, casse comprise ; une autre ne charge rien et le dit.
    const QString extension = QLatin1Char('.') + fichier.suffix();
    if (extension == ExtensionRecu)
        OuvrirRecu(choix->chemin, fichier.completeBaseName());
    else if (extension == ExtensionGrilles)
        OuvrirGrilles(choix->chemin);
    else
        grilles_.Services().Messages().MessageErreur(
            QStringLiteral("« %1 » n'a pas été ouvert.").arg(fichier.fileName()), QStringLiteral("Erreur"),
            QStringLiteral("Seuls s'ouvrent ici les fichiers de grilles « %1 » et les reçus de jeu « %2 ».")
                .arg(ExtensionGrilles, ExtensionRecu));
}

void CommandesGrilles::OuvrirRecu(const QString &chemin, const QString &nom)
{
    Messagerie &messages = grilles_.Services().Messages();
    // Le nom est la date de participation ; un nom qui n'est pas un nombre garde la date.
    bool numerique = false;
    // For example, a name "abc" fails toInt, so date stays empty, the receipt still loads and
    // MontrerTirageDate is called instead of ChoisirDate; a numeric name that EntierVersDate
    // rejects stops here before anything is loaded.
    const int cle = nom.toInt(&numerique);
    const auto date = numerique ? EntierVersDate(cle) : std::nullopt;
    if (numerique && !date) {
        messages.MessageErreur(
            QStringLiteral("« %1 » n'est pas une date valide.").arg(nom), QStringLiteral("Erreur"),
            QStringLiteral("Le nom d'un reçu de jeu est sa date de participation, aaaammjj."));
        return;
    }
    auto recu = ChargerRecu(chemin);
    if (!recu) {
        messages.MessageErreur(QStringLiteral("Le reçu n'a pas été ouvert."), QStringLiteral("Erreur"),
                               recu.erreur());
        return;
    }
    // The receipt replaces the session's receipt list before ConsulterListe(true), so
    // PreparerListe reads the new grids.
    grilles_.Donnees().OuvrirRecu(std::move(recu).valeur());
    grilles_.ConsulterListe(true);
    if (date)
        grilles_.Hote().ChoisirDate(*date);
    else
        grilles_.Hote().MontrerTirageDate();
    grilles_.EntrerOuMontrer();
}

void CommandesGrilles::OuvrirGrilles(const QString &chemin)
{
    Session &session = grilles_.Donnees();
    Messagerie &messages = grilles_.Services().Messages();
    // Des grilles que l'utilisateur veut sauver et qui ne l'ont pas été ne sont pas remplacées.
    if (!session.Grilles().GrillesChoix.empty() && sauverPermis_ &&
        messages.QuestionOuiNon(
            QStringLiteral("Voulez-vous sauvegarder les grilles précédemment sélectionnées ?"),
            QStringLiteral("Confirmation"), QString()) == 100 &&
        !ButtonSauverGrillesClick())
        return;
    // Reached when there are no chosen grids, Save is not permitted, the answer differed from 100,
    // or the save succeeded; a cancelled or failed save has already returned. The :: qualifier is
    // needed because the member button ChargerGrilles hides the free function of the same name.
    auto grilles = ::ChargerGrilles(chemin);
    if (!grilles) {
        messages.MessageErreur(QStringLiteral("Les grilles n'ont pas été ouvertes."),
                               QStringLiteral("Erreur"), grilles.erreur());
        return;
    }
    // The loaded grids are moved into RemplacerGrillesChoix inside ModifierGrillesBulletins, so
    // grilles must not be used afterwards.
    session.ModifierGrillesBulletins(
        [&](EtatGrilles &etat) { RemplacerGrillesChoix(etat, std::move(grilles).valeur()); });
    grilles_.ConsulterListe(false);
    // Freshly loaded grids match their file, so Save is turned off.
    PermettreSauver(false);
    grilles_.EntrerOuMontrer();
}

// --- Rapports de gains.

void CommandesGrilles::VerifGainsClick()
{
    const Session &session = grilles_.Donnees();
    Messagerie &messages = grilles_.Services().Messages();
    const ReglagesMonnaie monnaie{session.Config().MonnaieTexte, session.Config().EuroCalc1.Taux()};
    const ListeGrilles &grilles = session.Grilles().Grilles;
    // Le reçu consulté se vérifie contre le tirage affiché ; les grilles au choix font un bilan.
    if (!session.Mode().Est(ModeResultats::Etat::Consultation, ListeTravail::Recu)) {
        const PlageNumeros plage = grilles_.Services().PlageOngletNumeros();
        const BilanGains bilan = CalculerBilan(session.Base(), grilles, plage.Premier, plage.Dernier);
        EcrireEtOuvrirRapport(NomFichierBilanGains, TexteBilanGains(plage.Titre, grilles, bilan, monnaie));
        return;
    }
    // TirageAffiche is negative when no draw is shown; otherwise it is passed on as tirage + 1, so
    // index 0 becomes 1.
    const int tirage = grilles_.Hote().TirageAffiche();
    if (tirage < 0) {
        messages.MessageAvertissement(QStringLiteral("Il faut d'abord sélectionner un tirage en mémoire..."),
                                      QStringLiteral("Avertissement"), QString());
        return;
    }
    if (grilles.empty()) {
        messages.MessageInfo(QStringLiteral("Aucune grille sélectionnée..."), QStringLiteral("Message"),
                             QStringLiteral("Cliquez sur le bouton Sélection afin de saisir des grilles."));
        return;
    }
    // Le jour du tirage affiché, avec son numéro JOKER+.
    const auto texte = TexteVerifGains(
        DemandeVerifTirage(session.Base(), grilles, session.Grilles().Jokers, tirage + 1, monnaie));
    // When TexteVerifGains yields an error, its text is shown as a warning and no report is
    // written.
    if (!texte) {
        messages.MessageAvertissement(texte.erreur(), QStringLiteral("Avertissement"), QString());
        return;
    }
    EcrireEtOuvrirRapport(NomFichierVerifGains, texte.valeur());
}

void CommandesGrilles::EcrireEtOuvrirRapport(const QString &nom, const QString &texte)
{
    ServicesFenetre &services = grilles_.Services();
    // Reports go under a fixed name into the program directory, never into a user-chosen folder.
    const QString chemin = QDir(grilles_.Donnees().Config().RepertoireProgramme).filePath(nom);
    if (const QString erreur = EcrireTexte(chemin, texte); !erreur.isEmpty()) {
        services.Messages().MessageErreur(QStringLiteral("Le rapport « %1 » n'a pas été écrit.").arg(nom),
                                          QStringLiteral("Erreur"), erreur);
        return;
    }
    // A write failure stops before anything is opened; a failure to open only informs the user and
    // leaves the written file in place.
    if (!services.OuvrirRapport(chemin))
        services.Messages().MessageInfo(
            QStringLiteral("Impossible de lancer le Bloc-notes depuis l'Application"),
            QStringLiteral("Message"), QString());
}
