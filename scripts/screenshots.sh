#!/usr/bin/env bash
# Retakes the README's screenshots from the real program under a virtual display: a fresh demo
# database, payment 1 sent and answered by the bank simulator, then `vanto-host screenshots`
# photographs the main window, the return screen with that return loaded, the inspector on the
# sent file and the preview of an invoice's slips.
#
#   scripts/screenshots.sh [HOST] [FOLDER]     (defaults: build/host/vanto-host, docs/screenshots)
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")
host=$(realpath "${1:-$root/build/host/vanto-host}")
folder=$(realpath -m "${2:-$root/docs/screenshots}")
command -v xvfb-run > /dev/null || { echo "xvfb-run is missing (Debian package xvfb)." >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$host" --db vanto.sqlite init-demo > /dev/null
out=$("$host" --db vanto.sqlite send 1)
remittance=$(sed -n 's/^\[information\] Arquivo \(.*\) gerado !$/\1/p' <<< "$out")
[ -f "$remittance" ] || { echo "payment 1 was not sent: $out" >&2; exit 1; }
"$host" bank-return "$remittance" -o retorno.ret --reject D105 > /dev/null

mkdir -p "$folder"
# A fixed size and the usual fonts, so that the pictures come out the same on every machine;
# printing goes to a stand-in, never to a printer.
VANTO_PRINTER_COMMAND=true QT_QPA_PLATFORM=xcb LANG=C.UTF-8 \
    xvfb-run -a -s "-screen 0 1280x800x24" \
    "$host" --db vanto.sqlite screenshots "$folder" 237 "$work/retorno.ret" 18451
