#!/usr/bin/env bash
# Every text of the screens has its Spanish and English translation: each .ts file must be exactly
# what lupdate makes of the sources (no text missing, none left over) with no entry unfinished.
set -euo pipefail
lupdate=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$root"/i18n/vantofin_*.ts; do
    name=$(basename "$ts")
    cp "$ts" "$work/$name"
    "$lupdate" -silent -no-obsolete -locations none "$root/src" "$root/host" -ts "$work/$name" \
        2> "$work/lupdate.err" || { cat "$work/lupdate.err"; exit 1; }
    if ! diff -u "$ts" "$work/$name" > "$work/diff"; then
        echo "FAIL: $name is not up to date with the sources (run lupdate, then translate):"
        cat "$work/diff"
        status=1
    fi
    unfinished=$(grep -c 'type="unfinished"\|<translation></translation>\|<translation/>' "$ts" || true)
    if [ "$unfinished" != 0 ]; then
        echo "FAIL: $name has $unfinished unfinished entries:"
        grep -B3 'type="unfinished"\|<translation></translation>\|<translation/>' "$ts"
        status=1
    fi
done
exit $status
