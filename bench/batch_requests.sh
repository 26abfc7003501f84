#!/usr/bin/env bash
# Which request of the batch costs more per item as the batch grows: the
# batch (folder mode) timed against the floor (bench/shfileop_baseline.cpp)
# at 100 and 1000 items of 1 KB, with each kind of tomelo's requests taken
# out in turn (bench/batch_requests.cpp). Prints, per kind taken out,
# tomelo's extra time per item over the floor's at both sizes (the time of a
# run over the number of items), and the extra of each added item (the
# growth of the time from 100 to 1000 items over 900), where the start-up
# of either program no longer counts.
# Usage: bench/batch_requests.sh [ARCH] [ROUNDS]   (win64 or win32, default
# win64; 5 rounds by default; KINDS="..." times only those kinds; prints
# figures, it is no test)
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
arch=${1:-win64}
rounds=${2:-5}
cd "$(dirname "$0")/.."
here=$(pwd)
. bench/prologue.sh "$arch" batch_requests shfileop_baseline bench_launch

work=$here/$bench_build/bench-requests
rm -rf "$work" && mkdir -p "$work/app"
: > "$work/request-times.txt"
cp "$bench_build"/batch_requests.exe "$bench_build"/shfileop_baseline.exe "$bench_build"/bench_launch.exe "$work/app/"
printf '[Section]\r\nHistoryType=1\r\nDateFormat="'"'"'dated'"'"'"\r\n' > "$work/app/batch_requests.ini"
cp "$work/app/batch_requests.ini" "$work/app/tomelo.ini"
app=$(winepath -w "$work/app")

declare -A extra times
# Where both programs write the time of each kind of request, a line a run.
times_file=$(winepath -w "$work/request-times.txt")
kinds=${KINDS:-"nothing long-names attributes clock owner copy"}
for n in 100 1000; do
  rm -rf "${work:?}/items" && mkdir -p "$work/items"
  names=""
  for i in $(seq 1 "$n"); do
    head -c 1024 /dev/urandom > "$work/items/item$i.txt"
    names+=" item$i.txt"
  done
  for kind in $kinds; do
    line=$(cd "$work/items" && TOMELO_BENCH_TIMES="$times_file" TOMELO_BENCH_WITHOUT=$kind wine "$app\\bench_launch.exe" "$rounds" dated \
             "\"$app\\batch_requests.exe\"$names" "\"$app\\shfileop_baseline.exe\" dated$names" | tr -d '\r' | tail -n 1)
    # "median A ms : B ms, median ratio ..."
    extra[$kind,$n]=$(echo "$line" | awk -v n="$n" '{ printf "%.3f", ($2 - $5) / n }')
    times[$kind,$n]=$(echo "$line" | awk '{ print $2, $5 }')
    echo "without $kind, $n items: $line" >&2
  done
done
printf '%-12s %16s %16s %22s\n' "taken out" "extra/item, 100" "extra/item, 1000" "extra per added item"
for kind in $kinds; do
  added=$(echo "${times[$kind,100]} ${times[$kind,1000]}" | awk '{ printf "%.3f", (($3 - $1) - ($4 - $2)) / 900 }')
  printf '%-12s %16s %16s %22s\n' "$kind" "${extra[$kind,100]}" "${extra[$kind,1000]}" "$added"
done

# Where the time went inside each program, per item: the mean over the
# runs of each kind's time, and how many requests of it an item made.
echo
echo "inside the programs, ms per item (requests per item):"
tr -d '\r' < "$work/request-times.txt" | awk '
  {
    key = $1 " without " substr($2, 9) ", " substr($3, 7) " items"
    n = substr($3, 7) + 0
    runs[key]++
    for (i = 4; i <= NF; i++) {
      split($i, kv, "="); split(kv[2], tc, "/")
      sum[key, kv[1]] += tc[1] / n; count[key, kv[1]] += (tc[2] == "" ? 0 : tc[2] / n)
      kinds[key] = kinds[key] (index(kinds[key], " " kv[1] " ") ? "" : " " kv[1] " ")
      if (!(key in order)) { order[key] = ++keys; names[keys] = key }
    }
  }
  END {
    for (k = 1; k <= keys; k++) {
      key = names[k]; line = key ":"
      m = split(kinds[key], list, " ")
      for (j = 1; j <= m; j++) if (list[j] != "") {
        line = line sprintf(" %s %.3f", list[j], sum[key, list[j]] / runs[key])
        if (list[j] != "whole") line = line sprintf(" (%.2f)", count[key, list[j]] / runs[key])
      }
      print line
    }
  }'
