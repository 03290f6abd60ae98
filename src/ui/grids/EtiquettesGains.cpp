/*
 * Lays out three caption labels in column 0 with a bold value label beside each in column 1, and a
 * stretching third column that keeps the block pushed left. Callers fill the values through the
 * three Afficher methods and clear them all with Effacer.
 */
#include "ui/grids/EtiquettesGains.h"

#include "platform/Controles.h"

#include <QGridLayout>
#include <QLabel>

namespace
{
// Escapes the text for rich text. When surligne is set, it wraps the text in a span with the given
// background colour and a non-breaking space on each side; for example (3, true, "#55ff55") gives
// a green-backed " 3 ".
QString Surligne(const QString &texte, bool surligne, const char *couleur)
{
    return surligne ? QStringLiteral("<span style=\"background-color:%1\">&nbsp;%2&nbsp;</span>")
                          .arg(QLatin1String(couleur), texte.toHtmlEscaped())
                    : texte.toHtmlEscaped();
}
} // namespace

EtiquettesGains::EtiquettesGains(QWidget *parent) : QWidget(parent)
{
    setObjectName("EtiquettesGains");
    auto *disposition = new QGridLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    const char *const titres[][2] = {
        {"LabelSortis", "Sortis :"}, {"LabelMise", "Mise :"}, {"LabelGain", "Gain :"}};
    for (int r = 0; r < 3; ++r)
        disposition->addWidget(CreerControle<QLabel>(this, titres[r][0], QString::fromUtf8(titres[r][1])), r,
                               0);
    LabelNumSortis = CreerControle<QLabel>(this, "LabelNumSortis", QString());
    // Only this label is rich text, because AfficherSortis writes HTML spans into it.
    LabelNumSortis->setTextFormat(Qt::RichText);
    LabelMiseF = CreerControle<QLabel>(this, "LabelMiseF", QString());
    LabelGainF = CreerControle<QLabel>(this, "LabelGainF", QString());
    for (QLabel *etiquette : {LabelNumSortis, LabelMiseF, LabelGainF}) {
        QFont police = etiquette->font();
        police.setBold(true);
        etiquette->setFont(police);
    }
    // The yellow window colour shows only while autoFillBackground is on; AfficherGain turns it on
    // for a positive gain and Effacer turns it off.
    QPalette jaune = LabelGainF->palette();
    jaune.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x42));
    LabelGainF->setPalette(jaune);
    disposition->addWidget(LabelNumSortis, 0, 1);
    disposition->addWidget(LabelMiseF, 1, 1);
    disposition->addWidget(LabelGainF, 2, 1);
    disposition->setColumnStretch(2, 1);
}

void EtiquettesGains::AfficherMise(const QString &texte, const QString &bulle)
{
    LabelMiseF->setText(texte);
    LabelMiseF->setToolTip(bulle);
}

void EtiquettesGains::AfficherSortis(int numeros, int chances)
{
    // For example (2, 0) shows 2 on green, then " + ", then "0C" without highlight.
    LabelNumSortis->setText(Surligne(QString::number(numeros), numeros > 0, "#55ff55") +
                            QStringLiteral(" + ") +
                            Surligne(QStringLiteral("%1C").arg(chances), chances > 0, "#ff9520"));
}

void EtiquettesGains::AfficherGain(const QString &texte, const QString &bulle, bool positif)
{
    LabelGainF->setText(texte);
    LabelGainF->setToolTip(bulle);
    LabelGainF->setAutoFillBackground(positif);
}

void EtiquettesGains::Effacer()
{
    LabelNumSortis->clear();
    LabelMiseF->clear();
    LabelGainF->clear();
    LabelGainF->setAutoFillBackground(false);
}
