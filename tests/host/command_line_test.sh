#!/usr/bin/env bash
# vanto-host's commands on a fresh demo database: each prints what a script relies on.
set -euo pipefail
host=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }

"$host" --db demo.sqlite init-demo > out.txt || fail "init-demo"
grep -q "Demo database" out.txt || fail "init-demo said: $(cat out.txt)"
"$host" --db demo.sqlite init-demo > out.txt 2>&1 && fail "init-demo overwrote without --force"
"$host" --db demo.sqlite init-demo --force > /dev/null || fail "init-demo --force"

"$host" --db demo.sqlite --now "2026-12-15 09:30:00" attach > out.txt || fail "attach"
grep -q "attached to demo.sqlite (company 1, language 1)" out.txt || fail "attach said: $(cat out.txt)"

"$host" --db demo.sqlite sql "SELECT CODIGO_BANCO, REMESSA_PAGAMENTO_ELETRONICO FROM VANTO_FIN.BANCO WHERE CODIGO_BANCO = 237" > out.txt
head -1 out.txt | grep -q $'^CODIGO_BANCO\tREMESSA_PAGAMENTO_ELETRONICO$' || fail "sql header: $(cat out.txt)"
grep -q $'^237\tex_gera_pagamento_eletronico_bradesco' out.txt || fail "sql rows: $(cat out.txt)"

"$host" --db demo.sqlite sql "UPDATE VANTO.PARAMETERS SET NAME = 'Teste'" > out.txt || fail "sql update"
"$host" --db demo.sqlite sql "SELECT NAME FROM VANTO.PARAMETERS" | grep -q '^Teste$' || fail "update not committed"

if "$host" --db demo.sqlite sql "SELECT NADA FROM VANTO_FIN.BANCO" > out.txt 2> err.txt; then
    fail "a broken statement succeeded"
fi
grep -q "no such column" err.txt || fail "error not shown: $(cat err.txt)"

"$host" --db demo.sqlite --now "2026-12-15 09:30:00" send 1 > out.txt || fail "send: $(cat out.txt)"
grep -qx "\[information\] Arquivo $work/remessa/bradesco/PG151200.REM gerado !" out.txt || fail "send said: $(cat out.txt)"
[ "$(wc -c < remessa/bradesco/PG151200.REM)" -gt 1000 ] || fail "no remittance file"
"$host" --db demo.sqlite sql "SELECT SITUACAO, NOME_ARQUIVO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1" | grep -q $'^E\tPG151200$' || fail "payment not recorded"
"$host" --db demo.sqlite send 1 > out.txt && fail "sent a payment twice"
grep -q "não está aprovado" out.txt || fail "second send said: $(cat out.txt)"

"$host" --db nothing.sqlite attach > /dev/null 2> err.txt && fail "attached to a missing database"
grep -q "not found" err.txt || fail "missing database: $(cat err.txt)"
echo "command line: all checks passed"
