/*
 * Checks each button press against the price table, where a zero price marks an unplayable shape,
 * and keeps the typed grid's counts in step with the pressed states. Presser is the only method
 * that changes the counts. The list readers walk enfonces_ in control order, which is also value
 * order, so their lists come out ascending.
 */
#include "core/grids/PanneauSaisie.h"

#include "core/grids/TablesGains.h"

QString PanneauSaisie::RefusNumero(int n, int m)
{
    // Dix numéros ne se jouent jamais ; sinon la forme (n + 1, m) ne doit pas être injouable.
    if (n + 1 < 10 && TarifsGrilles(n + 1, m) != 0.0)
        return {};
    // Reached only when the press is refused; the chance count is named only when more than one
    // chance is pressed.
    if (m > 1)
        return QStringLiteral("Vous avez coché %1 chances, vous ne pouvez pas cocher plus de %2 numéros.")
            .arg(m)
            .arg(n);
    return QStringLiteral("Vous ne pouvez pas cocher plus de %1 numéros.").arg(n);
}

QString PanneauSaisie::RefusChance(int n, int m)
{
    if (TarifsGrilles(n, m + 1) != 0.0)
        return {};
    return QStringLiteral("Vous avez coché %1 numéros, vous ne pouvez pas cocher plus de %2 chances.")
        .arg(n)
        .arg(m);
}

ReponsePression PanneauSaisie::Presser(int controle, bool enfonce, const ModeResultats &mode)
{
    // A neutral aspect cannot be pressed: the button is forced back up, whatever state was asked
    // for.
    if (aspects_[controle] == AspectBouton::Neutre) {
        enfonces_[controle] = false;
        return {IssuePression::Grise, {}};
    }
    const bool chance = EstChance(controle);
    const bool changement = enfonces_[controle] != enfonce;
    const bool selection = mode.Est(ModeResultats::Etat::Selection);
    // Only a new press in selection mode is checked; releases and repeated states always pass.
    if (enfonce && changement && selection) {
        const QString refus =
            chance ? RefusChance(nbNumeros_, nbChances_) : RefusNumero(nbNumeros_, nbChances_);
        if (!refus.isEmpty()) {
            enfonces_[controle] = false;
            return {IssuePression::Refusee, refus};
        }
    }
    enfonces_[controle] = enfonce;
    if (!selection)
        return {IssuePression::Libre, {}};
    // Counts move only on a real change, so the same state given twice counts once. Example: 4
    // numbers pressed, then a fifth, gives nbNumeros_ = 5.
    if (changement)
        (chance ? nbChances_ : nbNumeros_) += enfonce ? 1 : -1;
    return {IssuePression::Saisie, {}};
}

std::vector<int> PanneauSaisie::BoutonsEnfonces() const
{
    std::vector<int> boutons;
    for (int c = 0; c < NbBoutons; ++c)
        if (enfonces_[c])
            boutons.push_back(c);
    return boutons;
}

void PanneauSaisie::RemettreComptes()
{
    nbNumeros_ = 0;
    nbChances_ = 0;
}

std::vector<int> PanneauSaisie::NumerosEnfonces() const
{
    std::vector<int> numeros;
    for (int c = 0; c < PremiereChance; ++c)
        if (enfonces_[c])
            numeros.push_back(Valeur(c));
    return numeros;
}

std::vector<int> PanneauSaisie::ChancesEnfoncees() const
{
    std::vector<int> chances;
    for (int c = PremiereChance; c < NbBoutons; ++c)
        if (enfonces_[c])
            chances.push_back(Valeur(c));
    return chances;
}

QString PanneauSaisie::TexteForme() const
{
    if (nbNumeros_ == 0 && nbChances_ == 0)
        return {};
    return QStringLiteral("%1 + %2C").arg(nbNumeros_).arg(nbChances_);
}

bool PanneauSaisie::GrilleIncomplete() const
{
    // The shape counts as incomplete exactly when its price in the table is 1.0.
    return TarifsGrilles(nbNumeros_, nbChances_) == 1.0;
}

TGrille PanneauSaisie::GrilleSaisie(bool secondTirage) const
{
    return ConstruireGrille(NumerosEnfonces(), ChancesEnfoncees(), secondTirage);
}

std::vector<int> PanneauSaisie::SauverSelection(const EtatsBoutons &etatBoutons)
{
    etatBoutonsSauve_ = etatBoutons;
    std::vector<int> aRelacher;
    // etatBoutons is indexed from 1, so control c sits at c + 1: number 1 at index 1, chance 1
    // (control 49) at index 50.
    for (int c = 0; c < NbBoutons; ++c)
        if (etatBoutons[c + 1] == 1)
            aRelacher.push_back(c);
    return aRelacher;
}

std::vector<int> PanneauSaisie::ReappliquerSelection(EtatsBoutons &etatBoutons) const
{
    etatBoutons = etatBoutonsSauve_;
    std::vector<int> aPresser;
    // The whole saved array returns to etatBoutons, but only buttons carrying a drawn-number or
    // drawn-chance aspect are pressed again.
    for (int c = 0; c < NbBoutons; ++c)
        if (etatBoutons[c + 1] == 1 &&
            (aspects_[c] == AspectBouton::NumeroTire || aspects_[c] == AspectBouton::ChanceTiree))
            aPresser.push_back(c);
    return aPresser;
}
