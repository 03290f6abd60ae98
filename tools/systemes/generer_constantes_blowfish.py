#!/usr/bin/env python3
"""Écrit src/core/systems/ConstantesBlowfish.cpp : le tableau P (18 mots) puis les
quatre boîtes S (4 x 256 mots), pris dans l'ordre des chiffres hexadécimaux de la
partie fractionnaire de pi. Pi est calculé en entiers par la formule de Machin."""
import pathlib

MOTS = 18 + 4 * 256
BITS = MOTS * 32 + 64  # marge de garde


def arctan_inverse(x, un):
    """arctan(1/x) * un, en entiers."""
    total = terme = un // x
    x2, n, signe = x * x, 3, -1
    while terme:
        terme //= x2
        total += signe * (terme // n)
        n, signe = n + 2, -signe
    return total


def chiffres_pi():
    un = 1 << (BITS + 32)
    pi = 4 * (4 * arctan_inverse(5, un) - arctan_inverse(239, un))
    fraction = (pi >> 32) - (3 << BITS)
    return [(fraction >> (BITS - 32 * (i + 1))) & 0xFFFFFFFF for i in range(MOTS)]


def main():
    mots = chiffres_pi()
    assert mots[0] == 0x243F6A88 and mots[1] == 0x85A308D3
    lignes = ["// Fichier produit par tools/systemes/generer_constantes_blowfish.py : ne pas modifier.",
              "// Chiffres hexadécimaux de la partie fractionnaire de pi, tableau P puis boîtes S.",
              '#include "core/systems/Blowfish.h"', "",
              "const std::array<quint32, 18 + 4 * 256> TBlowfish::ConstantesPi = {"]
    for i in range(0, MOTS, 6):
        lignes.append("    " + " ".join(f"0x{m:08X}u," for m in mots[i:i + 6]))
    lignes.append("};")
    cible = pathlib.Path(__file__).resolve().parents[2] / "src/core/systems/ConstantesBlowfish.cpp"
    cible.write_text("\n".join(lignes) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
