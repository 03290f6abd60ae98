#pragma once
// Groupe de boutons radio sous un titre : un choix parmi des éléments, par son indice (-1 :
// aucun). Les boutons s'appellent <nom du groupe>_<indice>.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

class GroupeRadio : public QGroupBox
{
    Q_OBJECT
public:
    GroupeRadio(const char *nom, const QString &titre, const QStringList &elements, QWidget *parent = nullptr,
                Qt::Orientation sens = Qt::Vertical);

    int Indice() const;
    // Coche l'élément sans émettre clic.
    void FixerIndice(int indice);

signals:
    // L'utilisateur a choisi un élément (même celui déjà choisi).
    void clic(int indice);

private:
    QButtonGroup *boutons_;
};
