#!/usr/bin/env bash
# Takes the pictures of the program's windows under Xvfb and Wine with the
# Japanese font, and keeps them in docs/ as PNG.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
cd "$here"
cmake --preset win64 >/dev/null
cmake --build --preset win64 >/dev/null
. scripts/wine-env.sh build/win64
# A prefix of its own: the title bar's buttons are drawn in Marlett, which
# Debian's Wine does not give a prefix (the letters show instead); the test
# prefix stays as the tests expect it.
export WINEPREFIX="$here/build/win64/wineprefix-pictures"
trap wine_stop EXIT
wine_start
cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
out=build/win64/pictures
rm -rf "$out" && mkdir -p "$out"
TOMELO_PICTURES="$(winepath -w "$out")" WINEDEBUG=-all wine build/win64/tests/win_tests.exe --gtest_filter='*Picture*' >/dev/null
mkdir -p docs
for bmp in "$out"/*.bmp; do
  python3 scripts/bmp-to-png.py "$bmp" "docs/$(basename "${bmp%.bmp}").png"
  echo "docs/$(basename "${bmp%.bmp}").png"
done
