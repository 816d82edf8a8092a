# Sourced by the shell tests first: a work folder that goes when the test ends, even by a
# signal, after the processes listed in `pids` are stopped (with their process groups,
# where they lead one), and checks reported the way Qt Test reports them.
# A test that has more to undo defines at_exit after sourcing this.

work=$(mktemp -d)
pids=()
failures=0

at_exit() { :; }
stop_started() {
    local pid
    for pid in "${pids[@]}"; do kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
}
trap 'at_exit; stop_started; rm -rf "$work"' EXIT
trap 'exit 143' TERM INT

check() { # description, command...: PASS or FAIL, counting failures
    local what=$1
    shift
    if "$@"; then
        echo "PASS   : $what"
    else
        echo "FAIL!  : $what"
        failures=$((failures + 1))
    fi
}

finish_checks() { # the closing line, and the test's exit status
    echo "Totals: failures $failures"
    exit $((failures != 0))
}
