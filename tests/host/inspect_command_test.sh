#!/usr/bin/env bash
# vanto-host inspect and check on the golden remittances, on the returns the bank simulator
# answers them with, and on broken copies.
set -euo pipefail
host=$1
golden=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }

for file in cnab240_credit.REM cnab240_bills.REM cnab240_slips.REM cnab240_taxes.REM \
            bradesco_all_modalities.REM bradesco_cnab240_credit.REM bradesco_cnab240_fgts.REM \
            bradesco_cnab240_pix.REM bradesco_cnab240_taxes.REM hsbc_credit.REM hsbc_gps.REM \
            hsbc_slips.REM itau_credit.REM itau_slips.REM itau_bills.REM itau_gps.REM \
            itau_darf.REM itau_darf_simples.REM itau_gare.REM itau_ipva.REM itau_dpvat.REM \
            itau_pix_key.REM itau_pix_qr.REM bb_credit.REM bb_bills.REM bb_slips.REM bb_taxes.REM \
            santander_credit.TXT santander_bills.TXT santander_slips.TXT santander_taxes.TXT; do
    "$host" check "$golden/$file" > out.txt 2> err.txt || fail "check $file: $(cat out.txt err.txt)"
    [ ! -s out.txt ] || fail "check $file printed: $(cat out.txt)"
    # The bank's answer reads as soundly.
    "$host" bank-return "$golden/$file" -o "$file.ret" > /dev/null || fail "bank-return $file"
    "$host" check "$file.ret" > out.txt || fail "check of the return of $file: $(cat out.txt)"
done

# Citibank answers with no return file; Unibanco's and Safra's returns are of another arrangement,
# which the inspector does not read.
for file in citibank_own_bank.REM citibank_other_banks.REM unibanco_credit.REM \
            unibanco_slips.REM unibanco_taxes.REM safra_cheque.REM safra_slips.REM; do
    "$host" check "$golden/$file" > out.txt 2> err.txt || fail "check $file: $(cat out.txt err.txt)"
    [ ! -s out.txt ] || fail "check $file printed: $(cat out.txt)"
done

# The text view names the layout's fields with their positions and values.
"$host" inspect "$golden/bradesco_all_modalities.REM" > out.txt || fail "inspect"
grep -q "Bradesco 500 (banco 237)" out.txt || fail "inspect layout: $(head -3 out.txt)"
grep -q '^  205-219  valor do pagamento ' out.txt || fail "inspect fields: $(head -30 out.txt)"
grep -qx "Nenhum problema encontrado." out.txt || fail "inspect found problems: $(tail out.txt)"
"$host" inspect "$golden/cnab240_credit.REM" --json > out.json || fail "inspect --json"
python3 -c 'import json,sys; d=json.load(open("out.json")); assert d["layout"]=="FEBRABAN CNAB 240" and d["records"][0]["fields"][0]["name"]=="código do banco" and not d["problems"], d["problems"]' \
    || fail "inspect --json: $(head -c 400 out.json)"

# A broken copy: a letter in segment A's amount, and the batch trailer counting one record more.
python3 - "$golden/cnab240_credit.REM" broken.REM <<'PY'
import sys
lines = open(sys.argv[1], 'rb').read().split(b'\r\n')
lines[2] = lines[2][:129] + b'X' + lines[2][130:]
trailer = next(i for i, line in enumerate(lines) if line[7:8] == b'5')
count = int(lines[trailer][17:23]) + 1
lines[trailer] = lines[trailer][:17] + b'%06d' % count + lines[trailer][23:]
open(sys.argv[2], 'wb').write(b'\r\n'.join(lines))
PY
status=0
"$host" check broken.REM > out.txt || status=$?
[ "$status" -eq 1 ] || fail "check of a broken file exited $status"
grep -q '^linha 3, valor do pagamento (120-134): campo numérico com caracteres não numéricos' out.txt \
    || fail "letter not reported: $(cat out.txt)"
grep -q 'quantidade de registros do lote (18-23): o arquivo diz' out.txt \
    || fail "count not reported: $(cat out.txt)"
"$host" inspect broken.REM > out.txt || fail "inspect of a broken file"
grep -q '! campo numérico' out.txt || fail "inspect did not mark the field"

# A file cut short of its trailer.
head -n -1 "$golden/bb_credit.REM" > cut.REM
"$host" check cut.REM > out.txt && fail "check of a file without trailer passed"
grep -q "Trailler" out.txt || fail "missing trailer not reported: $(cat out.txt)"

# --bank chooses; a bad one is refused.
"$host" check "$golden/cnab240_credit.REM" --bank 104 > /dev/null || fail "check --bank 104"
"$host" check "$golden/cnab240_credit.REM" --bank x > out.txt 2>&1 && fail "--bank x accepted"
grep -q -- "--bank wants a bank code" out.txt || fail "--bank x said: $(cat out.txt)"
echo OK
