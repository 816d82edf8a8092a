#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# tests/harness/work-folder.sh in scripts of its own: the work folder is made under
# TOLVARK_WORK_ROOT and goes at the end, by an interrupt (status 130) or a termination
# (143) too; what the script started is stopped, process groups whole; ids that are no
# longer the script's own processes are left alone; wait_for gives the exit status and
# forgets the process; the folder for sockets is one where a socket's path fits, and goes
# with the work folder.
# Usage: work_folder_test.sh
set -uo pipefail
source "$(dirname "$0")/checks.sh"
work_folder=$(cd "$(dirname "$0")" && pwd)/work-folder.sh

# A process that has ended and been reaped no longer exists; one that has ended may be left
# unreaped for a while by whoever adopted it.
gone() { ! kill -0 "$1" 2>/dev/null || [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = Z ]; }
alive() { ! gone "$1"; }

# The script: a plain process, a process group, and a group whose leader has already
# ended, all started in the background; then it says where its folder is and waits, or
# ends, as $1 says. $2 names a file for the started processes' ids.
cat >"$work/script.sh" <<EOF
source "$work_folder"
sleep 300 &
pids+=(\$!)
setsid sh -c 'sleep 300 & echo \$! >"\$0.member"; wait' "\$2" &
groups+=(\$!)
setsid sh -c 'sleep 300 & echo \$! >"\$0.orphan"' "\$2" &
orphan_leader=\$!
groups+=(\$orphan_leader)
wait_for "\$orphan_leader"
echo "\${pids[0]}" >"\$2.plain"
# Ids of processes this script did not start, as a reaped id may name someone else's.
[ -n "\${FOREIGN:-}" ] && pids+=("\$FOREIGN") && groups+=("\$FOREIGN_GROUP")
until [ -s "\$2.member" ]; do sleep 0.05; done
echo "\$work" >"\$2.work"
[ "\$1" = wait ] && wait
exit 0
EOF

started_ids_gone() { # prefix of the id files
    local f
    for f in plain member orphan; do gone "$(cat "$1.$f")" || return 1; done
}
all_stopped() { # prefix of the id files: started_ids_gone, or what still runs
    wait_until 5 started_ids_gone "$1" && return
    local f
    for f in plain member orphan; do
        alive "$(cat "$1.$f")" && echo "         still running: the $f process"
    done
    return 1
}
ended_by() { # signal, expected status
    local name=$1 script status folder
    rm -f "$work/ids."*
    # Started from a script, a background process ignores interrupts unless told otherwise.
    TOLVARK_WORK_ROOT=$work/root env --default-signal=INT bash "$work/script.sh" wait "$work/ids" &
    script=$!
    pids+=("$script")
    wait_until 10 test -s "$work/ids.work"
    folder=$(cat "$work/ids.work")
    check "$name: the work folder is made under TOLVARK_WORK_ROOT" \
        eval '[[ $folder == "$work/root/script."* ]] && test -d "$folder"'
    kill "-$name" "$script"
    wait_for "$script"
    status=$?
    check "$name: exits with status $2" test "$status" -eq "$2"
    check "$name: the work folder is gone" test ! -e "$folder"
    check "$name: the processes it started are stopped, groups whole" \
        all_stopped "$work/ids"
}
ended_by INT 130
ended_by TERM 143

# Someone else's process and process group, under ids the script holds.
sleep 300 &
foreign=$!
pids+=("$foreign")
setsid sleep 300 &
foreign_group=$!
groups+=("$foreign_group")
rm -f "$work/ids."*
FOREIGN=$foreign FOREIGN_GROUP=$foreign_group TOLVARK_WORK_ROOT=$work/root \
    bash "$work/script.sh" end "$work/ids"
check "at the end: exits with status 0" test "$?" -eq 0
check "at the end: the processes it started are stopped, groups whole" \
    all_stopped "$work/ids"
check "at the end: a process it did not start is left running" alive "$foreign"
check "at the end: a process group it did not start is left running" alive "$foreign_group"
check "at the end: the work folder is gone" test ! -e "$(cat "$work/ids.work")"

# wait_for, in a script of its own.
cat >"$work/wait_for.sh" <<EOF
source "$work_folder"
sh -c 'exit 3' &
pids+=(\$!)
wait_for "\$!"
echo "status \$? pids \${#pids[@]}"
EOF
check "wait_for: returns the process's exit status and forgets it" \
    test "$(TOLVARK_WORK_ROOT=$work/root bash "$work/wait_for.sh")" = "status 3 pids 0"
# The folder for sockets, in a script that binds one there (a name of 40 bytes with the
# folder it lies in) and says where its folders are.
cat >"$work/sockets.sh" <<EOF
source "$work_folder"
mkdir "\$sockets/runtime" && /usr/bin/python3 -c \
    'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' \
    "\$sockets/runtime/a-socket-name-of-32-bytes-here" 2>/dev/null && echo bound
echo "\$work \$sockets \$(stat -c %a "\$sockets")"
EOF
sockets_in() { # work root: the script's output, on one line
    mkdir -p "$1" && TOLVARK_WORK_ROOT=$1 bash "$work/sockets.sh" 2>&1 | tr '\n' ' '
}
# A short root, as a short clone's build tree is.
short=$(mktemp -d -p /tmp work-folder.XXXXXX) || exit 1
at_exit() { rm -rf "$short"; }
read -r bound folder sockets mode < <(sockets_in "$short")
check "sockets, short work folder: made in the work folder" \
    test "$bound" = bound -a "$sockets" = "$folder"
deep=$work/root/a-build-tree-as-deep-as-a-build-daemons/tolvark-xp-calculator-1.00/obj-x86_64-linux-gnu
read -r bound folder sockets mode < <(sockets_in "$deep")
check "sockets, deep work folder: a socket's name of 40 bytes fits in the folder" test "$bound" = bound
check "sockets, deep work folder: the folder lies elsewhere, of mode 0700" \
    test -n "$sockets" -a "${sockets#"$folder"}" = "$sockets" -a "$mode" = 700
check "sockets, deep work folder: it goes with the work folder" test ! -e "$sockets" -a ! -e "$folder"
rm -rf "$work/root/a-build-tree-as-deep-as-a-build-daemons"

check "every work folder made under TOLVARK_WORK_ROOT is gone" \
    test -z "$(ls -A "$work/root")"

finish_checks
