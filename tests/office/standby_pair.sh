#!/bin/bash
# Run by a StandbyPair inside scripts/with-test-db: makes its server a primary with a synchronous
# standby, tells where the two are, the standby first, then acts as each line of the input says and
# answers when that is done. It ends with its input.
set -euo pipefail

scripts=$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../../scripts
# shellcheck source-path=SCRIPTDIR/../../scripts
{
    source "$scripts/lib/common.sh"
    source "$scripts/lib/cluster.sh"
}
primary=$(dirname "$VASK_TEST_HOST")
standby=$(mktemp -d /tmp/vask-test.XXXXXX)
trap 'cluster_stop "$standby" immediate || true; rm -rf "$standby"' EXIT

# No fsync is needed: the machine outlives the crash, and so does what either server had written.
cat >>"$primary/pgdata/vask.conf" <<'CONF'
synchronous_commit = on
wal_level = replica
max_wal_senders = 4
full_page_writes = on
CONF
cluster_stop "$primary"
cluster_start "$primary"
cluster_standby_of "$standby" "$primary" --no-sync

echo "$standby/socket,$VASK_TEST_HOST"
while read -r order; do
    case $order in
    # The standby stops taking the WAL, so that a commit can be reported only where it was kept.
    cut)
        cluster_sql "$standby" --command "ALTER SYSTEM SET primary_conninfo = ''" \
            --command 'SELECT pg_reload_conf()' >/dev/null
        wait_for "$primary" 'SELECT count(*) FROM pg_stat_replication' 0 || die "the standby is still attached"
        ;;
    # A new database is not to be found on the standby until it is replayed there.
    replay)
        position=$(cluster_sql "$primary" --command 'SELECT pg_current_wal_lsn()')
        wait_for "$standby" "SELECT pg_last_wal_replay_lsn() >= '$position'" t || die "the standby lags behind"
        ;;
    crash) cluster_stop "$primary" immediate ;;
    promote) cluster_promote "$standby" ;;
    *) die "unknown order: $order" ;;
    esac
    echo "$order"
done
