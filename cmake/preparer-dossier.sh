#!/usr/bin/env bash
# Crée le dossier du programme à partir du modèle data/, sans jamais écraser
# un fichier de l'utilisateur. Les fichiers qui appartiennent au programme (les
# catalogues des systèmes et l'aide) suivent sa version : remplacés quand ils diffèrent.
# Usage : preparer-dossier.sh MODELE DOSSIER (chemins absolus ou relatifs au dossier courant).
set -euo pipefail
[ $# -eq 2 ] || { echo "Usage : $0 MODELE DOSSIER" >&2; exit 2; }
modele="$(realpath -e -- "$1")"
dossier="$(realpath -m -- "$2")"
case "$dossier/" in
  "$modele/"*)
    echo "Le dossier du programme ($dossier) ne peut pas être dans son modèle ($modele)." >&2
    exit 1 ;;
esac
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
