#!/usr/bin/env python3
"""Génère src/core/app/TableTirages.cpp à partir d'un fichier CSV de tirages.

Usage : tools/generer_table_tirages.py tools/tirages.csv > src/core/app/TableTirages.cpp
(tools/tirages.csv : les 100 tirages de la base compilée et leurs rapports ; le test ctest
table_tirages vérifie que la table se reconstruit à l'identique.)
"""
import csv
import sys


def nombre(texte):
    valeur = float(texte)
    return repr(int(valeur)) + ".0" if valeur == int(valeur) else repr(valeur)


def main():
    with open(sys.argv[1], newline="", encoding="utf-8") as f:
        lignes = list(csv.DictReader(f, delimiter=";"))
    if len(lignes) != 100:
        sys.exit("il faut exactement 100 tirages")
    print("// Fichier généré par tools/generer_table_tirages.py : ne pas modifier à la main.")
    print('#include "core/app/Tirages.h"')
    print()
    print("namespace")
    print("{")
    print("// Une ligne par tirage, comme dans le fichier CSV.")
    print("// clang-format off")
    print("constexpr std::array<TTirage, CapaciteTirages> Table{{")
    for l in lignes:
        numeros = ", ".join(str(int(l[f"n{i}"])) for i in range(1, 6))
        champs = [int(l[c]) for c in ("chance", "date_plus_61_jours", "identifiant", "date",
                                      "tirage_du_jour", "joker_plus")]
        print(f"    {{{{{numeros}}}, {', '.join(map(str, champs))}}},")
    print("}};")
    print()
    print("constexpr std::array<TRapport, CapaciteTirages> TableRapports{{")
    for l in lignes:
        rangs = ", ".join(
            f"{{{nombre(l[f'gagnants_rang{r}'])}, {nombre(l[f'rapport_rang{r}'])}}}" for r in range(1, 10))
        print(f"    {{{{{rangs}}}}},")
    print("}};")
    print("// clang-format on")
    print("} // namespace")
    print()
    print("const std::array<TTirage, CapaciteTirages> &TiragesCompiles()")
    print("{")
    print("    return Table;")
    print("}")
    print("const std::array<TRapport, CapaciteTirages> &RapportsCompiles()")
    print("{")
    print("    return TableRapports;")
    print("}")


if __name__ == "__main__":
    main()
