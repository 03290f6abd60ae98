#pragma once
// Le système réducteur d'un plan stocké (tools/systemes/plans : première ligne « X Y B S G », puis
// les G grilles de 5 numéros sur 1..S, les numéros de base étant 1..B), tel que le programme le
// tient : les numéros hors base B + 1..S, puis ceux de base. Il passe par le lecteur du texte d'un
// système, qui le vérifie entier.

#include "core/systems/Systeme.h"

#include <QByteArray>
#include <QList>

inline Resultat<TSysteme> SystemeDuPlan(const QByteArray &plan)
{
    const QList<QByteArray> mots = plan.simplified().split(' ');
    if (mots.size() < 5)
        return Resultat<TSysteme>::Erreur(QStringLiteral("plan sans sa ligne « X Y B S G »"));
    const QByteArray &x = mots[0], &y = mots[1], &b = mots[2], &s = mots[3], &g = mots[4];
    QByteArray texte = g + " 5 " + s + ' ' + b + ' ' + x + ' ' + y + '\n';
    for (int n = b.toInt() + 1; n <= s.toInt(); ++n)
        texte += QByteArray::number(n) + ' ';
    texte += '\n';
    for (int n = 1; n <= b.toInt(); ++n)
        texte += QByteArray::number(n) + ' ';
    texte += '\n' + mots.sliced(5).join(' ');
    return LireTexteSysteme(texte);
}
