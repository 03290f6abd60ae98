#include "platform/GroupeRadio.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

GroupeRadio::GroupeRadio(const char *nom, const QString &titre, const QStringList &elements, int colonnes,
                         QWidget *parent)
    : QGroupBox(titre, parent), boutons_(new QButtonGroup(this))
{
    setObjectName(QString::fromLatin1(nom));
    auto *grille = new QGridLayout(this);
    const int lignes = (int(elements.size()) + std::max(colonnes, 1) - 1) / std::max(colonnes, 1);
    for (int i = 0; i < int(elements.size()); ++i) {
        auto *bouton = new QRadioButton(elements[i], this);
        bouton->setObjectName(objectName() + QString::number(i));
        boutons_->addButton(bouton, i);
        grille->addWidget(bouton, i % std::max(lignes, 1), i / std::max(lignes, 1));
    }
    connect(boutons_, &QButtonGroup::idClicked, this, &GroupeRadio::Clic);
}

int GroupeRadio::ItemIndex() const
{
    return boutons_->checkedId();
}

void GroupeRadio::FixerItemIndex(int index)
{
    if (QAbstractButton *bouton = boutons_->button(index))
        bouton->setChecked(true);
}

QRadioButton *GroupeRadio::Bouton(int index) const
{
    return qobject_cast<QRadioButton *>(boutons_->button(index));
}
