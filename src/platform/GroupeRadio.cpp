/*
 * Builds a titled group box of radio buttons, stacked or in a row depending on the orientation.
 * Each button is registered in a QButtonGroup with its list position as its id, so that position
 * is what Indice reads, what FixerIndice takes and what clic emits.
 */
#include "platform/GroupeRadio.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

GroupeRadio::GroupeRadio(const char *nom, const QString &titre, const QStringList &elements, QWidget *parent,
                         Qt::Orientation sens)
    : QGroupBox(titre, parent), boutons_(new QButtonGroup(this))
{
    setObjectName(QString::fromLatin1(nom));
    auto *disposition =
        new QBoxLayout(sens == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    for (int i = 0; i < elements.size(); ++i) {
        auto *bouton = new QRadioButton(elements[i], this);
        bouton->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(i));
        boutons_->addButton(bouton, i);
        disposition->addWidget(bouton);
    }
    connect(boutons_, &QButtonGroup::idClicked, this, &GroupeRadio::clic);
}

int GroupeRadio::Indice() const
{
    // QButtonGroup::checkedId gives -1 when no button is checked.
    return boutons_->checkedId();
}

void GroupeRadio::FixerIndice(int indice)
{
    if (QAbstractButton *bouton = boutons_->button(indice)) {
        bouton->setChecked(true);
        return;
    }
    // Aucun : le groupe doit lâcher son exclusivité le temps de tout décocher.
    boutons_->setExclusive(false);
    for (QAbstractButton *bouton : boutons_->buttons())
        bouton->setChecked(false);
    boutons_->setExclusive(true);
}
