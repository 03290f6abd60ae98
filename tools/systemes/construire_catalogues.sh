#!/usr/bin/env bash
# Construit (ou améliore) les plans de tous les catalogues, puis écrit les catalogues
# data/sysXY.dat. Usage : tools/systemes/construire_catalogues.sh [facteur_de_durée] [processus]
# Chaque chaîne (type X/Y, nombre B de numéros de base) monte S de 6 à 49 et s'arrête
# au premier plan de plus de 9999 grilles. Un plan déjà stocké n'est remplacé que par
# un plus petit.
set -euo pipefail
racine="$(cd "$(dirname "$0")/../.." && pwd)"
facteur="${1:-1}"
processus="${2:-6}"
cmake -S "$racine/tools" -B "$racine/build/outils" -G Ninja >/dev/null
cmake --build "$racine/build/outils" >/dev/null
outil="$racine/build/outils/plans_systemes"
plans="$racine/tools/systemes/plans"

chaine() {  # X Y B
  local x=$1 y=$2 b=$3 dossier="$plans/sys$1$2"
  mkdir -p "$dossier"
  for s in $(seq 6 49); do
    local fichier duree
    fichier="$dossier/B${b}_S$(printf %02d "$s").txt"
    duree=$(awk -v s="$s" -v f="$facteur" 'BEGIN { print f * (3 + s * s / 25) }')
    "$outil" construire "$x" "$y" "$b" "$s" "$duree" "$fichier"
    if [ "$(head -n1 "$fichier" | cut -d' ' -f5)" -gt 9999 ]; then
      rm -f "$fichier"
      break
    fi
  done
}
export -f chaine
export outil plans facteur

# Les chaînes les plus longues d'abord.
{
  for b in 0 1 2; do for xy in "4 4" "4 5" "3 3" "3 4" "3 5"; do echo "$xy $b"; done; done
  for b in 0 1; do for xy in "2 3" "2 4" "2 5"; do echo "$xy $b"; done; done
  echo "2 2 0"
} | awk '$3 < $1' | xargs -P "$processus" -L 1 bash -c 'chaine $0 $1 $2'

"$outil" catalogues "$plans" "$racine/data"
