#!/usr/bin/env bash
# Construit les cibles libFuzzer (clang, ASan + UBSan) et lance chacune pendant N secondes.
#
#   tools/fuzz.sh [secondes par cible, 300 par défaut] [cible...]
#
# Sans cible nommée : toutes celles de tests/fuzz/corpus. Variables :
#   BRISAMUND_TACHES       tâches de la construction (3 par défaut)
#   BRISAMUND_FUZZ_PARALLELE  cibles lancées en même temps (2 par défaut)
#   BRISAMUND_FUZZ_OPTIONS options de libFuzzer en plus (ex. "-max_len=65536")
# Le corpus de travail (graines + entrées nouvelles) reste dans build/fuzz/corpus/<cible>,
# les plantages dans build/fuzz/plantages/<cible>, les journaux dans build/fuzz/journaux.
# Une entrée qui a fait planter une cible se garde, une fois le défaut réparé, dans
# tests/fuzz/corpus/<cible> sous un nom qui dit ce qu'elle était : ctest la rejoue.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
duree="${1:-300}"
shift || true

"$racine/cmake/installer-paquets.sh" --tests --fuzz
construction="$racine/build/fuzz"
CC=clang CXX=clang++ cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBRISAMUND_FUZZ=ON >/dev/null
nice -n 5 cmake --build "$construction" --target cibles_fuzz --parallel "${BRISAMUND_TACHES:-3}"

if [ $# -gt 0 ]; then
  cibles=("$@")
else
  cibles=()
  for dossier in "$racine"/tests/fuzz/corpus/*/; do
    cibles+=("$(basename "$dossier")")
  done
fi

export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$racine/cmake/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Le fichier système passe par un fichier temporaire : en mémoire quand c'est possible.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
mkdir -p "$construction/journaux"

lancer() {
  local cible="$1"
  # Les plantages d'une course remplacent ceux de la course d'avant sur cette cible.
  rm -rf "$construction/plantages/$cible"
  mkdir -p "$construction/corpus/$cible" "$construction/plantages/$cible"
  # shellcheck disable=SC2086
  nice -n 10 "$construction/tests/fuzz/fuzz_$cible" -max_total_time="$duree" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$construction/plantages/$cible/" ${BRISAMUND_FUZZ_OPTIONS:-} \
    "$construction/corpus/$cible" "$racine/tests/fuzz/corpus/$cible" >"$construction/journaux/$cible.log" 2>&1
}

echo "Fuzz : ${#cibles[@]} cibles, $duree s chacune, ${BRISAMUND_FUZZ_PARALLELE:-2} à la fois."
for cible in "${cibles[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "${BRISAMUND_FUZZ_PARALLELE:-2}" ]; do
    wait -n || true
  done
  rm -f "$construction/journaux/$cible.code"
  ( lancer "$cible"; echo $? >"$construction/journaux/$cible.code" ) || true &
done
wait

echo
printf '%-20s %14s %12s %10s\n' "cible" "exécutions" "exéc./s" "plantages"
echo "--------------------------------------------------------------"
echec=0
for cible in "${cibles[@]}"; do
  journal="$construction/journaux/$cible.log"
  executions=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$journal" | grep -o '[0-9]*$' || echo "?")
  vitesse=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$journal" | grep -o '[0-9]*$' || echo "?")
  plantages=$(find "$construction/plantages/$cible" -type f | wc -l)
  code=$(cat "$construction/journaux/$cible.code" 2>/dev/null || echo "?")
  printf '%-20s %14s %12s %10s\n' "$cible" "$executions" "$vitesse" "$plantages"
  if [ "$code" != "0" ] || [ "$plantages" -ne 0 ]; then
    echec=1
    echo "  -> $cible : code $code, voir $journal"
  fi
done
exit $echec
