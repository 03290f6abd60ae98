#pragma once
// La saisie d'un nombre : la seule entrée des champs et des cellules de chiffres du programme.
// Elle ne prend que ce que son champ peut tenir : des chiffres (0 à 9), le signe « - » en tête
// quand son minimum est négatif, la virgule suivie d'au plus `decimales` chiffres quand le champ
// a des décimales, et au plus longueurMax caractères en tout. Un texte tapé, collé ou déposé qui
// n'est pas un tel nombre, ou qui n'y tient pas, est refusé en entier, jamais coupé : le champ
// garde son texte et une bulle sous lui dit ce qu'il prend (Consigne) ; elle part quand le texte
// change, quand le champ perd la main ou au bout de quelques secondes.
//
// Ses bornes fixées, un nombre hors d'elles est refusé de même (HorsBornes::Refus), sauf dans un
// champ qui le ramène lui-même entre elles (HorsBornes::Ramene : son gestionnaire le fait). Sans
// bornes, la valeur du nombre est l'affaire du gestionnaire du champ, qui le ramène où il faut.
// Le texte vide passe : le gestionnaire du champ l'ignore ou le lit comme il le dit, sauf dans un
// champ qui tient toujours un nombre (ExigerNombre).
//
// Un nombre commencé pendant la frappe (« - », « 12, », le vide là où il n'est pas permis) n'est
// pas un nombre : le champ qu'on quitte ainsi le refuse en entier comme tout autre refus,
// reprend le nombre en vigueur et le dit par sa bulle ; Entrée dessus (aussi dans l'éditeur d'une
// cellule) laisse le texte à finir et le dit de même. Le nombre en vigueur est le dernier nombre
// entier que le champ a tenu, tapé ou écrit par le programme : le gestionnaire d'un champ prend
// chaque nombre dès la frappe. Dans un champ qui ne rend son nombre qu'à la fin de la saisie
// (VigueurALaFin : l'éditeur d'une cellule), c'est celui qu'il a reçu. Le champ à décimales qui
// suit la frappe montre, quand on le quitte, son nombre avec toutes ses décimales (« 3 » tapé
// devient « 3,0 »).
// Un champ en lecture seule ne prend rien de l'utilisateur : ce que le programme y écrit (« NC »
// des bornes pas calculées) y passe tel quel.
//
// Un champ de code (FixerCode) prend un numéro d'un nombre fixe de chiffres, qu'il montre séparés
// (« 3.5.4.8.5.1.2 ») : des chiffres de 0 à 9 seuls, au plus ce nombre, que le séparateur soit
// tapé ou non ; moins, c'est un numéro commencé, que le champ garde en le quittant : qui le lit
// le juge.
//
// Les nombres se comptent en unités de la dernière décimale : 12,5 vaut 125 dans un champ à une
// décimale. Sans Q_OBJECT : sa classe propre reste celle d'un champ de saisie (EstDeClasse),
// comme celle des autres champs du menu « Co&pier » / « C&oller ».

#include <QLineEdit>
#include <QValidator>
#include <optional>

class Bulle;
class QTimer;

class SaisieChiffres : public QLineEdit
{
public:
    enum class HorsBornes { Refus, Ramene };

    explicit SaisieChiffres(int longueurMax, QWidget *parent = nullptr);

    void FixerDecimales(int decimales);
    // Dès lors, le nombre se juge à ces bornes, comme le dit FixerHorsBornes (refusé d'abord).
    void FixerBornes(qint64 minimum, qint64 maximum);
    void FixerHorsBornes(HorsBornes horsBornes);
    // Dès lors, le champ tient toujours un nombre : vidé, il est refusé quand on le quitte.
    void ExigerNombre();
    // Dès lors, un nombre tapé n'entre en vigueur qu'à la fin de la saisie, quand le propriétaire
    // du champ le lit (l'éditeur d'une cellule, que sa grille lit en le fermant).
    void VigueurALaFin();
    // Dès lors, le champ tient un code de `chiffres` chiffres, montrés séparés par `separateur`.
    void FixerCode(int chiffres, QChar separateur);
    bool EstUnCode() const { return chiffresCode_ > 0; }

    // Le texte lu comme nombre ; rien quand il n'en est pas un entier (vide, « - », « 12, »).
    std::optional<qint64> Nombre() const;
    // Le nombre que tient le champ : celui du texte quand c'en est un du champ, sinon (un nombre
    // commencé) le nombre en vigueur ; rien quand le champ n'en a jamais tenu.
    std::optional<qint64> NombreTenu() const;
    // Le texte d'un nombre tel que le champ l'écrit (« -1,5 » à une décimale pour -15).
    QString TexteDe(qint64 nombre) const;

    // Ce que le champ prend, dit à chaque refus.
    QString Consigne() const;
    // La bulle du refus : après un texte refusé, ou quand le gestionnaire du champ refuse ce que
    // le champ a pris.
    void DireRefus();

protected:
    // Les bornes fixées (FixerBornes).
    qint64 BorneMinimum() const { return minimum_; }
    qint64 BorneMaximum() const { return maximum_; }

    void focusInEvent(QFocusEvent *evenement) override;
    void focusOutEvent(QFocusEvent *evenement) override;
    void hideEvent(QHideEvent *evenement) override;

private:
    friend class ValidateurChiffres;
    QValidator::State Juger(const QString &texte) const;
    // Juger, puis le code écrit dans sa forme, le curseur après les mêmes chiffres.
    QValidator::State Valider(QString &texte, int &position) const;
    // Un nombre commencé, quand on quitte le champ ou qu'on presse Entrée.
    void Reprendre(QString &texte);
    void TexteChange(const QString &texte);
    void RetenirNombre(const QString &texte);
    // Le texte d'un nombre entier du champ dans sa forme, avec toutes ses décimales ; tout autre
    // texte, celui d'un champ sans décimales et celui d'un champ lu à la fin de la saisie (sa
    // grille met la cellule dans sa forme), tel quel.
    QString Forme(const QString &texte) const;
    void MasquerRefus();

    int longueurMax_;
    int decimales_ = 0;
    bool bornes_ = false;
    qint64 minimum_ = 0;
    qint64 maximum_ = 0;
    HorsBornes horsBornes_ = HorsBornes::Refus;
    bool videPermis_ = true;
    bool vigueurALaFin_ = false; // VigueurALaFin
    int chiffresCode_ = 0;       // FixerCode
    QChar separateurCode_;
    // Le nombre en vigueur, que le champ reprend : le dernier qu'il a tenu (ou le vide permis) ;
    // avec VigueurALaFin, le sien quand on y est entré, ou le dernier que le programme y a écrit.
    QString nombreRetenu_;
    bool ecritureUtilisateur_ = false; // le changement de texte qui vient est une frappe
    bool refusADire_ = false;          // le texte repris par Reprendre dit le refus
    Bulle *bulle_;
    QTimer *minuterie_;
};
