#!/bin/bash
# The window's size for the scale factors a desktop may ask for, on a 1280 x 1024 screen: 1.25
# keeps the written pixels, 2 would push the window off this screen and so keeps them too; the
# written window is 884 x 753 below the menu bar either way.
# usage: scale_test.sh <kelvaro program>   (under xvfb-run -s "-screen 0 1280x1024x24")
set -u

program=$1
command -v xdotool >/dev/null || { echo "missing xdotool"; exit 77; }

# Nothing kept from a run before, nothing left behind.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
source "$(dirname "$0")/test_session.sh"
kelvaro_test_home "$home"

status=0
for factors in "" "1.25" "2" "eDP-1=1.5"; do
    QT_SCREEN_SCALE_FACTORS=$factors "$program" >/dev/null 2>&1 &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name '^Kelvaro' | head -n 1)
    if [ -z "$window" ]; then
        echo "FAIL: factors \"$factors\": no window"
        status=1
    else
        eval "$(xdotool getwindowgeometry --shell "$window")"
        menu=$((HEIGHT - 753))
        if [ "$WIDTH" != 884 ] || [ "$menu" -lt 10 ] || [ "$menu" -gt 60 ]; then
            echo "FAIL: factors \"$factors\": window ${WIDTH}x${HEIGHT}"
            status=1
        elif [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + WIDTH)) -gt 1280 ] \
            || [ $((Y + HEIGHT)) -gt 1024 ]; then
            echo "FAIL: factors \"$factors\": window at $X,$Y is not on the screen"
            status=1
        fi
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
done
[ $status = 0 ] && echo "ok: written pixels below twice the density, and when twice does not fit"
exit $status
