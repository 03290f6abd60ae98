#pragma once
// Groupe de boutons radio sous un titre, rangés en colonnes (de haut en bas, puis la
// colonne suivante) : ItemIndex est l'élément choisi (-1 : aucun). Un clic de l'utilisateur
// émet Clic avec l'élément choisi ; FixerItemIndex n'émet rien. Le bouton i porte le nom
// d'objet du groupe suivi de i.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

class GroupeRadio : public QGroupBox
{
    Q_OBJECT
public:
    GroupeRadio(const char *nom, const QString &titre, const QStringList &elements, int colonnes = 1,
                QWidget *parent = nullptr);

    int ItemIndex() const;
    void FixerItemIndex(int index);
    QRadioButton *Bouton(int index) const;

signals:
    void Clic(int index);

private:
    QButtonGroup *boutons_;
};
