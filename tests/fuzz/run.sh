#!/usr/bin/env bash
# Runs every fuzz target (or those named) for RUNS inputs each, starting
# from the delivered data files, and prints one summary line per target.
#   tests/fuzz/run.sh [build folder] [target ...]   RUNS=1000000 by default
set -uo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$top/build-fuzz}"
shift || true
runs="${RUNS:-1000000}"
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(number_reader settings names_file cities_file time_zone_file
                                     atlas_exchange input_rules editor_text options_file)
seed_for() {
    case "$1" in
        settings) echo "$top/tests/fuzz/seeds/settings" ;;
        names_file) echo "$top/data/NAMES.FIL" ;;
        cities_file) echo "$top/data/GA_MA.LL" ;;
        time_zone_file) echo "$top/data/TZ.DAT" ;;
        options_file) echo "$top/data/OPTIONS.OPT" ;;
        *) echo "$top/tests/fuzz/seeds/$1" ;;
    esac
}
for t in "${targets[@]}"; do
    corpus="$build/fuzz-corpus/$t"
    mkdir -p "$corpus" "$build/fuzz-artifacts"
    seed="$(seed_for "$t")"
    if [ -f "$seed" ]; then cp "$seed" "$corpus/"; elif [ -d "$seed" ]; then cp "$seed"/* "$corpus/" 2>/dev/null; fi
    log="$build/fuzz-$t.log"
    "$build/tests/fuzz/${t}_fuzz" "$corpus" -runs="$runs" -timeout=1 -rss_limit_mb=2048 -max_len=4096 \
        -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/$t-" >"$log" 2>&1
    status=$?
    done_runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
    echo "$t: status $status, ${done_runs:-?} inputs, $(grep -c 'ERROR: \|runtime error\|property failed\|timeout' "$log") reports"
done
