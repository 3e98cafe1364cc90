#!/usr/bin/env bash
# The whole cycle through the host at scale (the soak run): the demo's Bradesco payment grown to
# N items (copies of its first title, as the benchmarks grow it), sent, answered by the bank
# simulator and settled, each step's time and peak memory reported. The run fails unless the file
# passes the check and every item ends settled with its title paid once.
# Usage: bench/scale.sh HOST [N] [WORKDIR]
set -euo pipefail
host=$(realpath "$1")
scripts=$(realpath "$(dirname "$0")/../scripts")
items=${2:-100000}
work=${3:-$(mktemp -d)}
mkdir -p "$work"
cd "$work"
rm -rf demo.sqlite remessa retorno retorno.ret

"$host" --db demo.sqlite init-demo > /dev/null
"$scripts/grow-payment.py" demo.sqlite "$items"

measure() {
    local what=$1
    shift
    /usr/bin/time -o time.txt -f "%e %M" "$@" > out.txt 2>&1 || {
        tail -c 2000 out.txt
        exit 1
    }
    read -r seconds kilobytes < time.txt
    printf '%-28s %8s s %8d MB\n' "$what" "$seconds" $((kilobytes / 1024))
}

measure "send $items items" "$host" --db demo.sqlite send 1
remittance=$(sed -n 's/^\[information\] Arquivo \(.*\) gerado !$/\1/p' out.txt)
"$host" bank-return "$remittance" -o retorno.ret > /dev/null
cp demo.sqlite sent.sqlite
measure "return $items lines" "$host" --db demo.sqlite --answer yes return 237 retorno.ret --process

# What the soak must end with: the whole file settled, each grown title paid once, one movement.
value() { "$host" --db demo.sqlite sql "$1" | tail -n 1; }
"$host" check "$remittance" > check.txt 2>&1 || {
    tail -c 2000 check.txt
    exit 1
}
settled=$(value "SELECT COUNT(*) FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO
                 WHERE SEQUENCIAL_ITEM_PAGAMENTO >= 1000000 AND RETORNO = 'O'")
paid=$(value "SELECT COUNT(*) FROM VANTO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR >= 1000000")
if [ "$settled" != "$items" ] || [ "$paid" != "$items" ]; then
    echo "FAIL: $settled of $items items settled, $paid title payments"
    exit 1
fi
echo "all $items items settled, each title paid once; the remittance passed the check"
