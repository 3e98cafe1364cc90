#!/usr/bin/env bash
# A private, throw-away PostgreSQL cluster for the tests and the demo.
#
#   pg-cluster.sh run COMMAND...   starts a cluster in a temporary folder on a free local port,
#                                  runs COMMAND with VANTO_TEST_DB (the cluster's URL) and
#                                  PGPASSFILE set, then stops the cluster and removes the folder.
#
# The server runs as an unprivileged user: as root, the "postgres" user of Debian's package (the
# server refuses to run as root); otherwise the calling user. The superuser "vanto" has a random
# password that only the cluster's password file holds; the server listens on 127.0.0.1 and on a
# socket inside the folder, nowhere else.
set -euo pipefail

if [ "${1:-}" != run ] || [ $# -lt 2 ]; then
    echo "usage: $0 run COMMAND..." >&2
    exit 2
fi
shift

bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bindir" ] || [ ! -x "$bindir/initdb" ]; then
    echo "PostgreSQL server programs not found (package postgresql)" >&2
    exit 1
fi

as_owner=()
if [ "$(id -u)" -eq 0 ]; then
    as_owner=(runuser -u postgres --)
fi

folder=$(mktemp -d "${TMPDIR:-/tmp}/vanto-pg.XXXXXX")
chmod 755 "$folder"
cleanup() {
    if [ -f "$folder/data/postmaster.pid" ]; then
        "${as_owner[@]}" "$bindir/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null 2>&1 || true
    fi
    rm -rf "$folder"
}
trap cleanup EXIT INT TERM

password=$(head -c 24 /dev/urandom | base64 | tr -d '/+=')
umask 077
printf '%s\n' "$password" >"$folder/password"
if [ "$(id -u)" -eq 0 ]; then
    chown postgres "$folder" "$folder/password"
fi
"${as_owner[@]}" "$bindir/initdb" -D "$folder/data" -U vanto --pwfile="$folder/password" \
    --auth=scram-sha-256 -E UTF8 --locale=C.UTF-8 >"$folder/initdb.log" 2>&1 ||
    { cat "$folder/initdb.log" >&2; exit 1; }
if [ "$(id -u)" -eq 0 ]; then
    chown root "$folder/password"
fi

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
# A throw-away cluster: nothing in it has to survive a crash, so nothing waits for the disk.
"${as_owner[@]}" "$bindir/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w \
    -o "-p $port -k $folder -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200" \
    start >/dev/null || { cat "$folder/server.log" >&2; exit 1; }

printf '127.0.0.1:%s:*:vanto:%s\n' "$port" "$password" >"$folder/pgpass"
rm -f "$folder/password"
export PGPASSFILE="$folder/pgpass"
export VANTO_TEST_DB="postgresql://vanto@127.0.0.1:$port/postgres"
umask 022
"$@"
