#pragma once
// Références des bancs des grandes listes, écrites à part du programme : aucune de ses fonctions
// de calcul n'y sert, seulement ses données (les tirages de la base) et la forme de ses fiches
// et de ses fichiers telle que leurs formats la décrivent. Un défaut commun au programme et à
// ces références serait donc un défaut de lecture de ces formats, pas un calcul partagé.
//
// Une fiche de K numéros en mode « Tous les rangs stockés » : K + 1 blocs de cinq mots
// {NbFois, Ecart, EcartMax, Suite, SuiteMax}, le bloc r pour r numéros sortis ensemble (les
// blocs sous le plus haut marqués {0, 0xFFFF, 0, 0, 0} tant que « &Rangs » ne les a pas
// remplis), puis les K numéros croissants.

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <functional>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>
#include <zip.h>

namespace reference
{

using Mots = std::vector<std::uint16_t>;
using Tirage = std::array<int, 5>; // numéros croissants

inline std::size_t LongueurFiche(int K)
{
    return std::size_t(6 * K + 5);
}

// {NbFois, Ecart, EcartMax, Suite, SuiteMax} d'une combinaison sortie aux tirages d'indices
// croissants a, sur la plage d'indices s à e (n = e - s + 1 tirages) :
// - Ecart : les tirages depuis la dernière sortie (e - dernière), n sans sortie ;
// - EcartMax : le plus grand de l'écart initial (avant la première sortie, même nul), des
//   tirages entre deux sorties non consécutives et de l'écart final s'il n'est pas nul ; n sans
//   sortie ;
// - Suite : la longueur de la dernière série de sorties consécutives quand elle finit au
//   tirage e, sinon 0 ; SuiteMax : la plus longue série, 0 sans sortie.
inline std::array<std::uint16_t, 5> Statistiques(const std::vector<int> &a, int s, int e)
{
    const int n = e - s + 1;
    if (a.empty())
        return {0, std::uint16_t(n), std::uint16_t(n), 0, 0};
    int ecartMax = a.front() - s, suite = 1, suiteMax = 1;
    for (std::size_t i = 1; i < a.size(); ++i) {
        if (a[i] == a[i - 1] + 1) {
            ++suite;
        } else {
            ecartMax = std::max(ecartMax, a[i] - a[i - 1] - 1);
            suite = 1;
        }
        suiteMax = std::max(suiteMax, suite);
    }
    const int ecart = e - a.back();
    if (ecart > 0)
        ecartMax = std::max(ecartMax, ecart);
    return {std::uint16_t(a.size()), std::uint16_t(ecart), std::uint16_t(ecartMax),
            std::uint16_t(a.back() == e ? suite : 0), std::uint16_t(suiteMax)};
}

// Les combinaisons de K numéros tirés des candidats (croissants), dans l'ordre lexicographique.
inline void ChaqueCombinaison(const std::vector<int> &candidats, int K,
                              const std::function<void(std::span<const int>)> &faire)
{
    const int m = int(candidats.size());
    if (K > m)
        return;
    std::vector<int> indices(static_cast<std::size_t>(K)), numeros(static_cast<std::size_t>(K));
    std::iota(indices.begin(), indices.end(), 0);
    while (true) {
        for (int j = 0; j < K; ++j)
            numeros[std::size_t(j)] = candidats[std::size_t(indices[std::size_t(j)])];
        faire(numeros);
        int j = K - 1;
        while (j >= 0 && indices[std::size_t(j)] == m - K + j)
            --j;
        if (j < 0)
            return;
        ++indices[std::size_t(j)];
        for (int i = j + 1; i < K; ++i)
            indices[std::size_t(i)] = indices[std::size_t(i - 1)] + 1;
    }
}

inline std::uint64_t Cle(std::span<const int> numeros)
{
    std::uint64_t cle = 0;
    for (const int x : numeros)
        cle = cle * 64 + std::uint64_t(x);
    return cle;
}

// Tri stable de fiches de `largeur` mots selon `avant`, par des indices (les fiches sont
// recopiées une fois, dans leur nouvel ordre).
inline Mots TriStable(const Mots &mots, std::size_t largeur,
                      const std::function<bool(const std::uint16_t *, const std::uint16_t *)> &avant)
{
    std::vector<std::uint32_t> ordre(mots.size() / largeur);
    std::iota(ordre.begin(), ordre.end(), 0u);
    std::stable_sort(ordre.begin(), ordre.end(), [&](std::uint32_t a, std::uint32_t b) {
        return avant(mots.data() + a * largeur, mots.data() + b * largeur);
    });
    Mots trie(mots.size());
    for (std::size_t j = 0; j < ordre.size(); ++j)
        std::copy_n(mots.data() + ordre[j] * largeur, largeur, trie.data() + j * largeur);
    return trie;
}

// La liste d'une recherche selon les bornes sur toute la base (tirages donnés du plus ancien au
// plus récent) : chaque combinaison de K numéros des candidats, dans l'ordre lexicographique,
// sortie entre inf et sup fois, en mode 2 ; puis, de façon stable, par NbFois décroissant du
// bloc du rang K (du rang 5 au-delà de cinq numéros).
inline Mots ListeBornes(const std::vector<Tirage> &tirages, int K, const std::vector<int> &candidats, int inf,
                        int sup)
{
    // Les tirages de chaque combinaison sortie, par ses sous-ensembles dans chaque tirage.
    std::unordered_map<std::uint64_t, std::vector<int>> sorties;
    if (K <= 5)
        for (int d = 0; d < int(tirages.size()); ++d)
            ChaqueCombinaison(
                std::vector<int>(tirages[std::size_t(d)].begin(), tirages[std::size_t(d)].end()), K,
                [&](std::span<const int> n) { sorties[Cle(n)].push_back(d); });
    const std::size_t largeur = LongueurFiche(K);
    const std::vector<int> aucune;
    Mots mots;
    ChaqueCombinaison(candidats, K, [&](std::span<const int> numeros) {
        const auto trouvee = sorties.find(Cle(numeros));
        const std::vector<int> &a = trouvee == sorties.end() ? aucune : trouvee->second;
        if (int(a.size()) < inf || int(a.size()) > sup)
            return;
        for (int b = 0; b < K; ++b)
            mots.insert(mots.end(), {0, 0xFFFF, 0, 0, 0});
        const auto stats = Statistiques(a, 0, int(tirages.size()) - 1);
        mots.insert(mots.end(), stats.begin(), stats.end());
        mots.insert(mots.end(), numeros.begin(), numeros.end());
    });
    const std::size_t motTri = std::size_t(5 * std::min(K, 5));
    return TriStable(mots, largeur, [motTri](const std::uint16_t *a, const std::uint16_t *b) {
        return std::int16_t(a[motTri]) > std::int16_t(b[motTri]);
    });
}

// L'ordre lexicographique des numéros (les K derniers mots).
inline std::function<bool(const std::uint16_t *, const std::uint16_t *)> AvantLexicographique(int K,
                                                                                              bool croissant)
{
    const std::size_t debut = LongueurFiche(K) - std::size_t(K);
    return [=](const std::uint16_t *a, const std::uint16_t *b) {
        const bool inferieur =
            std::lexicographical_compare(a + debut, a + debut + K, b + debut, b + debut + K);
        const bool superieur =
            std::lexicographical_compare(b + debut, b + debut + K, a + debut, a + debut + K);
        return croissant ? inferieur : superieur;
    };
}

// Les occurrences multiples retirées : le tri lexicographique croissant, puis la dernière fiche de
// chaque suite aux mêmes numéros.
inline Mots SansDoublons(const Mots &mots, int K)
{
    const std::size_t largeur = LongueurFiche(K), debut = largeur - std::size_t(K);
    const Mots trie = TriStable(mots, largeur, AvantLexicographique(K, true));
    Mots restent;
    for (std::size_t i = 0; i < trie.size(); i += largeur) {
        const bool derniere =
            i + largeur == trie.size() ||
            !std::equal(trie.begin() + std::ptrdiff_t(i + debut), trie.begin() + std::ptrdiff_t(i + largeur),
                        trie.begin() + std::ptrdiff_t(i + largeur + debut));
        if (derniere)
            restent.insert(restent.end(), trie.begin() + std::ptrdiff_t(i),
                           trie.begin() + std::ptrdiff_t(i + largeur));
    }
    return restent;
}

// Le texte d'un fichier « .lst » : nombre, K, mode, premier et dernier tirage, puis chaque mot
// en entier signé de 16 bits, une fiche par ligne.
inline QByteArray TexteFichier(int K, int mode, int premier, int dernier, const Mots &mots)
{
    const std::size_t largeur = LongueurFiche(K);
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
    Mots mots(std::size_t(nombre) * LongueurFiche(K));
    for (std::uint16_t &mot : mots) {
        int valeur = 0;
        if (!entier(valeur))
            return std::nullopt;
        mot = std::uint16_t(valeur);
    }
    return mots;
}

} // namespace reference
