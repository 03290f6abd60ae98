#!/usr/bin/env bash
# Lance une commande Qt sur un serveur X virtuel neuf (Xvfb) de la taille d'écran donnée, sous un
# vrai gestionnaire de fenêtres, ou sans aucun :
#   icewm : une barre de titre autour de chaque fenêtre, un panneau en bas de l'écran ;
#   twm   : une barre de titre et des bords, sans panneau, et qui ignore l'état agrandi ;
#   aucun : l'affichage nu, où personne ne rend le clavier à une fenêtre.
# Chaque gestionnaire garde sa configuration par défaut (rien de l'utilisateur). La commande voit
# le nom du gestionnaire dans BRISAMUND_GESTIONNAIRE, et son processus dans
# BRISAMUND_GESTIONNAIRE_PID (un test le suspend pour en faire un gestionnaire lent). Xvfb prend un
# numéro d'écran libre : plusieurs passages tournent ensemble. Le code de sortie est celui de la
# commande.
# --charge N : N boucles occupées tournent à côté de la commande, le temps qu'elle dure (une
# machine chargée, où le serveur, le gestionnaire et le programme attendent leur tour).
# Usage : sous-gestionnaire-fenetres.sh [--charge N] icewm|twm|aucun LARGEURxHAUTEUR COMMANDE [ARGUMENTS...]
set -euo pipefail
usage="Usage : $0 [--charge N] icewm|twm|aucun LARGEURxHAUTEUR COMMANDE [ARGUMENTS...]"
boucles_occupees=0
if [ "${1:-}" = --charge ]; then
  [[ "${2:-}" =~ ^[0-9]+$ ]] || { echo "$usage" >&2; exit 2; }
  boucles_occupees="$2"
  shift 2
fi
[ $# -ge 3 ] || { echo "$usage" >&2; exit 2; }
gestionnaire_choisi="$1"
taille="$2"
shift 2
case "$gestionnaire_choisi" in
  icewm | twm | aucun) ;;
  *) echo "Gestionnaire inconnu : $gestionnaire_choisi (icewm, twm ou aucun)" >&2; exit 2 ;;
esac
travail="$(mktemp -d)"
serveur="" gestionnaire="" charge=()
arreter_serveur() {
  [ ${#charge[@]} -eq 0 ] || kill "${charge[@]}" 2>/dev/null || true
  # Repris aussi, au cas où la commande l'aurait laissé suspendu : sans quoi il ne finirait pas.
  [ -z "$gestionnaire" ] || { kill "$gestionnaire" && kill -CONT "$gestionnaire"; } 2>/dev/null || true
  [ -z "$serveur" ] || kill "$serveur" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap 'arreter_serveur; rm -rf "$travail"' EXIT

# Xvfb écrit son numéro d'écran quand il est prêt à servir : attendu une minute au plus, ce qu'il
# lui faut sur une machine chargée.
Xvfb -displayfd 3 -screen 0 "${taille}x24" -nolisten tcp 3>"$travail/ecran" 2>"$travail/xvfb.log" &
serveur=$!
for _ in $(seq 1200); do
  [ -s "$travail/ecran" ] && break
  kill -0 "$serveur" 2>/dev/null || { cat "$travail/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
[ -s "$travail/ecran" ] || { echo "Xvfb ne répond pas." >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$travail/ecran")"
# La commande attend elle-même que le gestionnaire ait posé son panneau (icewm).
if [ "$gestionnaire_choisi" != aucun ]; then
  HOME="$travail" "$gestionnaire_choisi" >"$travail/gestionnaire.log" 2>&1 &
  gestionnaire=$!
fi
for _ in $(seq "$boucles_occupees"); do
  sh -c 'while :; do :; done' &
  charge+=($!)
done
echo "== $gestionnaire_choisi, écran de $taille${charge:+, à côté de $boucles_occupees boucles occupées}"
BRISAMUND_GESTIONNAIRE="$gestionnaire_choisi" BRISAMUND_GESTIONNAIRE_PID="$gestionnaire" QT_QPA_PLATFORM=xcb "$@"
