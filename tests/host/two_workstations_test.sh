#!/usr/bin/env bash
# The server backend through the host, as workstations use it: the demo's files come out of the
# server the same to the byte as out of SQLite, and two workstations that send the same payment,
# or settle the same return, at the same moment do it once. PostgreSQL only (VANTO_TEST_DB, set
# by scripts/pg-cluster.sh); elsewhere the test is skipped.
set -euo pipefail
host=$(realpath "$1")
if [ -z "${VANTO_TEST_DB:-}" ]; then
    echo "SKIP: runs on PostgreSQL only (scripts/pg-cluster.sh sets VANTO_TEST_DB)"
    exit 77
fi
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
name="vanto_two_$$_${RANDOM}"
holder_pid=
cleanup() {
    if [ -n "$holder_pid" ]; then kill "$holder_pid" 2>/dev/null || true; fi
    psql "$VANTO_TEST_DB" -q -c "DROP DATABASE IF EXISTS $name WITH (FORCE)" >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT
psql "$VANTO_TEST_DB" -q -c "CREATE DATABASE $name" >/dev/null
db="${VANTO_TEST_DB%/*}/$name"
sql() { psql "$db" -At -v ON_ERROR_STOP=1 -c "$1"; }
announced() { sed -n 's/^\[information\] Arquivo \(.*\.REM\) gerado !$/\1/p' "$1"; }
now="$(date +%Y-%m-%d) 10:20:30"

# The demo's payments sent on SQLite, for the bytes the server's files must match.
mkdir -p "$work/sqlite" "$work/pg"
cd "$work/sqlite"
"$host" --db vanto.sqlite init-demo >/dev/null || fail "init-demo on SQLite"
for payment in 1 2; do
    "$host" --db vanto.sqlite --now "$now" send "$payment" >"send$payment.out" ||
        fail "send $payment on SQLite: $(cat "send$payment.out")"
done

cd "$work/pg"
"$host" --db "$db" init-demo --force >/dev/null || fail "init-demo on the server"

# Another session holds `lock` while the two commands start, so that both reach the lock and
# then go on at the same moment once it is let go. Each command's output goes to its own file.
waiting() {
    sql "SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND datname = current_database()"
}
at_once() {
    local lock=$1
    shift
    local fifo="$work/holder"
    rm -f "$fifo" "$work/held"
    mkfifo "$fifo"
    psql "$db" -q -v ON_ERROR_STOP=1 <"$fifo" >/dev/null &
    holder_pid=$!
    exec 7>"$fifo"
    echo "BEGIN; $lock; \\! touch $work/held" >&7
    for _ in $(seq 600); do [ -f "$work/held" ] && break; sleep 0.1; done
    [ -f "$work/held" ] || fail "the other session never took its lock"
    "$@" >a.out 2>&1 &
    local a=$!
    "$@" >b.out 2>&1 &
    local b=$!
    local seen=0
    for _ in $(seq 600); do
        seen=$(waiting)
        [ "$seen" -ge 2 ] && break
        sleep 0.1
    done
    echo "COMMIT;" >&7
    exec 7>&-
    wait "$holder_pid" || true
    holder_pid=
    set +e
    wait "$a"
    status_a=$?
    wait "$b"
    status_b=$?
    set -e
    [ "$seen" -ge 2 ] || fail "the two commands never waited together: $(cat a.out b.out)"
}

# Two workstations send payment 1 at once: one file, recorded once; the other is told.
at_once "SELECT 1 FROM vanto_fin.pagamento_eletronico WHERE sequencial_pagamento = 1 FOR UPDATE" \
    "$host" --db "$db" --now "$now" send 1
echo "== first send ($status_a)"; cat a.out
echo "== second send ($status_b)"; cat b.out
[ $((status_a == 0)) -ne $((status_b == 0)) ] || fail "not exactly one send succeeded"
if [ "$status_a" -eq 0 ]; then sent=a.out; else sent=b.out; fi
file=$(announced "$sent")
[ -f "$file" ] || fail "the send announced no file"
[ "$(find remessa -type f | wc -l)" -eq 1 ] || fail "files written: $(find remessa -type f)"
[ "$(sql "SELECT situacao || ' ' || nome_arquivo FROM vanto_fin.pagamento_eletronico WHERE sequencial_pagamento = 1")" = "E $(basename "$file" .REM)" ] ||
    fail "payment 1 as recorded: $(sql "SELECT situacao, nome_arquivo FROM vanto_fin.pagamento_eletronico WHERE sequencial_pagamento = 1")"
cmp "$file" "$work/sqlite/$(announced "$work/sqlite/send1.out" | sed "s|^$work/sqlite/||")" ||
    fail "the Bradesco file differs from SQLite's"

"$host" --db "$db" --now "$now" send 2 >send2.out || fail "send 2: $(cat send2.out)"
cmp "$(announced send2.out)" "$work/sqlite/$(announced "$work/sqlite/send2.out" | sed "s|^$work/sqlite/||")" ||
    fail "the Itaú file differs from SQLite's"

# Two workstations settle the same return at once: every title paid once.
"$host" bank-return "$file" -o return.RET >/dev/null || fail "bank-return"
movements_before=$(sql "SELECT COUNT(*) FROM vanto_fin.movimento_bancario WHERE origem = 'P'")
titles="SELECT sequencial_titulo_pagar FROM vanto_fin.item_pagamento_eletronico WHERE sequencial_pagamento = 1"
at_once "SELECT 1 FROM vanto_fin.titulo_pagar WHERE sequencial_titulo_pagar IN ($titles) FOR UPDATE" \
    "$host" --db "$db" --answer yes return 237 return.RET --process
echo "== first settlement ($status_a)"; tail -n 5 a.out
echo "== second settlement ($status_b)"; tail -n 5 b.out
count=$(sql "SELECT COUNT(*) FROM ($titles) t")
paid=$(sql "SELECT COUNT(*) FROM vanto_fin.pagamento_titulo WHERE sequencial_titulo_pagar IN ($titles)")
once=$(sql "SELECT COUNT(DISTINCT sequencial_titulo_pagar) FROM vanto_fin.pagamento_titulo WHERE sequencial_titulo_pagar IN ($titles)")
[ "$count" -gt 0 ] && [ "$paid" -eq "$count" ] && [ "$once" -eq "$count" ] ||
    fail "$count titles, $paid payments of $once of them"
movements=$(sql "SELECT COUNT(*) FROM vanto_fin.movimento_bancario WHERE origem = 'P'")
[ "$movements" -eq $((movements_before + 1)) ] ||
    fail "$((movements - movements_before)) bank movements of the settlements"
echo "OK"
