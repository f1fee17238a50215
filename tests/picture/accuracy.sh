#!/usr/bin/env bash
# Makes pictures of puzzles of every size and reads them back: COUNT puzzles of each size 4..9,
# each pictured by the program's PDF export (through pdftoppm), by Tatham's Unequal
# (sgt-unequal --generate 1 --print 1x1 ID, through Ghostscript) and by the classic window (as
# opened, and with the options shown), each clean and twice degraded by degrade_picture: turned
# 2-10 degrees with noise and JPEG quality 40, and as a photo (perspective, a textured
# background, uneven light, blur, JPEG). Then picture_accuracy reads them all and holds them to
# the targets.
#
#   accuracy.sh BUILD [COUNT] [FOLDER]     BUILD: the build folder with the program and the tools
#
# FOLDER keeps the pictures (default: a temporary folder, removed at the end).
set -euo pipefail
build=$1
kelvaro=$build/src/app/kelvaro
window_shots=$build/tests/picture/window_shots
degrade=$build/tests/picture/degrade_picture
accuracy=$build/tests/picture/picture_accuracy
count=${2:-2}
keep=${3:-}
for tool in pdftoppm gs /usr/games/sgt-unequal; do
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
        "$degrade" "$stem-$source.png" "$RANDOM" "$stem-$source-turned.jpg" "$stem-$source-photo.jpg"
        add "$stem-$source-turned.jpg" "$id" degraded
        add "$stem-$source-photo.jpg" "$id" degraded
    done
done
"$accuracy" "$list"
