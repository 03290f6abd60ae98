#include "platform/SaisieChiffres.h"

#include "core/nombres/FormeNombre.h"
#include "platform/bulle/Bulle.h"

#include <QTimer>

// La règle du champ, que Qt applique à toute écriture de l'utilisateur (frappe, collage, dépôt)
// avant de la faire : un texte refusé laisse le champ tel quel et le signale (inputRejected).
class ValidateurChiffres : public QValidator
{
public:
    explicit ValidateurChiffres(SaisieChiffres &champ) : QValidator(&champ), champ_(champ) {}
    State validate(QString &texte, int &) const override { return champ_.Juger(texte); }

private:
    const SaisieChiffres &champ_;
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
    connect(this, &QLineEdit::textChanged, this, &SaisieChiffres::MasquerRefus);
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
    if (isReadOnly() || texte.isEmpty())
        return QValidator::Acceptable;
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

std::optional<qint64> SaisieChiffres::Nombre() const
{
    const Lecture lecture = Lire(text(), decimales_, true);
    if (lecture.etat != QValidator::Acceptable)
        return std::nullopt;
    return lecture.nombre;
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

void SaisieChiffres::focusOutEvent(QFocusEvent *evenement)
{
    MasquerRefus();
    QLineEdit::focusOutEvent(evenement);
}

void SaisieChiffres::hideEvent(QHideEvent *evenement)
{
    MasquerRefus();
    QLineEdit::hideEvent(evenement);
}
