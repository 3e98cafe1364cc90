#!/usr/bin/env bash
# The demo cycle of scripts/demo.sh on PostgreSQL: a private cluster (scripts/pg-cluster.sh), a
# database of its own there, and the host pointed at it wherever the demo names its database file.
#
#   demo-postgresql.sh HOST DEMO_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
host=$(realpath "$1")
demo_dir=$2

if [ -z "${VANTO_TEST_DB:-}" ]; then
    exec "$here/pg-cluster.sh" run "$0" "$@"
fi

server=${VANTO_TEST_DB%/*}
psql "$VANTO_TEST_DB" -q -c "DROP DATABASE IF EXISTS vanto_demo" -c "CREATE DATABASE vanto_demo"
mkdir -p "$demo_dir"
wrapper=$(mktemp)
trap 'rm -f "$wrapper"' EXIT
# demo.sh names its database "vanto.sqlite"; here that name stands for the server's database.
cat >"$wrapper" <<WRAPPER
#!/usr/bin/env bash
args=()
for arg in "\$@"; do
    if [ "\$arg" = vanto.sqlite ]; then arg="$server/vanto_demo"; fi
    args+=("\$arg")
done
exec "$host" "\${args[@]}"
WRAPPER
chmod +x "$wrapper"
"$here/demo.sh" "$wrapper" "$demo_dir"
