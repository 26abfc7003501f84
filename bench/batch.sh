#!/usr/bin/env bash
# Batch mode against the bare shell copy: tomelo.exe dating N items versus a
# program that only calls SHFileOperationW for the same items with the same
# request, both under Wine, runs alternating, medians and their ratio.
# Usage: bench/batch.sh [ROUNDS]   (prints figures; it is not a test)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
rounds=${1:-9}
cd "$here"
./scripts/setup.sh
cmake --preset win64 >/dev/null
cmake --build --preset win64 --target tomelo shfileop_baseline >/dev/null
. scripts/wine-env.sh build/win64
trap wine_stop EXIT
wine_start

work=build/win64/bench
rm -rf "$work" && mkdir -p "$work/app" "$work/items"
cp build/win64/tomelo.exe "$work/app/"
# A pattern without date elements: the dated sibling of a.txt is a-gen.txt.
printf '[Section]\r\nHistoryType=0\r\nDateAddPosition=1\r\nDateFormat="'"'"'-gen'"'"'"\r\n' > "$work/app/tomelo.ini"
wdir=$(winepath -w "$work/items")

now() { date +%s%N; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

for n in 1 100; do
  rm -f "$work/items/"*
  tomelo_args=()
  baseline_args=()
  for i in $(seq 1 "$n"); do
    head -c 4096 /dev/urandom > "$work/items/item$i.txt"
    tomelo_args+=("$wdir\\item$i.txt")
    baseline_args+=("$wdir\\item$i.txt" "$wdir\\item$i-gen.txt")
  done
  : > "$work/tomelo.ms"
  : > "$work/baseline.ms"
  for r in $(seq 1 "$rounds"); do
    t0=$(now); wine "$work/app/tomelo.exe" "${tomelo_args[@]}"; t1=$(now)
    echo $(( (t1 - t0) / 1000000 )) >> "$work/tomelo.ms"
    [ "$(ls "$work/items" | grep -c -- -gen)" -eq "$n" ] || { echo "tomelo made no copies" >&2; exit 1; }
    rm -f "$work/items/"*-gen.txt
    t0=$(now); wine build/win64/shfileop_baseline.exe "${baseline_args[@]}"; t1=$(now)
    echo $(( (t1 - t0) / 1000000 )) >> "$work/baseline.ms"
    [ "$(ls "$work/items" | grep -c -- -gen)" -eq "$n" ] || { echo "baseline made no copies" >&2; exit 1; }
    rm -f "$work/items/"*-gen.txt
  done
  mt=$(median < "$work/tomelo.ms")
  mb=$(median < "$work/baseline.ms")
  printf '%3d item(s), %d rounds: tomelo %s ms, bare SHFileOperationW %s ms, ratio %s\n' \
    "$n" "$rounds" "$mt" "$mb" "$(awk -v a="$mt" -v b="$mb" 'BEGIN {printf "%.3f", a / b}')"
done
