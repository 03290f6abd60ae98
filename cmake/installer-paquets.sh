#!/usr/bin/env bash
# Installe, une seule fois, les paquets Debian dont le programme a besoin.
# Idempotent : ne lance apt-get que pour ce qui manque.
set -euo pipefail

paquets=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev gstreamer1.0-plugins-base qt6-translations-l10n
  libzip-dev libxlsxwriter-dev
  fonts-dejavu-core fonts-liberation2
)
for option in "$@"; do
  case "$option" in
    --tests)
      # GoogleTest et Google Benchmark, pour la construction avec les tests (./test).
      paquets+=(libgtest-dev libgmock-dev libbenchmark-dev) ;;
    --regard)
      # Outils pour regarder le programme (captures sous Xvfb).
      paquets+=(xvfb imagemagick xdotool) ;;
    --fuzz)
      # clang et libFuzzer, pour la construction BRISAMUND_FUZZ (tools/fuzz.sh) seulement.
      paquets+=(clang libclang-rt-dev) ;;
    *)
      echo "Option inconnue : $option (--tests, --regard ou --fuzz)" >&2
      exit 2 ;;
  esac
done

manquants=()
for p in "${paquets[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || manquants+=("$p")
done
[ ${#manquants[@]} -eq 0 ] && exit 0

echo "Installation de : ${manquants[*]}"
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
$sudo_cmd apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${manquants[@]}"
