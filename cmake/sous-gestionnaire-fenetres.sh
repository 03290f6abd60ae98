#!/usr/bin/env bash
# Lance une commande Qt sur un serveur X virtuel (Xvfb) de la taille donnée, sous un vrai
# gestionnaire de fenêtres (icewm : une barre de titre autour de chaque fenêtre, un panneau en
# bas de l'écran). Xvfb prend un numéro d'écran libre : plusieurs passages tournent ensemble.
# Usage : sous-gestionnaire-fenetres.sh LARGEURxHAUTEUR COMMANDE [ARGUMENTS...]
set -euo pipefail
[ $# -ge 2 ] || { echo "Usage : $0 LARGEURxHAUTEUR COMMANDE [ARGUMENTS...]" >&2; exit 2; }
taille="$1"
shift
travail="$(mktemp -d)"
serveur="" gestionnaire=""
arreter() {
  [ -z "$gestionnaire" ] || kill "$gestionnaire" 2>/dev/null || true
  [ -z "$serveur" ] || kill "$serveur" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$travail"
}
trap arreter EXIT

# Xvfb écrit son numéro d'écran quand il est prêt à servir.
Xvfb -displayfd 3 -screen 0 "${taille}x24" -nolisten tcp 3>"$travail/ecran" 2>"$travail/xvfb.log" &
serveur=$!
for _ in $(seq 200); do
  [ -s "$travail/ecran" ] && break
  kill -0 "$serveur" 2>/dev/null || { cat "$travail/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
[ -s "$travail/ecran" ] || { echo "Xvfb ne répond pas." >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$travail/ecran")"

# Le gestionnaire, avec sa configuration par défaut (rien de l'utilisateur) ; la commande attend
# elle-même qu'il ait posé son panneau.
HOME="$travail" icewm >"$travail/icewm.log" 2>&1 &
gestionnaire=$!

QT_QPA_PLATFORM=xcb "$@"
