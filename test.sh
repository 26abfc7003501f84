#!/usr/bin/env bash
# Builds all three presets and runs every test: natively, then under Wine,
# on the 64-bit and on the 32-bit program.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh

cmake --preset linux >/dev/null
cmake --build --preset linux
cmake --preset win32 >/dev/null
cmake --build --preset win32
cmake --preset win64 >/dev/null
cmake --build --preset win64

./scripts/check-executables.sh build/win32/tomelo.exe build/win64/tomelo.exe

echo "== native tests"
ctest --preset linux

echo "== tests under Wine, 64-bit"
xvfb-run -a -s "-screen 0 1280x1024x24" ./scripts/wine-ctest.sh build/win64
if ./scripts/runs-32bit-code.sh; then
  echo "== tests under Wine, 32-bit"
  xvfb-run -a -s "-screen 0 1280x1024x24" ./scripts/wine-ctest.sh build/win32
else
  echo "== tests under Wine, 32-bit: built, not run (this machine's kernel does not run 32-bit code)"
fi
