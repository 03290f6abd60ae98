#!/usr/bin/env bash
# Crée le dossier du programme à partir du modèle data/, sans jamais écraser
# un fichier de l'utilisateur.
set -euo pipefail
modele="$1"
dossier="$2"
mkdir -p "$dossier"
cd "$modele"
find . -mindepth 1 -type d -print0 | while IFS= read -r -d '' d; do
  mkdir -p "$dossier/$d"
done
find . -type f -print0 | while IFS= read -r -d '' f; do
  [ -e "$dossier/$f" ] || cp "$f" "$dossier/$f"
done
