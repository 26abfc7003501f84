#!/usr/bin/env bash
# Batch mode against the floor: tomelo.exe dating N items in folder mode
# versus a program that makes the same shell requests and nothing else
# (bench/shfileop_baseline.cpp), timed inside Wine from CreateProcessW to
# the end of the wait (bench/launch.cpp), in alternating rounds. Prints each
# size's median of the per-round ratios and their spread.
# Usage: bench/batch.sh [ARCH] [ROUNDS]   (win64 or win32, default win64;
# 15 rounds by default; prints figures, it is no test)
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
arch=${1:-win64}
rounds=${2:-15}
cd "$(dirname "$0")/.."
here=$(pwd)
. bench/prologue.sh "$arch" tomelo shfileop_baseline bench_launch

work=$here/$bench_build/bench
rm -rf "$work" && mkdir -p "$work/app" "$work/items"
cp "$bench_build"/tomelo.exe "$bench_build"/shfileop_baseline.exe "$bench_build"/bench_launch.exe "$work/app/"
# Folder mode, a date folder without date elements: "dated".
printf '[Section]\r\nHistoryType=1\r\nDateFormat="'"'"'dated'"'"'"\r\n' > "$work/app/tomelo.ini"
app=$(winepath -w "$work/app")

# Items by count and size; the names are relative, so that 1000 of them fit
# one command line; the programs run in the items' folder.
for size in "1 8388608" "100 4096" "1000 1024"; do
  set -- $size
  n=$1 bytes=$2
  rm -rf "${work:?}/items" && mkdir -p "$work/items"
  names=""
  for i in $(seq 1 "$n"); do
    head -c "$bytes" /dev/urandom > "$work/items/item$i.txt"
    names+=" item$i.txt"
  done
  echo "== $n item(s) of $bytes bytes"
  (cd "$work/items" && wine "$app\\bench_launch.exe" "$rounds" dated \
     "\"$app\\tomelo.exe\"$names" "\"$app\\shfileop_baseline.exe\" dated$names") | tr -d '\r' | tail -n 1
  [ "$(ls "$work/items" | wc -l)" -eq "$n" ] || { echo "a copy was left behind" >&2; exit 1; }
done
