#include "core/systems/SelectionBase.h"

#include <gtest/gtest.h>
#include <random>
#include <set>

namespace
{

EtatsSelection Etats(std::initializer_list<int> choisis, std::initializer_list<int> base)
{
    EtatsSelection etats{};
    for (const int n : choisis)
        etats[std::size_t(n - 1)] = EtatChoisi;
    for (const int n : base)
        etats[std::size_t(n - 1)] = EtatBase;
    return etats;
}

} // namespace

TEST(SelectionBase, ComptesTiresDesEtatsEtLimiteDesNumerosDeBase)
{
    EXPECT_EQ(TexteComptesSelection(CompterSelection({})), QStringLiteral("Sélection: 0     Base: 0"));
    const EtatsSelection etats = Etats({1, 20, 33, 40, 49}, {5, 12});
    EXPECT_EQ(CompterSelection(etats), (ComptesSelection{7, 2}));
    EXPECT_EQ(TexteComptesSelection(CompterSelection(etats)), QStringLiteral("Sélection: 7     Base: 2"));

    // Avec deux numéros de base, un troisième est de trop ; l'un des deux déjà de base ne
    // compte pas contre lui-même.
    EXPECT_TRUE(BaseDeTrop(etats, 20 - 1));
    EXPECT_FALSE(BaseDeTrop(etats, 5 - 1));
    EXPECT_FALSE(BaseDeTrop(Etats({1, 2}, {3}), 1 - 1));

    const NumerosSelection numeros = NumerosDesEtats(etats);
    EXPECT_EQ(numeros.Choisis, (std::vector<int>{1, 20, 33, 40, 49}));
    EXPECT_EQ(numeros.Base, (std::vector<int>{5, 12}));
}

TEST(SelectionBase, AuDelaDeDeuxNumerosDeBaseLesSuivantsRestentChoisis)
{
    const struct {
        std::vector<int> base, baseAttendue, choisisAttendus;
        bool refus;
    } cas[] = {
        {{}, {}, {1, 20}, false},
        {{5, 12}, {5, 12}, {1, 20}, false},
        {{5, 12, 30}, {5, 12}, {1, 20, 30}, true},
        {{44, 3, 30, 7}, {44, 3}, {1, 20, 30, 7}, true}, // dans l'ordre donné, pas par valeur
    };
    for (const auto &c : cas) {
        NumerosSelection numeros{{1, 20}, c.base};
        EXPECT_EQ(LimiterNumerosBase(numeros), c.refus) << c.base.size();
        EXPECT_EQ(numeros.Base, c.baseAttendue);
        EXPECT_EQ(numeros.Choisis, c.choisisAttendus);
    }
}

TEST(SelectionBase, SelectionAleatoireDistincteEtBornee)
{
    std::mt19937 alea(17);
    const auto tirer = [&alea](int n) { return std::uniform_int_distribution<int>(0, n - 1)(alea); };
    struct Cas {
        int taille, base, choisis, baseAttendue;
    };
    // S au-delà de 49 ou B au-delà de S ne peuvent pas se tirer : ils sont ramenés.
    for (const Cas &c :
         {Cas{10, 2, 8, 2}, Cas{10, 0, 10, 0}, Cas{49, 2, 47, 2}, Cas{60, 1, 48, 1}, Cas{2, 5, 0, 2}}) {
        SCOPED_TRACE(testing::Message() << "S=" << c.taille << " B=" << c.base);
        const NumerosSelection numeros = SelectionAleatoire(c.taille, c.base, tirer);
        EXPECT_EQ(int(numeros.Choisis.size()), c.choisis);
        EXPECT_EQ(int(numeros.Base.size()), c.baseAttendue);
        std::set<int> tous(numeros.Choisis.begin(), numeros.Choisis.end());
        tous.insert(numeros.Base.begin(), numeros.Base.end());
        EXPECT_EQ(tous.size(), numeros.Choisis.size() + numeros.Base.size());
        EXPECT_GE(*tous.begin(), 1);
        EXPECT_LE(*tous.rbegin(), 49);
    }

    // Un numéro déjà pris est retiré jusqu'à tomber sur un numéro libre ; les numéros de
    // base sont tirés d'abord.
    std::vector<int> suite = {4, 4, 4, 7, 4, 7, 0};
    std::size_t i = 0;
    const NumerosSelection numeros = SelectionAleatoire(3, 1, [&](int n) {
        EXPECT_EQ(n, 49);
        return suite[i++];
    });
    EXPECT_EQ(numeros.Base, std::vector<int>{5});
    EXPECT_EQ(numeros.Choisis, (std::vector<int>{8, 1}));
    EXPECT_EQ(i, suite.size());
}
