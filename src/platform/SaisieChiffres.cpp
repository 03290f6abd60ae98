#include "platform/SaisieChiffres.h"

#include "core/nombres/FormeNombre.h"
#include "platform/bulle/Bulle.h"

#include <QFocusEvent>
#include <QTimer>

#include <algorithm>
#include <utility>

// La règle du champ, que Qt applique à toute écriture de l'utilisateur (frappe, collage, dépôt)
// avant de la faire : un texte refusé laisse le champ tel quel et le signale (inputRejected).
// Qt demande aussi au validateur de reprendre (fixup) un texte qui n'est pas un nombre complet,
// quand on quitte le champ ou qu'on presse Entrée (aussi dans l'éditeur d'une cellule).
class ValidateurChiffres : public QValidator
{
public:
    explicit ValidateurChiffres(SaisieChiffres &champ) : QValidator(&champ), champ_(champ) {}
    State validate(QString &texte, int &position) const override { return champ_.Valider(texte, position); }
    void fixup(QString &texte) const override { champ_.Reprendre(texte); }

private:
    SaisieChiffres &champ_;
};

namespace
{
constexpr int DureeBulleMs = 5000;
const QColor FondBulle(0xFF, 0xFF, 0xE1);

qint64 Puissance10(int exposant)
{
    qint64 puissance = 1;
    while (exposant-- > 0)
        puissance *= 10;
    return puissance;
}

struct Lecture {
    QValidator::State etat = QValidator::Invalid;
    qint64 nombre = 0; // en unités de la dernière décimale
};

// Le texte lu par la règle des nombres (core/nombres) : un nombre commencé (« - », « 12, ») n'est
// pas encore un nombre ; un nombre trop long pour être compté est refusé.
Lecture Lire(const QString &texte, int decimales, bool signe)
{
    const FormeNombre forme = LireFormeNombre(texte, decimales, signe);
    if (forme.etat == FormeNombre::Etat::Commence)
        return {QValidator::Intermediate, 0};
    const std::optional<qint64> unites = UnitesNombre(forme, decimales);
    if (!unites)
        return {};
    return {QValidator::Acceptable, *unites};
}
// Les chiffres d'un code, sans ses séparateurs : refusé quand ce ne sont pas des chiffres de 0 à
// 9, ou qu'il y en a trop ; commencé quand il en manque.
QValidator::State JugerCode(const QString &texte, int chiffres, QChar separateur)
{
    const QString sansSeparateurs = QString(texte).remove(separateur);
    if (LireFormeNombre(sansSeparateurs, 0, false).etat == FormeNombre::Etat::Refuse ||
        sansSeparateurs.size() > chiffres)
        return QValidator::Invalid;
    return sansSeparateurs.size() == chiffres ? QValidator::Acceptable : QValidator::Intermediate;
}
} // namespace

SaisieChiffres::SaisieChiffres(int longueurMax, QWidget *parent)
    : QLineEdit(parent), longueurMax_(longueurMax), bulle_(new Bulle(this)), minuterie_(new QTimer(this))
{
    setValidator(new ValidateurChiffres(*this));
    // Un caractère de plus que le champ n'en prend : Qt coupe là un texte collé trop long, qui
    // reste trop long, donc refusé en entier, sans qu'un mégaoctet ne passe par le champ.
    setMaxLength(longueurMax + 1);
    minuterie_->setSingleShot(true);
    minuterie_->setInterval(DureeBulleMs);
    connect(minuterie_, &QTimer::timeout, this, &SaisieChiffres::MasquerRefus);
    connect(this, &QLineEdit::inputRejected, this, &SaisieChiffres::DireRefus);
    // Qt dit une écriture de l'utilisateur (textEdited) juste avant son changement de texte.
    connect(this, &QLineEdit::textEdited, this, [this] { ecritureUtilisateur_ = true; });
    connect(this, &QLineEdit::textChanged, this, &SaisieChiffres::TexteChange);
}

void SaisieChiffres::ExigerNombre()
{
    videPermis_ = false;
}

void SaisieChiffres::FixerCode(int chiffres, QChar separateur)
{
    chiffresCode_ = chiffres;
    separateurCode_ = separateur;
    longueurMax_ = 2 * chiffres - 1;
    // Qt ne coupe pas un texte collé : coupé à la place qui reste, un collage de trop de chiffres
    // et de séparateurs pourrait devenir un code entier. Le validateur juge le texte entier.
    setMaxLength(32767);
}

void SaisieChiffres::VigueurALaFin()
{
    vigueurALaFin_ = true;
}

void SaisieChiffres::TexteChange(const QString &texte)
{
    // Un nombre écrit (tapé, celui que le gestionnaire ramène, une flèche, une valeur donnée) est
    // en vigueur ; celui qu'on tape dans un champ lu à la fin ne l'est pas encore.
    if (!std::exchange(ecritureUtilisateur_, false) || !vigueurALaFin_)
        RetenirNombre(texte);
    // Le texte repris (Reprendre) dit le refus ; tout autre changement efface la bulle.
    if (std::exchange(refusADire_, false))
        DireRefus();
    else
        MasquerRefus();
}

void SaisieChiffres::Reprendre(QString &texte)
{
    if (EstUnCode() || Juger(texte) != QValidator::Intermediate)
        return;
    // Entrée : le champ garde la main et son texte, et dit ce qu'il prend.
    if (hasFocus()) {
        DireRefus();
        return;
    }
    // Quitté : il reprend le nombre en vigueur, et dit pourquoi. Le gestionnaire d'un champ qui
    // suit la frappe le relit ; l'éditeur d'une cellule le rend tel qu'il l'a reçu.
    texte = Forme(nombreRetenu_);
    if (texte == text())
        DireRefus();
    else
        refusADire_ = true;
}

void SaisieChiffres::FixerDecimales(int decimales)
{
    decimales_ = decimales;
}

void SaisieChiffres::FixerBornes(qint64 minimum, qint64 maximum)
{
    bornes_ = true;
    minimum_ = minimum;
    maximum_ = maximum;
}

void SaisieChiffres::FixerHorsBornes(HorsBornes horsBornes)
{
    horsBornes_ = horsBornes;
}

QValidator::State SaisieChiffres::Juger(const QString &texte) const
{
    if (isReadOnly())
        return QValidator::Acceptable;
    if (texte.isEmpty())
        return videPermis_ ? QValidator::Acceptable : QValidator::Intermediate;
    if (EstUnCode())
        return JugerCode(texte, chiffresCode_, separateurCode_);
    if (texte.size() > longueurMax_)
        return QValidator::Invalid;
    const Lecture lecture = Lire(texte, decimales_, bornes_ && minimum_ < 0);
    if (lecture.etat != QValidator::Acceptable || !bornes_ || horsBornes_ == HorsBornes::Ramene)
        return lecture.etat;
    if (lecture.nombre > maximum_)
        return QValidator::Invalid;
    // Sous le minimum, un nombre positif peut encore l'atteindre chiffre après chiffre.
    if (lecture.nombre < minimum_)
        return lecture.nombre >= 0 ? QValidator::Intermediate : QValidator::Invalid;
    return QValidator::Acceptable;
}

QValidator::State SaisieChiffres::Valider(QString &texte, int &position) const
{
    // Aussi en lecture seule : le code que le programme écrit se montre dans sa forme.
    if (EstUnCode() && JugerCode(texte, chiffresCode_, separateurCode_) != QValidator::Invalid) {
        QString forme;
        int chiffresAvant = 0;
        for (qsizetype i = 0; i < texte.size(); ++i) {
            if (texte[i] == separateurCode_)
                continue;
            if (!forme.isEmpty())
                forme += separateurCode_;
            forme += texte[i];
            if (i < position)
                ++chiffresAvant;
        }
        texte = forme;
        position = std::max(0, 2 * chiffresAvant - 1);
    }
    return Juger(texte);
}

std::optional<qint64> SaisieChiffres::Nombre() const
{
    const Lecture lecture = Lire(text(), decimales_, true);
    if (lecture.etat != QValidator::Acceptable)
        return std::nullopt;
    return lecture.nombre;
}

std::optional<qint64> SaisieChiffres::NombreTenu() const
{
    // Le texte n'est lu que quand le champ le prend entier : un nombre écrit par le programme sans
    // signal de changement n'a pas encore été retenu.
    const QString tenu = Juger(text()) == QValidator::Acceptable ? text() : nombreRetenu_;
    const Lecture lecture = Lire(tenu, decimales_, true);
    if (lecture.etat != QValidator::Acceptable)
        return std::nullopt;
    return lecture.nombre;
}

QString SaisieChiffres::Forme(const QString &texte) const
{
    const Lecture lecture = Lire(texte, decimales_, true);
    const bool enForme = decimales_ > 0 && !vigueurALaFin_ && lecture.etat == QValidator::Acceptable;
    return enForme ? TexteDe(lecture.nombre) : texte;
}

QString SaisieChiffres::TexteDe(qint64 nombre) const
{
    if (decimales_ == 0)
        return QString::number(nombre);
    const qint64 unite = Puissance10(decimales_);
    const qint64 absolu = nombre < 0 ? -nombre : nombre;
    return (nombre < 0 ? QStringLiteral("-") : QString()) + QString::number(absolu / unite) + u',' +
           QStringLiteral("%1").arg(absolu % unite, decimales_, 10, QLatin1Char('0'));
}

QString SaisieChiffres::Consigne() const
{
    if (EstUnCode())
        return QStringLiteral("Refusé : ce champ prend un numéro de %1 chiffres, de 0 à 9.")
            .arg(chiffresCode_);
    // Une borne entière s'écrit sans ses décimales nulles : « de -200 à 200 ».
    const auto borne = [this](qint64 valeur) {
        const qint64 unite = Puissance10(decimales_);
        return valeur % unite == 0 ? QString::number(valeur / unite) : TexteDe(valeur);
    };
    const QString nombre = decimales_ > 0 ? QStringLiteral("un nombre") : QStringLiteral("un nombre entier");
    const QString decimales = decimales_ == 0   ? QString()
                              : decimales_ == 1 ? QStringLiteral(", à une décimale au plus")
                                                : QStringLiteral(", à %1 décimales au plus").arg(decimales_);
    if (bornes_ && horsBornes_ == HorsBornes::Refus)
        return QStringLiteral("Refusé : ce champ prend %1 de %2 à %3%4.")
            .arg(nombre, borne(minimum_), borne(maximum_),
                 decimales_ > 0 ? decimales
                 : minimum_ < 0 ? QString()
                                : QStringLiteral(", en chiffres seuls"));
    const bool rienQueDesChiffres = decimales_ == 0 && !(bornes_ && minimum_ < 0);
    QString consigne =
        QStringLiteral("Refusé : ce champ prend %1 de %2 %3 au plus%4")
            .arg(nombre)
            .arg(longueurMax_)
            .arg(rienQueDesChiffres ? QStringLiteral("chiffres") : QStringLiteral("caractères"), decimales);
    if (bornes_)
        consigne += QStringLiteral(", ramené entre %1 et %2").arg(borne(minimum_), borne(maximum_));
    return consigne + u'.';
}

void SaisieChiffres::DireRefus()
{
    // La bulle place son coin à 16 pixels du point donné : elle s'ouvre sous le coin gauche du champ.
    bulle_->Afficher(mapToGlobal(QPoint(-16, height() - 16)), Consigne(), FondBulle);
    minuterie_->start();
}

void SaisieChiffres::MasquerRefus()
{
    minuterie_->stop();
    bulle_->Masquer();
}

void SaisieChiffres::RetenirNombre(const QString &texte)
{
    if (Juger(texte) == QValidator::Acceptable)
        nombreRetenu_ = texte;
}

void SaisieChiffres::focusInEvent(QFocusEvent *evenement)
{
    // Ce que la frappe d'avant a laissé ; revenu d'un menu sur un nombre commencé, le champ garde
    // le nombre d'avant.
    RetenirNombre(text());
    QLineEdit::focusInEvent(evenement);
}

void SaisieChiffres::focusOutEvent(QFocusEvent *evenement)
{
    MasquerRefus();
    // Qt y reprend d'abord un nombre commencé (Reprendre), déjà dans sa forme.
    QLineEdit::focusOutEvent(evenement);
    // Le menu du champ ouvert, on y est encore.
    if (evenement->reason() == Qt::PopupFocusReason)
        return;
    if (const QString forme = Forme(text()); forme != text())
        setText(forme);
}

void SaisieChiffres::hideEvent(QHideEvent *evenement)
{
    MasquerRefus();
    QLineEdit::hideEvent(evenement);
}
