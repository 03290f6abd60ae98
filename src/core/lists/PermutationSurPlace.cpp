/*
 * Moves fiches in place to the places an order gives them. The constructor copies aside the fiche
 * of every Espacement-th place. Ranger then runs two steps in this order: first the tronçons that
 * start at those places, advanced round-robin by Curseurs cursors; then the cycles that hold no
 * such place, each closed with one spare fiche. rangees_ tells the second step which places the
 * first has already done.
 */
#include "core/lists/PermutationSurPlace.h"

#include <array>
#include <cstring>
#include <vector>

using namespace permutation_sur_place;

namespace
{

class Rangement
{
public:
    // nbReperes_ rounds up: 130 fiches give repères at places 0, 64 and 128, and all three are
    // copied before any place is written.
    Rangement(std::uint16_t *mots, std::size_t largeur, const OrdreFiches &ordre)
        : mots_(mots), largeur_(largeur), ordre_(ordre), rangees_(ordre.Taille()),
          nbReperes_((ordre.Taille() + Espacement - 1) / Espacement), reperes_(nbReperes_ * largeur)
    {
        for (std::size_t r = 0; r < nbReperes_; ++r)
            Copier(&reperes_[r * largeur_], Fiche(r * Espacement));
    }

    void Ranger()
    {
        // Must come first: it finishes every cycle that holds a repère, and the next step skips
        // those cycles through rangees_.
        RangerTroncons();
        RangerCyclesSansRepere();
    }

private:
    // Un tronçon en cours : la place à écrire et celle de la fiche qui y vient.
    struct Curseur {
        std::size_t place = 0;
        std::uint32_t source = 0;
        bool actif = false;
    };

    std::uint16_t *Fiche(std::size_t i) const { return mots_ + i * largeur_; }
    void Copier(std::uint16_t *vers, const std::uint16_t *depuis) const
    {
        std::memcpy(vers, depuis, largeur_ * sizeof(std::uint16_t));
    }
    // Fetches ahead what this cursor's next Avancer reads (the source fiche and the order entry at
    // source) while the other cursors take their step.
    void Demander(std::uint32_t source) const
    {
        const auto *fiche = reinterpret_cast<const char *>(Fiche(source));
        __builtin_prefetch(fiche);
        __builtin_prefetch(fiche + largeur_ * sizeof(std::uint16_t) - 1);
        __builtin_prefetch(ordre_.Adresse(source));
    }
    // Le tronçon du repère suivant, s'il en reste.
    void Demarrer(Curseur &curseur)
    {
        curseur.actif = prochainRepere_ < nbReperes_;
        if (!curseur.actif)
            return;
        curseur.place = prochainRepere_++ * Espacement;
        curseur.source = ordre_[curseur.place];
        Demander(curseur.source);
    }
    // La place du curseur reçoit sa fiche ; le curseur passe à la place de cette fiche, à moins
    // qu'elle ne soit un repère (mis de côté, le tronçon finit).
    void Avancer(Curseur &curseur)
    {
        const std::uint32_t source = curseur.source;
        rangees_[curseur.place] = true;
        // A repère place may already hold its new fiche, so its old one is taken from the copy
        // made in the constructor.
        if (source % Espacement == 0) {
            Copier(Fiche(curseur.place), &reperes_[source / Espacement * largeur_]);
            Demarrer(curseur);
            return;
        }
        // Only this tronçon writes place source, and it does so on its next step, after this read.
        Copier(Fiche(curseur.place), Fiche(source));
        curseur.place = source;
        curseur.source = ordre_[source];
        Demander(curseur.source);
    }

    void RangerTroncons()
    {
        std::array<Curseur, Curseurs> curseurs;
        for (Curseur &curseur : curseurs)
            Demarrer(curseur);
        // Each pass moves every active tronçon by one place, until no repère is left to start a
        // new one.
        for (bool actifs = true; actifs;) {
            actifs = false;
            for (Curseur &curseur : curseurs)
                if (curseur.actif) {
                    Avancer(curseur);
                    actifs = true;
                }
        }
    }

    void RangerCyclesSansRepere()
    {
        std::vector<std::uint16_t> depart(largeur_);
        // Places still unmarked lie in cycles with no repère; a fixed point is copied to depart
        // and straight back.
        for (std::size_t debut = 0; debut < ordre_.Taille(); ++debut) {
            if (rangees_[debut])
                continue;
            Copier(depart.data(), Fiche(debut));
            std::size_t place = debut;
            for (;;) {
                const std::uint32_t source = ordre_[place];
                rangees_[place] = true;
                if (source == debut) {
                    Copier(Fiche(place), depart.data());
                    break;
                }
                Copier(Fiche(place), Fiche(source));
                place = source;
            }
        }
    }

    std::uint16_t *mots_;
    std::size_t largeur_;
    const OrdreFiches &ordre_;
    std::vector<bool> rangees_; // les places qui ont reçu leur fiche
    std::size_t nbReperes_;
    std::vector<std::uint16_t> reperes_; // les fiches des places repères, mises de côté
    std::size_t prochainRepere_ = 0;
};

} // namespace

void PermuterSurPlace(std::uint16_t *mots, std::size_t largeur, const OrdreFiches &ordre)
{
    // An empty order leaves the words unchanged.
    if (ordre.EstVide())
        return;
    Rangement(mots, largeur, ordre).Ranger();
}
