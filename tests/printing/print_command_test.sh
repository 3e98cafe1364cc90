#!/usr/bin/env bash
# vanto-host slips and duplicata on a fresh demo database, with a stand-in for the printer
# command that records what it was given: numbers and marks are kept only for what it took.
set -euo pipefail
host=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }

cat > lp-stub <<'STUB'
#!/bin/sh
for a in "$@"; do printf '%s\n' "$a"; done >> "$(dirname "$0")/argv"
for a in "$@"; do last="$a"; done
cat "$last" >> "$(dirname "$0")/printed"
[ -e "$(dirname "$0")/offline" ] && { echo "lp: printer off line"; exit 1; }
exit 0
STUB
chmod +x lp-stub
export VANTO_PRINTER_COMMAND="$work/lp-stub"
sqlq() { "$host" --db demo.sqlite sql "$1" | tail -n +2; }

"$host" --db demo.sqlite init-demo > /dev/null || fail "init-demo"
first=$(( $(sqlq "SELECT MAX(CAST(NUMERO_TITULO_BANCO AS INTEGER)) FROM VANTO_FIN.TITULO_RECEBER") + 1 ))

# Cancelled at the printer dialog: exit 3, nothing printed, nothing numbered.
status=0
"$host" --db demo.sqlite --answer cancel slips bradesco 18451 > out.txt || status=$?
[ "$status" -eq 3 ] || fail "cancel exited $status: $(cat out.txt)"
[ -e printed ] && fail "a cancelled run printed"
[ "$(sqlq "SELECT COUNT(*) FROM VANTO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 70001 AND NUMERO_TITULO_BANCO IS NULL")" = 2 ] || fail "cancel numbered titles"

# A printer that refuses: the error is shown, exit 1, nothing numbered.
touch offline
status=0
"$host" --db demo.sqlite --answer ok slips bradesco 18451 > out.txt || status=$?
[ "$status" -eq 1 ] || fail "offline exited $status: $(cat out.txt)"
grep -q '^\[error\] .*printer off line' out.txt || fail "offline said: $(cat out.txt)"
[ "$(sqlq "SELECT COUNT(*) FROM VANTO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 70001 AND NUMERO_TITULO_BANCO IS NULL")" = 2 ] || fail "refused print numbered titles"
rm -rf offline printed argv reports

# Printed: the preview and the printer bytes kept and announced, the titles numbered in order.
"$host" --db demo.sqlite --answer ok slips bradesco 18451 > out.txt || fail "slips: $(cat out.txt)"
grep -qx '\[printer\] => OK' out.txt || fail "no printer dialog: $(cat out.txt)"
grep -qx "\[report\] $work/reports/Boletos_Bradesco.pdf" out.txt || fail "no preview: $(cat out.txt)"
grep -qx "\[report\] $work/reports/Boletos_Bradesco.prn" out.txt || fail "no printer file: $(cat out.txt)"
head -c 4 reports/Boletos_Bradesco.pdf | grep -q '%PDF' || fail "preview is not a PDF"
cmp -s reports/Boletos_Bradesco.prn printed || fail "the printer got other bytes than kept"
[ "$(wc -l < argv)" -eq 1 ] || fail "the printer command got more than the file: $(cat argv)"
[ "$(sqlq "SELECT NUMERO_TITULO_BANCO || SITUACAO FROM VANTO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 70001 ORDER BY SEQUENCIAL_TITULO_RECEBER" | tr '\n' ' ')" = "${first}I $((first + 1))I " ] || fail "numbers: $(sqlq "SELECT NUMERO_TITULO_BANCO, SITUACAO FROM VANTO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 70001")"

# Every form prints the demo's invoices.
for form in brasil credinosp real quendor; do
    "$host" --db demo.sqlite --answer ok slips $form 18454 > out.txt || fail "$form: $(cat out.txt)"
done
"$host" --db demo.sqlite slips itau 18454 > out.txt 2>&1 && fail "an unknown form printed"
grep -q 'Unknown slip form "itau"' out.txt || fail "unknown form said: $(cat out.txt)"

# Duplicatas: Mirtavalde straight to the printer, Porvelina after the conditions and the dialog.
rm -f printed
"$host" --db demo.sqlite duplicata mirtavalde 18452 > out.txt || fail "mirtavalde: $(cat out.txt)"
grep -q '18452/1' printed || fail "mirtavalde printed: $(cat printed)"
[ "$(sqlq "SELECT GROUP_CONCAT(SITUACAO_DUPLICATA, '') FROM VANTO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 70002")" = II ] || fail "mirtavalde marks"
"$host" --db demo.sqlite --answer "6,50%" --answer ok --answer cancel --answer ok duplicata porvelina 18454 > out.txt || fail "porvelina: $(cat out.txt)"
grep -qx '\[input\] Condições Especiais => 6,50%' out.txt || fail "porvelina conditions: $(cat out.txt)"
[ "$(sqlq "SELECT GROUP_CONCAT(SITUACAO_DUPLICATA, '') FROM (SELECT SITUACAO_DUPLICATA FROM VANTO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 70004 ORDER BY SEQUENCIAL_TITULO_RECEBER)")" = IGI ] || fail "porvelina marks"
echo OK
