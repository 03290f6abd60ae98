#!/usr/bin/env bash
# Crée le dossier du programme à partir du modèle data/, sans jamais écraser
# un fichier de l'utilisateur. Les fichiers qui appartiennent au programme (les
# catalogues des systèmes et l'aide) suivent sa version : remplacés quand ils diffèrent.
set -euo pipefail
modele="$1"
dossier="$2"
mkdir -p "$dossier"
cd "$modele"
find . -mindepth 1 -type d -print0 | while IFS= read -r -d '' d; do
  mkdir -p "$dossier/$d"
done
du_programme() {
  case "$1" in
    ./sys[0-9][0-9].dat | ./Brisamund.html) return 0 ;;
    *) return 1 ;;
  esac
}
find . -type f -print0 | while IFS= read -r -d '' f; do
  if [ ! -e "$dossier/$f" ]; then
    cp "$f" "$dossier/$f"
  elif du_programme "$f" && ! cmp -s "$f" "$dossier/$f"; then
    cp "$f" "$dossier/$f.nouveau"
    mv -f "$dossier/$f.nouveau" "$dossier/$f"
  fi
done
