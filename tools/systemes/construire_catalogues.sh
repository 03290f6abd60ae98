#!/usr/bin/env bash
# Construit (ou améliore) les plans de tous les catalogues, puis écrit les catalogues
# data/sysXY.dat. Usage : tools/systemes/construire_catalogues.sh [facteur_de_durée] [processus]
# Un plan déjà stocké n'est remplacé que par un plus petit. Après chaque phase, un plan de
# S + 1 privé d'un numéro remplace le plan de S quand il est plus petit.
set -euo pipefail
racine="$(cd "$(dirname "$0")/../.." && pwd)"
facteur="${1:-1}"
processus="${2:-3}"
cmake -S "$racine" -B "$racine/build/outils" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRISAMUND_TESTS=OFF \
  -DBRISAMUND_OUTILS=ON >/dev/null
cmake --build "$racine/build/outils" --target plans_systemes >/dev/null
outil="$racine/build/outils/tools/plans_systemes"
plans="$racine/tools/systemes/plans"

# Une suite de plans (type X/Y, B numéros de base) de S = debut à fin, arrêtée au premier
# plan de plus de 9999 grilles.
suite() {  # X Y B debut fin
  local x=$1 y=$2 b=$3 dossier="$plans/sys$1$2"
  mkdir -p "$dossier"
  for s in $(seq "$4" "$5"); do
    local fichier duree
    fichier="$dossier/B${b}_S$(printf %02d "$s").txt"
    # Les recouvrements X/X demandent le plus de recherche : leur durée croît plus vite.
    duree=$(awk -v s="$s" -v f="$facteur" -v x="$x" -v y="$y" \
      'BEGIN { print f * (x == y ? 5 + s * s * s / 500 : 2 + s * s / 40) }')
    nice -n 19 "$outil" construire "$x" "$y" "$b" "$s" "$duree" "$fichier"
    if [ ! -f "$fichier" ] || [ "$(head -n1 "$fichier" | cut -d' ' -f5)" -gt 9999 ]; then
      rm -f "$fichier"
      break
    fi
  done
}
export -f suite
export outil plans facteur

# X Y B debut fin, les travaux les plus longs d'abord ; B < X (2/2 seulement sans base).
# Les suites X/X d'abord : les suites X/Y partagent leur sélection en parts couvertes par
# les plans X/X.
printf '%s\n' "3 3 0 36 49" "2 2 0 36 49" "4 4 1 36 49" "3 3 1 36 49" "3 3 0 6 35" "2 2 0 6 35" \
  "4 4 1 6 35" "3 3 1 6 35" "4 4 0 6 49" "4 4 2 6 49" "3 3 2 6 49" |
  xargs -P "$processus" -L 1 bash -c 'suite $0 $1 $2 $3 $4'
"$outil" harmoniser "$plans"
for b in 0 1 2; do for xy in "4 5" "3 5" "3 4" "2 5" "2 4" "2 3"; do echo "$xy $b 6 49"; done; done |
  awk '$3 < $1' | xargs -P "$processus" -L 1 bash -c 'suite $0 $1 $2 $3 $4'
"$outil" harmoniser "$plans"
"$outil" catalogues "$plans" "$racine/data"
