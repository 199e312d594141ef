#!/usr/bin/env bash
# Uses the installed release build as a person would, in a real window.
source "$(dirname "$0")/../../scripts/lib/common.sh"
source "$root/scripts/lib/xvfb.sh"

cmake --install "$root/build/release" --prefix "$scratch/prefix" >/dev/null
program=$scratch/prefix/bin/Dexaro2
home=$scratch/home
calls=$scratch/calls

mkdir -p "$scratch/bin" "$home/contacts"
printf '#!/bin/sh\necho "$1" >>"%s"\n' "$calls" >"$scratch/bin/xdg-open"
chmod +x "$scratch/bin/xdg-open"
PATH=$scratch/bin:$PATH

# big_book COUNT makes an address book of COUNT cards.
big_book() {
    awk -v count="$1" 'BEGIN { for (i = 0; i < count; ++i) printf "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Berg%06d;Anna\r\nEND:VCARD\r\n", i }'
}
card() { printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nN:%s\r\nTEL:%s\r\nEND:VCARD\r\n' "$1" "$2"; }
{
    card 'Berg;Anna' '+1 555 0100'
    card 'Jones;Zoë' '+1 555 0101'
} >"$home/contacts/all.vcf"

expect_call() { wait_for "the call to $1" grep -qsxF "tel:$1" "$calls"; }

# Every start below also looks for a session bus, which forks. Whatever the program does, it changes
# no environment and no locale beside a second thread: that is checked at the end.
unset DBUS_SESSION_BUS_ADDRESS
c++ -std=c++20 -shared -fPIC -O2 -o "$scratch/lone_thread_guard.so" \
    "$root/tests/desktop/lone_thread_guard.cpp" -ldl
export LD_PRELOAD=$scratch/lone_thread_guard.so LONE_THREAD_REPORT=$scratch/threads

expect_refusal() {
    if "$@" 2>"$scratch/error" || [[ $(wc -l <"$scratch/error") != 1 ]]; then
        fail "Expected a failure with one line of explanation from: $*"
    fi
}

expect_refusal env -u DISPLAY -u WAYLAND_DISPLAY "$program" --home "$home"
start_display
expect_refusal "$program" --home "$home" --screen 100x100

# A mistyped address book is named, and nothing is made for it.
expect_refusal "$program" --home "$scratch/new-home" --contacts "$scratch/none/all.vcf"
grep -qF "$scratch/none/all.vcf" "$scratch/error" || fail "The refusal did not name the path."
[[ ! -e $scratch/new-home && ! -e $scratch/none ]] || fail "A mistyped address book was made."

start_program --home "$home"
xdotool getwindowgeometry "$window" | grep -q 'Geometry: 480x640' || fail "The window's size is off."

# Find Zoë, open her and dial.
type_text jo
press Right Return Return
expect_call +15550101
press Escape

# A second instance hands over and ends, and the first goes on.
timeout 30 "$program" --home "$home" || fail "The second instance did not hand over."

# Beside a stopped first instance a second start fails with one line that names it; once the first
# goes on, a second start hands over again.
kill -STOP "$pid"
expect_refusal timeout 30 "$program" --home "$home"
kill -CONT "$pid"
grep -qF "(process $pid) does not answer" "$scratch/error" ||
    fail "The refusal did not name the stopped instance: $(<"$scratch/error")"
timeout 30 "$program" --home "$home" || fail "The second instance did not hand over after SIGCONT."

# Dial on the keypad. Ctrl+Enter is Done, which the main screen does not offer, so it does nothing.
press F1
type_text '*21#5'
press ctrl+Return ctrl+Return Return Return
expect_call '%2A21%235'

# Exit is the menu's last item.
press F2 Up Return
wait_for "the end of the program" eval '! kill -0 "$pid" 2>/dev/null'
wait "$pid" || fail "Exit gave the status $?."
(($(wc -l <"$calls") == 2)) || fail "Ctrl+Enter dialled."
grep -q 'panel="Smartphone"' "$home/program/settings.ini" || fail "The panel was not saved."

# A signal ends it in order too, even from inside a menu.
start_program --home "$home" --device pocketpc --screen 640x480
press F2
stop_program || fail "SIGTERM gave the status $?."

# Each device ends in order by each signal, whatever shows.
for device in smartphone pocketpc pocketpc-softkeys; do
    for signal in INT HUP TERM; do
        start_program --home "$scratch/signals" --device "$device"
        type_text jo
        press Right Return
        kill -"$signal" "$pid"
        wait_for "SIG$signal to end it" eval '! kill -0 "$pid" 2>/dev/null'
        wait "$pid" || fail "SIG$signal on the $device gave the status $?."
    done
done

# One that nohup starts outlives the terminal: it goes on ignoring SIGHUP.
signal_mask() { awk -v kind="Sig$2:" '$1 == kind { print "0x" $2 }' "/proc/$1/status"; }
nohup "$program" --home "$scratch/signals" >/dev/null 2>&1 &
pid=$!
wait_for "the window" find_window
(($(signal_mask "$pid" Ign) & 1)) || fail "A program that nohup started heeds SIGHUP."
stop_program || fail "SIGTERM gave the status $?."

# A hang-up right after Done, while a large address book is written, keeps the edit.
book=$scratch/book.vcf
big_book 20000 >"$book"
card 'Jones;Zoë' '+1 555 0101' >>"$book"
start_program --home "$scratch/hang-up" --contacts "$book"
type_text jo
press Right Return F2 Return ctrl+a
type_text Zoey
press F1
kill -HUP "$pid"
wait "$pid" || fail "SIGHUP after Done gave the status $?."
grep -q '^N:Jones;Zoey' "$book" || fail "SIGHUP after Done lost the edit."
[[ -z $(find "$scratch" -maxdepth 1 -name '.dexaro-*') ]] || fail "The save left its draft."

# Of ten started at once on a new home, one stays and shows its window; the others hand over.
crowd=$scratch/crowd
crowd_pids=()
for _ in $(seq 10); do
    "$program" --home "$crowd" &
    crowd_pids+=($!)
done
wait_for "a window of the ten" eval 'xdotool search --onlyvisible --name "^Dexaro$" >/dev/null'
running() { pgrep -xf "$program --home $crowd" || true; }
wait_for "nine to hand over" eval '(($(running | wc -l) == 1))'
pid=$(running)
for other in "${crowd_pids[@]}"; do
    [[ $other == "$pid" ]] || wait "$other" || fail "One of the ten gave the status $?."
done
(($(xdotool search --onlyvisible --name '^Dexaro$' | wc -l) == 1)) || fail "More than one stayed."
stop_program || fail "SIGTERM gave the status $?."

# One that is killed while it starts leaves nothing in the way of the next.
for moment in 0.01 0.05 0.1 0.2; do
    "$program" --home "$crowd" &
    sleep "$moment"
    kill -KILL $!
    wait $! 2>/dev/null || true
    start_program --home "$crowd"
    stop_program || fail "SIGTERM gave the status $?."
done

# A start that waits while the first is stuck in its own start ends at once on SIGTERM.
big_book 200000 >"$book"
stuck=$scratch/stuck
start_lock() { grep -qE "^[0-9]+: $1FLOCK +ADVISORY +WRITE +$2 +[0-9a-f]+:[0-9a-f]+:$3 " /proc/locks; }
"$program" --home "$stuck" --contacts "$book" &
first=$!
wait_for "the start-up lock" test -e "$stuck/.instances-$EUID/VestorClass_Dexaro.lock"
lock=$(stat -c %i "$stuck/.instances-$EUID/VestorClass_Dexaro.lock")
wait_for "the first to take the start-up lock" start_lock '' "$first" "$lock"
kill -STOP "$first"
"$program" --home "$stuck" --contacts "$book" &
second=$!
wait_for "the second to wait for the first" start_lock '-> ' "$second" "$lock"
kill -TERM "$second"
wait_for "SIGTERM to end the second" eval '! kill -0 "$second" 2>/dev/null'
wait "$second" || fail "SIGTERM gave a start that waited the status $?."
# So does one that SIGTERM reaches before it has begun to wait.
"$program" --home "$stuck" --contacts "$book" &
second=$!
catches_sigterm() { [[ /proc/$second/exe -ef $program ]] && (($(signal_mask "$second" Cgt) & 1 << 14)); }
deadline=$((SECONDS + 30))
until catches_sigterm; do
    ((SECONDS < deadline)) || fail "Gave up waiting for the second to catch SIGTERM."
done
kill -TERM "$second"
wait_for "an early SIGTERM to end the second" eval '! kill -0 "$second" 2>/dev/null'
wait "$second" || fail "An early SIGTERM gave a start that waited the status $?."
kill -CONT "$first"
pid=$first
wait_for "the window" find_window
stop_program || fail "SIGTERM gave the status $?."

if [[ -s $scratch/threads ]]; then
    fail "The environment or the locale changed beside another thread:
$(head -n 30 "$scratch/threads")"
fi
