#!/bin/bash
# Starts the accessibility bus and the program, and reads its tree as a screen reader would
# (accessibility_tree.py). Run under an X server and a session bus:
#   xvfb-run -a dbus-run-session -- accessibility_test.sh <kelvaro program>
set -u

program=$1
here=$(dirname "$0")
launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3 # Debian's, which has pyatspi
[ -x "$launcher" ] || { echo "missing at-spi2-core"; exit 77; }
"$python" -c "import pyatspi" 2>/dev/null || { echo "missing python3-pyatspi"; exit 77; }

home=$(mktemp -d)
pids=()
cleanup() { kill "${pids[@]}" 2>/dev/null; rm -rf "$home"; }
trap cleanup EXIT
source "$(dirname "$0")/test_session.sh"
kelvaro_test_home "$home"

"$launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
sleep 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >/dev/null 2>&1 &
pids+=($!)
timeout 60 "$python" "$here/accessibility_tree.py"
