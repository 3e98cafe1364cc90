#!/usr/bin/env bash
# The main job of the demo, end to end, on a database of its own under the demo folder.
#
# It runs on the machine's clock. DEMO_NOW="YYYY-MM-DD HH:MM:SS" fixes the clock instead (the
# files then come out the same to the byte) and the returns are processed a day later. Either way
# the file names are the ones the runs announce: the demo never spells one.
set -euo pipefail
host=$(realpath "$1")
demo_dir=$2
mkdir -p "$demo_dir"
cd "$demo_dir"

send_clock=()
return_clock=()
if [ -n "${DEMO_NOW:-}" ]; then
    send_clock=(--now "$DEMO_NOW")
    next_day=$(date -d "${DEMO_NOW%% *} +1 day" +%Y-%m-%d) || {
        echo "DEMO_NOW wants \"YYYY-MM-DD HH:MM:SS\", not \"$DEMO_NOW\"." >&2
        exit 1
    }
    return_clock=(--now "$next_day ${DEMO_NOW#* }")
fi

output=$(mktemp)
trap 'rm -f "$output"' EXIT

# Sends payment $1 with the host, shows what it printed and keeps the remittance file the run
# announced in $remittance.
send() {
    "$host" --db vanto.sqlite "${send_clock[@]}" send "$1" | tee "$output"
    remittance=$(sed -n 's/^\[information\] Arquivo \(.*\.\(REM\|TXT\)\) gerado \?!$/\1/p' "$output")
    if [ -z "$remittance" ] || [ ! -f "$remittance" ]; then
        echo "Payment $1: the run announced no remittance file." >&2
        exit 1
    fi
}

# The return of a remittance, beside it in the bank's return folder: PGddmmss.REM (or .TXT) ->
# RTddmmss.RET.
return_of() {
    local name
    name=$(basename "$1")
    name=${name%.*}
    echo "retorno/$2/RT${name#PG}.RET"
}

echo "== Creating the demo database"
# A new database numbers its files from the start again: the files of an earlier run would
# stand in the way of the new ones.
rm -rf -- remessa retorno reports
"$host" --db vanto.sqlite init-demo --force

echo "== The host attaches the library to it"
"$host" --db vanto.sqlite "${send_clock[@]}" attach

echo "== Sending the Bradesco payment (1) to its bank"
send 1
bradesco_return=$(return_of "$remittance" bradesco)
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO, SITUACAO, NOME_ARQUIVO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1"
ls -l remessa/bradesco/

echo "== The bank answers: every payment paid, except title item 105 (rejected)"
"$host" bank-return "$remittance" -o "$bradesco_return" --reject D105

echo "== Processing the return on the return screen and settling it"
"$host" --db vanto.sqlite "${return_clock[@]}" --answer yes return 237 "$bradesco_return" --process

echo "== What was settled"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO, SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_ITEM_PAGAMENTO, RETORNO FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1 ORDER BY 1"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, VALOR, ORIGEM FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'P'"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_TITULO_PAGAR, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA FROM VANTO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO IN (SELECT SEQUENCIAL_MOVIMENTO_BANCARIO FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'P')"

echo "== Sending the Itaú payment (2) to its bank"
send 2
itau_return=$(return_of "$remittance" itau)
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO, SITUACAO, NOME_ARQUIVO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 2"
ls -l remessa/itau/

echo "== Itaú answers line by line: every payment paid (\"00\"), except the bill item 205 (refused, \"SS\")"
"$host" bank-return "$remittance" -o "$itau_return" --reject 205

echo "== Processing the Itaú return and settling it (the transfer T9201 is not a payment item: no row)"
"$host" --db vanto.sqlite "${return_clock[@]}" --answer yes return 341 "$itau_return" --process

echo "== What was settled"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO, SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 2"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_ITEM_PAGAMENTO, RETORNO FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 2 ORDER BY 1"
"$host" --db vanto.sqlite sql "SELECT ID_ITEM_PAGAMENTO_TRANSF, RETORNO FROM VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA WHERE SEQUENCIAL_PAGAMENTO = 2"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, VALOR, ORIGEM FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'P' AND SEQUENCIAL_CONTA_CORRENTE = 2"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_TITULO_PAGAR, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA FROM VANTO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO IN (SELECT SEQUENCIAL_MOVIMENTO_BANCARIO FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'P' AND SEQUENCIAL_CONTA_CORRENTE = 2) ORDER BY 1"

echo "== Sending the FEBRABAN CNAB 240 payment (4) to its bank (756)"
send 4
cnab_return=$(return_of "$remittance" cnab240)
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO, SITUACAO, NOME_ARQUIVO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 4"

echo "== The bank answers: every payment paid (\"00\")"
"$host" bank-return "$remittance" -o "$cnab_return"

echo "== Processing the CNAB 240 return and settling it"
"$host" --db vanto.sqlite "${return_clock[@]}" --answer yes return 756 "$cnab_return" --process
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_ITEM_PAGAMENTO, RETORNO FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 4 ORDER BY 1"

echo "== Sending the Banco do Brasil payment (3) to its bank (001)"
send 3
brasil_return=$(return_of "$remittance" brasil)
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO, SITUACAO, NOME_ARQUIVO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 3"

echo "== Banco do Brasil answers: every payment paid (\"00\"), except the TED 302 (refused, \"AK\"); the DARF 307 is scheduled (\"BD\")"
"$host" bank-return "$remittance" -o "$brasil_return" --reject D302:AK --scheduled D307

echo "== Processing the Banco do Brasil return and settling it (the transfer T6901 is not a payment item: no row)"
"$host" --db vanto.sqlite "${return_clock[@]}" --answer yes return 1 "$brasil_return" --process

echo "== What was settled"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO, SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 3"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_ITEM_PAGAMENTO, RETORNO FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 3 ORDER BY 1"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, VALOR, ORIGEM FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'P' AND SEQUENCIAL_CONTA_CORRENTE = 3"

echo "== Sending the Bradesco CNAB 240 payment (5): the same bank's other layout"
send 5
bradesco240_return=$(return_of "$remittance" bradescocnab240)
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO, SITUACAO, NOME_ARQUIVO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 5"

echo "== Bradesco answers: every payment paid (\"00\"), except the Santander slip, item 505 (refused)"
"$host" bank-return "$remittance" -o "$bradesco240_return" --reject D505

echo "== Processing it under bank 237, as the 500-character return was: the file's records say which reader"
"$host" --db vanto.sqlite "${return_clock[@]}" --answer yes return 237 "$bradesco240_return" --process
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_ITEM_PAGAMENTO, RETORNO FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 5 ORDER BY 1"

echo "== Sending the Santander payment (6) to its bank (33)"
send 6
santander_return=$(return_of "$remittance" santander)
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO, SITUACAO, NOME_ARQUIVO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 6"

echo "== Santander answers: every payment paid (\"00\"), except the slip item 603 (refused, \"ZK\")"
"$host" bank-return "$remittance" -o "$santander_return" --reject 603:ZK

echo "== Processing the Santander return and settling it (the transfer T7602 is not a payment item: no row)"
"$host" --db vanto.sqlite "${return_clock[@]}" --answer yes return 33 "$santander_return" --process

echo "== What was settled"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO, SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 6"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_ITEM_PAGAMENTO, RETORNO FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 6 ORDER BY 1"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, VALOR, ORIGEM FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'P' AND SEQUENCIAL_CONTA_CORRENTE = 6"

echo "== Sending the HSBC payment (9) to its bank (399)"
send 9
hsbc_return=$(return_of "$remittance" hsbc)
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO, SITUACAO, NOME_ARQUIVO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 9"

echo "== HSBC confirms the payments: every one paid (\"00\"), except the TED 902 (refused, \"AL\")"
"$host" bank-return "$remittance" -o "$hsbc_return" --reject 902

echo "== Processing the HSBC return and settling it (the transfer T9901 is settled too)"
"$host" --db vanto.sqlite "${return_clock[@]}" --answer yes return 399 "$hsbc_return" --process

echo "== What was settled"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO, SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 9"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_ITEM_PAGAMENTO, RETORNO FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 9 ORDER BY 1"
"$host" --db vanto.sqlite sql "SELECT ID_ITEM_PAGAMENTO_TRANSF, RETORNO FROM VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA WHERE SEQUENCIAL_PAGAMENTO = 9"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, VALOR, ORIGEM FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'P' AND SEQUENCIAL_CONTA_CORRENTE = 9"

echo "== Sending the Unibanco payment (8) to its bank (409)"
send 8
unibanco_return=$(return_of "$remittance" unibanco)
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO, SITUACAO, NOME_ARQUIVO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 8"

echo "== Unibanco confirms the payments: every one paid, except the credit order 802 (refused, \"01\")"
"$host" bank-return "$remittance" -o "$unibanco_return" --reject 802

echo "== Processing the Unibanco return and settling it"
"$host" --db vanto.sqlite "${return_clock[@]}" --answer yes return 409 "$unibanco_return" --process

echo "== What was settled"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO, SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 8"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_ITEM_PAGAMENTO, RETORNO FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 8 ORDER BY 1"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, VALOR, ORIGEM FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'P' AND SEQUENCIAL_CONTA_CORRENTE = 8"
echo "== Sending the Citibank payment (11) to its bank (745): no header, one PAY record per item, a TRL trailer"
send 11
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO, SITUACAO, NOME_ARQUIVO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 11"
ls -l remessa/citibank/

echo "== The file passed its check (the payment is sent, 'E'): each record's kind and length, and the trailer"
awk '{ sub(/\r$/, ""); print substr($0, 1, 3), length($0) }' "$remittance"
tail -n 1 "$remittance" | tr -d '\r'
echo "   Citibank sends no return file: nothing to settle from it."
echo "== Sending the Real payment (7) to its bank (356)"
send 7
real_return=$(return_of "$remittance" real)
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO, SITUACAO, NOME_ARQUIVO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 7"

echo "== Real answers: every payment paid (\"00\"), except the TED 702 (refused, \"AL\"); the DARF 707 is scheduled (\"BD\")"
"$host" bank-return "$remittance" -o "$real_return" --reject D702:AL --scheduled D707

echo "== Processing the Real return and settling it (the transfer T10901 is not a payment item: no row; the scheduled DARF stays open)"
"$host" --db vanto.sqlite "${return_clock[@]}" --answer yes return 356 "$real_return" --process

echo "== What was settled"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO, SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 7"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_ITEM_PAGAMENTO, RETORNO FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 7 ORDER BY 1"
"$host" --db vanto.sqlite sql "SELECT ID_ITEM_PAGAMENTO_TRANSF, RETORNO FROM VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA WHERE SEQUENCIAL_PAGAMENTO = 7"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, VALOR, ORIGEM FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'P' AND SEQUENCIAL_CONTA_CORRENTE = 7"
echo "== Sending the Safra payment (10) to its bank (422)"
send 10
safra_return=$(return_of "$remittance" safra)
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO, SITUACAO, NOME_ARQUIVO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 10"

echo "== Safra answers: every payment paid (\"00\"), except the DOC 12001 (refused, \"21\", with no further reason)"
"$host" bank-return "$remittance" -o "$safra_return" --reject D12001:21

echo "== Processing the Safra return and settling it (the transfer T12901 is settled too; the refused DOC is not)"
"$host" --db vanto.sqlite "${return_clock[@]}" --answer yes return 422 "$safra_return" --process

echo "== What was settled"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO, SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 10"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_ITEM_PAGAMENTO, RETORNO FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 10 ORDER BY 1"
"$host" --db vanto.sqlite sql "SELECT ID_ITEM_PAGAMENTO_TRANSF, RETORNO FROM VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA WHERE SEQUENCIAL_PAGAMENTO = 10"
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, VALOR, ORIGEM FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'P' AND SEQUENCIAL_CONTA_CORRENTE = 10"

echo "== Printing the cheques waiting on the Bradesco (237) and Banco do Brasil (1) accounts"
# The printer is a stand-in that keeps each document it is given under printer/.
mkdir -p printer
cat > printer/lp <<'STUB'
#!/bin/sh
for file in "$@"; do :; done
cp "$file" "$(dirname "$0")/$(date +%s%N).prn"
STUB
chmod +x printer/lp
# Bradesco: the receipts of the listed cheques, then the faces from the proposed number, the
# backs, the copies from copy number 1 and the issued-cheque list.
VANTO_PRINTER_COMMAND="$PWD/printer/lp" "$host" --db vanto.sqlite "${send_clock[@]}" --receipts \
    --answer ok --answer yes --answer ok --answer yes --answer ok --answer yes --answer 1 \
    --answer yes cheques 237
# Banco do Brasil: two cheques side by side on each page, from number 1501; nothing else.
VANTO_PRINTER_COMMAND="$PWD/printer/lp" "$host" --db vanto.sqlite "${send_clock[@]}" \
    --answer yes --answer ok --answer no --answer no --answer no cheques 1 1501
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DOCUMENTO, NOMINAL, VALOR FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE CODIGO_ESPECIE_MOVIMENTO = 'CHE' ORDER BY 2, 1"
