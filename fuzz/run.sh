#!/bin/sh
# Runs fuzz targets one after the other, each for SECONDS, on its corpus (BUILD/corpus/TARGET,
# grown by the runs) started from the seeds (BUILD/seeds/TARGET). A crashing input is written to
# BUILD/crashes/TARGET/ and the next target runs; the exit status says whether any crashed.
#   fuzz/run.sh BUILD SECONDS TARGET...
set -u
build=$1
seconds=$2
shift 2
failed=""
for target in "$@"; do
    mkdir -p "$build/corpus/$target" "$build/crashes/$target" "$build/seeds/$target"
    echo "== $target: $seconds s"
    # A return that takes longer than 10 s to load is a hang; the harness holds one demo
    # database, so a few hundred MB are plenty.
    if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
        -print_final_stats=1 -artifact_prefix="$build/crashes/$target/" \
        "$build/corpus/$target" "$build/seeds/$target" 2>"$build/fuzz-$target.log"; then
        failed="$failed $target"
        tail -n 40 "$build/fuzz-$target.log"
    fi
    grep -E '^stat::number_of_executed_units|^Done|SUMMARY' "$build/fuzz-$target.log" || true
done
if [ -n "$failed" ]; then
    echo "crashed:$failed (inputs under $build/crashes/)"
    exit 1
fi
