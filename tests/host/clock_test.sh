#!/usr/bin/env bash
# One clock for the host and the plug-in: what `--now` fixes is what the library's files carry
# (file name and header), and without it both read the machine's time.
set -euo pipefail
host=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }

# The file the run announced, as the host printed it.
announced() { sed -n 's/^\[information\] Arquivo \(.*\.REM\) gerado !$/\1/p' "$1"; }
# Characters FIRST..LAST (1-based) of the file's first record.
header() { head -n 1 "$1" | cut -c "$2-$3"; }

"$host" --db demo.sqlite init-demo > /dev/null || fail "init-demo"

# A clock the machine's cannot be: more than a year back, at a time of its own.
day=$(date -d '-400 days' +%Y-%m-%d)
"$host" --db demo.sqlite --now "$day 04:05:06" send 1 > out.txt || fail "send 1: $(cat out.txt)"
file=$(announced out.txt)
[ -f "$file" ] || fail "send 1 announced no file: $(cat out.txt)"
[[ "$(basename "$file")" =~ ^PG$(date -d "$day" +%d%m)[0-9]{2}\.REM$ ]] ||
    fail "Bradesco file name $(basename "$file") is not of $day"
[ "$(header "$file" 79 86)" = "$(date -d "$day" +%Y%m%d)" ] || fail "Bradesco header date: $(header "$file" 79 86)"
[ "$(header "$file" 87 92)" = "040506" ] || fail "Bradesco header time: $(header "$file" 87 92)"

"$host" --db demo.sqlite --now "$day 23:59:58" send 2 > out.txt || fail "send 2: $(cat out.txt)"
file=$(announced out.txt)
[ -f "$file" ] || fail "send 2 announced no file: $(cat out.txt)"
[[ "$(basename "$file")" =~ ^PG$(date -d "$day" +%d%m)[0-9]{2}\.REM$ ]] ||
    fail "Itaú file name $(basename "$file") is not of $day"
[ "$(header "$file" 144 151)" = "$(date -d "$day" +%d%m%Y)" ] || fail "Itaú header date: $(header "$file" 144 151)"
[ "$(header "$file" 152 157)" = "235958" ] || fail "Itaú header time: $(header "$file" 152 157)"

# No --now: the file is stamped with the machine's time, between the moments before and after.
"$host" --db demo.sqlite init-demo --force > /dev/null || fail "init-demo --force"
before=$(date +%Y%m%d%H%M%S)
"$host" --db demo.sqlite send 1 > out.txt || fail "send 1 on the machine's clock: $(cat out.txt)"
after=$(date +%Y%m%d%H%M%S)
file=$(announced out.txt)
[ -f "$file" ] || fail "send 1 on the machine's clock announced no file: $(cat out.txt)"
stamp=$(header "$file" 79 92)
[[ ! "$stamp" < "$before" && ! "$stamp" > "$after" ]] || fail "header stamp $stamp is not between $before and $after"
name=$(basename "$file")
[[ "$name" =~ ^PG(${before:6:2}${before:4:2}|${after:6:2}${after:4:2})[0-9]{2}\.REM$ ]] ||
    fail "file name $name is not of the day of $before or $after"
echo "clock: all checks passed"
