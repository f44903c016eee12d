#!/usr/bin/env bash
# Draws the graphics under graphics/ with ImageMagick. They are committed; run this again only
# to change them. Every graphic is our own drawing.
set -euo pipefail
cd "$(dirname "$0")/graphics"

# Transparency checkerboard, 500 x 500, squares of 25 pixels in two mid greys.
convert -size 50x50 xc:'#5a5a5a' -fill '#8c8c8c' \
  -draw 'rectangle 0,0 24,24' -draw 'rectangle 25,25 49,49' \
  -write mpr:tile +delete -size 500x500 tile:mpr:tile \
  -define png:color-type=2 transparency500.png

# The mark: a rounded frame with a trace through it (white; the title bar tints it).
mark() {
  local size=$1 stroke=$2
  local s=$((size))
  local a=$((s / 8)) b=$((s - s / 8)) r=$((s / 6))
  convert -size ${s}x${s} xc:none -stroke white -strokewidth "$stroke" -fill none \
    -draw "roundrectangle $a,$a $b,$b $r,$r" \
    -fill none -strokewidth "$stroke" -draw "stroke-linejoin round polyline $((s*2/8)),$((s*5/8)) $((s*3/8)),$((s*3/8)) $((s*4/8)),$((s*5/8)) $((s*5/8)),$((s*3/8)) $((s*6/8)),$((s*5/8))" \
    "$3"
}

# Title-bar icon: the mark at 48 x 48 with a soft shadow below it.
mark 44 3 /tmp/nrv_mark44.png
convert /tmp/nrv_mark44.png \( +clone -background black -shadow 70x1.5+0+1 \) +swap \
  -background none -layers merge +repage -gravity center -extent 48x48 icon_shadow_pro.png

# White logo for dialogs: the mark beside the product's name.
mark 128 8 /tmp/nrv_mark128.png
convert -size 600x128 xc:none /tmp/nrv_mark128.png -geometry +0+0 -composite \
  -font "/usr/share/fonts/truetype/open-sans/OpenSans-Light.ttf" -pointsize 64 -fill white \
  -annotate +148+90 'Norvanta PRO' logo_white_pro.png
rm -f /tmp/nrv_mark44.png /tmp/nrv_mark128.png
