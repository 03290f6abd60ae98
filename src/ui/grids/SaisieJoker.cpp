#include "ui/grids/SaisieJoker.h"

#include "core/app/Configuration.h"
#include "core/app/TextesResultats.h"
#include "core/grids/FichiersGrilles.h"
#include "core/grids/SaisieRecu.h"
#include "platform/ChampDateLongue.h"
#include "platform/Controles.h"
#include "platform/Messagerie.h"
#include "platform/MiseAEchelle.h"
#include "platform/SaisieChiffres.h"
#include "platform/ZoneDefilement.h"
#include "ui/commun/PanneauNumeros.h"
#include "ui/grids/GrillesResultats.h"
#include "ui/grids/HoteGrilles.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace
{
constexpr int ChoixLibre = 11; // le bouton sans libellé à côté d'Edit26
const QString TitreMessage = QStringLiteral("Message");
const QString MessageDate = QStringLiteral("Saisissez à présent la date de participation");

QString TexteNumeroJoker(int rang)
{
    return QStringLiteral("JOKER+ N°%1 :").arg(rang);
}
} // namespace

SaisieJoker::SaisieJoker(GrillesResultats &grilles, QWidget *parent) : QWidget(parent), grilles_(grilles)
{
    setObjectName("SaisieJoker");
    Panel6 = new QGroupBox(QStringLiteral("Numéros JOKER+"), this);
    Panel6->setObjectName("Panel6");
    choixNombre_ = new QButtonGroup(this);
    auto *nombres = new QGridLayout(Panel6);
    for (int n = 1; n <= 10; ++n) {
        auto *bouton = CreerControle<QRadioButton>(
            Panel6, QStringLiteral("RadioJoker%1").arg(n).toLatin1().constData(), QString::number(n));
        choixNombre_->addButton(bouton, n);
        nombres->addWidget(bouton, (n - 1) / 5, (n - 1) % 5);
    }
    auto *aucun = CreerControle<QRadioButton>(Panel6, "RadioJoker0", QStringLiteral("Non participant"));
    choixNombre_->addButton(aucun, 0);
    auto *libre = CreerControle<QRadioButton>(Panel6, "RadioJokerLibre", QString());
    choixNombre_->addButton(libre, ChoixLibre);
    Edit26 = CreerSaisieChiffres(Panel6, "Edit26", QStringLiteral("0"), 4, 56);
    // Rien que ce qu'un reçu peut tenir ; un texte collé qui n'en est pas est refusé en entier.
    Edit26->FixerBornes(0, CapaciteJokers);
    auto *Button66 = CreerControle<QPushButton>(Panel6, "Button66", QStringLiteral("&Valider"),
                                                QStringLiteral("Valider le nombre de numéros JOKER+"));
    choixNombre_->button(1)->setChecked(true);
    // « &Valider » au bout de la dernière rangée : le panneau n'est pas plus haut que les gains et
    // « Voir : » de la consultation, dont il partage la place.
    nombres->addWidget(aucun, 2, 0, 1, 2);
    nombres->addWidget(libre, 2, 2);
    nombres->addWidget(Edit26, 2, 3);
    nombres->addWidget(Button66, 2, 4);
    connect(choixNombre_, &QButtonGroup::idToggled, this, [this](int id, bool coche) {
        if (coche)
            choixCoche_ = id;
    });
    connect(Edit26, &QLineEdit::textEdited, this,
            [this](const QString &texte) { nombreLibre_ = texte.toInt(); });

    RxCheckListBox7 = new QWidget(this);
    RxCheckListBox7->setObjectName("RxCheckListBox7");
    auto *mises = new QHBoxLayout(RxCheckListBox7);
    mises->setContentsMargins(0, 0, 0, 0);
    auto *mise1 = CreerControle<QRadioButton>(RxCheckListBox7, "RadioMise1", QStringLiteral("1€"));
    mise2_ = CreerControle<QRadioButton>(RxCheckListBox7, "RadioMise2", QStringLiteral("2€"));
    mise1->setChecked(true);
    connect(mise2_, &QRadioButton::toggled, this, [this](bool coche) { miseDeuxEuros_ = coche; });
    mises->addWidget(mise1);
    mises->addWidget(mise2_);
    CheckBoxPM1 = CreerControle<QCheckBox>(this, "CheckBoxPM1", QStringLiteral("+ou-1"),
                                           QStringLiteral("Cochez pour enregistrer l'option +ou-1"));
    connect(CheckBoxPM1, &QCheckBox::toggled, this, [this](bool coche) { plusOuMoinsUn_ = coche; });
    LabelJackpotNumero = CreerControle<QLabel>(this, "LabelJackpotNumero", QString());
    LabelJackpot = CreerControle<QLabel>(this, "LabelJackpot", QString());
    DateEdit1 = new ChampDateLongue("DateEdit1", this);
    DateEdit1->setDate(QDate::currentDate());
    DateEdit1->setToolTip(QStringLiteral("Sélectionnez une Date"));
    ButtonValiderJack = CreerControle<QPushButton>(this, "ButtonValiderJack", QStringLiteral("&Valider"),
                                                   QStringLiteral("Valider la saisie"));
    ButtonNombreJoker =
        CreerControle<QPushButton>(this, "ButtonNombreJoker", QStringLiteral("Changer le &nombre"),
                                   QStringLiteral("Revenir au nombre de numéros JOKER+ du reçu"));

    // Le numéro à taper et sa mise, ou la date à leur place : « &Valider » ne bouge pas de l'un à
    // l'autre.
    ReserverLargeur(LabelJackpotNumero, TexteNumeroJoker(CapaciteJokers));
    // « Changer le &nombre », qui le suit, ne bouge pas quand le compte passe de « Numéros » à « Numéro ».
    ReserverLargeur(LabelJackpot, TexteNumerosRestants(CapaciteJokers));
    auto *saisie = new QWidget(this);
    auto *ligne = new QGridLayout;
    ligne->addWidget(LabelJackpotNumero, 0, 0);
    ligne->addWidget(RxCheckListBox7, 0, 1);
    ligne->addWidget(CheckBoxPM1, 0, 2);
    ligne->addWidget(DateEdit1, 0, 0, 1, 3, Qt::AlignLeft);
    ligne->addWidget(ButtonValiderJack, 0, 3);
    ligne->setColumnStretch(4, 1);
    // Sous le numéro à taper : combien il en reste, et le retour au nombre.
    auto *restants = new QHBoxLayout;
    restants->addWidget(LabelJackpot);
    restants->addWidget(ButtonNombreJoker);
    restants->addStretch();
    auto *lignes = new QVBoxLayout(saisie);
    lignes->setContentsMargins(0, 0, 0, 0);
    lignes->addLayout(ligne);
    lignes->addLayout(restants);
    // Chaque contrôle de la saisie garde sa place caché : la saisie garde sa taille d'une étape à
    // l'autre.
    GarderPlaceCache({LabelJackpotNumero, RxCheckListBox7, CheckBoxPM1, DateEdit1, ButtonValiderJack,
                      LabelJackpot, ButtonNombreJoker});
    // Le nombre de numéros, puis leur saisie, à la même place : la saisie au bord droit du panneau,
    // « &Valider » sous son « &Valider ». Le champ du numéro est de l'autre côté de la page : sur un
    // petit écran, son étiquette et son compte tiennent avec lui dans la vue.
    auto *disposition = new QGridLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(Panel6, 0, 0, Qt::AlignTop);
    disposition->addWidget(saisie, 0, 0, Qt::AlignTop | Qt::AlignRight);
    GarderPlaceCache({Panel6, saisie});
    SuivreMode();

    connect(Button66, &QPushButton::clicked, this, &SaisieJoker::Button66Click);
    connect(ButtonValiderJack, &QPushButton::clicked, this, &SaisieJoker::ButtonValiderJackClick);
    connect(ButtonNombreJoker, &QPushButton::clicked, this, &SaisieJoker::ButtonNombreJokerClick);
    connect(&grilles_.Donnees(), &Session::modeResultatsChange, this, &SaisieJoker::SuivreMode);
}

void SaisieJoker::SuivreMode()
{
    const ModeResultats &mode = grilles_.Donnees().Mode();
    const bool numeros = mode.Est(EtapeRecu::Numeros);
    const bool date = mode.Est(EtapeRecu::Date);
    setVisible(mode.JokerEnSaisie());
    Panel6->setVisible(mode.Est(EtapeRecu::Nombre));
    for (QWidget *controle : std::initializer_list<QWidget *>{
             LabelJackpotNumero, LabelJackpot, RxCheckListBox7, CheckBoxPM1, ButtonNombreJoker})
        controle->setVisible(numeros);
    DateEdit1->setVisible(date);
    ButtonValiderJack->setVisible(numeros || date);
}

void SaisieJoker::Commencer()
{
    jokers_.clear();
    AttendreLeNombre();
    grilles_.Services().Messages().MessageInfo(
        QStringLiteral("Saisissez à présent le nombre de Numéros Joker+..."), TitreMessage, QString());
}

void SaisieJoker::Attendre(QWidget *main, std::initializer_list<const QWidget *> avec)
{
    AmenerDansSaZone(main, avec);
    main->setFocus();
}

void SaisieJoker::AttendreLeNombre()
{
    // Le nombre se choisit au clavier comme à la souris : le panneau entier dans la vue.
    Attendre(choixNombre_->checkedButton(), {Panel6});
}

int SaisieJoker::NombreChoisi() const
{
    return choixCoche_ == ChoixLibre ? nombreLibre_ : choixCoche_;
}

void SaisieJoker::Button66Click()
{
    Messagerie &messages = grilles_.Services().Messages();
    const int nombre = NombreChoisi();
    if (messages.AvertissementOkAnnuler(
            nombre == 0 ? QStringLiteral("Joker+ non participant...")
                        : QStringLiteral("Vous avez %1 Numéro(s) Joker+ à saisir...").arg(nombre),
            QStringLiteral("Avertissement"),
            QStringLiteral("Si cela est exact, cliquez sur le bouton OK. Sinon cliquez "
                           "sur le bouton ANNULER, puis modifier votre choix...")) != 100)
        return;
    // Les numéros déjà tapés (avant un retour au nombre) restent, jusqu'au nombre confirmé.
    nbJokers_ = nombre;
    if (static_cast<int>(jokers_.size()) > nombre)
        jokers_.resize(nombre);
    jokers_.reserve(nombre);
    const int saisis = static_cast<int>(jokers_.size());
    if (saisis == nombre) {
        DemanderDate();
        return;
    }
    if (!grilles_.Donnees().OuvrirNumerosJoker())
        return;
    messages.MessageInfo(QStringLiteral("Saisissez à présent vos Numéros Joker+..."), TitreMessage,
                         QString());
    DemanderNumero();
}

void SaisieJoker::ButtonNombreJokerClick()
{
    // Hors de l'étape des numéros, la transition est refusée et rien ne change.
    if (grilles_.Donnees().RevenirAuNombreJoker())
        AttendreLeNombre();
}

void SaisieJoker::DemanderNumero()
{
    const int saisis = static_cast<int>(jokers_.size());
    LabelJackpotNumero->setText(TexteNumeroJoker(saisis + 1));
    LabelJackpot->setText(TexteNumerosRestants(nbJokers_ - saisis));
    QLineEdit &champ = grilles_.Hote().ChampJoker();
    champ.clear();
    Attendre(&champ, {LabelJackpotNumero, LabelJackpot});
}

void SaisieJoker::DemanderDate()
{
    if (!grilles_.Donnees().PasserALaDateRecu())
        return;
    grilles_.Services().Messages().MessageInfo(MessageDate, TitreMessage, QString());
    Attendre(DateEdit1, {});
}

void SaisieJoker::ButtonValiderJackClick()
{
    QLineEdit &champ = grilles_.Hote().ChampJoker();
    if (static_cast<int>(jokers_.size()) < nbJokers_) {
        const auto numero = LireNumeroJoker(champ.text());
        if (!numero) {
            grilles_.Services().Messages().MessageErreur(QStringLiteral("Erreur de saisie, Numéro Joker+..."),
                                                         QStringLiteral("Attention"), QString());
            return;
        }
        jokers_.push_back(TJoker{*numero, OptionJoker(miseDeuxEuros_ ? 1 : 0, plusOuMoinsUn_)});
        if (static_cast<int>(jokers_.size()) == nbJokers_)
            DemanderDate();
        else
            DemanderNumero();
        return;
    }
    const QDate date = DateEdit1->date();
    if (!JourDeTirage(date)) {
        grilles_.Services().Messages().MessageErreur(
            QStringLiteral("Cette date ne correspond à aucun Tirage..."), QStringLiteral("Attention"),
            QString());
        return;
    }
    if (EnregistrerRecu(date))
        Terminer();
}

bool SaisieJoker::EnregistrerRecu(const QDate &date)
{
    Session &session = grilles_.Donnees();
    Messagerie &messages = grilles_.Services().Messages();
    const QDir programme(session.Config().RepertoireProgramme);
    const QString chemin =
        QDir(programme.filePath(DossierGrilles)).filePath(NomFichierRecu(DateVersEntier(date)));
    ContenuRecu recu{session.Grilles().Grilles, jokers_};
    if (QFile::exists(chemin)) {
        const int reponse = messages.AvertissementOuiNon(
            QStringLiteral("Il existe déjà un Reçu de Jeu enregistré pour la date choisie..."),
            QStringLiteral("Avertissement"),
            QStringLiteral("Souhaitez-vous ajouter le reçu en cours à l'existant ?\n(Sinon l'existant sera "
                           "remplacé...)"));
        if (reponse != 100 && reponse != 101)
            return false; // question fermée : rien n'est remplacé
        if (reponse == 100) {
            const auto existant = ChargerRecu(chemin);
            if (!existant) {
                // L'existant reste tel quel ; le reçu tapé est gardé en mémoire.
                messages.MessageErreur(QStringLiteral("Le reçu existant n'a pas pu être lu."),
                                       QStringLiteral("Erreur"), existant.erreur());
                session.OuvrirRecu(std::move(recu));
                return true;
            }
            auto fusion = FusionnerRecus(existant.valeur(), recu);
            if (!fusion) {
                messages.MessageInfo(fusion.erreur(), TitreMessage,
                                     QStringLiteral("Le reçu en cours n'a pas été ajouté à l'existant."));
                return false;
            }
            recu = std::move(fusion).valeur();
        }
    }
    QString erreur;
    if (!programme.mkpath(DossierGrilles))
        erreur =
            QStringLiteral("Le dossier « %1 » n'a pas pu être créé.").arg(programme.filePath(DossierGrilles));
    else
        erreur = ::EnregistrerRecu(chemin, recu);
    // Un reçu non écrit est dit, puis gardé en mémoire comme un reçu écrit.
    if (!erreur.isEmpty())
        messages.MessageErreur(QStringLiteral("Le reçu n'a pas été enregistré."), QStringLiteral("Erreur"),
                               erreur);
    session.OuvrirRecu(std::move(recu));
    return true;
}

void SaisieJoker::Terminer()
{
    grilles_.DeSelectClick();
    grilles_.Hote().ChampJoker().clear();
    grilles_.FinirSaisieRecu();
}
