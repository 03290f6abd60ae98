#pragma once
// L'ordre stable des fiches d'une liste selon une clé faite d'au plus MaxChiffres chiffres de 16 bits,
// pour les tris d'une liste entière : ordre[j] est l'indice de la fiche qui vient à la place j ; à clés
// égales, l'ordre d'avant reste. Des fiches déjà dans l'ordre donnent un ordre vide (rien à déplacer).
// cle(fiche) rend la clé d'une fiche (ses mots) : ses nbChiffres chiffres côte à côte, le chiffre 0 en
// poids fort (CleFiche).
//
// Le calcul ne lit que la liste, jamais n'en copie les fiches, et prend au plus 15 % de sa mémoire,
// en un temps proportionnel au nombre de fiches. Après un passage qui s'arrête à la première fiche
// hors de l'ordre, selon la place :
// - ParChiffres, quand un chiffre et deux indices de 32 bits par fiche tiennent en PartParChiffres %
//   de la liste (des fiches de 34 mots et plus, cinq numéros et tous les rangs) : par dénombrement,
//   seize bits de la clé à la fois, du plus faible au plus fort ; l'ordre est tassé à la fin, dans
//   son bloc ;
// - ParFeuilles sinon (des fiches plus petites) : l'ordre tassé seul (OrdreFiches.h : 2,75 octets par
//   fiche à 1 906 884 fiches) et moins d'un octet par fiche de plus le temps du calcul. Un passage voit
//   les valeurs de chaque chiffre : ramené à son écart à la plus petite, sur les seuls bits que prend
//   la plus grande, chacun fait la clé tassée, de même ordre que la clé ; suivie de l'indice de la
//   fiche, elle distingue chaque fiche (la clé entière). Les fiches sont réparties en feuilles, dans
//   l'ordre des clés entières (Decoupage) : en paquets selon les bits forts de la clé tassée, un
//   paquet que l'échantillon dit gros coupé aux clés entières qu'il y tient ; elles sont comptées par
//   feuille, puis distribuées à la place de leur feuille, et chaque feuille est triée dans un tampon
//   (TrierCles), sa clé entière lue pour chacune de ses fiches.
//
// L'arrêt est testé au départ puis toutes les PasArretListe fiches, et rend std::nullopt ; la
// progression est rapportée sur le total de la méthode.

#include "core/lists/AllocateurSansMiseAZero.h"
#include "core/lists/ListeCombinaisons.h"
#include "core/lists/OrdreFiches.h"
#include "core/lists/SuiviTraitement.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

constexpr int MaxChiffres = 6;
using CleFiche = unsigned __int128;

namespace ordre_stable
{

using Cle = CleFiche;

// Une feuille : un cent-vingt-huitième des fiches, au moins 4 096.
inline std::size_t TailleFeuille(std::size_t n)
{
    return std::max<std::size_t>(4096, n / 128);
}

// Les fiches d'une grande liste en feuilles, dans l'ordre des clés entières. Un paquet réunit les
// clés de mêmes bitsPaquet bits forts ; quand l'échantillon (des clés entières prises au hasard,
// triées) y tient plus d'une demi-feuille, il est coupé à une clé de l'échantillon sur
// nbEchantillon × TailleFeuille / (2 n), en feuilles d'une demi-feuille en moyenne.
class Decoupage
{
public:
    Decoupage(int bitsPaquet, int bitsSousPaquet, const std::vector<Cle> &echantillon, std::size_t n);

    std::size_t NbFeuilles() const { return premieres_.back(); }
    // La feuille d'une fiche de ce paquet ; sa clé entière (cle()) n'est faite que pour un paquet coupé.
    template <class CleEntiere> std::size_t Feuille(std::size_t paquet, const CleEntiere &cle) const
    {
        const std::uint32_t premiere = premieres_[paquet];
        const std::uint32_t nombre = premieres_[paquet + 1] - premiere;
        if (nombre == 1)
            return premiere;
        const Cle *coupes = coupes_.data() + (premiere - paquet);
        return premiere + std::size_t(std::upper_bound(coupes, coupes + nombre - 1, cle()) - coupes);
    }

private:
    std::vector<std::uint32_t> premieres_; // la première feuille de chaque paquet
    std::vector<Cle> coupes_;              // les coupes des paquets, paquet après paquet
};

// Trie les clés entières d'une feuille, données dans l'ordre de leurs indices (la clé tassée sur les
// bits au-dessus de bitsIndice) : par dénombrement sur les seuls bits de la clé tassée qui y varient,
// l'ordre des indices gardé à clé égale ; tampon est de la taille des clés.
void TrierCles(std::vector<Cle> &cles, std::vector<Cle> &tampon, int bitsIndice);

template <class LireCle> class Calcul
{
public:
    Calcul(const ListeCombinaisons &liste, int nbChiffres, LireCle &cle, const SuiviTraitement &suivi)
        : n_(std::size_t(liste.Nombre())), mots_(liste.Mots().data()),
          largeur_(std::size_t(liste.Disposition().NbMots)), nbChiffres_(nbChiffres), cle_(cle), suivi_(suivi)
    {
        if (n_ >= OrdreFiches::MaxFiches)
            throw std::length_error("liste trop longue pour être rangée");
        if (nbChiffres < 0 || nbChiffres > MaxChiffres)
            throw std::invalid_argument("clé de tri de plus de MaxChiffres chiffres");
        bitsIndice_ = int(OrdreFiches::BitsPlace(n_));
    }

    std::optional<OrdreFiches> Calculer()
    {
        if (suivi_.ArretDemande())
            return std::nullopt;
        const std::optional<bool> dansLOrdre = DejaDansLOrdre();
        if (!dansLOrdre)
            return std::nullopt;
        if (*dansLOrdre)
            return OrdreFiches();
        // Un chiffre et deux indices par fiche pour ParChiffres, en PartParChiffres % de la liste au plus.
        constexpr std::size_t OctetsParChiffres = sizeof(std::uint16_t) + 2 * sizeof(std::uint32_t);
        return OctetsParChiffres * 100 <= PartParChiffres * sizeof(std::uint16_t) * largeur_ ? ParChiffres()
                                                                                             : ParFeuilles();
    }

private:
    // Les valeurs de chaque chiffre que voit un passage.
    struct Valeurs {
        std::array<std::uint16_t, MaxChiffres> plusPetites, plusGrandes{};
        Valeurs() { plusPetites.fill(0xFFFF); }
        void Voir(Cle cle, int nbChiffres)
        {
            for (int d = 0; d < nbChiffres; ++d) {
                const std::uint16_t c = Chiffre(cle, d, nbChiffres);
                plusPetites[std::size_t(d)] = std::min(plusPetites[std::size_t(d)], c);
                plusGrandes[std::size_t(d)] = std::max(plusGrandes[std::size_t(d)], c);
            }
        }
    };
    static std::uint16_t Chiffre(Cle cle, int d, int nbChiffres)
    {
        return std::uint16_t(cle >> (16 * (nbChiffres - 1 - d)));
    }

    // Vrai quand les fiches sont déjà dans l'ordre, rien quand l'arrêt est demandé ; la lecture
    // s'arrête à la première fiche qui ne l'est pas.
    std::optional<bool> DejaDansLOrdre() const
    {
        Cle precedente = 0;
        for (std::size_t i = 0; i < n_; ++i) {
            if (i % PasArretListe == 0 && suivi_.ArretDemande())
                return std::nullopt;
            const Cle cle = cle_(Fiche(i));
            if (cle < precedente)
                return false;
            precedente = cle;
        }
        return true;
    }

    // Par dénombrement, seize bits à la fois, du plus faible au plus fort : le premier passage prend
    // le dernier chiffre tel quel et voit les valeurs des autres, les suivants leur clé tassée. Chaque
    // passage lit le chiffre de chaque fiche, puis distribue l'ordre d'avant dans un second ordre ;
    // le dernier est tassé à la fin.
    std::optional<OrdreFiches> ParChiffres()
    {
        const std::size_t total = 2 * n_ * std::size_t(nbChiffres_);
        std::size_t fait = 0;
        std::vector<std::uint16_t, AllocateurSansMiseAZero<std::uint16_t>> chiffres(n_);
        std::vector<std::uint32_t> debuts(std::size_t(1) << 16);
        OrdreFiches ordre = OrdreFiches::Large(n_), suivant;
        bool identite = true; // l'ordre est d'abord celui des fiches, sans être écrit
        const auto distribuer = [&]() {
            if (debuts[chiffres[0]] == n_)
                return true; // un seul chiffre : l'ordre ne change pas
            std::uint32_t debut = 0;
            for (std::uint32_t &d : debuts)
                debut += std::exchange(d, debut);
            if (suivant.NbFiches() == 0)
                suivant = OrdreFiches::Large(n_);
            const std::uint32_t *avant = ordre.Larges();
            std::uint32_t *apres = suivant.Larges();
            for (std::size_t j = 0; j < n_; ++j, ++fait) {
                if (!Point(fait, total))
                    return false;
                const auto i = identite ? std::uint32_t(j) : avant[j];
                apres[debuts[chiffres[i]]++] = i;
            }
            std::swap(ordre, suivant);
            identite = false;
            return true;
        };
        // Les autres chiffres ne sont tassés que quand ils sont plusieurs : un seul reste tel quel.
        const int autres = nbChiffres_ - 1;
        Valeurs valeurs;
        if (autres == 1) {
            valeurs.plusPetites[0] = 0;
            valeurs.plusGrandes[0] = 0xFFFF;
        }
        for (std::size_t i = 0; i < n_; ++i, ++fait) {
            if (!Point(fait, total))
                return std::nullopt;
            const Cle cle = cle_(Fiche(i));
            if (autres > 1)
                valeurs.Voir(cle >> 16, autres);
            chiffres[i] = std::uint16_t(cle);
            ++debuts[chiffres[i]];
        }
        Tasser(valeurs, autres);
        if (!distribuer())
            return std::nullopt;
        for (int bas = 0; bas < bitsTasses_; bas += 16) {
            const Extraction extraction = Extraire(bas);
            std::fill(debuts.begin(), debuts.end(), 0u);
            for (std::size_t i = 0; i < n_; ++i, ++fait) {
                if (!Point(fait, total))
                    return std::nullopt;
                chiffres[i] = extraction.Bits(cle_(Fiche(i)) >> 16);
                ++debuts[chiffres[i]];
            }
            if (!distribuer())
                return std::nullopt;
        }
        ordre.Tasser();
        return ordre;
    }

    // Par feuilles (Decoupage), chacune triée dans un tampon.
    std::optional<OrdreFiches> ParFeuilles()
    {
        const std::size_t total = 4 * n_;
        Valeurs valeurs;
        if (nbChiffres_ == 1) {
            // Un seul chiffre : chacune de ses valeurs est un paquet, sans passage qui les voie.
            valeurs.plusPetites[0] = 0;
            valeurs.plusGrandes[0] = 0xFFFF;
        }
        for (std::size_t i = 0; i < n_ && nbChiffres_ > 1; ++i) {
            if (!Point(i, total))
                return std::nullopt;
            valeurs.Voir(cle_(Fiche(i)), nbChiffres_);
        }
        Tasser(valeurs, nbChiffres_);
        const int bitsPaquet = nbChiffres_ == 1 ? 16 : std::min(bitsTasses_, BitsPaquet());
        // Toute la clé tassée dans les bits du paquet : chaque paquet tient des clés égales, déjà dans
        // l'ordre une fois distribuées.
        const bool aTrier = bitsPaquet < bitsTasses_;
        const Decoupage decoupage(bitsPaquet, bitsTasses_ - bitsPaquet + bitsIndice_,
                                  aTrier ? Echantillon() : std::vector<Cle>(), n_);
        const Extraction paquet = Extraire(bitsTasses_ - bitsPaquet);
        const auto feuille = [&](std::size_t i) {
            const Cle cle = cle_(Fiche(i));
            return decoupage.Feuille(paquet.Bits(cle) & ((std::size_t(1) << bitsPaquet) - 1),
                                     [&] { return CleTassee(cle) << bitsIndice_ | i; });
        };
        // La fin de chaque feuille : ses fiches comptées, puis distribuées.
        std::vector<std::uint32_t> fins(decoupage.NbFeuilles() + 1);
        for (std::size_t i = 0; i < n_; ++i) {
            if (!Point(n_ + i, total))
                return std::nullopt;
            ++fins[feuille(i) + 1];
        }
        for (std::size_t f = 1; f < fins.size(); ++f)
            fins[f] += fins[f - 1];
        ordre_ = OrdreFiches(n_, n_);
        for (std::size_t i = 0; i < n_; ++i) {
            if (!Point(2 * n_ + i, total))
                return std::nullopt;
            ordre_.Ecrire(fins[feuille(i)]++, std::uint32_t(i));
        }
        if (aTrier)
            for (std::size_t f = 0; f + 1 < fins.size(); ++f)
                if (!TrierFeuille(f == 0 ? 0 : fins[f - 1], fins[f]))
                    return std::nullopt;
        return std::move(ordre_);
    }

    // Les bits des paquets : un paquet pour 32 fiches, de 16 à 65 536 paquets.
    int BitsPaquet() const { return std::clamp(int(std::bit_width(n_)) - 5, 4, 16); }

    // La clé tassée faite des fin derniers chiffres de la clé, d'après leurs valeurs.
    void Tasser(const Valeurs &valeurs, int fin)
    {
        plusPetits_ = valeurs.plusPetites;
        nbTasses_ = fin;
        for (int d = fin - 1; d >= 0; --d) {
            const auto c = std::size_t(d);
            decalages_[c] = bitsTasses_;
            largeurs_[c] = int(std::bit_width(unsigned(valeurs.plusGrandes[c] - valeurs.plusPetites[c])));
            bitsTasses_ += largeurs_[c];
        }
    }
    std::uint64_t Champ(Cle cle, std::size_t d) const
    {
        return std::uint16_t(Chiffre(cle, int(d), nbTasses_) - plusPetits_[d]);
    }
    Cle CleTassee(Cle cle) const
    {
        Cle tassee = 0;
        for (std::size_t d = 0; d < std::size_t(nbTasses_); ++d)
            tassee |= Cle(Champ(cle, d)) << decalages_[d];
        return tassee;
    }
    // Les seize bits de la clé tassée à partir d'un bit donné, sans la faire entière : les champs des
    // chiffres qui y tombent, chacun lu dans la clé, ramené à sa plus petite valeur et décalé.
    struct Extraction {
        struct Part {
            int decalageCle; // le chiffre dans la clé
            std::uint16_t plusPetit;
            int gauche, droite; // le champ dans les seize bits
        };
        std::array<Part, MaxChiffres> parts;
        int nbParts = 0;
        std::uint16_t Bits(Cle cle) const
        {
            std::uint32_t bits = 0;
            for (int p = 0; p < nbParts; ++p) {
                const Part &part = parts[std::size_t(p)];
                bits |= std::uint32_t(std::uint16_t(std::uint16_t(cle >> part.decalageCle) - part.plusPetit))
                            << part.gauche >>
                        part.droite;
            }
            return std::uint16_t(bits);
        }
    };
    Extraction Extraire(int bas) const
    {
        Extraction extraction;
        for (std::size_t d = 0; d < std::size_t(nbTasses_); ++d) {
            const int decalage = decalages_[d] - bas;
            if (decalage >= 16 || decalage + largeurs_[d] <= 0)
                continue;
            extraction.parts[std::size_t(extraction.nbParts++)] = {
                16 * (nbTasses_ - 1 - int(d)), plusPetits_[d], std::max(decalage, 0), std::max(-decalage, 0)};
        }
        return extraction;
    }
    Cle CleEntiere(std::uint32_t i) const { return CleTassee(cle_(Fiche(i))) << bitsIndice_ | i; }

    const std::uint16_t *Fiche(std::size_t i) const { return mots_ + i * largeur_; }
    // La fiche i demandée à la mémoire d'avance (sa première et sa dernière ligne).
    void Demander(std::size_t i) const
    {
        __builtin_prefetch(Fiche(i));
        __builtin_prefetch(Fiche(i) + largeur_ - 1);
    }

    // Les clés entières de fiches prises au hasard (toutes dans une petite liste), triées.
    std::vector<Cle> Echantillon() const
    {
        constexpr std::size_t Nombre = 16384;
        std::vector<Cle> cles;
        cles.reserve(std::min(Nombre, n_));
        std::uint64_t alea = 0x9E3779B97F4A7C15u;
        for (std::size_t e = 0; e < cles.capacity(); ++e) {
            alea ^= alea << 13;
            alea ^= alea >> 7;
            alea ^= alea << 17;
            cles.push_back(CleEntiere(std::uint32_t(n_ <= Nombre ? e : alea % n_)));
        }
        std::sort(cles.begin(), cles.end());
        return cles;
    }

    // Un point d'arrêt toutes les PasArretListe fiches ; faux quand l'arrêt est demandé. La méthode en
    // est à la position donnée de son total.
    bool Point(std::size_t position, std::size_t total) const
    {
        return position % PasArretListe != 0 || Rapporter(position, total);
    }
    bool Rapporter(std::size_t position, std::size_t total) const
    {
        if (suivi_.ArretDemande())
            return false;
        suivi_.Progression(qint64(position), qint64(total));
        return true;
    }

    // Les places debut à fin, dans l'ordre de leurs indices, triées.
    bool TrierFeuille(std::size_t debut, std::size_t fin)
    {
        const std::size_t avant = triees_;
        triees_ += fin - debut;
        if (fin - debut > 1) {
            cles_.clear();
            for (std::size_t j = debut; j < std::min(fin, debut + Avance); ++j)
                Demander(ordre_[j]);
            for (std::size_t j = debut; j < fin; ++j) {
                if (j + Avance < fin)
                    Demander(ordre_[j + Avance]);
                cles_.push_back(CleEntiere(ordre_[j]));
            }
            TrierCles(cles_, tampon_, bitsIndice_);
            const std::uint32_t masque = (std::uint32_t(1) << bitsIndice_) - 1;
            ordre_.EcrireALaSuite(debut, fin - debut,
                                  [&](std::size_t k) { return std::uint32_t(cles_[k]) & masque; });
        }
        return avant / PasArretListe == triees_ / PasArretListe || Rapporter(3 * n_ + triees_, 4 * n_);
    }

    static constexpr std::size_t Avance = 16;          // les fiches d'une feuille demandées d'avance
    static constexpr std::size_t PartParChiffres = 15; // la mémoire de ParChiffres, en % de la liste

    std::size_t n_;
    const std::uint16_t *mots_;
    std::size_t largeur_;
    int nbChiffres_;
    LireCle &cle_;
    const SuiviTraitement &suivi_;
    int bitsIndice_ = 0;
    // La clé tassée : chaque chiffre, moins sa plus petite valeur, sur largeurs_ bits à partir du bit
    // decalages_ ; bitsTasses_ bits en tout.
    int nbTasses_ = 0;
    std::array<std::uint16_t, MaxChiffres> plusPetits_{};
    std::array<int, MaxChiffres> decalages_{}, largeurs_{};
    int bitsTasses_ = 0;
    OrdreFiches ordre_;
    std::vector<Cle> cles_, tampon_; // les clés de la feuille en cours
    std::size_t triees_ = 0;         // les fiches des feuilles triées
};

} // namespace ordre_stable

template <class LireCle>
std::optional<OrdreFiches> OrdreStable(const ListeCombinaisons &liste, int nbChiffres, LireCle cle,
                                       const SuiviTraitement &suivi)
{
    return ordre_stable::Calcul<LireCle>(liste, nbChiffres, cle, suivi).Calculer();
}
