#!/usr/bin/env bash
# A settlement killed midway (kill -9, as a power cut would end it) leaves nothing of itself: the
# database opens as it was before the run, and the same file is then settled in full.
set -euo pipefail
source "$(dirname "$0")/kill_setup.sh"
fail() { echo "FAIL: $*"; exit 1; }

"$host" --db demo.sqlite init-demo > /dev/null || fail "init-demo"

# Payment 1 grown to thirty thousand items (copies of its first title), so that settling it takes
# long enough to be caught in the middle.
"$scripts/grow-payment.py" demo.sqlite 30000

out=$("$host" --db demo.sqlite send 1) || fail "send: $out"
remittance=$(sed -n 's/^\[information\] Arquivo \(.*\) gerado !$/\1/p' <<< "$out")
[ -f "$remittance" ] || fail "no remittance announced: $out"
"$host" bank-return "$remittance" -o retorno.ret > /dev/null || fail "bank-return"
before=$(value "SELECT COUNT(*) FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE RETORNO = 'O'")

# The settlement's first write opens the database's journal: it is then under way.
"$host" --db demo.sqlite --answer yes return 237 retorno.ret --process > run.txt 2>&1 &
pid=$!
for _ in $(seq 1 600); do
    [ -e demo.sqlite-journal ] && break
    kill -0 "$pid" 2> /dev/null || fail "the run ended before it was caught: $(tail -c 2000 run.txt)"
    sleep 0.05
done
[ -e demo.sqlite-journal ] || fail "the settlement never started"
sleep 0.1
kill -9 "$pid" 2> /dev/null || true
{ wait "$pid"; } 2> /dev/null || true
grep -q "Deseja confirmar" run.txt && fail "the run had finished before it was killed"

# Nothing of the run: no title payment, no movement, no item or batch mark.
[ "$(value "SELECT COUNT(*) FROM VANTO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR >= 1000000")" = 0 ] || fail "title payments were kept"
[ "$(value "SELECT COUNT(*) FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE RETORNO = 'O'")" = "$before" ] || fail "items were marked settled"
[ "$(value "SELECT SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1")" = E ] || fail "the batch was marked"
[ "$(value "SELECT COUNT(*) FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE DOCUMENTO = '1'")" = 0 ] || fail "a movement was kept"

# Two operators process the same file at once: one settles it, the other is held off by the
# lock or finds nothing left; no title is paid twice and one movement is booked.
"$host" --db demo.sqlite --answer yes return 237 retorno.ret --process > one.txt 2>&1 &
one=$!
"$host" --db demo.sqlite --answer yes return 237 retorno.ret --process > two.txt 2>&1 &
two=$!
wait "$one" && ok_one=1 || ok_one=0
wait "$two" && ok_two=1 || ok_two=0
[ $((ok_one + ok_two)) -ge 1 ] || fail "neither operator settled: $(tail -c 1500 one.txt) $(tail -c 1500 two.txt)"
[ "$(value "SELECT COUNT(*) FROM VANTO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR >= 1000000")" = 30000 ] || fail "not every paid item settled exactly once"
[ "$(value "SELECT COUNT(*) FROM (SELECT SEQUENCIAL_TITULO_PAGAR FROM VANTO_FIN.PAGAMENTO_TITULO GROUP BY SEQUENCIAL_TITULO_PAGAR HAVING COUNT(*) > 1)")" = 0 ] || fail "a title was paid twice"
[ "$(value "SELECT COUNT(*) FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE DOCUMENTO = '1'")" = 1 ] || fail "the movement was booked other than once"
[ -n "${VERBOSE:-}" ] && { tail -c 600 one.txt; echo; tail -c 600 two.txt; echo; }
echo "kill midway and two operators: all checks passed"
