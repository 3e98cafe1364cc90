#!/bin/sh
# The seed corpora of the fuzz targets, made from the golden remittances: for each reader the
# bank simulator's answers to its bank's remittances (all paid, some rejected, scheduled), and
# for the remittance file check the remittances themselves, each behind the byte that picks its
# bank and layout (see fuzz/harness.h).
#   fuzz/make-seeds.sh HOST OUTPUT_FOLDER
set -eu
host=$(realpath "$1")
out=$2
golden=$(dirname "$0")/../tests/remittance/golden

# The reader and the check's layout choice for a golden file's name.
reader_of() {
    case $1 in
    bradesco_cnab240_*) echo "bradesco_cnab240 1" ;;
    bradesco_*) echo "bradesco 0" ;;
    itau_*) echo "itau 2" ;;
    bb_*) echo "bb 3" ;;
    cnab240_*) echo "cnab240 4" ;;
    santander_*) echo "santander 5" ;;
    real_*) echo "real 6" ;;
    unibanco_*) echo "unibanco 7" ;;
    hsbc_*) echo "hsbc 8" ;;
    safra_*) echo "safra 9" ;;
    citibank_*) echo "- 10" ;;
    esac
}

mkdir -p "$out/check_file"
for remittance in "$golden"/*; do
    name=$(basename "$remittance")
    base=${name%.*}
    set -- $(reader_of "$name")
    reader=$1
    choice=$2
    { printf "\\$(printf %03o "$choice")"; cat "$remittance"; } >"$out/check_file/$base"
    [ "$reader" = - ] && continue
    mkdir -p "$out/$reader"
    "$host" bank-return "$remittance" -o "$out/$reader/$base.paid" >/dev/null
    "$host" bank-return "$remittance" -o "$out/$reader/$base.scheduled" --schedule \
        >/dev/null 2>&1 || true
    # The first item the remittance names, rejected: its key is whatever the simulator accepts,
    # so a refusal only leaves this seed out.
    first=$(grep -a -o -m1 'D1[0-9][0-9]' "$remittance" | head -n1 || true)
    if [ -n "$first" ]; then
        "$host" bank-return "$remittance" -o "$out/$reader/$base.rejected" --reject "$first" \
            >/dev/null 2>&1 || true
    fi
done
# The same answers to the demo's own payments, sent by the host: their lines name the items the
# harness's demo database holds open, so the runs start past the lookups and reach the amount,
# status and settlement checks without waiting for a mutation to hit a key.
demo=$(mktemp -d)
trap 'rm -rf "$demo"' EXIT
(cd "$demo" && "$host" --db demo.sqlite init-demo >/dev/null)
for payment in $("$host" --db "$demo/demo.sqlite" sql \
    "SELECT SEQUENCIAL_PAGAMENTO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SITUACAO = 'A'" |
    tail -n +2); do
    remittance=$(cd "$demo" && "$host" --db demo.sqlite send "$payment" 2>/dev/null |
        sed -n 's/^\[information\] Arquivo \(.*\) gerado \?!$/\1/p')
    [ -n "$remittance" ] || continue
    case $(basename "$(dirname "$remittance")") in
    bradesco) reader=bradesco ;;
    bradescocnab240) reader=bradesco_cnab240 ;;
    brasil) reader=bb ;;
    citibank) continue ;;
    *) reader=$(basename "$(dirname "$remittance")") ;;
    esac
    mkdir -p "$out/$reader"
    base=demo-$payment
    "$host" bank-return "$remittance" -o "$out/$reader/$base.paid" >/dev/null
    "$host" bank-return "$remittance" -o "$out/$reader/$base.scheduled" --schedule \
        >/dev/null 2>&1 || true
    # The payment's first item rejected, under whichever form of its key the layout wrote.
    item=$("$host" --db "$demo/demo.sqlite" sql "SELECT MIN(SEQUENCIAL_ITEM_PAGAMENTO) FROM
        VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = $payment" | tail -n 1)
    for key in "$item" "D$item"; do
        "$host" bank-return "$remittance" -o "$out/$reader/$base.rejected" --reject "$key" \
            >/dev/null 2>&1 && break
    done
done
# A broken file of each kind for every reader: empty, one blank line, the header alone.
for reader in "$out"/*/; do
    reader=$(basename "$reader")
    [ "$reader" = check_file ] && continue
    first=$(ls "$out/$reader" | head -n1)
    head -n1 "$out/$reader/$first" >"$out/$reader/header-only"
    printf '\r\n' >"$out/$reader/blank"
done
