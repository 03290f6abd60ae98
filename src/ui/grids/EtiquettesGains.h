#pragma once
// Les étiquettes de la consultation, sous le navigateur des grilles : « Sortis : » et les
// numéros et chances trouvés (LabelNumSortis, le compte des numéros sur fond vert et celui
// des chances sur fond orange quand ils ne sont pas nuls), « Mise : » et la mise
// (LabelMiseF), « Gain : » et le gain (LabelGainF, sur fond jaune quand il est positif),
// chaque montant avec sa bulle en francs.

#include <QWidget>

class QLabel;

class EtiquettesGains : public QWidget
{
    Q_OBJECT
public:
    explicit EtiquettesGains(QWidget *parent = nullptr);

    void AfficherMise(const QString &texte, const QString &bulle);
    void AfficherSortis(int numeros, int chances);
    void AfficherGain(const QString &texte, const QString &bulle, bool positif);
    // Fin de la consultation : plus de surlignage.
    void Effacer();

private:
    QLabel *LabelNumSortis = nullptr;
    QLabel *LabelMiseF = nullptr;
    QLabel *LabelGainF = nullptr;
};
