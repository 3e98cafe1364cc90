#!/usr/bin/env bash
# The main job of the demo, end to end, on a database of its own under the demo folder.
set -euo pipefail
host=$(realpath "$1")
demo_dir=$2
mkdir -p "$demo_dir"
cd "$demo_dir"
now="2026-12-15 09:30:00"

echo "== Creating the demo database"
"$host" --db vanto.sqlite init-demo --force

echo "== The host attaches the library to it"
"$host" --db vanto.sqlite --now "$now" attach

echo "== Sending the Bradesco payment (1) to its bank"
"$host" --db vanto.sqlite --now "$now" send 1
"$host" --db vanto.sqlite sql "SELECT SEQUENCIAL_PAGAMENTO, SITUACAO, NOME_ARQUIVO FROM VANTO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1"
ls -l remessa/bradesco/
