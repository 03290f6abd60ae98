#!/usr/bin/env python3
"""Compare les catalogues data/sysXY.dat aux plus petits recouvrements connus.

Usage : tools/systemes/comparer_catalogues.py table.csv [dossier_data]

La table donne, une ligne par recouvrement, "v,k,t,taille_connue,borne_inferieure" (les
lignes commençant par # sont ignorées) ; le dossier des catalogues est data/ par défaut.

Une ligne X/Y de B numéros de base sur S numéros est, hors base, un recouvrement de
v = S - B numéros par des blocs de k = 5 - B numéros, chaque ensemble de m = Y - B numéros
partageant t = X - B numéros avec un bloc (pour X = Y, le recouvrement C(v, k, t)).

Affiche :
- les lignes X/X : égales au plus petit connu, à 5 % au plus, au-delà (et les pires) ;
- les lignes où un système de Steiner donne la taille, atteinte ou non ;
- les tailles qui croissent quand la sélection diminue dans une suite ;
- les lignes X/Y plus grandes que le partage de la sélection en parts couvertes chacune par
  la ligne X/X du catalogue ;
- la dernière sélection de chaque suite.
"""

import csv
import functools
import math
import re
import sys
from pathlib import Path

LIGNE = re.compile(r"Sélection: (\d+) Garantie: (\d)/(\d) Base: (\d) Grilles: (\d{4})")


def lire_catalogues(dossier):
    tailles = {}  # (X, Y, B) -> {S: grilles}
    for fichier in sorted(Path(dossier).glob("sys??.dat")):
        for ligne in fichier.read_text(encoding="utf-8").splitlines():
            if m := LIGNE.match(ligne):
                s, x, y, b, g = map(int, m.groups())
                tailles.setdefault((x, y, b), {})[s] = g
    return tailles


def lire_connus(chemin):
    connus = {}
    with open(chemin, encoding="utf-8") as f:
        for rangee in csv.reader(ligne for ligne in f if not ligne.startswith("#")):
            v, k, t, haut, bas = map(int, rangee)
            connus[(v, k, t)] = (haut, bas)
    return connus


def taille_steiner(v, k, t):
    """Nombre de blocs d'un système de Steiner S(t, k, v) s'il est entier, sinon None."""
    n, d = math.comb(v, t), math.comb(k, t)
    return n // d if n % d == 0 else None


def recouvrement_trivial(v, k, t):
    if t <= 0 or v <= k:
        return 1
    if t == 1:
        return -(-v // k)
    return None


def partages(v, p, minimum=1):
    """Les partages de v en p parts croissantes d'au moins `minimum`."""
    if p == 1:
        if v >= minimum:
            yield (v,)
        return
    for a in range(minimum, v // p + 1):
        for reste in partages(v - a, p - 1, a):
            yield (a,) + reste


def meilleur_partage(tailles, x, y, b, s):
    """Le plus petit partage de la sélection en parts couvertes par les lignes X/X."""
    v, k, m, t = s - b, 5 - b, y - b, x - b
    serie = tailles.get((x, x, b), {})

    @functools.cache
    def couverture(vi):
        if (trivial := recouvrement_trivial(vi, k, t)) is not None:
            return trivial
        return serie.get(vi + b)

    meilleur = None
    # Avec p parts, une part au moins reçoit ceil(m / p) numéros tirés.
    p_max = m if t <= 1 else (m - 1) // (t - 1)
    for p in range(2, min(p_max, v) + 1):
        for parts in partages(v, p):
            tailles_parts = [couverture(vi) for vi in parts]
            if None in tailles_parts:
                continue
            total = sum(tailles_parts)
            if meilleur is None or total < meilleur[0]:
                meilleur = (total, parts)
    return meilleur


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    table = sys.argv[1]
    dossier = sys.argv[2] if len(sys.argv) > 2 else Path(__file__).resolve().parents[2] / "data"
    tailles = lire_catalogues(dossier)
    connus = lire_connus(table)

    egales, proches, loin, au_dela_optimal, ecarts, steiner = 0, 0, 0, 0, [], []
    for (x, y, b), serie in sorted(tailles.items()):
        if x != y:
            continue
        for s, g in sorted(serie.items()):
            cle = (s - b, 5 - b, x - b)
            haut, bas = connus[cle] if cle in connus else (recouvrement_trivial(*cle),) * 2
            if haut is None:
                continue
            au_dela_optimal += g > haut == bas
            if g == haut:
                egales += 1
            elif g <= haut * 1.05:
                proches += 1
            else:
                loin += 1
            if g != haut:
                ecarts.append((g / haut - 1, f"{x}/{x} B{b} S={s}", g, haut))
            if taille_steiner(*cle) == haut:
                steiner.append((f"{x}/{x} B{b} S={s}", g, haut))
    total = egales + proches + loin
    print(f"Lignes X/X comparées : {total} ; égales : {egales} ; à 5 % au plus : {proches} ; "
          f"au-delà de 5 % : {loin} ; au-delà d'un optimum prouvé : {au_dela_optimal}")
    for x in (2, 3, 4):
        for b in (0, 1, 2):
            serie = tailles.get((x, x, b), {})
            paires = [(g, connus[(s - b, 5 - b, x - b)][0]) for s, g in serie.items()
                      if (s - b, 5 - b, x - b) in connus]
            if paires:
                print(f"  {x}/{x} B{b} : somme {sum(g for g, _ in paires)} contre "
                      f"{sum(h for _, h in paires)} connus")
    print("Pires lignes X/X :")
    for ecart, nom, g, haut in sorted(ecarts, reverse=True)[:10]:
        print(f"  {nom} : {g} contre {haut} (+{100 * ecart:.1f} %)")
    manques = [(nom, g, h) for nom, g, h in steiner if g != h]
    print(f"Systèmes de Steiner : {len(steiner) - len(manques)} atteints sur {len(steiner)}")
    for nom, g, h in manques:
        print(f"  manqué {nom} : {g} contre {h}")

    croissances = []
    for (x, y, b), serie in sorted(tailles.items()):
        for s in sorted(serie):
            if s + 1 in serie and serie[s] > serie[s + 1]:
                croissances.append(f"{x}/{y} B{b} S={s} : {serie[s]} > S={s + 1} : {serie[s + 1]}")
    print(f"Tailles croissant quand la sélection diminue : {len(croissances)}")
    for c in croissances:
        print(f"  {c}")

    depassements, lotto = [], 0
    for (x, y, b), serie in sorted(tailles.items()):
        if x == y:
            continue
        for s, g in sorted(serie.items()):
            lotto += 1
            if (partage := meilleur_partage(tailles, x, y, b, s)) and g > partage[0]:
                depassements.append(f"{x}/{y} B{b} S={s} : {g} > {partage[0]} {partage[1]}")
    print(f"Lignes X/Y plus grandes que le partage : {len(depassements)} sur {lotto}")
    for d in depassements:
        print(f"  {d}")

    print("Étendue des suites :")
    for (x, y, b), serie in sorted(tailles.items()):
        print(f"  {x}/{y} B{b} : S={min(serie)}..{max(serie)} ({serie[max(serie)]} grilles)")


if __name__ == "__main__":
    main()
