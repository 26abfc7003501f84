#!/usr/bin/env bash
# Start-up against the floor: tomelo.exe from process start to its main
# window shown with its first paint done, versus a program that shows the
# same window with the least code (bench/startup_floor.cpp), both timed
# inside Wine (bench/launch.cpp --window), in alternating rounds. Prints
# the median of the per-round ratios and their spread.
# Usage: bench/startup.sh [ROUNDS]   (default 15; prints figures, it is no test)
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
rounds=${1:-15}
cd "$(dirname "$0")/.."
here=$(pwd)
. bench/prologue.sh tomelo startup_floor bench_launch

work=$here/build/win64/bench-startup
rm -rf "$work" && mkdir -p "$work"
cp build/win64/tomelo.exe build/win64/startup_floor.exe build/win64/bench_launch.exe "$work/"
printf '[Section]\r\nHistoryType=1\r\nDateFormat="yyyy-mm-dd"\r\n' > "$work/tomelo.ini"
app=$(winepath -w "$work")
wine "$app\\bench_launch.exe" --window "$rounds" "\"$app\\tomelo.exe\"" "\"$app\\startup_floor.exe\"" \
  | tr -d '\r' | tail -n 1
