# Sourced by the shell tests and the desktop benchmarks: a work folder that goes when the
# script ends, even by a signal, after the processes listed in `pids` are stopped (with
# their process groups, where they lead one). A script that has more to undo defines
# at_exit after sourcing this.

work=$(mktemp -d)
pids=()

at_exit() { :; }
stop_started() {
    local pid
    for pid in "${pids[@]}"; do kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
}
trap 'at_exit; stop_started; rm -rf "$work"' EXIT
trap 'exit 143' TERM INT
