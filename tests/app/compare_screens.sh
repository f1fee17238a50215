#!/bin/bash
# Plays the fixed script of screens.sh on the program and compares every picture, pixel for
# pixel, with the reference pictures of the window kept in tests/app/screens; at a whole scale
# factor, with the reference enlarged that much, every pixel a square. A picture that differs
# is left with its difference in the folder this prints.
#
#   compare_screens.sh PROGRAM [SCALE]
set -u

here=$(dirname "$0")
command -v compare >/dev/null || { echo "missing ImageMagick compare"; exit 77; }
scale=${2:-1}
work=$(mktemp -d)
SCALE=$scale "$here/screens.sh" "$1" "$work" "$here/screens/usp25.futo" || exit $?

status=0
for reference in "$here"/screens/*.png; do
    name=$(basename "$reference")
    [ -f "$work/$name" ] || { echo "FAIL: no picture $name"; status=1; continue; }
    if [ "$scale" != 1 ]; then
        convert "$reference" -filter point -resize "$((scale * 100))%" "$work/reference-$name"
        reference=$work/reference-$name
    fi
    differing=$(compare -metric AE "$reference" "$work/$name" "$work/diff-$name" 2>&1)
    if [ "$differing" != 0 ]; then
        echo "FAIL: $name differs in $differing pixels (see $work)"
        status=1
    fi
done
[ $status = 0 ] && rm -rf "$work" && echo "ok: every picture as the reference"
exit $status
