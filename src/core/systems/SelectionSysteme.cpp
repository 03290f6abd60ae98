/*
 * Writes and reads the .slt selection text, turning any state other than 1 or 2 into 0 in both
 * directions.
 */
#include "core/systems/SelectionSysteme.h"

#include <QList>
#include <algorithm>

QByteArray TexteSelectionSysteme(const EtatsSelection &etats)
{
    const auto compte = std::count_if(etats.begin(), etats.end(), [](int e) { return e == 1 || e == 2; });
    QByteArray texte = QByteArray::number(qlonglong(compte)) + ' ';
    for (const int etat : etats)
        texte += QByteArray::number(etat == 1 || etat == 2 ? etat : 0) + ' ';
    return texte;
}

Resultat<EtatsSelection> LireSelectionSysteme(const QByteArray &texte)
{
    EtatsSelection etats{};
    // simplified collapses whitespace. Word 0 is the count and is skipped; the state of number i +
    // 1 is word i + 1. Empty text yields all zeros, never an error.
    const QList<QByteArray> mots = texte.simplified().split(' ');
    for (int i = 0; i < 49 && i + 1 < mots.size(); ++i) {
        bool ok = false;
        const int valeur = mots[i + 1].toInt(&ok);
        if (!ok)
            break;
        etats[std::size_t(i)] = valeur == 1 || valeur == 2 ? valeur : 0;
    }
    return etats;
}
