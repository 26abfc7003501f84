#!/usr/bin/env bash
# Builds the 64-bit program and runs it under Wine with the given files and
# folders, as the Send To menu would: ./run.sh [ITEM...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/setup.sh"

# Without a display, the whole run goes under a virtual one.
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
