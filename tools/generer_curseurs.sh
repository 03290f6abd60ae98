#!/usr/bin/env bash
# Génère les neuf curseurs (32 × 32, PNG transparents) de resources/curseurs/ :
# une flèche et un insigne propre à chaque curseur.
set -euo pipefail
dossier="${1:-resources/curseurs}"
police=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
fleche="polygon 1,1 1,22 6,17 10,26 13,25 9,16 16,16"
insigne() { # nom, dessin de l'insigne
  convert -size 32x32 xc:none -fill white -stroke black -strokewidth 1 -draw "$fleche" \
    "${@:2}" "$dossier/$1.png"
}
insigne curseur30 -fill '#1d5fbf' -stroke none -draw "circle 24,24 30,24"
insigne curseur31 -fill '#0b2f6b' -stroke none -draw "roundrectangle 15,17 31,31 3,3" \
  -fill white -font "$police" -pointsize 11 -annotate +18+28 'N°'
insigne curseur32 -fill '#2e9b3a' -stroke none -draw "circle 24,24 30,24" -fill white -draw "rectangle 21,23 27,25" -draw "rectangle 23,21 25,27"
insigne curseur33 -fill '#c0392b' -stroke none -draw "circle 24,24 30,24" -fill white -draw "rectangle 21,23 27,25"
insigne curseur34 -fill '#e0a800' -stroke none -draw "polygon 24,16 31,30 17,30" -fill black -draw "rectangle 23,20 25,26"
insigne curseur35 -fill white -stroke black -draw "rectangle 17,18 29,30"
insigne curseur36 -fill white -stroke black -draw "rectangle 21,14 31,26" -draw "rectangle 18,17 28,29" -draw "rectangle 15,20 25,31"
insigne curseur37 -fill '#e0453a' -stroke none -draw "circle 24,24 30,24" -fill white -font "$police" -pointsize 10 -annotate +21+28 'C'
insigne curseur38 -fill none -stroke '#0b2f6b' -strokewidth 2 -draw "circle 23,23 28,23" -draw "line 27,27 31,31"
