#!/bin/bash
# Run by OwnServer inside scripts/with-test-db: tells where the server is, then crashes and starts
# it as each line of the input says, and answers when that is done. It ends with its input.
set -euo pipefail

scripts=$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../../scripts
# shellcheck source-path=SCRIPTDIR/../../scripts
{
    source "$scripts/lib/common.sh"
    source "$scripts/lib/cluster.sh"
}
cluster=$(dirname "$VASK_TEST_HOST")

# No fsync is needed: the machine outlives the crash, and so does what the server had written.
echo 'synchronous_commit = on' >>"$cluster/pgdata/vask.conf"
cluster_stop "$cluster"
cluster_start "$cluster"

echo "$VASK_TEST_HOST"
while read -r order; do
    case $order in
    crash) cluster_stop "$cluster" immediate ;;
    start) cluster_start "$cluster" ;;
    *) die "unknown order: $order" ;;
    esac
    echo "$order"
done
