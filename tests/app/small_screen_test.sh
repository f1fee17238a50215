#!/bin/bash
# On a screen of the size given (run under xvfb-run), under a window manager: the main window and
# the print window lie wholly on the screen, title bars included, scaled down where the design
# pixels do not fit, and clicks on a cell and on a sign place land where the design coordinates
# put them. What the clicks did is
# read from the game the program keeps when it quits.
# usage: small_screen_test.sh <kelvaro program> <screen width> <screen height>
set -u

program=$1 screen_width=$2 screen_height=$3
command -v xdotool >/dev/null || { echo "missing xdotool"; exit 77; }

work=$(mktemp -d)
source "$(dirname "$0")/test_session.sh"
kelvaro_test_home "$work/home"
pid=
trap 'kill "$pid" "$kelvaro_window_manager" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
kelvaro_start_window_manager
# The print window was last made larger by hand, on a larger screen: it must still fit this one.
mkdir -p "$XDG_CONFIG_HOME/kelvaro"
printf '[zoom]\nprintWindow=1.6\n' >"$XDG_CONFIG_HOME/kelvaro/kelvaro.ini"
"$program" >"$work/log" 2>&1 &
pid=$!

fail() { echo "FAIL ${screen_width}x${screen_height}: $*"; cat "$work/log"; exit 1; }

# name, window id: the window lies wholly on the screen, its frame and title bar included
on_screen() {
    sleep 0.5 # the window manager may still be placing it
    kelvaro_client_geometry "$2"
    kelvaro_frame_extents "$2"
    [ "$FRAME_TOP" -gt 0 ] || fail "$1 has no title bar: no window manager?"
    [ $((X - FRAME_LEFT)) -ge 0 ] && [ $((Y - FRAME_TOP)) -ge 0 ] \
        && [ $((X + WIDTH + FRAME_RIGHT)) -le "$screen_width" ] \
        && [ $((Y + HEIGHT + FRAME_BOTTOM)) -le "$screen_height" ] \
        || fail "$1 ${WIDTH}x${HEIGHT} at $X,$Y in a frame of $FRAME_LEFT,$FRAME_RIGHT,$FRAME_TOP,$FRAME_BOTTOM is not wholly on the screen"
}

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kelvaro$' | head -n 1)
[ -n "$window" ] || fail "no window titled Kelvaro"
on_screen "main window" "$window"
# The written client is 884 x 753 below the menu bar; the window shows it at WIDTH / 884.
calc() { awk "BEGIN { printf \"$1\", $2 }"; }
zoom=$(calc %.6f "$WIDTH / 884")
shown_height=$(calc %.0f "753 * $zoom")
menu=$((HEIGHT - shown_height))
[ "$menu" -gt 10 ] && [ "$menu" -lt 60 ] || fail "window ${WIDTH}x${HEIGHT} is not the written one scaled"
[ "$screen_height" -ge 1000 ] || [ "$WIDTH" -lt 884 ] \
    || fail "the window was not scaled down (${WIDTH} wide)"
main_size=${WIDTH}x${HEIGHT}

# Clicks at written client pixels (x, y), in the middle of where the window shows them.
click() {
    local sx sy
    sx=$(calc %d "$X + ($1 + 0.5) * $zoom")
    sy=$(calc %d "$Y + $menu + ($2 + 0.5) * $zoom")
    xdotool mousemove "$sx" "$sy"
    sleep 0.3
    xdotool click 1
    sleep 0.3
}
# The 5 x 5 board stands at (166, 64); cell D2's number area at (225, 85) on it, 60 square; the
# sign place right of A1 at (67, 25), 10 x 25.
click $((166 + 255)) $((64 + 115))
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool key --window "$window" 3
click $((166 + 72)) $((64 + 37))

xdotool key F3 # the page is for a puzzle being played
sleep 0.3
xdotool key ctrl+p
print=$(timeout 20 xdotool search --sync --onlyvisible --name '^printform$' | head -n 1)
[ -n "$print" ] || fail "no print window"
on_screen "print window" "$print"
print_size=${WIDTH}x${HEIGHT}
xdotool key Escape
sleep 0.5
xdotool key ctrl+q
timeout 20 tail --pid="$pid" -f /dev/null

kept=$work/home/state/kelvaro/game
[ -f "$kept" ] || fail "no game kept at quit"
grid=$(grep -m1 '^grid ' "$kept")
# A changed cell is written "column*10+row number origin options right-sign below-sign"; 3 is
# the number set 1<<3, a given has origin 0, a sign "<" is 1.
echo "$grid" | grep -Eq ' 42 8 0 [0-9]+ 0 0( |$)' || fail "the click on D2 did not put the 3 there: $grid"
echo "$grid" | grep -Eq ' 11 [0-9]+ [0-9]+ [0-9]+ 1 0( |$)' || fail "the click right of A1 set no sign: $grid"
echo "ok on ${screen_width}x${screen_height}: main window $main_size, print window $print_size;" \
    "the clicks on D2 and right of A1 landed"
