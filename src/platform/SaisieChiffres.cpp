#include "platform/SaisieChiffres.h"

#include "platform/bulle/Bulle.h"

#include <QTimer>
#include <QValidator>

// La règle du champ, que Qt applique à toute écriture de l'utilisateur (frappe, collage, dépôt)
// avant de la faire : un texte refusé laisse le champ tel quel et le signale (inputRejected).
// La longueur n'est pas la longueur maximale du champ, qui couperait un texte collé trop long.
class ValidateurChiffres : public QValidator
{
public:
    ValidateurChiffres(int longueurMax, QObject *parent) : QValidator(parent), longueurMax_(longueurMax) {}

    void FixerBornes(int minimum, int maximum)
    {
        minimum_ = minimum;
        maximum_ = maximum;
        bornes_ = true;
    }
    bool Bornes() const { return bornes_; }
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    int LongueurMax() const { return longueurMax_; }

    State validate(QString &texte, int &) const override
    {
        if (texte.size() > longueurMax_)
            return Invalid;
        if (!bornes_)
            return Acceptable;
        if (texte.isEmpty())
            return Intermediate;
        for (const QChar c : texte)
            if (c < u'0' || c > u'9')
                return Invalid;
        const qlonglong valeur = texte.toLongLong();
        if (valeur > maximum_)
            return Invalid;
        return valeur < minimum_ ? Intermediate : Acceptable;
    }

private:
    int longueurMax_;
    bool bornes_ = false;
    int minimum_ = 0;
    int maximum_ = 0;
};

namespace
{
constexpr int DureeBulleMs = 5000;
const QColor FondBulle(0xFF, 0xFF, 0xE1);
} // namespace

SaisieChiffres::SaisieChiffres(int longueurMax, QWidget *parent)
    : QLineEdit(parent), validateur_(new ValidateurChiffres(longueurMax, this)), bulle_(new Bulle(this)),
      minuterie_(new QTimer(this))
{
    setValidator(validateur_);
    minuterie_->setSingleShot(true);
    minuterie_->setInterval(DureeBulleMs);
    connect(minuterie_, &QTimer::timeout, this, &SaisieChiffres::MasquerRefus);
    connect(this, &QLineEdit::inputRejected, this, &SaisieChiffres::DireRefus);
    connect(this, &QLineEdit::textChanged, this, &SaisieChiffres::MasquerRefus);
}

void SaisieChiffres::FixerBornes(int minimum, int maximum)
{
    validateur_->FixerBornes(minimum, maximum);
}

QString SaisieChiffres::Consigne() const
{
    if (validateur_->Bornes())
        return QStringLiteral("Refusé : ce champ prend un nombre entier de %1 à %2, en chiffres seuls.")
            .arg(validateur_->Minimum())
            .arg(validateur_->Maximum());
    return QStringLiteral("Refusé : ce champ prend %1 chiffres au plus.").arg(validateur_->LongueurMax());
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
