#!/usr/bin/env bash
# The main job of the demo, end to end, on a database of its own under the demo folder.
set -euo pipefail
host=$(realpath "$1")
demo_dir=$2
mkdir -p "$demo_dir"
cd "$demo_dir"
now="2026-12-15 09:30:00"

echo "== Creating the demo database"
"$host" --db vanto.sqlite init-demo --force

echo "== The host attaches the library to it"
"$host" --db vanto.sqlite --now "$now" attach

echo "== Sending the Bradesco payment (1) to its bank"
"$host" --db vanto.sqlite --now "$now" send 1
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO, SITUACAO, NOME_ARQUIVO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1"
ls -l remessa/bradesco/

echo "== The bank answers: every payment paid, except title item 103 (rejected)"
"$host" bank-return remessa/bradesco/PG151200.REM -o retorno/bradesco/RT151200.RET --reject D103

echo "== Processing the return on the return screen and settling it"
"$host" --db vanto.sqlite --now "2026-12-16 10:00:00" --answer yes return 237 retorno/bradesco/RT151200.RET --process

echo "== What was settled"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO, SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_ITEM_PAGAMENTO, RETORNO FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1 ORDER BY 1"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, VALOR, ORIGEM FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'P'"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_TITULO_PAGAR, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA FROM VANTO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO IN (SELECT SEQUENCIAL_MOVIMENTO_BANCARIO FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'P')"

echo "== Sending the Itaú payment (2) to its bank"
"$host" --db vanto.sqlite --now "$now" send 2
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO, SITUACAO, NOME_ARQUIVO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 2"
ls -l remessa/itau/

echo "== Itaú answers line by line: every payment paid (\"00\"), except the bill item 205 (refused, \"SS\")"
"$host" bank-return remessa/itau/PG151201.REM -o retorno/itau/RT151201.RET --reject 205

echo "== Processing the Itaú return and settling it (the transfer T9201 is not a payment item: no row)"
"$host" --db vanto.sqlite --now "2026-12-16 10:00:00" --answer yes return 341 retorno/itau/RT151201.RET --process

echo "== What was settled"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO, SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 2"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_ITEM_PAGAMENTO, RETORNO FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 2 ORDER BY 1"
"$host" --db vanto.sqlite sql "SELECT ID_ITEM_PAGAMENTO_TRANSF, RETORNO FROM VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA WHERE SEQUENCIAL_PAGAMENTO = 2"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, VALOR, ORIGEM FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'P' AND SEQUENCIAL_CONTA_CORRENTE = 2"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_TITULO_PAGAR, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA FROM VANTO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO IN (SELECT SEQUENCIAL_MOVIMENTO_BANCARIO FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'P' AND SEQUENCIAL_CONTA_CORRENTE = 2) ORDER BY 1"
