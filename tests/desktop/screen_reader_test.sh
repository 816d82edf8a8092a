#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind user hears, keyboard only: the Orca screen reader itself on a private X
# desktop, with a session bus and accessibility bus of its own and its speech going to a
# null sound device, read from Orca's debug log, where it writes each line it speaks. Each
# step waits for what Orca says of it. A check fails where what the user hears would
# mislead: a value cut short, no outcome after Calculate XP, an About window that opens in
# silence.
# Usage: screen_reader_test.sh PROGRAM X11_ROUND_TRIP CONTACT_ADDRESS
set -uo pipefail

program=$1 round_trip=$2 address=$3
source "$(dirname "$0")/../harness/checks.sh"
source "$(dirname "$0")/../harness/private-desktop.sh"
source "$(dirname "$0")/../harness/window_checks.sh"
start_private_desktop "$work" || exit 1

# A session bus of its own, which starts the accessibility bus and its registry when Orca
# asks for them; a group of its own, so that they stop with it.
setsid dbus-daemon --session --nofork --address="unix:path=$sockets/bus" \
    >"$work/dbus.log" 2>&1 &
groups+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$sockets/bus"
await_server dbus-daemon "${groups[-1]}" 'test -S "$sockets/bus"' "$work/dbus.log" || exit 1

# Speech as a user has it, through speech-dispatcher and espeak-ng, but to ALSA's null
# device: without a sound device speech-dispatcher would wait, and Orca with it.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
DefaultModule espeak-ng
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
EOF
speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
    --socket-path "$sockets/speechd" --log-dir "$work" >"$work/speechd.out" 2>&1 &
pids+=($!)
export SPEECHD_ADDRESS="unix_socket:$sockets/speechd"
await_server speech-dispatcher "${pids[-1]}" 'test -S "$sockets/speechd"' "$work/speechd.out" ||
    exit 1

# Orca writes its debug log through a buffer; a line at a time, the test reads it as it
# comes.
mkdir -p "$work/orca"
cat >"$work/orca/orca-customizations.py" <<'EOF'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
EOF
# Orca's utterances after line N of its log (up to line M), one a line, each followed in the
# log by its voice, which Orca 51 writes over several lines. A key's echo is "tab " and the
# like.
said() { # N [M]
    sed -n "$(($1 + 1)),${2:-\$}p" "$log" | sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' \?{'.*$/\1/p"
}
has_said() { said "$1" | grep -qF -- "$2"; } # since, text
mark() { wc -l <"$log"; }
# Sent once Orca has said all it says of the step before; $from marks where this one begins.
keys() {
    from=$(mark)
    xdotool key --delay 30 "$@"
}
type_text() { xdotool type --delay 30 "$1"; }
# What Orca read of a box, from its label to its tooltip.
box_reading() { # since, label, tooltip
    said "$1" | awk -v label="$2 text" -v end="$3" '
        index($0, label) == 1 { on = 1 } on { print } on && index($0, end) { exit }'
}
has_read_box() { box_reading "$@" | grep -qF -- "$3"; }
# The value is heard as one word, and no word heard is its start cut short.
holds_whole() { # reading, value
    local words i
    words=$(tr ' ' '\n' <<<"$1" | sed 's/[.,;:]*$//')
    grep -qxF -- "$2" <<<"$words" || return 1
    for ((i = 1; i < ${#2}; i++)); do
        grep -qxF -- "${2:0:i}" <<<"$words" && return 1
    done
    return 0
}
# What Orca says of a step comes within a second; one that keeps silent for three steps has
# stopped, and the test ends there, showing what the program and Orca wrote.
silent_steps=0
show_logs() {
    echo "program output:"
    cat "$work/program.log"
    echo "Orca's output:"
    tail -n 20 "$work/orca.out"
    echo "the end of Orca's debug log:"
    tail -n 40 "$log"
}
awaits_speech() { # command...: within speech_seconds, 10 unless the caller sets it
    wait_until "${speech_seconds:-10}" "$@" && return 0
    silent_steps=$((silent_steps + 1))
    if ((silent_steps == 3)); then
        echo "FAIL!  : Orca has said nothing of three steps"
        failures=$((failures + 1))
        show_logs
        finish_checks
    fi
    return 1
}
heard=""
# Waits for Orca's reading of the box, shows it and checks that it holds the value whole.
reads_box() { # step, label, tooltip, value
    awaits_speech has_read_box "$from" "$2" "$3"
    heard=$(box_reading "$from" "$2" "$3" | tr '\n' ' ')
    echo "       $1: \"$heard\""
    check "$1: \"$4\" is read whole" holds_whole "$heard" "$4"
}
reaches_box() { # step, label, tooltip: waits for Orca's reading of an empty box
    check "$1: reaches $2" awaits_speech has_read_box "$from" "$2" "$3"
}
hears() { # step, text: waits until Orca says the text, and shows what it said
    awaits_speech has_said "$from" "$2"
    heard=$(said "$from" | tr '\n' ' ')
    echo "       $1: \"$heard\""
    check "$1: says \"$2\"" has_said "$from" "$2"
}

# Orca cuts short what it is saying when a window is activated or a key pressed: a line said
# before such a cut, within the step, is not heard whole.
not_cut_short() { # since, text
    sed -n "$(($1 + 1)),\$p" "$log" | awk -v text="$2" '
        /Interrupting presentation/ { heard = 0 }
        /SPEECH OUTPUT: / && index($0, text) { heard = 1 }
        END { exit !heard }'
}
outcome() { # step, text
    hears "$@"
    check "$1: not cut short" not_cut_short "$from" "$2"
}

cr=("CR" "Enter Encounter's CR")
level=("Avg. Party Level" "Enter the Party's Average Level")
size=("Party Size" "Enter The Party's Size")
total=("XP Earned (Total)" "The Total XP Earned")
each=("XP Earned (Each)" "The XP Earned for Each Party Member")

# Orca will not start while another Orca of the same user runs anywhere on the machine (it
# looks for one by name): in a process namespace of its own, it sees only itself. It ends
# when its namespace's first process does. In a chroot, whose root is no mount point, no
# namespace can mount a /proc of its own; there Orca runs as it is.
log=$work/orca.log
: >"$log"
own_processes=(unshare --pid --fork --kill-child --mount-proc)
[ "$(id -u)" -eq 0 ] || own_processes=(unshare --user --map-root-user "${own_processes[@]:1}")
"${own_processes[@]}" true 2>/dev/null || own_processes=()
"${own_processes[@]}" orca --user-prefs "$work/orca" --debug-file "$log" >"$work/orca.out" 2>&1 &
pids+=($!)
await_server Orca "${pids[-1]}" 'has_said 0 "Screen reader on"' "$work/orca.out" || exit 1
from=$(mark)
QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
app=$!
pids+=($app)
# The first reading comes once the program has started and Orca has found it, which on a
# loaded machine takes as long as any start-up.
speech_seconds=$start_up_seconds reaches_box "start, the focus in CR" "${cr[@]}"
has_read_box "$from" "${cr[@]}" || echo "       Orca said at the start: \"$(said "$from" | tr '\n' ' ')\""

type_text 5
keys Tab
reaches_box "Tab" "${level[@]}"
type_text 4
keys Tab
reaches_box "Tab" "${size[@]}"
type_text 4
keys Tab
# The button's tooltip ends what Orca says of it ("push button" in Orca 43, "button" in 48).
hears "Tab to the button" "Click to Calculate XP Gained"

keys space
outcome "Calculate XP, its outcome" "XP Earned (Total) 1800, XP Earned (Each) 450."
keys Tab
reads_box "Tab to the total" "${total[@]}" 1800
keys Tab
reads_box "Tab to the share" "${each[@]}" 450
keys shift+Tab
reads_box "Shift+Tab back to the total" "${total[@]}" 1800
keys KP_Enter
reads_box "Where Am I (KP_Enter)" "${total[@]}" 1800
# A text changed while the box has the focus, with no selection left to read.
xdotool key End
type_text 9
keys KP_Enter
reads_box "Where Am I after typing 9 at the end" "${total[@]}" 18009

# A size of 0: the message, then the new total and the share it leaves as it was.
keys shift+Tab shift+Tab
reads_box "Shift+Tab to the size" "${size[@]}" 4
type_text 0
keys Tab space
hears "Calculate XP with a size of 0, the message" "\"Party Size\" can't be 0."
keys Return
outcome "OK, its outcome" "XP Earned (Total) 1800. XP Earned (Each) not worked out; it still holds 450."
check "OK, back in the size box: read whole" holds_whole "$(box_reading "$from" "${size[@]}")" 0

# A CR that is not a number: the message alone, and the box at fault read whole.
keys shift+Tab shift+Tab
reads_box "Shift+Tab to the CR" "${cr[@]}" 5
type_text abc
keys Tab Tab Tab space
hears "Calculate XP with a CR of abc, the message" "\"CR\" must be a number"
keys Return
reads_box "OK, back in the CR box" "${cr[@]}" abc
refused=$from

# The About window read when it opens, once, and again with Where Am I.
keys shift+Tab space
hears "About Tolvark..., on opening" "Close with Alt+F4 or the close button."
check "OK after the CR's message: no outcome, as nothing was calculated" \
    eval '! said "$refused" "$from" | grep -qF "XP Earned (Total)"'
# The heading ("About Tolvark", not the caption "About Tolvark...") and the text after it.
for text in "About Tolvark. Tolvark's XP Calculator was created by Zorabin" "$address" \
    "It is planned to be finished in June 2002."; do
    check "about: its text is read on opening: \"$text\"" has_said "$from" "$text"
done
opened=$from
keys KP_Enter
hears "Where Am I in About" "Close with Alt+F4 or the close button."
check "about: its text is read once on opening, once with Where Am I" \
    test "$(said "$opened" | grep -cF "created by Zorabin")" -eq 2
about=$(window_named "About Tolvark...")
keys Escape
hears "Escape in About" "escape"
check "about: Escape is handled" "$round_trip" "$about"
check "about: stays open after Escape, as its text says" is_viewable "$about"
keys alt+F4
# The calculator's name: "XP Calculator frame" in Orca 43, "XP Calculator" in 48.
hears "Alt+F4 closes About, the calculator again" "XP Calculator"

main=$(window_named "XP Calculator")
wmctrl -ic "$main"
check "program: closing the calculator ends it" wait_until 10 eval '! kill -0 "$app" 2>/dev/null'

[ "$failures" -eq 0 ] || show_logs
finish_checks
