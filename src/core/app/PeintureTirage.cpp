/*
 * Turns a record into a paint plan. The plan holds the new look of number and chance buttons, and
 * the text and color of each of the six balls. The numbers and chance last painted are kept, so a
 * repaint only changes the buttons that differ; Effacer returns them all to neutral. Button
 * controls are numbered from 0 for numbers and from 48 for chances, and etatBoutons is read at
 * control + 1.
 */
#include "core/app/PeintureTirage.h"

int ControleNumero(int numero)
{
    // Number 7 maps to control 6.
    return numero - 1;
}
int ControleChance(int chance)
{
    // Chance 3 maps to control 51.
    return chance + 48;
}

namespace
{
bool ChanceAffichable(const TTirage &tirage)
{
    // A chance is painted only for a record dated from DateBaseRecente on and only when it is not
    // zero.
    return tirage.Date >= DateBaseRecente && tirage.Chance != 0;
}
} // namespace

EcritureBoule PeintureTirage::Ecrire(const BaseTirages &base, int n, int i, int &curseur, bool communs,
                                     const std::array<int, 60> &etatBoutons) const
{
    const TTirage &tirage = base.Tirages[n];
    const int v = i < 5 ? tirage.Numeros[i] : tirage.Chance;
    EcritureBoule ecriture;
    ecriture.boule = i + 1;
    // A zero value gives an entry that carries only its ball number.
    if (v == 0)
        return ecriture; // boule relâchée, vide, police jaune
    ecriture.controle = i < 5 ? ControleNumero(v) : ControleChance(v);
    const bool coche = etatBoutons[ecriture.controle + 1] != 0;
    ecriture.enfonce = coche;
    ecriture.texte = QString::number(v);

    bool commun = false;
    // Common numbers are found by walking the previous record with a cursor shared across calls.
    // This relies on both records being in ascending order and on balls 0 to 4 being written in
    // order.
    if (communs && n >= 1) {
        const TTirage &precedent = base.Tirages[n - 1];
        if (i < 5) {
            while (curseur <= 4 && precedent.Numeros[curseur] < v)
                ++curseur;
            if (curseur <= 4 && precedent.Numeros[curseur] == v) {
                commun = true;
                ++curseur;
            }
        } else {
            commun = precedent.Chance == v;
        }
    }
    // Common balls get their own colors, which differ for numbers and chance, and a darker shade
    // when the button is checked.
    if (commun)
        ecriture.couleur = i < 5 ? (coche ? Couleurs::Bordeaux : Couleurs::Fuchsia)
                                 : (coche ? Couleurs::Bleu : Couleurs::Aqua);
    else
        ecriture.couleur = coche ? Couleurs::Noir : Couleurs::Jaune;
    return ecriture;
}

PlanPeinture PeintureTirage::Peindre(const BaseTirages &base, int n, bool communs,
                                     const std::array<int, 60> &etatBoutons)
{
    const TTirage &tirage = base.Tirages[n];
    PlanPeinture plan;
    int curseur = 0;
    auto ecrire = [&](int i) { plan.boules.push_back(Ecrire(base, n, i, curseur, communs, etatBoutons)); };

    if (AucunTirageAffiche) {
        for (int i = 0; i < 5; ++i) {
            plan.aspects.push_back({ControleNumero(tirage.Numeros[i]), AspectBouton::NumeroTire});
            ecrire(i);
        }
    } else {
        // Fusion croissante des numéros peints et des nouveaux.
        int a = 0, b = 0;
        // 100 is larger than any number and stands for a list that has run out. With old {3, 8, …}
        // and new {5, 8, …}: 3 goes neutral, 5 is marked drawn, and 8 is only written.
        while (a < 5 || b < 5) {
            const int ancien = a < 5 ? NumerosAffiches[a] : 100;
            const int nouveau = b < 5 ? tirage.Numeros[b] : 100;
            if (ancien < nouveau) {
                plan.aspects.push_back({ControleNumero(ancien), AspectBouton::Neutre});
                ++a;
                continue;
            }
            if (nouveau < ancien)
                plan.aspects.push_back({ControleNumero(nouveau), AspectBouton::NumeroTire});
            else
                ++a;
            ecrire(b++);
        }
    }

    curseur = 5;
    // An unchanged chance needs no button change.
    const bool memeChance = !AucunTirageAffiche && ChanceAffichee == tirage.Chance;
    if (!memeChance) {
        if (!AucunTirageAffiche && ChanceAffichee != 0)
            plan.aspects.push_back({ControleChance(ChanceAffichee), AspectBouton::Neutre});
        if (ChanceAffichable(tirage))
            plan.aspects.push_back({ControleChance(tirage.Chance), AspectBouton::ChanceTiree});
    }
    ecrire(5);

    // Remembered so that the next repaint and Effacer know what is painted.
    for (int i = 0; i < 5; ++i)
        NumerosAffiches[i] = tirage.Numeros[i];
    ChanceAffichee = tirage.Chance;
    AucunTirageAffiche = false;
    return plan;
}

PlanPeinture PeintureTirage::Effacer()
{
    PlanPeinture plan;
    // Nothing painted means nothing to reset.
    if (AucunTirageAffiche)
        return plan;
    for (int numero : NumerosAffiches)
        plan.aspects.push_back({ControleNumero(numero), AspectBouton::Neutre});
    if (ChanceAffichee != 0)
        plan.aspects.push_back({ControleChance(ChanceAffichee), AspectBouton::Neutre});
    AucunTirageAffiche = true;
    return plan;
}
