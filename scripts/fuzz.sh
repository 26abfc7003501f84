#!/usr/bin/env bash
# Fuzzes every parser of the core, two targets at a time.
#
#   fuzz.sh [SECONDS]   explores for SECONDS each (default 60): what the
#                       hosted workflow runs. New inputs the fuzzer keeps stay
#                       in build/fuzz/corpus/ and feed the next run.
#   fuzz.sh --runs N    the gate that ./test.sh runs: N inputs each from
#                       -seed=1 and the committed seeds alone, so that two
#                       runs of one commit try the same inputs.
#
# Inputs that find something go to fuzz/crashes/<target>/; the script fails
# when any target does. Copy a failing input into fuzz/corpus/<target>/ once
# its fault is mended, so that ./test.sh replays it from then on.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
usage() { echo "usage: $0 [SECONDS] | --runs N" >&2; exit 2; }
is_count() { case "$1" in ''|*[!0-9]*) return 1 ;; esac; }
if [ "${1:-}" = "--runs" ]; then
  if [ $# -ne 2 ] || ! is_count "$2"; then usage; fi
  limit=(-seed=1 -runs="$2")
  work=build/fuzz/gate
  what="$2 runs"
  # A fresh working folder each time: what an earlier run kept would change
  # the inputs tried.
  rm -rf "$work"
else
  [ $# -le 1 ] || usage
  seconds="${1:-60}"
  is_count "$seconds" || usage
  limit=(-max_total_time="$seconds")
  work=build/fuzz/corpus
  what="${seconds}s"
fi

./scripts/setup.sh --fuzz || exit 1
cmake --preset fuzz >/dev/null && cmake --build --preset fuzz || exit 1

# One target per file of fuzz/targets, as the build makes them.
targets=()
for source in fuzz/targets/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
logs=build/fuzz/logs
mkdir -p "$logs"

run_target() {
    local t="$1" crashes="fuzz/crashes/$1"
    mkdir -p "$work/$t" "$crashes"
    local dict=()
    [ -f "fuzz/dict/$t.dict" ] && dict=(-dict="fuzz/dict/$t.dict")
    # The first folder takes what the fuzzer finds; the committed seeds are only read.
    "build/fuzz/fuzz/fuzz_$t" "${limit[@]}" -timeout=10 -rss_limit_mb=1024 \
        -print_final_stats=1 -artifact_prefix="$crashes/" "${dict[@]}" \
        "$work/$t" "fuzz/corpus/$t" >"$logs/$t.log" 2>&1
}

declare -A status
running=()
names=()
started=$SECONDS
for t in "${targets[@]}"; do
    if [ ${#running[@]} -ge 2 ]; then
        wait "${running[0]}"; status[${names[0]}]=$?
        running=("${running[@]:1}"); names=("${names[@]:1}")
    fi
    echo "fuzz: $t for $what"
    run_target "$t" &
    running+=($!); names+=("$t")
done
for k in "${!running[@]}"; do
    wait "${running[$k]}"; status[${names[$k]}]=$?
done

failed=0
printf '%-18s %12s %10s %8s  %s\n' target executions exec/s seconds result
for t in "${targets[@]}"; do
    log="$logs/$t.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
    if [ "${status[$t]}" -eq 0 ]; then
        result=ok
    else
        failed=1
        result="FAILED ($(grep -m1 -E 'property failed|ERROR: |SUMMARY: ' "$log")) see $log, fuzz/crashes/$t/"
    fi
    printf '%-18s %12s %10s %8s  %s\n' "$t" "${runs:-?}" "${speed:-?}" "${took:-?}" "$result"
done
echo "fuzz: $((SECONDS - started))s in all, two targets at a time"
exit $failed
