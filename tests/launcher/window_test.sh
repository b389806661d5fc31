#!/bin/bash
# Usage: xvfb-run -a -s "-screen 0 1366x768x24" window_test.sh PROGRAM
# The built program in real windows, on a real installation, under a window manager that gives the
# focus as on a clerk's desk, worked with the keyboard alone. Nothing here moves the focus.
set -euo pipefail

program=$1
db=$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../../scripts/db
VASK_HOME=$(mktemp -d)
export VASK_HOME QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$VASK_HOME LC_ALL=C.UTF-8
pid='' manager=''

clean_up() {
    [[ -z $pid ]] || kill "$pid" 2>/dev/null || true
    [[ -z $manager ]] || kill "$manager" 2>/dev/null || true
    "$db" stop || true
    rm -rf "$VASK_HOME"
}
trap clean_up EXIT

# Polls hide what they call; a failure still reaches the log.
exec 3>&2
fail() {
    echo "FAILED: $*" >&3
    echo "Shown: $(shown)" >&3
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

# The title of the window that has the keyboard: the one to which the X server sends the keys, once
# the window manager has made it the active one too. The active one alone may be a window already
# gone, as the last one of the program that has just ended, whose number a new window now carries.
active_title() {
    local focus active
    focus=$(xdotool getwindowfocus 2>/dev/null) && active=$(xdotool getactivewindow 2>/dev/null) &&
        [[ $focus == "$active" ]] && xdotool getwindowname "$focus" 2>/dev/null
}

active_is() {
    [[ $(active_title) =~ $1 ]]
}

# visible TITLE: the windows on the screen whose title matches. xdotool dies of an X error when a
# window goes while it walks the tree of windows, as a box that is closing does; it then walks it again.
visible() {
    local found errors=$VASK_HOME/search.err deadline=$((SECONDS + 60))
    until found=$(xdotool search --onlyvisible --name "$1" 2>"$errors"); do
        grep -q '^X Error' "$errors" || return 1
        ((SECONDS < deadline)) || fail "no search of the windows got through: $(head -1 "$errors")"
    done
    echo "$found"
}

# The titles of the windows on the screen, and which has the focus, for a failure to tell.
shown() {
    local id titles=()
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        titles+=("'$(xdotool getwindowname "$id" 2>/dev/null)'")
    done
    echo "${titles[*]:-nothing}; the keys go to '$(xdotool getwindowfocus getwindowname 2>/dev/null)'," \
        "the active window is '$(xdotool getactivewindow getwindowname 2>/dev/null)'"
}

# in_window TITLE KEYS...: waits until the window manager has given the window the focus, as a clerk
# waits to see it, then presses the keys. Text is typed with "type:TEXT".
in_window() {
    local key deadline=$((SECONDS + 60))
    until active_is "$1"; do
        ((SECONDS < deadline)) || fail "the window '$1' never got the focus"
        sleep 0.1
    done
    for key in "${@:2}"; do
        if [[ $key == type:* ]]; then
            xdotool type --delay 40 "${key#type:}"
        else
            xdotool key --delay 40 "$key"
        fi
    done
}

gone() {
    ! visible "$1"
}

# Keys sent while the box is still there would be lost.
dismiss() {
    in_window "$1" Return
    until_true "the box '$1' did not go" gone "$1"
}

ends_with() {
    local status=0
    timeout 60 tail --pid "$pid" --sleep-interval 0.1 -f /dev/null || fail "the program did not end"
    wait "$pid" || status=$?
    pid=
    ((status == $1)) || fail "exit status $status, expected $1"
}

# geometry TITLE: the top-left corner and the width of the client area of the one window shown with
# that title.
geometry() {
    local id info
    id=$(visible "$1") || fail "no window '$1' is shown"
    [[ $id =~ ^[0-9]+$ ]] || fail "more than one window '$1' is shown"
    info=$(xwininfo -id "$id") || fail "the window '$1' went"
    awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
         /Width:/ { w = $NF } END { print x, y, w }' <<<"$info"
}

# The bars are the menu bar and the edit toolbar; this is most of the toolbar, as the screen shows it.
# The menu bar is left out: whether it underlines its letters changes with the keys the program got
# last, so that under load one picture may show them and the next not, with nothing over the bars. A
# window over the bars reaches the toolbar all the same, since its title bar alone is taller.
readonly menu_height=22 bar_height=50
bars() {
    local place x y width
    place=$(geometry "$main") || exit 1
    read -r x y width <<<"$place"
    import -silent -window root -crop "${width}x$((bar_height - menu_height))+$x+$((y + menu_height))" "$1"
}

# The program draws what a change of the focus or a closed menu leaves when it next gets its turn:
# until then, the bars may show what was there before.
bars_as_before() {
    bars "$VASK_HOME/after.png"
    compare -metric AE "$VASK_HOME/before.png" "$VASK_HOME/after.png" null:
}

receipts() {
    "$db" psql -Atc "SELECT count(*) FROM recibo JOIN persona_municipio ON persona_municipio_id = propietario_id
                      WHERE num_doc = '90000018' AND importe = 10.00 AND fecha_emision = current_date"
}

receipt_made() {
    [[ $(receipts) == 1 ]]
}

# It runs the command once it has taken in the windows already there; one mapped before that is
# managed without the focus.
openbox --sm-disable --startup "touch $VASK_HOME/managing" >/dev/null 2>&1 &
manager=$!
until_true "the window manager did not start" test -e "$VASK_HOME/managing"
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
until_true "the receipt was not made" receipt_made

# Back by Ctrl+F6 from a screen that the menu opened, the keys go where the caret was left: the cashier's
# number box, where the next receipt begins.
in_window "$main" F10 Right Return ctrl+F6 type:90000018 alt+d End Return
in_window '^Detalle del Pago$' Escape

# The declaration opens inside the main window, and its search window under the bars.
in_window "$main"
bars "$VASK_HOME/before.png"
in_window "$main" F10 Right Right Right Return F3
search='^Lista de Declaraciones Juradas'
in_window "$search"
! visible '^Declaración Jurada' >/dev/null || fail "the declaration is a window of its own"
main_place=$(geometry "$main")
search_place=$(geometry "$search")
read -r _ main_top _ <<<"$main_place"
read -r _ search_top _ <<<"$search_place"
# Its title bar is above what xwininfo gives.
((search_top - 30 >= main_top + bar_height)) || fail "the search window covers the main window's bars"
until_true "the declaration covers the main window's bars" bars_as_before
in_window "$search" Escape

in_window "$main" F10 Up Return
ends_with 0

"$db" stop
start
in_window '^VASK no puede iniciarse$' Return
ends_with 1
