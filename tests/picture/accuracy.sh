#!/usr/bin/env bash
# Makes pictures of puzzles of every size and reads them back: COUNT puzzles of each size 4..9,
# each pictured by the program's PDF export (through pdftoppm), by Tatham's Unequal
# (sgt-unequal --generate 1 --print 1x1 ID, through Ghostscript) and by the classic window (as opened, and with
# the options shown), each clean and twice degraded with ImageMagick: turned 2-10 degrees with
# noise and JPEG quality 40, and as a photo (perspective, a textured background, a light
# gradient, blur, JPEG). Then picture_accuracy reads them all and holds them to the targets.
#
#   accuracy.sh KELVARO WINDOW_SHOTS PICTURE_ACCURACY [COUNT] [FOLDER]
#
# FOLDER keeps the pictures (default: a temporary folder, removed at the end).
set -euo pipefail
kelvaro=$1
window_shots=$2
accuracy=$3
count=${4:-2}
keep=${5:-}
for tool in pdftoppm gs convert /usr/games/sgt-unequal; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done
if [ -n "$keep" ]; then
    folder=$keep
    mkdir -p "$folder"
else
    folder=$(mktemp -d)
    trap 'rm -rf "$folder"' EXIT
fi
# The window keeps nothing of these runs.
export XDG_CONFIG_HOME=$folder/config XDG_STATE_HOME=$folder/state XDG_DATA_HOME=$folder/data
list=$folder/pictures.txt
: >"$list"
levels=(easy tricky hard)

# The deterministic draws of one picture: RANDOM is seeded by its number.
between() { echo $(( $1 + RANDOM % ($2 - $1 + 1) )); }

# degrade IN STEM: writes STEM-turned.jpg and STEM-photo.jpg.
degrade() {
    local in=$1 stem=$2 width height sign
    read -r width height < <(identify -format '%w %h\n' "$in")
    sign=$(( RANDOM % 2 ? 1 : -1 ))
    convert "$in" -background white -rotate "$((sign * $(between 2 10)))" \
        -attenuate 0.5 +noise Gaussian -quality 40 "$stem-turned.jpg"
    # The page tilted away, on a textured table, lit from one side.
    local dx=$((width * $(between 3 12) / 100)) dy=$((height * $(between 2 8) / 100))
    local margin=$((width / 6))
    local bw=$((width + 2 * margin)) bh=$((height + 2 * margin))
    convert -size "${bw}x${bh}" -seed "$RANDOM" plasma:grey45-grey75 -blur 0x3 "$folder/table.png"
    convert "$in" -alpha set -virtual-pixel transparent -distort Perspective \
        "0,0 $dx,$dy  $width,0 $((width - dx)),0  $width,$height $width,$height  0,$height 0,$((height - dy))" \
        "$folder/tilted.png"
    convert "$folder/table.png" "$folder/tilted.png" -geometry "+$margin+$margin" -composite \
        \( -size "${bh}x${bw}" gradient:white-grey55 -rotate "$(between 0 359)" \
           -gravity center -extent "${bw}x${bh}" \) -compose Multiply -composite \
        -blur 0x1 -quality 60 "$folder/photo.jpg"
    mv "$folder/photo.jpg" "$stem-photo.jpg"
}

add() { echo "$1 $2 $3" >>"$list"; }

puzzles=()
for size in 4 5 6 7 8 9; do
    for ((seed = 1; seed <= count; ++seed)); do
        level=${levels[$(( (size + seed) % 3 ))]}
        [ "$size" = 4 ] && [ "$level" = hard ] && level=tricky
        stem=$folder/p$size-$seed
        "$kelvaro" --generate "$size" "$level" --seed "$seed" -o "$stem" >/dev/null
        "$kelvaro" --convert "$stem.futo" "$stem.id" --to id
        puzzles+=("$stem.futo")
    done
done
"$window_shots" "$folder" "${puzzles[@]}"

number=0
for futo in "${puzzles[@]}"; do
    stem=${futo%.futo}
    id=$stem.id
    number=$((number + 1))
    RANDOM=$number
    "$kelvaro" --print "$futo" -o "$stem.pdf"
    pdftoppm -r "$(between 110 200)" -png -singlefile "$stem.pdf" "$stem-pdf"
    /usr/games/sgt-unequal --generate 1 --print 1x1 "$(cat "$id")" >"$stem.ps" 2>/dev/null
    gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r"$(between 110 200)" \
        -sOutputFile="$stem-unequal.png" "$stem.ps"
    for source in pdf unequal window window-options; do
        add "$stem-$source.png" "$id" clean
        degrade "$stem-$source.png" "$stem-$source"
        add "$stem-$source-turned.jpg" "$id" degraded
        add "$stem-$source-photo.jpg" "$id" degraded
    done
done
"$accuracy" "$list"
