#!/usr/bin/env bash
# Builds the 64-bit program and runs it under Wine with the given files and
# folders, as the Send To menu would: ./run.sh [ITEM...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# Without items the program opens its window, which needs a display that
# someone can see; with items it only dates them, and a virtual one will do.
if [ -z "${DISPLAY:-}" ] && [ $# -eq 0 ]; then
  echo "run.sh: no display (DISPLAY is not set) to show the window on." >&2
  echo "Run it on a desktop, or give files or folders to date: ./run.sh ITEM..." >&2
  exit 2
fi

"$here/scripts/setup.sh"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$here/run.sh" "$@"
fi

items=()
for item in "$@"; do
  items+=("$(realpath -m -- "$item")")
done

(cd "$here" && cmake --preset win64 >/dev/null && cmake --build --preset win64 --target tomelo >/dev/null)

. "$here/scripts/wine-env.sh" "$here/build/win64"
trap wine_stop EXIT
wine_start
args=()
for item in "${items[@]}"; do
  args+=("$(winepath -w "$item")")
done
wine "$here/build/win64/tomelo.exe" "${args[@]}"
