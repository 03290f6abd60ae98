/*
 * Builds permutation groups on the numbers 0..v-1 from their names: cyclic groups, affine or
 * projective lines over a finite field, and product actions. Finite-field arithmetic comes from
 * addition and multiplication tables held in CorpsFini. GroupeDuNom parses a name, builds the
 * group, and rejects it unless it moves exactly v points. GroupesCandidats lists names for v and
 * sorts them by their computed order, largest first.
 */
#include "Groupes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <sstream>

namespace
{

bool EstPremier(int n)
{
    if (n < 2)
        return false;
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

std::vector<int> Diviseurs(int n)
{
    std::vector<int> diviseurs;
    for (int d = 1; d <= n; ++d)
        if (n % d == 0)
            diviseurs.push_back(d);
    return diviseurs;
}

// Ordre multiplicatif de a modulo m (0 si a n'est pas inversible).
int OrdreModulo(int a, int m)
{
    if (std::gcd(a, m) != 1)
        return 0;
    int ordre = 1;
    // The loop multiplies by a until it gets back to 1 % m. Comparing with 1 % m rather than 1
    // also handles m = 1. For example, with a = 2 and m = 7 the values are 2, 4, 1, so the order
    // is 3.
    for (int x = a % m; x != 1 % m; x = x * a % m)
        ++ordre;
    return ordre;
}

Permutation Identite(int v)
{
    Permutation p(static_cast<std::size_t>(v));
    std::iota(p.begin(), p.end(), 0);
    return p;
}

// Z_m sur c copies, multiplicateurs d'ordre d.
std::optional<Groupe> Cyclique(int m, int c, int f, int d)
{
    // Copy i occupies positions i*m..i*m+m-1, and the f points after all the copies are left fixed
    // by every generator.
    Groupe g{"", m * c + f, {}, long(m) * d};
    Permutation decalage = Identite(g.V);
    for (int i = 0; i < c; ++i)
        for (int x = 0; x < m; ++x)
            decalage[i * m + x] = i * m + (x + 1) % m;
    g.Generateurs.push_back(decalage);
    if (d > 1) {
        // The multiplier is the smallest a in [2, m) whose order is exactly d. If there is no such
        // a, the name is rejected.
        int a = 2;
        while (a < m && OrdreModulo(a, m) != d)
            ++a;
        if (a >= m)
            return std::nullopt;
        Permutation produit = Identite(g.V);
        for (int i = 0; i < c; ++i)
            for (int x = 0; x < m; ++x)
                produit[i * m + x] = i * m + x * a % m;
        g.Generateurs.push_back(produit);
    }
    return g;
}

// Droite affine (projective si `projective`) sur le corps à q éléments.
std::optional<Groupe> SurCorps(int q, int copies, int f, int d, bool frobenius, bool projective)
{
    if (!CorpsFini::EstPuissanceDePremier(q) || (q - 1) % d != 0)
        return std::nullopt;
    const CorpsFini k(q);
    const int infini = q, points = projective ? q + 1 : q;
    // PSL(2, q) est d'indice 2 dans PGL(2, q) pour q impair.
    const int e = static_cast<int>(std::lround(std::log(q) / std::log(k.Caracteristique())));
    // e is the degree of the field over its prime field. In the projective case with q = 7 and d =
    // 3, the affine order is 21 and the order is 21*8*6/3/2 = 168.
    const long affine = long(q) * d * (frobenius ? e : 1);
    Groupe g{"",
             copies * points + f,
             {},
             projective ? affine * (q + 1) * (q - 1) / d / (q % 2 == 1 && d < q - 1 ? 2 : 1) : affine};
    auto ajouter = [&](auto image) {
        Permutation p = Identite(g.V);
        for (int i = 0; i < copies; ++i)
            for (int x = 0; x < points; ++x)
                p[i * points + x] = i * points + image(x);
        g.Generateurs.push_back(p);
    };
    // Elements are numbered by base-p digits, so translating by 1, p, p^2, and so on moves each
    // digit separately. Together these translations generate all of the addition.
    for (int b = 1; b < q; b *= k.Caracteristique())
        ajouter([&](int x) { return x == infini ? infini : k.Somme(x, b); });
    if (d > 1) {
        // This multiplier is a power of the primitive element, and it has order d because d
        // divides q - 1.
        const int a = k.Puissance(k.Primitif(), (q - 1) / d);
        ajouter([&](int x) { return x == infini ? infini : k.Produit(a, x); });
    }
    if (frobenius && k.Caracteristique() != q)
        ajouter([&](int x) { return x == infini ? infini : k.Puissance(x, k.Caracteristique()); });
    // Point q stands for infinity. The map x -> -1/x swaps 0 and infinity.
    if (projective)
        ajouter([&](int x) { return x == infini ? 0 : x == 0 ? infini : k.Oppose(k.Inverse(x)); });
    return g;
}

} // namespace

bool CorpsFini::EstPuissanceDePremier(int q)
{
    if (q < 2)
        return false;
    // The smallest divisor found is prime. Dividing it out completely leaves 1 only for a prime
    // power.
    int p = 2;
    while (q % p != 0)
        ++p;
    while (q % p == 0)
        q /= p;
    return q == 1;
}

CorpsFini::CorpsFini(int q) : q_(q)
{
    p_ = 2;
    while (q % p_ != 0)
        ++p_;
    // The exponent is the number of divisions by p. For q = 8 the values 8, 4, 2 give e = 3.
    for (int r = q; r > 1; r /= p_)
        ++e_;
    somme_.resize(static_cast<std::size_t>(q * q));
    for (int a = 0; a < q; ++a)
        for (int b = 0; b < q; ++b) {
            int s = 0;
            for (int poids = 1, x = a, y = b; poids < q; poids *= p_, x /= p_, y /= p_)
                s += (x % p_ + y % p_) % p_ * poids;
            somme_[a * q + b] = s;
        }
    // Polynôme unitaire f de degré e dont la racine x engendre le groupe multiplicatif :
    // les puissances successives de x, multipliées une à une par x modulo f.
    const int haut = q / p_;
    std::vector<int> puissances;
    for (int f = 0; f < q && static_cast<int>(puissances.size()) != q - 1; ++f) {
        // f gives the lower coefficients of the monic polynomial x^e + f. Multiplying by x shifts
        // the digits up, and the top digit, retenue, is subtracted times f.
        auto foisX = [&](int a) {
            const int retenue = a / haut;
            int r = 0;
            for (int i = 0, poids = 1, reste = a % haut * p_, coeffs = f; i < e_;
                 ++i, poids *= p_, reste /= p_, coeffs /= p_)
                r += ((reste % p_ - retenue * (coeffs % p_)) % p_ + p_) % p_ * poids;
            return r;
        };
        puissances.assign(1, 1);
        // The size limit stops the loop when the powers fall into a cycle that never returns to 1.
        for (int x = foisX(1); x != 1 && static_cast<int>(puissances.size()) < q; x = foisX(x))
            puissances.push_back(x);
        // The first f whose powers reach all q - 1 nonzero elements also ends the outer loop.
        // puissances[1] is then that x. For q = 2 the only power is 1.
        if (static_cast<int>(puissances.size()) == q - 1)
            primitif_ = puissances.size() > 1 ? puissances[1] : 1;
    }
    std::vector<int> logarithme(static_cast<std::size_t>(q), 0);
    for (int i = 0; i < q - 1; ++i)
        logarithme[puissances[i]] = i;
    produit_.assign(static_cast<std::size_t>(q * q), 0);
    for (int a = 1; a < q; ++a)
        for (int b = 1; b < q; ++b)
            produit_[a * q + b] = puissances[(logarithme[a] + logarithme[b]) % (q - 1)];
}

int CorpsFini::Oppose(int a) const
{
    for (int b = 0; b < q_; ++b)
        if (Somme(a, b) == 0)
            return b;
    return 0;
}

int CorpsFini::Inverse(int a) const
{
    for (int b = 1; b < q_; ++b)
        if (Produit(a, b) == 1)
            return b;
    // There is no b with 0 * b = 1, so Inverse(0) returns 0.
    return 0;
}

int CorpsFini::Puissance(int a, int n) const
{
    int r = 1;
    // This is n repeated products, so n = 0 gives 1.
    for (int i = 0; i < n; ++i)
        r = Produit(r, a);
    return r;
}

// Action produit sur les couples (i, j), numérotés i * v2 + j.
Groupe Produit(const Groupe &g1, const Groupe &g2)
{
    Groupe g{"", g1.V * g2.V, {}, g1.Ordre * g2.Ordre};
    for (const Permutation &p : g1.Generateurs) {
        Permutation q(static_cast<std::size_t>(g.V));
        for (int i = 0; i < g.V; ++i)
            q[i] = p[i / g2.V] * g2.V + i % g2.V;
        g.Generateurs.push_back(q);
    }
    for (const Permutation &p : g2.Generateurs) {
        Permutation q(static_cast<std::size_t>(g.V));
        for (int i = 0; i < g.V; ++i)
            q[i] = i / g2.V * g2.V + p[i % g2.V];
        g.Generateurs.push_back(q);
    }
    return g;
}

// Champs d'un nom simple : <lettre><q>[x<copies>]+<fixes>:<multiplicateurs>[F].
struct Champs {
    char lettre = 0;
    int q = 0, copies = 1, fixes = 0, multiplicateurs = 0;
    bool frobenius = false;
};

std::optional<Champs> LireChamps(const std::string &nom)
{
    Champs c;
    std::istringstream flux(nom);
    char plus = 0, deuxPoints = 0;
    // For example, "A9x2+1:4F" gives A, q 9, copies 2, fixes 1, multipliers 4 and Frobenius. Any
    // characters left over make the name invalid.
    if (!(flux >> c.lettre >> c.q) || (flux.peek() == 'x' && !(flux.ignore() >> c.copies)) ||
        !(flux >> plus >> c.fixes >> deuxPoints >> c.multiplicateurs) || plus != '+' || deuxPoints != ':')
        return std::nullopt;
    c.frobenius = flux.peek() == 'F';
    if (c.frobenius)
        flux.ignore();
    if (flux.peek() != std::char_traits<char>::eof() || c.q < 2 || c.copies < 1 || c.fixes < 0 ||
        c.multiplicateurs < 1)
        return std::nullopt;
    return c;
}

std::optional<Groupe> GroupeDuNom(const std::string &nom, int v)
{
    std::optional<Groupe> g;
    // The name is split at its first '*'. The right part can contain more '*' and is parsed
    // recursively. The first divisor v1 of v for which both sides build a group is the one used.
    if (const auto etoile = nom.find('*'); etoile != std::string::npos) {
        const std::string gauche = nom.substr(0, etoile), droite = nom.substr(etoile + 1);
        for (int v1 = 1; v1 <= v && !g; ++v1)
            if (v % v1 == 0)
                if (const auto g1 = GroupeDuNom(gauche, v1))
                    if (const auto g2 = GroupeDuNom(droite, v / v1))
                        g = Produit(*g1, *g2);
    } else if (nom == "T") {
        g = Groupe{"", v, {}, 1};
    } else if (const std::optional<Champs> c = LireChamps(nom)) {
        if (c->lettre == 'C' && !c->frobenius)
            g = Cyclique(c->q, c->copies, c->fixes, c->multiplicateurs);
        else if (c->lettre == 'A' || c->lettre == 'P')
            g = SurCorps(c->q, c->copies, c->fixes, c->multiplicateurs, c->frobenius, c->lettre == 'P');
    }
    // A name whose group does not have exactly v points is rejected, and so is a 'C' name with F
    // or an unknown letter.
    if (!g || g->V != v)
        return std::nullopt;
    g->Nom = nom;
    return g;
}

std::vector<std::string> GroupesCandidats(int v)
{
    std::vector<Groupe> candidats;
    auto ajouter = [&](const char *format, auto... champs) {
        char nom[48];
        std::snprintf(nom, sizeof nom, format, champs...);
        if (std::optional<Groupe> g = GroupeDuNom(nom, v))
            candidats.push_back(std::move(*g));
    };
    // f is the number of fixed points, from 0 to 4, and q points are moved.
    for (int f = 0; f <= 4; ++f) {
        const int q = v - f;
        for (int q1 = 5; q1 <= q; ++q1)
            if (q % q1 == 0 && CorpsFini::EstPuissanceDePremier(q1))
                for (const int d : Diviseurs(q1 - 1)) {
                    const char *format = q1 == q ? "A%d+%d:%d%s" : "A%dx%d+%d:%d%s";
                    for (const char *frobenius : {"", "F"})
                        if (*frobenius == 0 || !EstPremier(q1))
                            q1 == q ? ajouter(format, q1, f, d, frobenius)
                                    : ajouter(format, q1, q / q1, f, d, frobenius);
                }
        // The field has Q = q - 1 elements, and the multipliers are tried with order (Q - 1)/2 or
        // Q - 1. For even Q, such as Q = 8, the value 7/2 = 3 does not divide 7, so SurCorps
        // rejects it.
        if (q >= 5 && f <= 2 && CorpsFini::EstPuissanceDePremier(q - 1))
            for (const int d : {(q - 2) / 2, q - 2})
                ajouter("P%d+%d:%d%s", q - 1, f, d, "");
        for (int m = 6; m <= q; ++m)
            if (q % m == 0 && !EstPremier(m))
                for (int d = 1; d < m; ++d)
                    ajouter("C%dx%d+%d:%d%s", m, q / m, f, d, "");
    }
    // Produits de deux droites affines, les multiplicateurs sur la première.
    for (int q1 = 3; q1 * 3 <= v; ++q1)
        if (v % q1 == 0 && CorpsFini::EstPuissanceDePremier(q1) && CorpsFini::EstPuissanceDePremier(v / q1))
            for (const int d : Diviseurs(q1 - 1))
                ajouter("A%d+0:%d*A%d+0:1", q1, d, v / q1);
    // The stable sort keeps groups of equal order in the order they were generated.
    std::stable_sort(candidats.begin(), candidats.end(),
                     [](const Groupe &x, const Groupe &y) { return x.Ordre > y.Ordre; });
    std::vector<std::string> noms;
    for (const Groupe &g : candidats)
        noms.push_back(g.Nom);
    return noms;
}
