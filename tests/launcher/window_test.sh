#!/bin/bash
# Usage: xvfb-run -a window_test.sh PROGRAM
# The built program in a real window, on a real installation, worked with the keyboard alone.
set -euo pipefail

program=$1
db=$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../../scripts/db
VASK_HOME=$(mktemp -d)
export VASK_HOME QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$VASK_HOME LC_ALL=C.UTF-8
pid=

clean_up() {
    [[ -z $pid ]] || kill "$pid" 2>/dev/null || true
    "$db" stop || true
    rm -rf "$VASK_HOME"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

start() {
    "$program" &
    pid=$!
}

# in_window TITLE KEYS...: waits for the window and presses the keys in it. There is no window
# manager to give it the focus.
in_window() {
    local window
    window=$(timeout 60 xdotool search --sync --onlyvisible --name "$1") || fail "no window '$1'"
    timeout 60 xdotool windowfocus --sync "$window" key "${@:2}"
}

# Keys sent while the box is still there would be lost.
dismiss_message() {
    in_window '^Aviso del Programa$' Return
    local deadline=$((SECONDS + 60))
    while xdotool search --onlyvisible --name '^Aviso del Programa$' >/dev/null; do
        ((SECONDS < deadline)) || fail "the message did not go"
    done
}

ends_with() {
    local status=0
    timeout 60 tail --pid "$pid" --sleep-interval 0.1 -f /dev/null || fail "the program did not end"
    wait "$pid" || status=$?
    pid=
    ((status == $1)) || fail "exit status $status, expected $1"
}

"$db" init >/dev/null

start
in_window '^Primer Supervisor$' a n a Return s o l Return s o l Return
dismiss_message
in_window '^Ingreso al Sistema$' a n a Return l u n a Return
dismiss_message
in_window '^Ingreso al Sistema$' Return s o l Return
in_window '^VASK \(2026 - 100001\)' F10 Up Return
ends_with 0

"$db" stop
start
in_window '^VASK no puede iniciarse$' Return
ends_with 1
