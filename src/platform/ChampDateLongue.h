#pragma once
// Un champ de date au format long français (« mercredi 25 janvier 2023 ») avec son
// calendrier déroulant, assez large pour la plus longue date : la taille que Qt donne à un
// tel champ ne mesure que ses dates extrêmes, et un jour ou un mois plus long passait sous
// la flèche.

#include <QDateEdit>
#include <QFont>

class ChampDateLongue : public QDateEdit
{
public:
    ChampDateLongue(const char *nom, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int LargeurTexte(const QDate &jour) const;
    // La largeur du plus long texte de date dans la police du champ, mesurée une fois par police.
    int LargeurDateLaPlusLongue() const;

    mutable QFont policeMesuree_;
    mutable int largeurMesuree_ = -1;
};
