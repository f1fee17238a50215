#!/bin/bash
# Plays a fixed script of moves on the real program and keeps a picture of its window after
# every step: the written window below the menu bar as PNG files 01-start.png, 02-....png in
# FOLDER. Run it under an X server (xvfb-run); two programs that draw alike give identical
# pictures. With SCALE set (2, 3, ...) the program runs at that whole scale factor, and the
# pictures are that much larger.
#
#   screens.sh PROGRAM FOLDER [PUZZLE]     PUZZLE: a puzzle file for the second part of the script
set -u

scale=${SCALE:-1}
[ "$scale" = 1 ] || export QT_SCREEN_SCALE_FACTORS=$scale
program=$1
folder=$2
puzzle=${3:-}
for tool in xdotool import; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done
mkdir -p "$folder"

source "$(dirname "${BASH_SOURCE[0]}")/test_session.sh"
pid=
stop() { [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; pid=; }
# Every start is a first one: nothing kept from a run before.
home=$(mktemp -d)
trap 'stop; rm -rf "$home"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts the program with its arguments and waits for its main window.
start() {
    stop
    rm -rf "${home:?}"/*
    (kelvaro_test_home "$home" && exec "$program" "$@" >/dev/null 2>&1) &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name '^Kelvaro' | head -n 1)
    [ -n "$window" ] || fail "no Kelvaro window"
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    # Where the written window starts below the menu bar, in device pixels.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    top=$((HEIGHT - 753 * scale))
}

step=0
# A picture of the 884 x 753 client area, named after the step, once two in a row agree: a slow
# build may still be painting.
shot() {
    step=$((step + 1))
    local file
    file="$folder/$(printf %02d "$step")-$1.png"
    xdotool mousemove --window "$window" $((880 * scale)) $((top + 749 * scale)) # a corner
    sleep 0.3
    import -window "$window" -crop "$((884 * scale))x$((753 * scale))+0+$top" +repage "$file" \
        || fail "no picture of $1"
    for _ in $(seq 20); do
        sleep 0.3
        import -window "$window" -crop "$((884 * scale))x$((753 * scale))+0+$top" +repage \
            "$folder/next.png" || fail "no picture of $1"
        cmp -s "$file" "$folder/next.png" && break
        mv "$folder/next.png" "$file"
    done
    rm -f "$folder/next.png"
}
# A left (or other) click at point (x, y) of the written window, after moving there as a hand
# would; the point's pixel at the middle of its square when the window is enlarged.
click() {
    xdotool mousemove --window "$window" $(($1 * scale + scale / 2)) $((top + $2 * scale + scale / 2))
    sleep 0.15
    xdotool click "${3:-1}"
    sleep 0.15
}
key() { xdotool key --window "$window" "$@"; sleep 0.2; }

start
shot start
click 844 113 # size 9 x 9
shot size-nine
click 758 322 # show options
shot options
click 78 86      # A1: option 3 becomes a given
click 98 101     # the sign place right of A1: "<"
click 98 101     # and on to ">"
click 126 154    # cell B2: the cursor goes there
key 5 7 Right 2  # digits at the cursor
shot entered
click 782 204 # play
click 758 322 # show options
shot play
key Return
shot hint-shown
key Return
shot hint-applied
click 720 471 # backtracking: save
key 4
click 785 471 # reload
shot reloaded
click 844 204 # comp
click 846 266 # GO
shot solved
click 718 570 # clear
click 720 204 # new
click 720 570 # clear
shot cleared

if [ -n "$puzzle" ]; then
    start "$puzzle"
    shot loaded
    click 758 322 # show options
    key Return
    shot loaded-hint
    click 844 204 # comp
    click 846 266 # GO
    shot loaded-solved
fi
echo "$step pictures in $folder"
