#!/usr/bin/env bash
# Lance une commande Qt sur un serveur X virtuel (Xvfb), sous un vrai gestionnaire de fenêtres,
# une fois par taille d'écran donnée, chaque fois sur un serveur neuf :
#   icewm : une barre de titre autour de chaque fenêtre, un panneau en bas de l'écran ;
#   twm   : une barre de titre et des bords, sans panneau, et qui ignore l'état agrandi.
# Chaque gestionnaire garde sa configuration par défaut (rien de l'utilisateur). La commande voit
# le nom du gestionnaire dans BRISAMUND_GESTIONNAIRE, et son processus dans
# BRISAMUND_GESTIONNAIRE_PID (un test le suspend pour en faire un gestionnaire lent). Xvfb prend un numéro d'écran libre :
# plusieurs passages tournent ensemble. Le code de sortie est celui du premier passage en échec.
# Usage : sous-gestionnaire-fenetres.sh icewm|twm LARGEURxHAUTEUR[,LARGEURxHAUTEUR...] COMMANDE [ARGUMENTS...]
set -euo pipefail
[ $# -ge 3 ] || {
  echo "Usage : $0 icewm|twm LARGEURxHAUTEUR[,LARGEURxHAUTEUR...] COMMANDE [ARGUMENTS...]" >&2
  exit 2
}
gestionnaire_choisi="$1"
tailles="$2"
shift 2
case "$gestionnaire_choisi" in
  icewm | twm) ;;
  *) echo "Gestionnaire inconnu : $gestionnaire_choisi (icewm ou twm)" >&2; exit 2 ;;
esac
travail="$(mktemp -d)"
serveur="" gestionnaire=""
arreter_serveur() {
  # Repris aussi, au cas où la commande l'aurait laissé suspendu : sans quoi il ne finirait pas.
  [ -z "$gestionnaire" ] || { kill "$gestionnaire" && kill -CONT "$gestionnaire"; } 2>/dev/null || true
  [ -z "$serveur" ] || kill "$serveur" 2>/dev/null || true
  wait 2>/dev/null || true
  serveur="" gestionnaire=""
}
trap 'arreter_serveur; rm -rf "$travail"' EXIT

# Un passage : Xvfb de cette taille, le gestionnaire, la commande ; rend le code de la commande.
passage() {
  local taille="$1"
  shift
  rm -f "$travail/ecran"
  # Xvfb écrit son numéro d'écran quand il est prêt à servir.
  Xvfb -displayfd 3 -screen 0 "${taille}x24" -nolisten tcp 3>"$travail/ecran" 2>"$travail/xvfb.log" &
  serveur=$!
  for _ in $(seq 200); do
    [ -s "$travail/ecran" ] && break
    kill -0 "$serveur" 2>/dev/null || { cat "$travail/xvfb.log" >&2; return 1; }
    sleep 0.05
  done
  [ -s "$travail/ecran" ] || { echo "Xvfb ne répond pas." >&2; return 1; }
  export DISPLAY=":$(head -n 1 "$travail/ecran")"
  # La commande attend elle-même que le gestionnaire ait posé son panneau (icewm).
  HOME="$travail" "$gestionnaire_choisi" >"$travail/gestionnaire.log" 2>&1 &
  gestionnaire=$!
  local code=0
  echo "== $gestionnaire_choisi, écran de $taille"
  BRISAMUND_GESTIONNAIRE="$gestionnaire_choisi" BRISAMUND_GESTIONNAIRE_PID="$gestionnaire" QT_QPA_PLATFORM=xcb \
    "$@" || code=$?
  arreter_serveur
  return "$code"
}

resultat=0
IFS=',' read -r -a liste <<<"$tailles"
for taille in "${liste[@]}"; do
  code=0
  passage "$taille" "$@" || code=$?
  [ "$resultat" -ne 0 ] || resultat=$code
done
exit "$resultat"
