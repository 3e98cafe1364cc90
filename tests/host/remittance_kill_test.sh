#!/usr/bin/env bash
# A send killed midway (kill -9, as a power cut would end it), while it writes the file and while
# it records the payment as sent: the payment is either not recorded (state, counter, stored name
# and item amounts as they were) with no file under the remittance name, or recorded with its
# complete file. Once the operator has put a payment the dead run had taken back to approved (see
# db/sqlite/SCHEMA_NOTES.md), the next send writes it in full.
set -euo pipefail
source "$(dirname "$0")/kill_setup.sh"
fail() { echo "FAIL ($round): $*"; exit 1; }
round=setup

"$host" --db base.sqlite init-demo > /dev/null || fail "init-demo"
# Payment 1 grown to thirty thousand items, so that writing and recording it take long enough to
# be caught in the middle.
"$scripts/grow-payment.py" base.sqlite 30000
cp base.sqlite demo.sqlite
account=$(value "SELECT SEQUENCIAL_CONTA_CORRENTE FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1")
folder=$(value "SELECT DIRETORIO_ARQUIVO_REMESSA FROM VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_CONTA_CORRENTE = $account")
items=$(value "SELECT COUNT(*) FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1")
[ -d "$folder" ] || fail "no remittance folder: $folder"
[ "$items" -ge 30000 ] || fail "the payment was not grown: $items items"

state() { value "SELECT SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1"; }
stored() { value "SELECT COALESCE(NOME_ARQUIVO, '-') FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1"; }
counter() { value "SELECT SEQUENCIAL_PAGA_ELETRONICO FROM VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_CONTA_CORRENTE = $account"; }
amounts() { value "SELECT COUNT(*) FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1 AND VALOR_REMESSA IS NOT NULL"; }
# The hidden temporary the run writes into (".PG....REM.XXXXXX"), if any.
temporary() { compgen -G "$folder.PG*" | head -n 1 || true; }
# Files under a remittance name (not hidden, not set aside).
finals() { (cd "$folder" && compgen -G 'PG*.REM' || true); }

# The payment recorded as sent with its complete, checked file under the stored name.
expect_recorded() {
    local name
    name=$(stored)
    [ "$(state)" = E ] || fail "the payment is not recorded as sent: $(state)"
    [ "$(counter)" = $((counter_before + 1)) ] || fail "the counter moved from $counter_before to $(counter)"
    [ "$(amounts)" = "$items" ] || fail "$(amounts) of $items item amounts stored"
    [ "$(finals)" = "$name.REM" ] || fail "stored name $name, files: $(finals)"
    "$host" check "$folder$name.REM" > check.txt 2>&1 || fail "the recorded file fails the check: $(head -c 1500 check.txt)"
}

# Kills the send once `caught` says the moment has come; the state after is either not sent or
# sent in full. Returns 1 when the run ended before it could be caught.
kill_send() {
    local caught=$1
    cp base.sqlite demo.sqlite
    rm -f "$folder"PG* "$folder".PG*
    counter_before=$(counter)
    "$host" --db demo.sqlite send 1 > run.txt 2>&1 &
    pid=$!
    until $caught; do
        if ! kill -0 "$pid" 2> /dev/null; then
            wait "$pid" 2> /dev/null || true
            pid=
            grep -q "gerado" run.txt || fail "the send failed: $(tail -c 2000 run.txt)"
            return 1
        fi
        sleep 0.01
    done
    kill -9 "$pid" 2> /dev/null || true
    { wait "$pid"; } 2> /dev/null || true
    pid=
    if grep -q "gerado" run.txt; then
        return 1
    fi

    [ -n "${VERBOSE:-}" ] && echo "killed while $round: state $(state), counter $(counter), $(amounts) amounts"
    if [ "$(state)" = E ]; then
        expect_recorded
        return 0
    fi
    # Not recorded: nothing of the recording kept, the payment taken by the dead run or approved.
    case $(state) in G | A) ;; *) fail "the payment is in state $(state)" ;; esac
    [ "$(stored)" = - ] || fail "a file name was stored: $(stored)"
    [ "$(counter)" = "$counter_before" ] || fail "the counter moved from $counter_before to $(counter)"
    [ "$(amounts)" = 0 ] || fail "$(amounts) item amounts were kept"
    local named
    named=$(finals)
    if [ -n "$named" ]; then
        # Killed after the file took its name and before the commit: the one moment a file may
        # carry the name of a payment not recorded. It is complete and checked, and the payment
        # stays taken ('G') until the operator has looked; here the operator sets the file aside.
        [ "$(state)" = G ] || fail "a file carries the remittance name of a payment not sent: $named"
        "$host" check "$folder$named" > check.txt 2>&1 || fail "$named fails the check: $(head -c 1500 check.txt)"
        mv "$folder$named" "$folder$named.ERRO"
        echo "note ($round): killed between the file's rename and the commit"
    fi

    # The operator finds no file under the remittance name and gives the payment back.
    "$host" --db demo.sqlite sql "UPDATE VANTO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A' WHERE SEQUENCIAL_PAGAMENTO = 1 AND SITUACAO = 'G'" > /dev/null
    "$host" --db demo.sqlite send 1 > again.txt 2>&1 || fail "the send after the kill: $(tail -c 2000 again.txt)"
    grep -q "gerado" again.txt || fail "the send after the kill announced no file: $(tail -c 2000 again.txt)"
    expect_recorded
}

# While the file is written: the temporary holds records.
writing() { local t; t=$(temporary); [ -n "$t" ] && [ -s "$t" ]; }
# While the payment is recorded: the file is written and checked, and the recording's unit has
# opened the database's journal (nothing else writes to the database meanwhile).
recording() { [ -n "$(temporary)" ] && [ -e demo.sqlite-journal ]; }

round=writing
kill_send writing || fail "the send ended before it was caught writing"

# The recording takes a fraction of a second: a run that ends first is tried again.
round=recording
caught=0
for _ in 1 2 3 4 5; do
    if kill_send recording; then
        caught=1
        break
    fi
done
[ "$caught" = 1 ] || fail "five sends ended before they were caught recording"
echo "remittance killed while writing and while recording: all checks passed"
