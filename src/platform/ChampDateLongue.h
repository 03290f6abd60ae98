#pragma once
// Un champ de date au format long français (« mercredi 25 janvier 2023 ») avec son
// calendrier déroulant, assez large pour la plus longue date : la taille que Qt donne à un
// tel champ ne mesure que ses dates extrêmes, et un jour ou un mois plus long passait sous
// la flèche.
//
// Le nom du jour suit la date tapée sans jamais la contraindre. Qt juge chaque étape de la
// frappe avec lui : l'année tapée chiffre par chiffre passe par 2, 20 et 200, hors des bornes,
// et Qt refusait ces étapes quand le nom du jour était plus court que le plus long (« lundi »,
// pas « mercredi ») ; puis, en récrivant le nom du jour d'une date devenue entière, il laissait
// le curseur à la même place du texte, hors de la section qu'on tapait.

#include <QDateEdit>
#include <QFont>

#include <memory>

class ChampDateLongue : public QDateEdit
{
public:
    ChampDateLongue(const char *nom, QWidget *parent = nullptr);
    ~ChampDateLongue() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    QValidator::State validate(QString &texte, int &position) const override;

private:
    class DateSansJour;

    int LargeurTexte(const QDate &jour) const;
    // La largeur du plus long texte de date dans la police du champ, mesurée une fois par police.
    int LargeurDateLaPlusLongue() const;

    // Le même champ sans le nom du jour, jamais montré : il juge la date en cours de frappe.
    std::unique_ptr<DateSansJour> sansJour_;
    mutable QFont policeMesuree_;
    mutable int largeurMesuree_ = -1;
};
