#!/bin/bash
# Usage: xvfb-run -a -s "-screen 0 1366x768x24" window_test.sh PROGRAM
# The built program in real windows, on a real installation, under a window manager that gives the
# focus as on a clerk's desk, worked with the keyboard alone. Nothing here moves the focus.
set -euo pipefail

program=$1
db=$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../../scripts/db
VASK_HOME=$(mktemp -d)
export VASK_HOME QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$VASK_HOME LC_ALL=C.UTF-8
pid= manager=

clean_up() {
    [[ -z $pid ]] || kill "$pid" 2>/dev/null || true
    [[ -z $manager ]] || kill "$manager" 2>/dev/null || true
    "$db" stop || true
    rm -rf "$VASK_HOME"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# until WHAT COMMAND...: polls the command until it succeeds, for a minute at most.
until_true() {
    local what=$1 deadline=$((SECONDS + 60))
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "$what"
        sleep 0.1
    done
}

active_is() {
    [[ $(xdotool getactivewindow getwindowname 2>/dev/null) =~ $1 ]]
}

visible() {
    xdotool search --onlyvisible --name "$1"
}

# in_window TITLE KEYS...: waits until the window manager has given the window the focus, as a clerk
# waits to see it, then presses the keys. Text is typed with "type:TEXT".
in_window() {
    until_true "the window '$1' never got the focus; '$(xdotool getactivewindow getwindowname 2>/dev/null)' has it" \
        active_is "$1"
    local key
    for key in "${@:2}"; do
        if [[ $key == type:* ]]; then
            xdotool type --delay 40 "${key#type:}"
        else
            xdotool key --delay 40 "$key"
        fi
    done
}

# Keys sent while the box is still there would be lost.
dismiss() {
    in_window "$1" Return
    local deadline=$((SECONDS + 60))
    while visible "$1" >/dev/null; do
        ((SECONDS < deadline)) || fail "the box '$1' did not go"
        sleep 0.1
    done
}

ends_with() {
    local status=0
    timeout 60 tail --pid "$pid" --sleep-interval 0.1 -f /dev/null || fail "the program did not end"
    wait "$pid" || status=$?
    pid=
    ((status == $1)) || fail "exit status $status, expected $1"
}

# The top-left corner and the width of a window's client area.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                             /Width:/ { w = $NF } END { print x, y, w }'
}

# The menu bar and most of the edit toolbar, as the screen shows them.
readonly bar_height=50
bars() {
    local x y width
    read -r x y width < <(geometry "$(visible "$main")")
    import -silent -window root -crop "${width}x$bar_height+$x+$y" "$1"
}

receipts() {
    "$db" psql -Atc "SELECT count(*) FROM recibo JOIN persona_municipio ON persona_municipio_id = propietario_id
                      WHERE num_doc = '90000018' AND importe = 10.00 AND fecha_emision = current_date"
}

openbox --sm-disable >/dev/null 2>&1 &
manager=$!
until_true "the window manager did not start" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
"$db" init >/dev/null
main='^VASK \(2026 - 100001\)'

start() {
    "$program" &
    pid=$!
}

start
in_window '^Primer Supervisor$' type:ana Return type:sol Return type:sol Return
grep -Eq '^Max core file size +0 +0 ' "/proc/$pid/limits" || fail "it may leave a core file"
dismiss '^Aviso del Programa$'
in_window '^Ingreso al Sistema$' type:ana Return type:luna Return
dismiss '^Aviso del Programa$'
in_window '^Ingreso al Sistema$' Return type:sol Return

# A receipt begun in the cashier, interrupted by the taxpayers' screen from the menu, closed by Esc,
# and finished where the caret is.
[[ $(receipts) == 0 ]] || fail "the demo has the receipt already"
in_window "$main" alt+j Return type:90000018 alt+d End Return
in_window '^Detalle del Pago$' type:10 Return alt+a
in_window "$main" F10 Right Return Escape alt+p
in_window '^Pago$' alt+a
dismiss '^Titulo$'
in_window '^Vista Preliminar' Escape
in_window "$main"
until_true "the receipt was not made" test "$(receipts)" == 1

# Back by Ctrl+F6 from a screen that the menu opened, the keys go where the caret was left: the cashier's
# number box, where the next receipt begins.
in_window "$main" F10 Right Return ctrl+F6 type:90000018 alt+d End Return
in_window '^Detalle del Pago$' Escape

# The declaration opens inside the main window, and its search window under the bars.
bars "$VASK_HOME/before.png"
in_window "$main" F10 Right Right Right Return F3
search='^Lista de Declaraciones Juradas'
in_window "$search"
! visible '^Declaración Jurada' >/dev/null || fail "the declaration is a window of its own"
read -r _ main_top _ < <(geometry "$(visible "$main")")
read -r _ search_top _ < <(geometry "$(visible "$search")")
# Its title bar is above what xwininfo gives.
((search_top - 30 >= main_top + bar_height)) || fail "the search window covers the main window's bars"
bars "$VASK_HOME/after.png"
compare -metric AE "$VASK_HOME/before.png" "$VASK_HOME/after.png" null: 2>/dev/null ||
    fail "the declaration covers the main window's bars"
in_window "$search" Escape

in_window "$main" F10 Up Return
ends_with 0

"$db" stop
start
in_window '^VASK no puede iniciarse$' Return
ends_with 1
