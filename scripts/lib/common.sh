# shellcheck shell=bash
# What every database script needs: where things are, and how to give up.

VASK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
readonly VASK_ROOT

# Debian keeps the server's programs out of the PATH.
readonly PG_BIN=${VASK_PG_BIN:-/usr/lib/postgresql/15/bin}

# The caller's libpq defaults must not send a script to another server.
unset PGHOST PGHOSTADDR PGPORT PGDATABASE PGUSER PGSERVICE PGOPTIONS PGDATA

die() {
    printf '%s: %s\n' "${0##*/}" "$*" >&2
    exit 1
}

[[ -x $PG_BIN/psql ]] || die "PostgreSQL 15 is not in $PG_BIN; install it, or set VASK_PG_BIN"

# psql for scripts: quiet, and stopping at the first error. It works from db/, so that the
# project's SQL files are named by short paths that need no quoting.
run_sql() {
    (cd "$VASK_ROOT/db" &&
        PGCLIENTENCODING=UTF8 PGOPTIONS='-c client_min_messages=warning' \
            exec "$PG_BIN/psql" --no-psqlrc --quiet --set ON_ERROR_STOP=1 "$@")
}
