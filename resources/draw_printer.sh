#!/bin/sh
# Draws printer.png, the 43 x 37 printer of the print window, into the folder given as the only
# argument (default: this script's folder). Outside the printer the picture is transparent.
# Needs ImageMagick's convert.
set -eu
out="${1:-$(dirname "$0")}/printer.png"
convert -size 43x37 xc:none \
    -stroke '#5a626c' -strokewidth 1 -fill white \
    -draw 'rectangle 11.5,1.5 31.5,14.5' \
    -stroke '#a0a8b0' \
    -draw 'line 14,5 28,5' -draw 'line 14,8 28,8' -draw 'line 14,11 24,11' \
    -stroke '#2e343b' -fill '#8c96a2' \
    -draw 'roundrectangle 1.5,12.5 41.5,30.5 3,3' \
    -stroke none -fill '#c4ccd5' \
    -draw 'rectangle 3,14 40,17' \
    -fill '#6c7682' \
    -draw 'rectangle 3,27 40,29' \
    -fill '#1e2226' \
    -draw 'rectangle 8,21 34,23' \
    -stroke '#2e343b' -fill '#2fd040' \
    -draw 'circle 36.5,20.5 38,20.5' \
    -stroke '#5a626c' -fill white \
    -draw 'rectangle 10.5,22.5 32.5,35.5' \
    -stroke '#3060c0' \
    -draw 'line 13,26 20,26' -draw 'line 13,29 29,29' -draw 'line 13,32 26,32' \
    -depth 8 -define png:exclude-chunks=date,time \
    "$out"
