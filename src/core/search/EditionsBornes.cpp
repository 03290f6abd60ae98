/*
 * Applies the editing rules for the two bound edits of one size as pure functions from one state
 * to the next. Each public function runs one action on a Regles copy of the state through
 * Appliquer. The rules call one another (an Inf change can move Sup, which can move Inf again),
 * and they stop once an edit receives the text it already holds. Any non-numeric text read along
 * the way throws TexteInvalide, which unwinds the whole chain, so the caller gets the error and
 * none of the partial changes.
 */
#include "core/search/EditionsBornes.h"

#include "core/app/Formats.h"

#include <algorithm>

namespace
{

// Un texte qui n'est pas un nombre arrête toute la chaîne des règles.
struct TexteInvalide {
    QString erreur;
};

// Throwing lets an invalid text stop the rules however deeply they have called one another.
int Entier(const QString &texte)
{
    const Resultat<int> valeur = LireEntier(texte);
    if (!valeur)
        throw TexteInvalide{valeur.erreur()};
    return valeur.valeur();
}

// Les règles d'une taille, sur un état qu'elles modifient en place.
class Regles
{
public:
    explicit Regles(EtatEditionsBornes etat) : e_(std::move(etat)) {}
    const EtatEditionsBornes &Etat() const { return e_; }

    void EcrireInf(const QString &texte)
    {
        // This early return is what ends the chain, because every rule finishes by rewriting its
        // edit with the value it has already normalised.
        if (texte == e_.TexteInf)
            return;
        e_.TexteInf = texte;
        SuivreTexte(e_.TexteInf, e_.PositionInf);
        ChangementInf();
    }
    void EcrireSup(const QString &texte)
    {
        if (texte == e_.TexteSup)
            return;
        e_.TexteSup = texte;
        SuivreTexte(e_.TexteSup, e_.PositionSup);
        ChangementSup();
    }
    void PlacerFlecheInf(int position)
    {
        e_.PositionInf = Borner(position);
        EcrireInf(QString::number(e_.PositionInf));
    }
    void PlacerFlecheSup(int position)
    {
        e_.PositionSup = Borner(position);
        EcrireSup(QString::number(e_.PositionSup));
    }

    // Example with limits 0 to 10, Inf "3" and Sup "5": typing "12" in Inf caps it to 10 and
    // pushes Sup to 10. ChangementSup then rewrites Inf as "10", and every later write finds the
    // same text and stops.
    void ChangementInf()
    {
        if (e_.TexteInf == TexteNonCalcule)
            return;
        int v = Entier(e_.TexteInf);
        if (v > e_.Maximum)
            v = e_.Maximum;
        if (v > e_.PositionSup)
            PlacerFlecheSup(v);
        EcrireInf(QString::number(v));
    }
    void ChangementSup()
    {
        if (e_.TexteSup == TexteNonCalcule)
            return;
        int v = Entier(e_.TexteSup);
        if (v > e_.Maximum)
            v = e_.Maximum;
        // Inf is lowered only if the new Sup is not below Minimum; otherwise it waits for
        // SortieSup.
        if (e_.TexteInf != TexteNonCalcule && v < Entier(e_.TexteInf) && v >= e_.Minimum)
            EcrireInf(QString::number(v));
        EcrireSup(QString::number(v));
    }
    void SortieInf()
    {
        if (e_.TexteInf == TexteNonCalcule)
            return;
        int v = Entier(e_.TexteInf);
        // On leaving the edit, an Inf below Minimum is raised to Minimum, and Sup follows if that
        // passes Sup's arrow.
        if (v < e_.Minimum) {
            v = e_.Minimum;
            if (v > e_.PositionSup)
                EcrireSup(QString::number(v));
        }
        EcrireInf(QString::number(v));
    }
    void SortieSup()
    {
        if (e_.TexteSup == TexteNonCalcule)
            return;
        int v = Entier(e_.TexteSup);
        // A Sup below Minimum takes the position of the Inf arrow.
        if (v < e_.Minimum)
            v = e_.PositionInf;
        EcrireSup(QString::number(v));
    }
    void ClicInf(Fleche fleche)
    {
        // When Up moves the Inf arrow past the Sup arrow, Sup is moved up to match; ClicSup does
        // the same downward.
        if (fleche == Fleche::Haut && e_.PositionInf > e_.PositionSup)
            PlacerFlecheSup(e_.PositionInf);
    }
    void ClicSup(Fleche fleche)
    {
        if (fleche == Fleche::Bas && e_.PositionInf > e_.PositionSup)
            PlacerFlecheInf(e_.PositionSup);
    }

private:
    // The upper limit is never below Minimum, which std::clamp requires even when Maximum <
    // Minimum.
    int Borner(int valeur) const { return std::clamp(valeur, e_.Minimum, std::max(e_.Minimum, e_.Maximum)); }
    // Les flèches lisent le nombre de leur édition, ramené dans leurs limites.
    void SuivreTexte(const QString &texte, int &position) const
    {
        bool ok = false;
        const int valeur = texte.trimmed().toInt(&ok);
        if (ok)
            position = Borner(valeur);
    }

    EtatEditionsBornes e_;
};

template <class Action> Resultat<EtatEditionsBornes> Appliquer(const EtatEditionsBornes &avant, Action action)
{
    // The rules work on a copy, so a thrown error discards every partial change.
    Regles regles(avant);
    try {
        action(regles);
    } catch (const TexteInvalide &invalide) {
        return Resultat<EtatEditionsBornes>::Erreur(invalide.erreur);
    }
    return regles.Etat();
}

int Pas(Fleche fleche)
{
    return fleche == Fleche::Haut ? 1 : -1;
}

} // namespace

Resultat<EtatEditionsBornes> SaisieBorneInf(const EtatEditionsBornes &avant, const QString &texte)
{
    return Appliquer(avant, [&](Regles &r) { r.EcrireInf(texte); });
}

Resultat<EtatEditionsBornes> SaisieBorneSup(const EtatEditionsBornes &avant, const QString &texte)
{
    return Appliquer(avant, [&](Regles &r) { r.EcrireSup(texte); });
}

Resultat<EtatEditionsBornes> SortieBorneInf(const EtatEditionsBornes &avant)
{
    return Appliquer(avant, [](Regles &r) { r.SortieInf(); });
}

Resultat<EtatEditionsBornes> SortieBorneSup(const EtatEditionsBornes &avant)
{
    return Appliquer(avant, [](Regles &r) { r.SortieSup(); });
}

Resultat<EtatEditionsBornes> FlecheBorneInf(const EtatEditionsBornes &avant, Fleche fleche)
{
    return Appliquer(avant, [&](Regles &r) {
        // The step starts from the position before the click and is clamped: with the Inf arrow at
        // Maximum 10, Up gives 11, which is clamped back to 10.
        r.PlacerFlecheInf(avant.PositionInf + Pas(fleche));
        r.ClicInf(fleche);
    });
}

Resultat<EtatEditionsBornes> FlecheBorneSup(const EtatEditionsBornes &avant, Fleche fleche)
{
    return Appliquer(avant, [&](Regles &r) {
        r.PlacerFlecheSup(avant.PositionSup + Pas(fleche));
        r.ClicSup(fleche);
    });
}
