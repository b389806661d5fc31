# shellcheck shell=bash
# The installation folder, and its settings file (see libs/db/settings.h).

VASK_HOME=$(realpath --canonicalize-missing -- "${VASK_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/vask}")
readonly VASK_HOME
readonly SETTINGS=$VASK_HOME/sys/sys_cont.ovr

# setting KEY: its value, or nothing. No key occurs in two sections.
setting() {
    sed -n -E "s/^[[:space:]]*$1[[:space:]]*=[[:space:]]*//p" "$SETTINGS" |
        sed -E -e 's/[[:space:]]+$//' -e 's/^"(.*)"$/\1/' | tail -n 1
}

# set_setting SECTION KEY VALUE, for values without characters that INI or sed would escape.
set_setting() {
    grep -q "^\[$1\]" "$SETTINGS" || printf '\n[%s]\n' "$1" >>"$SETTINGS"
    if grep -q -E "^[[:space:]]*$2[[:space:]]*=" "$SETTINGS"; then
        sed -i -E "s|^[[:space:]]*$2[[:space:]]*=.*|$2=$3|" "$SETTINGS"
    else
        sed -i "/^\[$1\]/a $2=$3" "$SETTINGS"
    fi
}

# write_settings SERVER: a new file. The unit and the year come when a unit is set up.
write_settings() {
    cat >"$SETTINGS" <<INI
[General]
ano_ins=
mes_ins=1
provee_db=PostgreSQL
nombre_db=vask
serv_db=$1

[instalacion]
sec_ejec=
usuario_db=vask_app
; A folder that receives printed reports as PDF files. Empty, they go to the default printer.
impresora_pdf=
INI
}

# ensure_password FILE: a random one, readable by its owner alone.
ensure_password() {
    [[ -s $1 ]] || (umask 077 && head -c 24 /dev/urandom | basenc --base64url >"$1")
}
