#!/usr/bin/env bash
# Écrit FICHIER, une configuration fontconfig qui ne voit que les polices des paquets de
# polices du script d'installation (installer-paquets.sh --polices) : les tests la prennent
# par FONTCONFIG_FILE et tournent comme sur une machine neuve, où une police que le script
# n'installe pas manque, même si ce poste l'a par un autre paquet.
# Les règles du système (/etc/fonts : alias, lissage, hinting) restent, le rendu aussi. Quand
# deux paquets donnent la même face (la Liberation Sans de fonts-liberation et celle de
# fonts-liberation2), seule la version la plus récente est gardée, celle que fontconfig
# choisit : Qt, qui prend l'une ou l'autre au hasard de sa table, n'a plus le choix.
set -euo pipefail
[ $# -eq 1 ] || { echo "Usage : $0 FICHIER" >&2; exit 2; }
fichier="$1"
ici="$(cd "$(dirname "$0")" && pwd)"

mapfile -t paquets < <("$ici/installer-paquets.sh" --polices)
fichiers="$(dpkg -L "${paquets[@]}")" # échoue si un paquet n'est pas installé
mapfile -t polices < <(grep -E '\.(ttf|otf|ttc|pfb)$' <<<"$fichiers" | sort -u)
[ ${#polices[@]} -gt 0 ] || { echo "Aucune police dans les paquets : ${paquets[*]}" >&2; exit 1; }

# Une ligne par face : famille, style, version, fichier ; la plus récente d'abord.
gardees="$(fc-scan --format '%{family[0]}\t%{style[0]}\t%{fontversion}\t%{file}\n' "${polices[@]}" |
  sort -t$'\t' -k1,1 -k2,2 -k3,3nr | awk -F'\t' '!vues[$1 FS $2]++ { print $4 }' | sort -u)"
# Le rejet de tout vaut aussi pour les dossiers parcourus : ceux des faces gardées sont admis.
dossiers="$(while IFS= read -r police; do
  d="$(dirname "$police")"
  while [ "$d" != / ]; do echo "$d"; d="$(dirname "$d")"; done
done <<<"$gardees" | sort -u)"

mkdir -p "$(dirname "$fichier")"
{
  echo '<?xml version="1.0"?>'
  echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
  echo '<fontconfig>'
  echo '  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>'
  echo '  <selectfont>'
  echo '    <acceptfont>'
  while IFS= read -r police; do
    echo "      <glob>$police</glob>"
  done <<<"$dossiers"$'\n'"$gardees"
  echo '    </acceptfont>'
  echo '    <rejectfont><glob>*</glob></rejectfont>'
  echo '  </selectfont>'
  echo '</fontconfig>'
} >"$fichier.tmp"
mv "$fichier.tmp" "$fichier"
