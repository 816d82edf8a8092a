# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell tests and the desktop benchmarks: a work folder that goes when the
# script ends, even by a signal, after the processes it started are stopped. A script that
# has more to undo defines at_exit after sourcing this.
#
# The folder is made under TOLVARK_WORK_ROOT when that is set (CTest sets it in the build
# tree, so that a test killed at its timeout, before this cleans up, leaves its folder there
# for the next clean), else under TMPDIR or /tmp.
#
# `pids` lists the processes started in the background; `groups` those started with setsid,
# each the leader of a process group of its own, which is stopped whole.
#
# wait_for and wait_until, for the started processes and what they do, are here too.

work_root=${TOLVARK_WORK_ROOT:-${TMPDIR:-/tmp}}
mkdir -p "$work_root" && work_root=$(cd "$work_root" && pwd) &&
    work=$(mktemp -d "$work_root/$(basename "$0" .sh).XXXXXX") ||
    { echo "cannot make a work folder in $work_root" >&2; exit 1; }
# A Unix socket's path holds at most 107 bytes, and the work folder may lie deep in a build
# tree: the servers a script starts make their sockets in $sockets, a folder of mode 0700,
# which is the work folder where a socket's name of up to 40 bytes fits beside it, else a
# folder of its own under the runtime folder, TMPDIR or /tmp, which goes with the work folder.
fits_sockets() { (($(printf %s "$1" | wc -c) + 40 <= 107)); }
sockets=$work
if ! fits_sockets "$work"; then
    for socket_root in "${XDG_RUNTIME_DIR:-}" "${TMPDIR:-}" /tmp; do
        [ -n "$socket_root" ] && fits_sockets "$socket_root/tolvark.XXXXXX" &&
            sockets=$(mktemp -d -p "$socket_root" tolvark.XXXXXX 2>/dev/null) && break
    done
    [ "$sockets" != "$work" ] ||
        { echo "cannot make a folder for sockets, whose paths must be short" >&2; rm -rf "$work"; exit 1; }
fi
# What the script starts keeps its temporary files there too (wineserver's socket folder,
# lintian's caches, Qt's fallback runtime folder), and they go with it.
export TMPDIR=$work
pids=()
groups=()

# pid of a started process: waits for it, takes it out of `pids`, returns its exit status.
# A group stays in `groups`: what its leader leaves behind is still stopped at the end.
wait_for() {
    local status=0 id kept=()
    wait "$1" || status=$?
    for id in "${pids[@]}"; do [ "$id" = "$1" ] || kept+=("$id"); done
    pids=("${kept[@]}")
    return "$status"
}

# How long a wait on a sign lasts: it ends as soon as the sign shows, so a loaded machine
# may take its time.
sign_seconds=10
wait_until() { # deadline in seconds (fractions allowed), command...: tried until it succeeds
    local whole=${1%%.*} fraction='' deadline
    [[ $1 == *.* ]] && fraction=${1#*.}000000
    fraction=${fraction:-0}
    # In microseconds; EPOCHREALTIME has six decimals, after the locale's decimal sign.
    deadline=$((${EPOCHREALTIME//[!0-9]/} + 10#${whole:-0} * 1000000 + 10#${fraction:0:6}))
    shift
    until "$@"; do
        ((${EPOCHREALTIME//[!0-9]/} < deadline)) || return 1
        sleep 0.1
    done
}

at_exit() { :; }
# Only what is still ours is signalled. The shell reaps a background process as soon as it
# ends, after which its id may be given to someone else's process: a process is signalled
# only while it is one of the shell's running jobs. A group is signalled while its leader
# runs, or once no process has the leader's id: a group id cannot be given out again while
# any member is left, so then the group holds only what the leader left behind.
stop_started() {
    local id running
    running=" $(jobs -pr | tr '\n' ' ') "
    for id in "${groups[@]}"; do
        if [[ $running == *" $id "* ]] || ! kill -0 "$id" 2>/dev/null; then
            kill -- "-$id" 2>/dev/null
        fi
    done
    for id in "${pids[@]}"; do
        [[ $running == *" $id "* ]] && kill "$id" 2>/dev/null
    done
    wait 2>/dev/null
}
trap 'at_exit; stop_started; rm -rf "$work" "$sockets"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
