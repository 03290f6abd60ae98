#!/usr/bin/env bash
# Installe, une seule fois, les paquets Debian dont le programme a besoin.
# Idempotent : ne lance apt-get que pour ce qui manque.
# --polices écrit seulement les paquets de polices, un par ligne : les tests tournent avec
# leurs seules polices (cmake/polices-restreintes.sh).
set -euo pipefail

# Les polices que le programme demande (platform/Polices.h) : Liberation Sans, Mono et Serif
# (version 2), Liberation Sans Narrow (seulement dans la version 1, fonts-liberation),
# DejaVu Sans Mono et DejaVu Serif.
polices=(fonts-dejavu-core fonts-liberation fonts-liberation2)
paquets=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev gstreamer1.0-plugins-base qt6-translations-l10n
  libzip-dev libxlsxwriter-dev
  "${polices[@]}"
)
for option in "$@"; do
  case "$option" in
    --polices)
      printf '%s\n' "${polices[@]}"
      exit 0 ;;
    --tests)
      # GoogleTest et Google Benchmark, pour la construction avec les tests (./test) ;
      # fontconfig pour fc-scan (cmake/polices-restreintes.sh) ; python3 pour reconstruire
      # la table des tirages depuis tools/tirages.csv (test table_tirages) ; Xvfb, icewm et twm
      # pour la fenêtre sous un vrai gestionnaire de fenêtres (cmake/sous-gestionnaire-fenetres.sh),
      # et libxcb pour y lire la place des cadres au serveur X et lui envoyer des gestes (XTest).
      paquets+=(libgtest-dev libgmock-dev libbenchmark-dev fontconfig python3 xvfb icewm twm libxcb1-dev
        libxcb-xtest0-dev) ;;
    --regard)
      # Outils pour regarder le programme (captures sous Xvfb).
      paquets+=(xvfb imagemagick xdotool) ;;
    --fuzz)
      # clang et libFuzzer, pour la construction BRISAMUND_FUZZ (tools/fuzz.sh) seulement.
      paquets+=(clang libclang-rt-dev) ;;
    *)
      echo "Option inconnue : $option (--tests, --regard, --fuzz ou --polices)" >&2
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
