#!/usr/bin/env bash
# Fuzzes every parser of the core for SECONDS each (default 60), two targets
# at a time. Inputs that find something go to fuzz/crashes/<target>/; the
# script fails when any target does. New inputs the fuzzer keeps stay in
# build/fuzz/corpus/; copy a failing one into fuzz/corpus/<target>/ once its
# fault is mended, so that ./test.sh replays it from then on.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
case "$seconds" in ''|*[!0-9]*) echo "usage: $0 [SECONDS]" >&2; exit 2 ;; esac

./scripts/setup.sh --fuzz || exit 1
cmake --preset fuzz >/dev/null && cmake --build --preset fuzz || exit 1

# One target per file of fuzz/targets, as the build makes them.
targets=()
for source in fuzz/targets/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
logs=build/fuzz/logs
mkdir -p "$logs"

run_target() {
    local t="$1" work="build/fuzz/corpus/$1" crashes="fuzz/crashes/$1"
    mkdir -p "$work" "$crashes"
    local dict=()
    [ -f "fuzz/dict/$t.dict" ] && dict=(-dict="fuzz/dict/$t.dict")
    # The first folder takes what the fuzzer finds; the committed seeds are only read.
    "build/fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
        -print_final_stats=1 -artifact_prefix="$crashes/" "${dict[@]}" \
        "$work" "fuzz/corpus/$t" >"$logs/$t.log" 2>&1
}

declare -A status
running=()
names=()
for t in "${targets[@]}"; do
    if [ ${#running[@]} -ge 2 ]; then
        wait "${running[0]}"; status[${names[0]}]=$?
        running=("${running[@]:1}"); names=("${names[@]:1}")
    fi
    echo "fuzz: $t for ${seconds}s"
    run_target "$t" &
    running+=($!); names+=("$t")
done
for k in "${!running[@]}"; do
    wait "${running[$k]}"; status[${names[$k]}]=$?
done

failed=0
printf '%-18s %12s %10s  %s\n' target executions exec/s result
for t in "${targets[@]}"; do
    log="$logs/$t.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    if [ "${status[$t]}" -eq 0 ]; then
        result=ok
    else
        failed=1
        result="FAILED ($(grep -m1 -E 'property failed|ERROR: |SUMMARY: ' "$log")) see $log, fuzz/crashes/$t/"
    fi
    printf '%-18s %12s %10s  %s\n' "$t" "${runs:-?}" "${speed:-?}" "$result"
done
exit $failed
