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

# The bank answers; item 103 rejected. Loading alone settles nothing.
"$host" bank-return remessa/bradesco/PG151200.REM -o retorno.ret --reject D103 > /dev/null || fail "bank-return"
"$host" --db demo.sqlite --now "2026-12-16 10:00:00" return 237 retorno.ret > out.txt || fail "return: $(cat out.txt)"
[ "$(grep -c '^{"ID":' out.txt)" -eq 9 ] || fail "grid rows: $(cat out.txt)"
grep -q '"NUMERO_PAGAMENTO":"103".*"SITUACAO":"REJEITADO"\|"SITUACAO":"REJEITADO".*"NUMERO_PAGAMENTO":"103"' out.txt || fail "rejection not shown"
grep -qx "Label7: 1" out.txt || fail "batch label: $(cat out.txt)"
"$host" --db demo.sqlite sql "SELECT COUNT(*) N FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'P' AND DATA = '2026-12-16'" | grep -qx 0 || fail "loading settled something"

# Settling, answered No: everything rolled back.
# A settlement answered No is the operator's cancel: exit 3, nothing kept.
status=0
"$host" --db demo.sqlite --now "2026-12-16 10:00:00" --answer no return 237 retorno.ret --process > out.txt || status=$?
[ "$status" -eq 3 ] || fail "process (no) exited $status: $(cat out.txt)"
grep -q "Deseja confirmar o processamento desses movimentos? => No" out.txt || fail "no final question: $(cat out.txt)"
"$host" --db demo.sqlite sql "SELECT SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1" | grep -qx E || fail "No did not roll back"

# Answered Yes: committed, item 103 rejected, the batch returned with rejections.
"$host" --db demo.sqlite --now "2026-12-16 10:00:00" --answer yes return 237 retorno.ret --process > out.txt || fail "process (yes)"
"$host" --db demo.sqlite sql "SELECT SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1" | grep -qx R || fail "batch not R"
"$host" --db demo.sqlite sql "SELECT RETORNO FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_ITEM_PAGAMENTO = 103" | grep -qx R || fail "item 103 not R"
"$host" --db demo.sqlite sql "SELECT RETORNO FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_ITEM_PAGAMENTO = 101" | grep -qx O || fail "item 101 not O"
"$host" --db demo.sqlite sql "SELECT COUNT(*) N FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'P' AND DATA = '2026-12-16'" | grep -qx 1 || fail "no movement"
# The movement is what the bank debited (the file's amounts of the settled items), and every
# title settled, charges, rebates and discounts included, is closed.
"$host" --db demo.sqlite sql "SELECT CASE WHEN M.VALOR = (SELECT SUM(I.VALOR_REMESSA) FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO I WHERE I.SEQUENCIAL_PAGAMENTO = 1 AND I.RETORNO = 'O') THEN 'equal' ELSE 'differs' END FROM VANTO_FIN.MOVIMENTO_BANCARIO M WHERE M.ORIGEM = 'P' AND M.DATA = '2026-12-16'" | grep -qx equal || fail "movement is not the bank's debit"
"$host" --db demo.sqlite sql "SELECT COUNT(*) FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO I JOIN VANTO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR WHERE I.SEQUENCIAL_PAGAMENTO = 1 AND I.RETORNO = 'O' AND (T.DATA_BAIXA IS NULL OR VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) > 0)" | grep -qx 0 || fail "a settled title stayed open"

# The same file again finds nothing left to settle.
"$host" --db demo.sqlite --now "2026-12-16 10:00:00" return 237 retorno.ret > out.txt || true
grep -q '"NUMERO_PAGAMENTO":"101"' out.txt && fail "a settled item came back"

# A remittance given as a return is refused.
"$host" --db demo.sqlite --now "2026-12-16 10:00:00" return 237 remessa/bradesco/PG151200.REM > out.txt && fail "remittance accepted as return"
grep -q "Não pode ser processado no Retorno um arquivo de Remessa" out.txt || fail "remittance message: $(cat out.txt)"

# The same bank's other layout, from the same register row: account 5 sends Bradesco CNAB 240
# files, and its return, typed under bank 237 as the 500-character one was, goes to its reader.
"$host" --db demo.sqlite --now "2026-12-15 09:30:00" send 5 > out.txt || fail "send 5: $(cat out.txt)"
file5=$(sed -n 's/^\[information\] Arquivo \(.*\.REM\) gerado !$/\1/p' out.txt)
[ "$(head -c 3 "$file5")" = 237 ] && [ "$(head -1 "$file5" | tr -d '\r\n' | wc -c)" = 240 ] || fail "payment 5 not a Bradesco CNAB 240 file: $file5"
"$host" bank-return "$file5" -o bradesco240.ret --reject D505 > /dev/null || fail "bank-return bradesco 240"
"$host" --db demo.sqlite --now "2026-12-16 10:00:00" --answer yes return 237 bradesco240.ret --process > out.txt || fail "process bradesco 240: $(cat out.txt)"
"$host" --db demo.sqlite sql "SELECT SEQUENCIAL_ITEM_PAGAMENTO || RETORNO FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 5 ORDER BY 1" | tail -n +2 | tr '\n' ' ' > items.txt
[ "$(cat items.txt)" = "501O 502O 503O 504O 505R 506O 507O 508O " ] || fail "payment 5 settled as: $(cat items.txt)"

# Itaú answers line by line: item 202 only scheduled, 205 refused, the rest paid.
"$host" --db demo.sqlite --now "2026-12-15 09:30:00" send 2 > out.txt || fail "send 2: $(cat out.txt)"
"$host" bank-return remessa/itau/PG151201.REM -o itau.ret --scheduled 202 --reject 205:AN > /dev/null || fail "bank-return itau"
codes=$(awk '{ key = substr($0, 74, 20); sub(/ +$/, "", key); if (substr($0, 14, 1) == "A" && key == "202") print substr($0, 231, 10) }' itau.ret)
[ "$codes" = "BD        " ] || fail "item 202 not scheduled: \"$codes\""
"$host" --db demo.sqlite --now "2026-12-16 10:00:00" return 341 itau.ret > out.txt || fail "return 341: $(cat out.txt)"
grep -q '"NUMERO_PAGAMENTO":"202".*"AGENDAMENTO":1' out.txt || fail "scheduled row: $(cat out.txt)"
grep -q '"SITUACAO":"REJEITADO".*"NUMERO_PAGAMENTO":"205".*"IR1":"AN"' out.txt || fail "refused row: $(cat out.txt)"
grep -qx "Label8: Confirmação de Pagamentos" out.txt || fail "itau label: $(cat out.txt)"
"$host" bank-return remessa/bradesco/PG151200.REM -o mixed.ret --scheduled D101 > /dev/null 2> err.txt && fail "Bradesco return mixed payments and schedulings"
grep -q "use --schedule" err.txt || fail "--scheduled on Bradesco: $(cat err.txt)"

# A file that fails its check is set aside, and the send says so by its exit code: 1, with the
# payment still approved. A bar code's free field longer than its 25 positions makes it too long.
mkdir broken
"$host" --db broken/demo.sqlite init-demo > /dev/null || fail "init-demo broken"
"$host" --db broken/demo.sqlite sql "UPDATE VANTO_FIN.TITULO_PAGAR_MODALIDADE SET CAMPO_LIVRE = CAMPO_LIVRE || 'X' WHERE ID_TITULO_PAGAR_MODALIDADE = 203" > /dev/null || fail "lengthen the free field"
status=0
"$host" --db broken/demo.sqlite --now "2026-12-15 09:30:00" send 2 > out.txt || status=$?
[ "$status" -eq 1 ] || fail "send of a file that failed its check exited $status: $(cat out.txt)"
grep -q "(Tamanho inválido)" out.txt || fail "check not shown: $(cat out.txt)"
ls broken/remessa/itau/*.REM.ERRO > /dev/null 2>&1 || fail "file not set aside: $(ls -R broken)"
"$host" --db broken/demo.sqlite sql "SELECT SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 2" | grep -qx A || fail "payment not left approved"

# The title the bank rejected (item 103) is detached from its payment on the cancellation screen,
# opened from the return screen: one history row, the item gone, the payment as it was.
"$host" --db demo.sqlite --now "2026-12-16 10:00:00" --answer yes cancel --company 1 --from 2026-12-01 --to 2026-12-31 --tick 103 > out.txt || fail "cancel: $(cat out.txt)"
grep -q '"SEQUENCIAL_ITEM_PAGAMENTO":103' out.txt || fail "cancel list: $(cat out.txt)"
grep -q 'Processamento concluído !\\r1 título cancelado.' out.txt || fail "cancel said: $(cat out.txt)"
[ "$("$host" --db demo.sqlite sql "SELECT COUNT(*) FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_ITEM_PAGAMENTO = 103" | tail -1)" = 0 ] || fail "item 103 not cancelled"
[ "$("$host" --db demo.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO || RETORNO FROM VANTO_FIN.HISTORICO_CANCELAMENTO_PAGFOR WHERE SEQUENCIAL_TITULO_PAGAR = 103" | tail -1)" = 1R ] || fail "no history row for item 103"
status=0
"$host" --db demo.sqlite --answer yes cancel --company 1 --from 2026-12-01 --to 2026-12-31 > out.txt || status=$?
[ "$status" -eq 1 ] && grep -q "É necessário selecionar" out.txt || fail "cancel with nothing ticked exited $status: $(cat out.txt)"

"$host" --db nothing.sqlite attach > /dev/null 2> err.txt && fail "attached to a missing database"
grep -q "not found" err.txt || fail "missing database: $(cat err.txt)"
echo "command line: all checks passed"
