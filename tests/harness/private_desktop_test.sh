#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tests/harness/private-desktop.sh where others start X servers too: two desktops started at once,
# beside a display number another process holds, each get a number of their own and reach
# their own server; an openbox slow to finish its connection still gets it; the start-up
# tells a display's own server from a process that holds another one's socket.
# Usage: private_desktop_test.sh
set -uo pipefail
source "$(dirname "$0")/checks.sh"
harness=$(cd "$(dirname "$0")" && pwd)
source "$harness/private-desktop.sh"

# A desktop in a script of its own, which marks its server's root window with its name,
# writes its display and its X server's process id to $1, and keeps the desktop until $1.stop
# appears. It stops at any failed command, as the benchmarks do.
cat >"$work/desktop.sh" <<EOF
set -euo pipefail
source "$harness/work-folder.sh"
source "$harness/private-desktop.sh"
start_private_desktop "\$work"
xprop -root -f TOLVARK_TEST_DESKTOP 8s -set TOLVARK_TEST_DESKTOP "\$1" || exit 1
echo "\$DISPLAY \${groups[0]}" >"\$1.part" && mv "\$1.part" "\$1"
until [ -e "\$1.stop" ]; do sleep 0.1; done
EOF
mkdir "$work/root"
desktop() { # name, variables...: starts the desktop script in the background
    local name=$1
    shift
    env TOLVARK_WORK_ROOT="$work/root" "$@" bash "$work/desktop.sh" "$work/$name" \
        >"$work/$name.log" 2>&1 &
    pids+=("$!")
    eval "${name}_script=$!"
}
started() { # name: its file is written, or its script has ended
    local script=${1}_script
    [ -s "$work/$1" ] || ! kill -0 "${!script}" 2>/dev/null
}
stop_desktop() { # name
    local script=${1}_script
    touch "$work/$1.stop"
    wait_for "${!script}"
}
marked() { # name: its display's root window carries its name
    [ -s "$work/$1" ] && DISPLAY=$(cut -d' ' -f1 "$work/$1") xprop -root TOLVARK_TEST_DESKTOP 2>/dev/null |
        grep -qF "\"$work/$1\""
}

# A process that listens on the abstract socket of the first display number it can take,
# as an X server does, and says the number.
/usr/bin/python3 -c '
import socket, time
for number in range(1000):
    listener = socket.socket(socket.AF_UNIX)
    try:
        listener.bind("\0/tmp/.X11-unix/X%d" % number)
    except OSError:
        listener.close()
        continue
    listener.listen(4)
    print(number, flush=True)
    time.sleep(300)
    break
' >"$work/held" 2>&1 &
holder=$!
pids+=("$holder")
wait_until 10 test -s "$work/held"
held=$(cat "$work/held")

desktop first
desktop second
wait_until 60 eval 'started first && started second'
for name in first second; do
    check "at once: the $name desktop starts" test -s "$work/$name"
done
read -r first_display first_server <"$work/first"
read -r second_display second_server <"$work/second"
check "at once: each desktop has a display of its own" test "$first_display" != "$second_display"
check "at once: neither takes the number another process holds ($held)" \
    eval 'test "$first_display" != ":$held" && test "$second_display" != ":$held"'
for name in first second; do
    check "at once: the $name desktop's display reaches its own server" marked "$name"
done
check "held: the X server holds its own display" \
    x_display_held_by "$first_server" "${first_display#:}"
check "held: the X server does not hold the number another process listens on" \
    eval '! x_display_held_by "$first_server" "$held"'
check "held: that process holds it" x_display_held_by "$holder" "$held"
check "held: the X server does not hold the other desktop's display" \
    eval '! x_display_held_by "$first_server" "${second_display#:}"'
stop_desktop first
stop_desktop second

# openbox, slow to start on a busy machine, connects and sends the connection's set-up only
# two seconds later; meanwhile, the start-up looks at the screen.
mkdir "$work/bin"
cat >"$work/bin/openbox" <<EOF
#!/usr/bin/python3
import os, socket, struct, sys, time
connection = socket.socket(socket.AF_UNIX)
connection.connect("\0/tmp/.X11-unix/X" + os.environ["DISPLAY"][1:].split(".")[0])
time.sleep(2)
try: # little-endian, protocol 11.0, no authorisation
    connection.sendall(struct.pack("<cxHHHH2x", b"l", 11, 0, 0, 0))
    answer = connection.recv(1)
except OSError:
    answer = b""
if answer != b"\1":
    sys.exit("openbox stand-in: the server cut the connection or refused its set-up")
# Kept open by openbox itself, which makes its own.
os.set_inheritable(connection.fileno(), True)
os.execv("$(command -v openbox)", sys.argv)
EOF
chmod +x "$work/bin/openbox"
desktop slow PATH="$work/bin:$PATH"
wait_until 60 started slow
check "slow openbox: the desktop starts" test -s "$work/slow"
check "slow openbox: its display reaches its own server" marked slow
stop_desktop slow

if [ "$failures" -ne 0 ]; then
    for name in first second slow; do
        echo "the $name desktop's output:"
        cat "$work/$name.log"
    done
fi
finish_checks
