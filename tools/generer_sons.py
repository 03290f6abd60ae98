#!/usr/bin/env python3
"""Génère les trois sons de gain (WAV PCM 16 bits mono) de resources/sons/."""
import math
import struct
import sys
import wave

TAUX = 22050


def carillon(notes, duree_note, chemin):
    echantillons = []
    for i, frequence in enumerate(notes):
        n = int(TAUX * duree_note)
        for t in range(n):
            temps = t / TAUX
            enveloppe = math.exp(-4.0 * temps / duree_note) * min(1.0, t / 200)
            valeur = math.sin(2 * math.pi * frequence * temps) + 0.3 * math.sin(4 * math.pi * frequence * temps)
            echantillons.append(int(9000 * enveloppe * valeur))
    with wave.open(chemin, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(TAUX)
        f.writeframes(b"".join(struct.pack("<h", e) for e in echantillons))


dossier = sys.argv[1] if len(sys.argv) > 1 else "resources/sons"
carillon([880.0], 0.35, f"{dossier}/gain_petit.wav")
carillon([659.3, 880.0], 0.25, f"{dossier}/gain_moyen.wav")
carillon([523.3, 659.3, 784.0, 1046.5], 0.22, f"{dossier}/gain_gros.wav")
