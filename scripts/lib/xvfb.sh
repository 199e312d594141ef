# Sourced after common.sh: drives the real window on a display of its own.

scratch=$(mktemp -d)

clean_up() {
    local job
    for job in $(jobs -p); do
        kill "$job" 2>/dev/null || true
        kill -CONT "$job" 2>/dev/null || true # A stopped one would hold the signal back.
    done
    wait
    rm -rf "$scratch"
}
trap clean_up EXIT

# wait_for WHAT COMMAND... repeats the command until it succeeds, for half a minute at most.
wait_for() {
    local what=$1 deadline=$((SECONDS + 30))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "Gave up waiting for $what."
        sleep 0.05
    done
}

start_display() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
    wait_for "Xvfb" test -s "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
    unset WAYLAND_DISPLAY
}

# Sets `window` to the program's window, if one shows.
shows_window() { window=$(xdotool search --onlyvisible --name '^Dexaro$' 2>/dev/null); }

find_window() {
    kill -0 "$pid" 2>/dev/null || exit 1 # It has said why it ended.
    shows_window
}

# Starts the program with these options and gives its window the keys. Sets `pid` and `window`.
start_program() {
    "$program" "$@" &
    pid=$!
    wait_for "the window" find_window
    xdotool windowfocus --sync "$window" mousemove 1023 767
}

stop_program() {
    kill -TERM "$pid"
    wait "$pid"
}

press() { xdotool key --delay 40 "$@"; }
type_text() { xdotool type --delay 40 "$1"; }

screenshot() {
    sleep 0.4
    import -window "$window" -strip "$1"
}
