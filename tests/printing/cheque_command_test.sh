#!/usr/bin/env bash
# vanto-host cheques on a fresh demo database, with a stand-in for the printer command: the
# movements get their numbers only when the printer took the faces.
set -euo pipefail
host=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }

cat > lp-stub <<'STUB'
#!/bin/sh
for a in "$@"; do last="$a"; done
cat "$last" >> "$(dirname "$0")/printed"
[ -e "$(dirname "$0")/offline" ] && { echo "lp: printer off line"; exit 1; }
exit 0
STUB
chmod +x lp-stub
export VANTO_PRINTER_COMMAND="$work/lp-stub"
sqlq() { "$host" --db demo.sqlite sql "$1" | tail -n +2; }
unnumbered() { sqlq "SELECT COUNT(*) FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_CONTA_CORRENTE = 1 AND CODIGO_ESPECIE_MOVIMENTO = 'CHE' AND DOCUMENTO = '-'"; }

"$host" --db demo.sqlite init-demo > /dev/null || fail "init-demo"
waiting=$(unnumbered)
[ "$waiting" -gt 1 ] || fail "the demo has $waiting cheques waiting on account 1"

# Cancelled at the printer dialog: exit 3, nothing printed, nothing numbered.
status=0
"$host" --db demo.sqlite --answer yes --answer cancel cheques 237 > out.txt || status=$?
[ "$status" -eq 3 ] || fail "cancel exited $status: $(cat out.txt)"
grep -qx '\[question\] Deseja imprimir o(s) cheque(s) ? => Yes' out.txt || fail "no question: $(cat out.txt)"
[ -e printed ] && fail "a cancelled run printed"
[ "$(unnumbered)" = "$waiting" ] || fail "cancel numbered cheques"

# A printer that refuses the faces: the error is shown, exit 1, nothing numbered.
touch offline
status=0
"$host" --db demo.sqlite --answer yes --answer ok cheques 237 > out.txt || status=$?
[ "$status" -eq 1 ] || fail "offline exited $status: $(cat out.txt)"
grep -q '^\[error\] .*printer off line' out.txt || fail "offline said: $(cat out.txt)"
[ "$(unnumbered)" = "$waiting" ] || fail "a refused print numbered cheques"
rm -rf offline printed reports

# Printed from number 9998: the faces kept and announced, the movements numbered across 9999.
"$host" --db demo.sqlite --answer yes --answer ok --answer no --answer no --answer no \
    cheques 237 9998 > out.txt || fail "cheques: $(cat out.txt)"
grep -qx "\[report\] $work/reports/Cheques.pdf" out.txt || fail "no preview: $(cat out.txt)"
grep -qx "\[report\] $work/reports/Cheques.prn" out.txt || fail "no printer file: $(cat out.txt)"
cmp -s reports/Cheques.prn printed || fail "the printer got other bytes than kept"
[ "$(unnumbered)" = 0 ] || fail "$(unnumbered) cheques left unnumbered"
[ "$(sqlq "SELECT MAX(CAST(DOCUMENTO AS INTEGER)) FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_CONTA_CORRENTE = 1 AND CODIGO_ESPECIE_MOVIMENTO = 'CHE'")" = $((9998 + waiting - 1)) ] \
    || fail "numbers: $(sqlq "SELECT DOCUMENTO FROM VANTO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_CONTA_CORRENTE = 1")"

# Nothing is left to print on the account.
status=0
"$host" --db demo.sqlite cheques 237 > out.txt || status=$?
[ "$status" -eq 1 ] && grep -qx 'b_cheque: disabled' out.txt || fail "empty list: $status $(cat out.txt)"

# Banco do Brasil: receipts first, then the faces; the backs cancelled at their printer dialog,
# which goes on with the copies and the list.
rm -rf printed reports
"$host" --db demo.sqlite --receipts --answer ok --answer yes --answer ok --answer yes \
    --answer cancel --answer yes --answer 5 --answer yes cheques 1 > out.txt || fail "BB: $(cat out.txt)"
grep -qx '\[printer\] => (cancelled)' out.txt || fail "backs not cancelled: $(cat out.txt)"
[ -e reports/Versos_dos_Cheques.pdf ] && fail "cancelled backs were kept"
for report in Recibo.pdf Cheques.pdf Copias_dos_Cheques.txt Relacao_Cheques_Emitidos.pdf; do
    grep -qx "\[report\] $work/reports/$report" out.txt || fail "no $report: $(cat out.txt)"
done
grep -q 'Copia: 5/1' reports/Copias_dos_Cheques.txt || fail "copies: $(cat reports/Copias_dos_Cheques.txt)"
grep -qx '\[input\] Informe o número da cópia cheque... => 5' out.txt || fail "copy number: $(cat out.txt)"
echo "cheque command: OK"
