#pragma once
// Références des bancs des grandes listes, écrites à part du programme : aucune de ses fonctions
// de calcul n'y sert, seulement ses données (les tirages de la base) et la forme de ses fiches
// et de ses fichiers telle que leurs formats la décrivent. Un défaut commun au programme et à
// ces références serait donc un défaut de lecture de ces formats, pas un calcul partagé.
//
// Une fiche de K numéros en mode 2, « Tous les rangs stockés » : K + 1 blocs de cinq mots
// {NbFois, Ecart, EcartMax, Suite, SuiteMax}, le bloc r pour r numéros sortis ensemble (les
// blocs sous le plus haut marqués {0, 0xFFFF, 0, 0, 0} tant que « &Rangs » ne les a pas
// remplis), puis les K numéros croissants ; en mode 0, « Premier rang stocké », le seul bloc des K
// numéros sortis ensemble, puis les numéros.

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <numeric>
#include <optional>
#include <string>
#include <sys/mman.h>
#include <vector>
#include <zip.h>

namespace reference
{

// La mémoire des références, dans les conditions de celle du programme : un bloc de 2 Mio ou plus
// aligné sur 2 Mio, où le système est prié de mettre de grandes pages, et des éléments laissés tels
// que le système les donne (à zéro, jamais réécrits avant leur vraie valeur).
template <class T> struct AllocateurPages {
    using value_type = T;
    static constexpr std::size_t GrandePage = std::size_t(2) << 20;
    AllocateurPages() = default;
    template <class U> AllocateurPages(const AllocateurPages<U> &) noexcept {}
    T *allocate(std::size_t n)
    {
        const std::size_t octets = std::max<std::size_t>(n * sizeof(T), 1);
        const std::size_t longueur = (octets + GrandePage - 1) / GrandePage * GrandePage;
        void *p = octets < GrandePage ? std::malloc(octets) : std::aligned_alloc(GrandePage, longueur);
        if (!p)
            throw std::bad_alloc();
        if (octets >= GrandePage)
            madvise(p, longueur, MADV_HUGEPAGE);
        return static_cast<T *>(p);
    }
    void deallocate(T *p, std::size_t) noexcept { std::free(p); }
    template <class U> void construct(U *p) noexcept { ::new (static_cast<void *>(p)) U; }
    template <class U, class... Valeurs> void construct(U *p, Valeurs &&...valeurs)
    {
        ::new (static_cast<void *>(p)) U(std::forward<Valeurs>(valeurs)...);
    }
    template <class U> bool operator==(const AllocateurPages<U> &) const noexcept { return true; }
};

using Mots = std::vector<std::uint16_t, AllocateurPages<std::uint16_t>>;
template <class T> using Vecteur = std::vector<T, AllocateurPages<T>>;
using Tirage = std::array<int, 5>; // numéros croissants

inline std::size_t LongueurFiche(int K, int mode)
{
    return std::size_t(mode == 2 ? 6 * K + 5 : K + 5);
}

// Les tirages d'une combinaison en ensemble de bits : le tirage d'indice d au bit d % 64 du mot
// d / 64. Ceux de chaque numéro se lisent dans les tirages ; ceux d'une combinaison sont le ET des
// ensembles de ses numéros, et leur nombre un compte de bits.
class EnsemblesTirages
{
public:
    explicit EnsemblesTirages(const std::vector<Tirage> &tirages)
        : n_(int(tirages.size())), mots_((tirages.size() + 63) / 64), numeros_(50 * mots_)
    {
        for (std::size_t d = 0; d < tirages.size(); ++d)
            for (const int x : tirages[d])
                numeros_[std::size_t(x) * mots_ + d / 64] |= std::uint64_t(1) << (d % 64);
    }
    int NbTirages() const { return n_; }
    std::size_t Mots() const { return mots_; }
    const std::uint64_t *Numero(int x) const { return numeros_.data() + std::size_t(x) * mots_; }
    // L'ensemble de tous les tirages.
    void Tous(std::uint64_t *ensemble) const
    {
        std::fill_n(ensemble, mots_, ~std::uint64_t(0));
        if (n_ % 64 != 0)
            ensemble[mots_ - 1] = (std::uint64_t(1) << (n_ % 64)) - 1;
    }

    // {NbFois, Ecart, EcartMax, Suite, SuiteMax} d'un ensemble de tirages, sur tous les tirages
    // (indices 0 à n - 1) :
    // - Ecart : les tirages depuis le dernier de l'ensemble, n s'il est vide ;
    // - EcartMax : le plus grand de l'écart initial (avant le premier, même nul), des tirages entre
    //   deux de l'ensemble qui ne se suivent pas et de l'écart final s'il n'est pas nul ; n s'il
    //   est vide ;
    // - Suite : la longueur de la dernière série de tirages consécutifs quand elle finit au dernier
    //   tirage, sinon 0 ; SuiteMax : la plus longue série, 0 s'il est vide.
    std::array<std::uint16_t, 5> Statistiques(const std::uint64_t *ensemble) const
    {
        int nb = 0, dernier = -1, ecartMax = 0, suite = 0, suiteMax = 0;
        for (std::size_t w = 0; w < mots_; ++w)
            for (std::uint64_t bits = ensemble[w]; bits != 0; bits &= bits - 1) {
                const int d = int(w * 64) + std::countr_zero(bits);
                if (dernier < 0) {
                    ecartMax = d;
                    suite = 1;
                } else if (d == dernier + 1) {
                    ++suite;
                } else {
                    ecartMax = std::max(ecartMax, d - dernier - 1);
                    suite = 1;
                }
                suiteMax = std::max(suiteMax, suite);
                dernier = d;
                ++nb;
            }
        if (nb == 0)
            return {0, std::uint16_t(n_), std::uint16_t(n_), 0, 0};
        const int ecart = n_ - 1 - dernier;
        return {std::uint16_t(nb), std::uint16_t(ecart), std::uint16_t(std::max(ecartMax, ecart)),
                std::uint16_t(ecart == 0 ? suite : 0), std::uint16_t(suiteMax)};
    }

private:
    int n_;
    std::size_t mots_;
    std::vector<std::uint64_t> numeros_;
};

// « &Rangs » sur des fiches de K numéros en mode 2, sur place : le bloc r de chaque fiche, de 0 à
// K - 1, reçoit les statistiques des tirages où r de ses numéros sont sortis ensemble (le bloc du
// rang K ne change pas). Tirage par tirage, le nombre de numéros de la fiche qu'il tient (un compte
// de bits) range le tirage dans l'ensemble de ce rang ; chaque ensemble se lit ensuite par
// Statistiques.
inline void RemplirRangs(const std::vector<Tirage> &tirages, Mots &mots, int K)
{
    const EnsemblesTirages ensembles(tirages);
    const std::size_t W = ensembles.Mots(), largeur = LongueurFiche(K, 2);
    std::vector<std::uint64_t> masquesTirages(tirages.size());
    for (std::size_t d = 0; d < tirages.size(); ++d)
        for (const int x : tirages[d])
            masquesTirages[d] |= std::uint64_t(1) << x;
    std::vector<std::uint64_t> parRang(std::size_t(K + 1) * W);
    for (std::size_t debut = 0; debut < mots.size(); debut += largeur) {
        std::uint16_t *fiche = mots.data() + debut;
        std::uint64_t masque = 0;
        for (int k = 0; k < K; ++k)
            masque |= std::uint64_t(1) << fiche[std::size_t(5 * (K + 1) + k)];
        std::ranges::fill(parRang, 0);
        for (std::size_t d = 0; d < tirages.size(); ++d) {
            const auto r = std::size_t(std::popcount(masquesTirages[d] & masque));
            parRang[r * W + d / 64] |= std::uint64_t(1) << (d % 64);
        }
        for (int r = 0; r < K; ++r) {
            const auto stats = ensembles.Statistiques(parRang.data() + std::size_t(r) * W);
            std::ranges::copy(stats, fiche + 5 * r);
        }
    }
}

// Un entier signé de 16 bits en clé de tri décroissant.
inline std::uint16_t CleDecroissante(std::uint16_t mot)
{
    return std::uint16_t(0x7FFF - std::int16_t(mot));
}

// La liste d'une recherche selon les bornes sur toute la base (tirages donnés du plus ancien au
// plus récent) : chaque combinaison de K numéros des candidats (croissants), dans l'ordre
// lexicographique, sortie entre inf et sup fois, en mode 0 ou 2 ; puis, de façon stable, par NbFois
// décroissant du bloc du rang K (du rang 5 au-delà de cinq numéros).
//
// Parcours en profondeur : au niveau j, les tirages des j premiers numéros choisis ; un numéro de
// plus en fait le ET avec les siens. Les tirages ne font que diminuer en descendant : sous inf, la
// branche est coupée. Un premier parcours compte les fiches de chaque clé du tri, le second écrit
// chacune à sa place dans l'ordre du tri (un tri stable par dénombrement), dans un bloc de leur
// taille.
inline Mots ListeBornes(const std::vector<Tirage> &tirages, int K, const std::vector<int> &candidats, int inf,
                        int sup, int mode)
{
    const EnsemblesTirages ensembles(tirages);
    const std::size_t W = ensembles.Mots();
    std::vector<std::uint64_t> niveaux(std::size_t(K + 1) * W);
    ensembles.Tous(niveaux.data());
    std::vector<int> choisis(static_cast<std::size_t>(K));
    const int m = int(candidats.size());
    const auto parcourir = [&](auto &&feuille) {
        const auto descendre = [&](auto &soi, int j, int debut) -> void {
            const std::uint64_t *parent = niveaux.data() + std::size_t(j) * W;
            std::uint64_t *ensemble = niveaux.data() + std::size_t(j + 1) * W;
            for (int i = debut; i <= m - (K - j); ++i) {
                const std::uint64_t *numero = ensembles.Numero(candidats[std::size_t(i)]);
                int nb = 0;
                for (std::size_t w = 0; w < W; ++w) {
                    ensemble[w] = parent[w] & numero[w];
                    nb += std::popcount(ensemble[w]);
                }
                if (nb < inf)
                    continue;
                choisis[std::size_t(j)] = candidats[std::size_t(i)];
                if (j + 1 < K)
                    soi(soi, j + 1, i + 1);
                else if (nb <= sup)
                    feuille(ensemble, nb);
            }
        };
        descendre(descendre, 0, 0);
    };
    const std::size_t largeur = LongueurFiche(K, mode);
    const std::size_t blocHaut = mode == 2 ? std::size_t(5 * K) : 0;
    // Le mot du tri : NbFois du bloc du rang K (du rang 5 au-delà, un bloc marqué, à zéro).
    const std::size_t motTri = mode == 2 ? std::size_t(5 * std::min(K, 5)) : 0;
    const auto cle = [&](int nb) { return CleDecroissante(std::uint16_t(motTri == blocHaut ? nb : 0)); };
    std::vector<std::size_t> places(std::size_t(1) << 16 | 1);
    parcourir([&](const std::uint64_t *, int nb) { ++places[std::size_t(cle(nb)) + 1]; });
    std::partial_sum(places.begin(), places.end(), places.begin());

    Mots modele(largeur, 0);
    for (std::size_t b = 0; b < blocHaut; b += 5)
        modele[b + 1] = 0xFFFF;
    Mots mots(places.back() * largeur);
    parcourir([&](const std::uint64_t *ensemble, int nb) {
        std::uint16_t *fiche = mots.data() + places[cle(nb)]++ * largeur;
        std::copy(modele.begin(), modele.end(), fiche);
        const auto stats = ensembles.Statistiques(ensemble);
        std::copy(stats.begin(), stats.end(), fiche + blocHaut);
        std::copy(choisis.begin(), choisis.end(), fiche + blocHaut + 5);
    });
    return mots;
}

// Tri stable par clé (tout type ordonné) : les couples (clé de la fiche, indice) triés, l'indice
// départageant les clés égales, puis les fiches recopiées une fois, dans leur nouvel ordre.
template <class Cle> Mots TriParCle(const Mots &mots, std::size_t largeur, Cle cle)
{
    using Valeur = decltype(cle(mots.data()));
    Vecteur<std::pair<Valeur, std::uint32_t>> cles(mots.size() / largeur);
    for (std::size_t i = 0; i < cles.size(); ++i)
        cles[i] = {cle(mots.data() + i * largeur), std::uint32_t(i)};
    std::sort(cles.begin(), cles.end());
    Mots trie(mots.size());
    for (std::size_t j = 0; j < cles.size(); ++j)
        std::copy_n(mots.data() + std::size_t(cles[j].second) * largeur, largeur, trie.data() + j * largeur);
    return trie;
}

// Les K numéros d'une fiche (ses K derniers mots) en une clé de six bits par numéro, le premier en
// poids fort : l'ordre des clés est l'ordre lexicographique ; décroissant, la clé retournée.
inline auto CleNumeros(int K, int mode, bool croissant)
{
    const std::size_t debut = LongueurFiche(K, mode) - std::size_t(K);
    return [=](const std::uint16_t *fiche) {
        std::uint64_t cle = 0;
        for (int j = 0; j < K; ++j)
            cle = cle << 6 | fiche[debut + std::size_t(j)];
        return croissant ? cle : ~cle;
    };
}

// Les occurrences multiples retirées : les couples (clé des numéros, indice) triés, puis la
// dernière fiche de chaque clé, recopiée dans l'ordre des clés.
inline Mots SansDoublons(const Mots &mots, int K, int mode)
{
    const std::size_t largeur = LongueurFiche(K, mode);
    const auto cle = CleNumeros(K, mode, true);
    Vecteur<std::pair<std::uint64_t, std::uint32_t>> cles(mots.size() / largeur);
    for (std::size_t i = 0; i < cles.size(); ++i)
        cles[i] = {cle(mots.data() + i * largeur), std::uint32_t(i)};
    std::sort(cles.begin(), cles.end());
    Mots restent;
    restent.reserve(mots.size());
    for (std::size_t j = 0; j < cles.size(); ++j)
        if (j + 1 == cles.size() || cles[j + 1].first != cles[j].first)
            restent.insert(restent.end(), mots.begin() + std::ptrdiff_t(cles[j].second * largeur),
                           mots.begin() + std::ptrdiff_t((cles[j].second + 1) * largeur));
    return restent;
}

// Les occurrences multiples d'une liste déjà dans l'ordre des clés retirées sur place, en une passe :
// de chaque suite de fiches aux mêmes numéros, la dernière reste.
inline void RetirerDoublonsEnOrdre(Mots &mots, int K, int mode)
{
    const std::size_t largeur = LongueurFiche(K, mode), debut = largeur - std::size_t(K);
    const std::size_t n = mots.size() / largeur;
    std::size_t gardees = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint16_t *fiche = mots.data() + i * largeur;
        if (i + 1 < n && std::equal(fiche + debut, fiche + largeur, fiche + largeur + debut))
            continue;
        if (gardees != i)
            std::copy_n(fiche, largeur, mots.data() + gardees * largeur);
        ++gardees;
    }
    mots.resize(gardees * largeur);
}

// Le texte d'un fichier « .lst » : nombre, K, mode, premier et dernier tirage, puis chaque mot
// en entier signé de 16 bits, une fiche par ligne.
inline QByteArray TexteFichier(int K, int mode, int premier, int dernier, const Mots &mots)
{
    const std::size_t largeur = LongueurFiche(K, mode);
    std::string texte = std::to_string(mots.size() / largeur) + ' ' + std::to_string(K) + ' ' +
                        std::to_string(mode) + ' ' + std::to_string(premier) + ' ' + std::to_string(dernier) +
                        "\r\n";
    texte.reserve(mots.size() * 4);
    for (std::size_t i = 0; i < mots.size(); ++i) {
        texte += std::to_string(std::int16_t(mots[i]));
        texte += (i + 1) % largeur == 0 ? "\r\n" : " ";
    }
    return QByteArray::fromStdString(texte);
}

// Une archive d'un membre « membre », compressé.
inline bool EcrireArchive(const QString &chemin, const char *membre, const QByteArray &texte)
{
    int erreur = 0;
    zip_t *archive = zip_open(QFile::encodeName(chemin).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    if (!archive)
        return false;
    zip_source_t *source = zip_source_buffer(archive, texte.constData(), zip_uint64_t(texte.size()), 0);
    if (!source || zip_file_add(archive, membre, source, 0) < 0) {
        zip_source_free(source);
        zip_discard(archive);
        return false;
    }
    return zip_close(archive) == 0;
}

// Les mots des fiches d'un fichier « .lst » au seul membre : le membre décompressé en entier,
// puis chaque entier lu par std::from_chars ; rien quand il ne se lit pas.
inline std::optional<Mots> LireFichier(const QString &chemin)
{
    int erreur = 0;
    zip_t *archive = zip_open(QFile::encodeName(chemin).constData(), ZIP_RDONLY, &erreur);
    if (!archive)
        return std::nullopt;
    zip_stat_t stat;
    zip_file_t *membre = zip_stat_index(archive, 0, 0, &stat) == 0 ? zip_fopen_index(archive, 0, 0) : nullptr;
    std::string texte(membre ? stat.size : 0, '\0');
    const bool lu = membre && zip_fread(membre, texte.data(), texte.size()) == zip_int64_t(texte.size());
    if (membre)
        zip_fclose(membre);
    zip_discard(archive);
    if (!lu)
        return std::nullopt;
    const char *p = texte.data(), *fin = p + texte.size();
    const auto entier = [&](int &valeur) {
        while (p < fin && (*p == ' ' || *p == '\r' || *p == '\n' || *p == '\t'))
            ++p;
        const auto [suite, code] = std::from_chars(p, fin, valeur);
        p = suite;
        return code == std::errc();
    };
    int nombre = 0, K = 0, mode = 0, premier = 0, dernier = 0;
    if (!entier(nombre) || !entier(K) || !entier(mode) || !entier(premier) || !entier(dernier))
        return std::nullopt;
    Mots mots(std::size_t(nombre) * LongueurFiche(K, mode));
    for (std::uint16_t &mot : mots) {
        int valeur = 0;
        if (!entier(valeur))
            return std::nullopt;
        mot = std::uint16_t(valeur);
    }
    return mots;
}

} // namespace reference
