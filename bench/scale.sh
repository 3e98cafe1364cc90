#!/usr/bin/env bash
# The whole cycle through the host at scale: the demo's Bradesco payment grown to N items
# (copies of its first title, as the benchmarks grow it), sent, answered by the bank simulator and
# settled, each step's time and peak memory reported. Usage: bench/scale.sh HOST [N] [WORKDIR]
set -euo pipefail
host=$(realpath "$1")
items=${2:-100000}
work=${3:-$(mktemp -d)}
mkdir -p "$work"
cd "$work"
rm -rf demo.sqlite remessa retorno retorno.ret

"$host" --db demo.sqlite init-demo > /dev/null
python3 - demo.sqlite "$items" << 'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
last = 1000000 + int(sys.argv[2]) - 1
for table, keys in (("VANTO_FIN.TITULO_PAGAR", ["SEQUENCIAL_TITULO_PAGAR"]),
                    ("VANTO_FIN.TITULO_PAGAR_MODALIDADE",
                     ["ID_TITULO_PAGAR_MODALIDADE", "SEQUENCIAL_TITULO_PAGAR"]),
                    ("VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO",
                     ["SEQUENCIAL_ITEM_PAGAMENTO", "SEQUENCIAL_TITULO_PAGAR",
                      "ID_TITULO_PAGAR_MODALIDADE"])):
    columns = [row[1] for row in db.execute(f'PRAGMA table_info("{table}")')]
    source = ", ".join("n.k" if c in keys else f'"{c}"' for c in columns)
    db.execute(f'''INSERT INTO "{table}" ({", ".join(f'"{c}"' for c in columns)})
                   WITH RECURSIVE n(k) AS (SELECT 1000000 UNION ALL SELECT k + 1 FROM n
                                           WHERE k < {last})
                   SELECT {source} FROM n, "{table}" WHERE "{keys[0]}" = 101''')
db.commit()
PY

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
