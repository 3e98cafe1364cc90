#!/usr/bin/env bash
# The main job of the demo, end to end, on a database of its own under the demo folder.
set -euo pipefail
host=$(realpath "$1")
demo_dir=$2
mkdir -p "$demo_dir"
cd "$demo_dir"

echo "== Loading the library into the host"
"$host"
