# Sourced by the tests that start the program: a home of the test's own and, on request, a
# window manager on the test's X display.

# Temporary XDG folders (config, state, data, cache, runtime) under folder $1, so that nothing
# leaks between tests or from the user's own.
kelvaro_test_home() {
    local home=$1
    mkdir -p "$home"/config "$home"/state "$home"/data "$home"/cache "$home"/runtime
    chmod 700 "$home"/runtime
    export HOME=$home XDG_CONFIG_HOME=$home/config XDG_STATE_HOME=$home/state \
        XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/runtime
}

kelvaro_window_manager=

# Starts openbox on $DISPLAY and waits until it manages windows; exit 77 when it is missing.
# Its process is kelvaro_window_manager.
kelvaro_start_window_manager() {
    command -v openbox >/dev/null || { echo "missing openbox"; exit 77; }
    openbox --sm-disable >/dev/null 2>&1 &
    kelvaro_window_manager=$!
    local tries
    for tries in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "openbox did not start"
    exit 1
}

# The window's frame as the window manager drew it: left, right, top and bottom extents, one to
# a variable (FRAME_LEFT ...); zero where there is none.
kelvaro_frame_extents() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
    IFS=, read -r FRAME_LEFT FRAME_RIGHT FRAME_TOP FRAME_BOTTOM <<<"${extents:-0,0,0,0}"
}

# Where the window's client area lies on the screen, in X, Y, WIDTH and HEIGHT; under a
# reparenting window manager xdotool's own geometry is the frame's.
kelvaro_client_geometry() {
    local info
    info=$(xwininfo -id "$1")
    X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
    HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
}
