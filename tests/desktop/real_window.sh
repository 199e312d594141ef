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

card() { printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nN:%s\r\nTEL:%s\r\nEND:VCARD\r\n' "$1" "$2"; }
{
    card 'Berg;Anna' '+1 555 0100'
    card 'Jones;Zoë' '+1 555 0101'
} >"$home/contacts/all.vcf"

expect_call() { wait_for "the call to $1" grep -qsxF "tel:$1" "$calls"; }

expect_refusal() {
    if "$@" 2>"$scratch/error" || [[ $(wc -l <"$scratch/error") != 1 ]]; then
        fail "Expected a failure with one line of explanation from: $*"
    fi
}

expect_refusal env -u DISPLAY -u WAYLAND_DISPLAY "$program" --home "$home"
start_display
expect_refusal "$program" --home "$home" --screen 100x100

start_program --home "$home"
xdotool getwindowgeometry "$window" | grep -q 'Geometry: 480x640' || fail "The window's size is off."

# Find Zoë, open her and dial.
type_text jo
press Right Return Return
expect_call +15550101
press Escape

# A second instance hands over and ends, and the first goes on.
timeout 30 "$program" --home "$home" || fail "The second instance did not hand over."

# Dial on the keypad.
press F1
type_text '*21#5'
press Return Return
expect_call '%2A21%235'

# Exit is the menu's last item.
press F2 Up Return
wait_for "the end of the program" eval '! kill -0 "$pid" 2>/dev/null'
wait "$pid" || fail "Exit gave the status $?."
grep -q 'panel="Smartphone"' "$home/program/settings.ini" || fail "The panel was not saved."

# A signal ends it in order too, even from inside a menu.
start_program --home "$home" --device pocketpc --screen 640x480
press F2
stop_program || fail "SIGTERM gave the status $?."
