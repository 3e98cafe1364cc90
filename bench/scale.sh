#!/usr/bin/env bash
# The whole cycle through the host at scale: the demo's Bradesco payment grown to N items
# (copies of its first title, as the benchmarks grow it), sent, answered by the bank simulator and
# settled, each step's time and peak memory reported. Usage: bench/scale.sh HOST [N] [WORKDIR]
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
