# shellcheck shell=bash
# A PostgreSQL cluster of our own, in one private folder: pgdata/, socket/ and server.log.
# It listens on the socket only. Two of them can make a pair, a primary and a standby that streams
# its WAL; each then names the other's folder in its file "peer".

# The cluster's folder as the server sees it, and its peer's; see as_server.
readonly CLUSTER_VIEW=/proc/self/fd/9 PEER_VIEW=/proc/self/fd/8

# as_server FOLDER PROGRAM [ARGUMENTS...]
# PostgreSQL refuses to run as root, so root hands it to the "postgres" account, which may be
# unable to walk down to the folder (/root is 0700). The server therefore inherits the folder
# already open, and reaches it through /proc. That opens nothing else to it, and also keeps the
# server's socket path short however deep the folder lies. The peer's folder comes the same way.
as_server() {
    local folder=$1 program=$2 become=() peer=/dev/null
    shift 2
    [[ ! -f $folder/peer || ! -d $(<"$folder/peer") ]] || peer=$(<"$folder/peer")
    ((EUID != 0)) || become=(setpriv --reuid postgres --regid postgres --clear-groups --no-new-privs)
    env --ignore-environment --chdir=/ PATH=/usr/bin:/bin ${TZ:+TZ="$TZ"} PGDATA="$CLUSTER_VIEW/pgdata" \
        "${become[@]}" "$PG_BIN/$program" "$@" 9<"$folder" 8<"$peer"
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
    make_cluster_folder "$folder"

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
    # A rewind writes it as the server.
    ((EUID != 0)) || chown postgres: "$folder/pgdata/vask.conf"
}

make_cluster_folder() {
    mkdir -p "$1/socket"
    chmod 700 "$1" "$1/socket"
    ((EUID != 0)) || chown postgres: "$1" "$1/socket"
}

# cluster_sql FOLDER [PSQL_ARGUMENTS...], as the superuser.
cluster_sql() {
    local folder=$1
    shift
    PGTARGETSESSIONATTRS=any run_sql --host "$CLUSTER_VIEW/socket" --username vask_admin --dbname postgres \
        --no-align --tuples-only "$@" 9<"$folder"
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

# cluster_standby_of FOLDER PRIMARY [COPY_OPTIONS...]: FOLDER becomes a standby of the running
# PRIMARY, which waits for it on each commit. A cluster that was PRIMARY's primary is wound back to
# where the two parted; any other is copied afresh, with the options given to pg_basebackup.
cluster_standby_of() {
    local folder=$1 primary=$2
    shift 2
    cluster_running "$primary" || die "the primary in $primary is not running"
    cluster_stop "$folder"
    cluster_sql "$primary" <<'SQL' >/dev/null
SELECT 'CREATE ROLE vask_replica LOGIN REPLICATION'
 WHERE NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'vask_replica')
\gexec
SQL
    local hba=$primary/pgdata/pg_hba.conf rule='local replication vask_replica trust'
    grep -qxF "$rule" "$hba" || echo "$rule" >>"$hba"
    # Either may be the standby later on. A primary that was lost is wound back from its own WAL.
    grep -q '^primary_conninfo' "$primary/pgdata/vask.conf" ||
        printf "primary_conninfo = 'host=%s/socket user=vask_replica'\nwal_keep_size = 256MB\n" "$PEER_VIEW" \
            >>"$primary/pgdata/vask.conf"
    cluster_sql "$primary" --command 'SELECT pg_reload_conf()' >/dev/null

    make_cluster_folder "$folder"
    echo "$primary" >"$folder/peer"
    echo "$folder" >"$primary/peer"
    local wound=false
    if cluster_exists "$folder"; then
        # The promotion's checkpoint is what shows the primary's new timeline.
        cluster_sql "$primary" --command CHECKPOINT >/dev/null
        if as_server "$folder" pg_rewind --target-pgdata "$CLUSTER_VIEW/pgdata" \
            --source-server "host=$PEER_VIEW/socket user=vask_admin dbname=postgres" >"$folder/rewind.log" 2>&1; then
            wound=true
        else
            echo "$folder cannot be wound back (see $folder/rewind.log); it is copied anew." >&2
        fi
    fi
    if ! $wound; then
        rm -rf "$folder/pgdata"
        as_server "$folder" pg_basebackup --pgdata "$CLUSTER_VIEW/pgdata" --host "$PEER_VIEW/socket" \
            --username vask_replica --checkpoint fast --no-password "$@" ||
            die "could not copy the primary in $primary"
    fi
    touch "$folder/pgdata/standby.signal"
    ((EUID != 0)) || chown postgres: "$folder/pgdata/standby.signal"
    cluster_start "$folder"

    cluster_sql "$primary" --command "ALTER SYSTEM SET synchronous_standby_names = '*'" \
        --command 'SELECT pg_reload_conf()' >/dev/null
    wait_for "$primary" "SELECT count(*) FROM pg_stat_replication WHERE sync_state = 'sync'" 1 ||
        die "the standby in $folder does not follow the primary; its log is $folder/server.log"
}

# cluster_promote FOLDER: the standby becomes a primary that waits for no one.
cluster_promote() {
    as_server "$1" pg_ctl promote --silent --wait || die "the standby in $1 could not be promoted"
    cluster_sql "$1" --command 'ALTER SYSTEM RESET synchronous_standby_names' \
        --command 'SELECT pg_reload_conf()' >/dev/null
}

# cluster_in_recovery FOLDER: whether it is running as a standby.
cluster_in_recovery() {
    [[ $(cluster_sql "$1" --command 'SELECT pg_is_in_recovery()' 2>/dev/null) == t ]]
}

# wait_for FOLDER QUERY ANSWER: false when the query does not answer so within a minute.
wait_for() {
    local tries
    for ((tries = 0; tries < 600; tries++)); do
        [[ $(cluster_sql "$1" --command "$2") == "$3" ]] && return
        sleep 0.1
    done
    return 1
}
