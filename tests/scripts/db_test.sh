#!/bin/bash
# scripts/db against real installations, in a closed folder whose path is too long for a socket.
set -euo pipefail

db=$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../../scripts/db
work=$(mktemp -d)
deep="$work/oficina de rentas, $(printf 'x%.0s' {1..100})"

clean_up() {
    for VASK_HOME in "$deep" "$work/real"; do
        "$db" stop || true
    done
    find "/tmp/vask-$EUID" -lname "$work/*" -delete 2>/dev/null || true
    rm -rf "$work"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

sql() {
    "$db" psql --no-psqlrc --quiet --no-align --tuples-only --command "$1"
}

# Connects as the application does: with nothing but the settings and the password file.
sql_as_app() {
    PGPASSWORD=${password-$(<"$VASK_HOME/sys/clave_db")} PGTARGETSESSIONATTRS=read-write \
        "${VASK_PG_BIN:-/usr/lib/postgresql/15/bin}/psql" --no-psqlrc --no-align --tuples-only \
        --host "$(setting serv_db)" --dbname "$(setting nombre_db)" --username "$(setting usuario_db)" --command "$1"
}

setting() {
    sed -n "s/^$1=//p" "$VASK_HOME/sys/sys_cont.ovr"
}

# prints EXPECTED COMMAND...
prints() {
    local actual
    actual=$("${@:2}")
    [[ $actual == "$1" ]] || fail "${*:2}: expected '$1', got '$actual'"
}

# refused MESSAGE COMMAND...
refused() {
    local output
    if output=$("${@:2}" 2>&1); then fail "${*:2}: succeeded"; fi
    [[ $output == *"$1"* ]] || fail "${*:2}: expected '$1' in: $output"
}

# load_text [--update] TABLE TEXT
load_text() {
    printf '%b' "${!#}" >"$work/datos.csv"
    "$db" load "${@:1:$#-1}" "$work/datos.csv"
}

echo "init creates a sound demo, which the application's role can use but not alter"
export VASK_HOME=$deep
refused "run: scripts/db init" "$db" start
"$db" init
"$db" verify
prints 600 stat -c %a "$VASK_HOME/sys/clave_db"
prints "$(setting sec_ejec)|0" sql_as_app 'SELECT sec_ejec, (SELECT count(*) FROM users) FROM entidad_estado'
refused "permission denied" sql_as_app 'DELETE FROM schema_migrations'
refused "must be owner" sql_as_app 'DROP TABLE file_backup'
password=wrong refused "password authentication failed" sql_as_app 'SELECT 1'

echo "the data outlive a restart, a second init and a reload of the packages"
sql "UPDATE entidad_estado SET nombre = 'CAMBIADA'"
"$db" stop
refused "server is stopped" sql 'SELECT 1'
"$db" start
"$db" init
prints CAMBIADA sql_as_app 'SELECT nombre FROM entidad_estado'
prints t sql_as_app 'SELECT count(*) > 0 FROM predio_ubicacion_vw'
refused "already holds a municipality" "$db" init --empty

echo "verify names the invariant that a row breaks, and fails"
account='cta_cte_renta_id = (SELECT min(cta_cte_renta_id) FROM cta_cte_renta)'
sql "UPDATE cta_cte_renta SET insoluto = insoluto + 1 WHERE $account"
refused "cuotas_suman_el_impuesto:" "$db" verify
sql "UPDATE cta_cte_renta SET insoluto = insoluto - 1 WHERE $account"

echo "a standby confirms each commit, takes over when promoted, and the lost primary comes back as one"
"$db" standby
prints 1 sql 'SELECT count(*) FROM pg_stat_replication'
for round in 1 2; do
    sql "UPDATE entidad_estado SET nombre = 'RONDA $round'"
    "$db" promote
    prints "RONDA $round" sql_as_app 'SELECT nombre FROM entidad_estado'
    [[ $("$db" start 2>&1) == *"stays stopped"* ]] || fail "start brought back the lost primary"
    [[ $("$db" standby 2>&1) != *"copied anew"* ]] || fail "the lost primary was not wound back"
    "$db" verify
done

echo "a schema from the future is refused"
sql "INSERT INTO schema_migrations (version, name) VALUES (999, '999_futuro.sql')"
for command in init migrate verify; do
    refused "unknown schema version 999" "$db" $command
done

echo "load names the bad line and loads nothing"
export VASK_HOME=$work/real
"$db" init --empty
load_text departamento '\xef\xbb\xbfDepartamento,Nombre\r\n15,LIMA\r\n'
header='departamento,provincia,nombre\n15,01,LIMA\n'
for bad in '99,01,SIN DEPARTAMENTO' '15,01,REPETIDA' '15,5,SIN CERO' '15,05'; do
    refused "line 3:" load_text provincia "$header$bad\n15,06,HUARAL\n"
done
refused "line 1:" load_text provincia 'nombre FROM users; --\n'
prints 0 sql 'SELECT count(*) FROM provincia'
load_text provincia "$header"

echo "only --update changes a stored row, and only the columns of the file"
load_text distrito 'departamento,provincia,distrito,nombre,region_natural\n15,01,01,LIMA,1\n'
renamed='departamento,provincia,distrito,nombre\n15,01,01,"BREÑA, CERCADO"\n'
refused "line 2:" load_text distrito "$renamed"
load_text --update distrito "$renamed"
prints "BREÑA, CERCADO|1" sql 'SELECT nombre, region_natural FROM distrito'

echo "a real unit starts empty, and becomes the installation's"
refused "no existe" "$db" unit 301250 "MUNICIPALIDAD" 150199 2026
"$db" unit 301250 "MUNICIPALIDAD D'EJEMPLO" 150101 2026
prints 301250 setting sec_ejec
prints 2026 setting ano_ins
prints "MUNICIPALIDAD D'EJEMPLO|2026|0" sql_as_app \
    'SELECT nombre, ano_aplicacion, (SELECT count(*) FROM persona) FROM entidad_estado JOIN par_ope_rentas USING (sec_ejec)'

echo "the demo never takes the place of a real unit whose database is gone"
"$db" stop
rm -r "$VASK_HOME/cluster"
refused "the settings name unit 301250" "$db" init
