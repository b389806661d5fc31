# shellcheck shell=bash
# A PostgreSQL cluster of our own, in one private folder: pgdata/, socket/ and server.log.
# It listens on the socket only.

# The cluster's folder as the server sees it; see as_server.
readonly CLUSTER_VIEW=/proc/self/fd/9

# as_server FOLDER PROGRAM [ARGUMENTS...]
# PostgreSQL refuses to run as root, so root hands it to the "postgres" account, which may be
# unable to walk down to the folder (/root is 0700). The server therefore inherits the folder
# already open, and reaches it through /proc. That opens nothing else to it, and also keeps the
# server's socket path short however deep the folder lies.
as_server() {
    local folder=$1 program=$2 become=()
    shift 2
    ((EUID != 0)) || become=(setpriv --reuid postgres --regid postgres --clear-groups --no-new-privs)
    env --ignore-environment --chdir=/ PATH=/usr/bin:/bin ${TZ:+TZ="$TZ"} PGDATA="$CLUSTER_VIEW/pgdata" \
        "${become[@]}" "$PG_BIN/$program" "$@" 9<"$folder"
}

# cluster_exists FOLDER
cluster_exists() {
    [[ -f $1/pgdata/vask.conf ]]
}

# cluster_create FOLDER AUTHENTICATION [INITDB_OPTIONS...], with further server settings on stdin.
# The superuser needs no password: whoever can enter the folder can read its files anyway.
cluster_create() {
    local folder=$1 authentication=$2
    shift 2
    mkdir -p "$folder/socket"
    chmod 700 "$folder" "$folder/socket"
    ((EUID != 0)) || chown postgres: "$folder" "$folder/socket"

    as_server "$folder" initdb --username vask_admin --auth trust --encoding UTF8 \
        --locale C --lc-ctype C.UTF-8 "$@" </dev/null >/dev/null ||
        die "could not create the database cluster in $folder"

    printf 'local all vask_admin trust\nlocal all all %s\n' "$authentication" >"$folder/pgdata/pg_hba.conf"
    echo "include 'vask.conf'" >>"$folder/pgdata/postgresql.conf"
    {
        echo "listen_addresses = ''"
        echo "unix_socket_directories = '$CLUSTER_VIEW/socket'"
        echo "log_parameter_max_length = 0"
        echo "jit = off"
        cat
    } >"$folder/pgdata/vask.conf"
    chmod 644 "$folder/pgdata/vask.conf"
}

# cluster_running FOLDER. Asks the socket: after a reboot the stored pid may be anyone's.
cluster_running() {
    cluster_exists "$1" || return
    # Status 1 is a server that is there, but still starting or already stopping.
    "$PG_BIN/pg_isready" --quiet --host "$CLUSTER_VIEW/socket" --username vask_admin --dbname postgres 9<"$1" ||
        (($? == 1))
}

# cluster_start FOLDER
cluster_start() {
    cluster_running "$1" && return
    as_server "$1" pg_ctl start --silent --wait --log "$CLUSTER_VIEW/server.log" </dev/null && return
    tail -n 5 "$1/server.log" >&2
    die "the database server did not start; its log is $1/server.log"
}

# cluster_stop FOLDER [fast|immediate]
cluster_stop() {
    cluster_running "$1" || return 0
    as_server "$1" pg_ctl stop --silent --wait --mode "${2:-fast}"
}
