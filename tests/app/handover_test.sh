#!/bin/bash
# One program per user and display, under a window manager: with a window open on one puzzle and
# a move made, a second start with another file hands it over and ends at once; the window shows
# the second puzzle, comes to the front, and Undo brings the first back with its move. A start
# without a file only brings the window forward. Run under xvfb-run.
# usage: handover_test.sh <kelvaro program>
set -u

program=$1
for tool in xdotool xprop; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done
source "$(dirname "$0")/test_session.sh"

work=$(mktemp -d)
kelvaro_test_home "$work/home"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; cat "$work/log" "$work/second.log" 2>/dev/null; exit 1; }

kelvaro_start_window_manager
pids+=("$kelvaro_window_manager")
# SmallFour and a puzzle of its own.
printf '4\n1000\n0000\n0030\n0000\n<..\n...\n..>\n...\n.v..\n....\n^...\n' >"$work/first.txt"
printf '4\n0000\n0200\n0000\n0004\n...\n...\n...\n...\n....\n....\n....\n' >"$work/second.txt"

cd "$work"
"$program" first.txt >"$work/log" 2>&1 &
first=$!
pids+=("$first")
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kelvaro: first$' | head -n 1)
[ -n "$window" ] || fail "no window titled Kelvaro: first"
xdotool windowactivate --sync "$window"
xdotool key --window "$window" Right 2  # A2: 2
caption() { xdotool getwindowname "$window"; }
for tries in $(seq 50); do [ "$(caption)" = "Kelvaro: first*" ] && break; sleep 0.1; done
[ "$(caption)" = "Kelvaro: first*" ] || fail "the move was not made: $(caption)"

# Behind another window: the second start must bring ours to the front.
xdotool windowminimize --sync "$window"
started=$(date +%s%N)
(cd / && timeout 10 "$program" "$work/second.txt" >"$work/second.log" 2>&1)
status=$?
took=$((($(date +%s%N) - started) / 1000000))
[ "$status" = 0 ] || fail "the second start ended with status $status"
[ "$took" -lt 2000 ] || fail "the second start took $took ms"
kill -0 "$first" 2>/dev/null || fail "the first program ended"
for tries in $(seq 50); do [ "$(caption)" = "Kelvaro: second" ] && break; sleep 0.1; done
[ "$(caption)" = "Kelvaro: second" ] || fail "the window shows $(caption), not the second puzzle"
[ "$(xdotool getactivewindow)" = "$window" ] || fail "the window did not come to the front"
[ "$(xdotool search --onlyvisible --name '^Kelvaro' | wc -l)" = 1 ] || fail "a second window opened"

xdotool key --window "$window" ctrl+z
for tries in $(seq 50); do [ "$(caption)" = "Kelvaro: first*" ] && break; sleep 0.1; done
[ "$(caption)" = "Kelvaro: first*" ] || fail "Undo gave $(caption), not the first puzzle with its move"

# A start without a file: the window comes forward, and nothing else changes.
xdotool windowminimize --sync "$window"
timeout 10 "$program" >"$work/second.log" 2>&1 || fail "a start without a file failed"
for tries in $(seq 50); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && break
    sleep 0.1
done
[ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] || fail "the window did not come forward"
[ "$(caption)" = "Kelvaro: first*" ] || fail "a start without a file changed the game"

# Commands never hand over.
"$program" --generate 4 easy --seed 1 >"$work/generated.txt" || fail "--generate handed over"
grep -q '4x4 easy #1' "$work/generated.txt" || fail "--generate printed no puzzle"

xdotool key ctrl+q
wait "$first" || fail "the program did not end well"
echo "handed over in $took ms"
