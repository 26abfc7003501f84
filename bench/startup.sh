#!/usr/bin/env bash
# Start-up against the floor: tomelo.exe from process start to its main
# window shown with its first paint done, versus a program that shows the
# same window with the least code (bench/startup_floor.cpp), both timed
# inside Wine (bench/launch.cpp --window), in alternating rounds. Prints
# the median of the per-round ratios and their spread, then where the time
# of each goes: the median time of each phase of the start and the median
# time from the start to its end, from bench builds of both that mark them
# (bench/startup_phases.cpp), and those builds' whole starts as above.
# Usage: bench/startup.sh [ARCH] [ROUNDS]   (win64 or win32, default win64;
# 15 rounds by default; prints figures, it is no test)
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
arch=${1:-win64}
rounds=${2:-15}
cd "$(dirname "$0")/.."
here=$(pwd)
. bench/prologue.sh "$arch" tomelo startup_floor tomelo_phases startup_floor_phases bench_launch

work=$here/$bench_build/bench-startup
rm -rf "$work" && mkdir -p "$work"
for program in tomelo startup_floor tomelo_phases startup_floor_phases bench_launch; do
  cp "$bench_build/$program.exe" "$work/"
done
printf '[Section]\r\nHistoryType=1\r\nDateFormat="yyyy-mm-dd"\r\n' > "$work/tomelo.ini"
app=$(winepath -w "$work")
wine "$app\\bench_launch.exe" --window "$rounds" "\"$app\\tomelo.exe\"" "\"$app\\startup_floor.exe\"" \
  | tr -d '\r' | tail -n 1
wine "$app\\bench_launch.exe" --phases "$rounds" "\"$app\\tomelo_phases.exe\"" "\"$app\\startup_floor_phases.exe\"" \
  | tr -d '\r'
