# Sourced by the kill tests, after `set -euo pipefail`, with the host binary as $1: a work folder
# of their own that goes at exit, taking with it the run under test if it is still alive.
host=$1
scripts=$(realpath "$(dirname "$0")/../../scripts")
work=$(mktemp -d)
trap '[ -z "${pid:-}" ] || kill -9 "$pid" 2> /dev/null || true; rm -rf "$work"' EXIT
cd "$work"
value() { "$host" --db demo.sqlite sql "$1" | tail -n 1; }
