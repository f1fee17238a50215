#!/bin/bash
# Starts the real program on the X display it is given (run it under xvfb-run), finds its
# window and checks its size and a few pixels of a screenshot, after a typed digit and after GO.
# usage: smoke_test.sh <kelvaro program>
set -u

program=$1
for tool in xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done

work=$(mktemp -d)
source "$(dirname "$0")/test_session.sh"
kelvaro_test_home "$work/home"
"$program" >"$work/log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; cat "$work/log"; exit 1; }

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kelvaro$' | head -n 1)
[ -n "$window" ] || fail "no window titled Kelvaro"
eval "$(xdotool getwindowgeometry --shell "$window")"
# The written window of 884 x 753 lies below the menu bar.
menu=$((HEIGHT - 753))
[ "$WIDTH" = 884 ] && [ "$menu" -gt 10 ] && [ "$menu" -lt 60 ] \
    || fail "window is ${WIDTH}x${HEIGHT}, not 884 x 753 below a menu bar"
Y=$((Y + menu))

shot() { sleep 1; import -window root "$work/shot.png" || fail "no screenshot"; }
# The colour of window pixel (x, y) as RRGGBB.
pixel() { convert "$work/shot.png" -format "%[hex:p{$((X + $1)),$((Y + $2))}]" info: | cut -c1-6; }
# How many colours a window rectangle (left, top, width, height) holds.
colours() { convert "$work/shot.png" -crop "$3x$4+$((X + $1))+$((Y + $2))" +repage -format '%k' info:; }
expect() { # name, x, y, colour
    local got
    got=$(pixel "$2" "$3")
    [ "$got" = "$4" ] || fail "$1 at ($2, $3) is $got, not $4"
}

shot
expect "window face" 10 400 F0F0F0
expect "board inside cell A1" 203 101 FFFFFF
expect "frame of cell A1" 176 100 000000
expect "board frame, left" 164 200 000000
expect "board frame, right" 522 200 808080
expect "load button face" 304 23 C0C0C0
expect "cursor band on A1" 178 101 F0A000
[ "$(colours 182 80 40 40)" = 1 ] || fail "cell A1 is not blank at start"

xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool key --window "$window" 3
shot
[ "$(colours 182 80 40 40)" -gt 1 ] || fail "the typed 3 did not show in cell A1"
expect "cursor band moved to A2" 248 101 F0A000
[ "$(colours 252 80 40 40)" = 1 ] || fail "cell A2 is not blank before GO"

# "comp", then "GO": the solution fills A2, and the push button is up again after the click.
click() { xdotool mousemove $((X + $1)) $((Y + $2)); sleep 0.3; xdotool click 1; }
click 844 204
click 846 266
xdotool mousemove $((X + 600)) $((Y + 600))
shot
[ "$(colours 252 80 40 40)" -gt 1 ] || fail "GO left cell A2 blank"
expect "GO button face, up" 824 266 C0C0C0
kill "$pid"; wait "$pid" 2>/dev/null

# A puzzle named on the command line opens by the bytes of its name, UTF-8 or not.
name=$(printf 'p\xff')
printf '4\n1000\n0000\n0030\n0000\n...\n...\n...\n...\n....\n....\n....\n' >"$work/$name.txt"
"$program" "$work/$name.txt" >"$work/log" 2>&1 &
pid=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Kelvaro: p' >/dev/null \
    || fail "a name that is not UTF-8 did not open: $(xdotool search --name Kelvaro getwindowname)"
echo "ok: window ${WIDTH}x${HEIGHT} at ($X, $Y)"
