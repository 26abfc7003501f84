#!/usr/bin/env bash
# Builds all three presets and runs every test: natively, then under Wine,
# on the 64-bit and on the 32-bit program. The Japanese prefix's tests run
# as a user of Windows runs them, from the test kit unpacked outside the
# repository; the Western prefixes' and the build's own through ctest.
set -euo pipefail
cd "$(dirname "$0")"
# clang and libFuzzer too: every fuzz target runs below.
./scripts/setup.sh --fuzz

echo "== the CI workflow, linted"
node scripts/workflow-lint/lint.cjs .github/workflows/*.yml
echo "== the guide: the shipped texts are the wrap of docs/src (BudouX), and textlint passes"
node scripts/wrap-guide/wrap.cjs --check
(cd scripts/textlint && npx --no-install textlint --config .textlintrc.cjs ../../docs/src/readme.txt ../../docs/src/reference.txt)

cmake --preset linux >/dev/null
cmake --build --preset linux
cmake --preset win32 >/dev/null
cmake --build --preset win32
cmake --preset win64 >/dev/null
cmake --build --preset win64

./scripts/check-executables.sh build/win32/tomelo.exe build/win64/tomelo.exe

echo "== native tests (the fuzz targets' committed seeds replayed among them)"
ctest --preset linux

# The same inputs on every run of a commit, so that a change that breaks a
# property cannot land: the two faults that once landed with every check green
# were found within 2,500 runs from this seed. Exploration by time is the hosted
# workflow's (scripts/fuzz.sh SECONDS).
echo "== fuzz targets, a fixed number of runs from a fixed seed"
./scripts/fuzz.sh --runs 50000

version=$(sed -n 's/^project(Tomelo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
# The programs that the kit runs in the Japanese prefix; ctest runs the rest.
kit_programs='^(core_tests|win_tests|utf8_tests)$'
for preset in win64 win32; do
  ./scripts/test-kit.sh "build/$preset" "build/$preset/tomelo-$version-tests-$preset.zip"
done

echo "== tests under Wine, 64-bit: the test kit"
xvfb-run -a -s "-screen 0 1280x1024x24" ./scripts/run-test-kit.sh build/win64 "build/win64/tomelo-$version-tests-win64.zip"
echo "== the test kit's script: its time limit, and a kit that cannot run"
xvfb-run -a -s "-screen 0 1280x1024x24" ./scripts/test-kit-script.sh build/win64 "build/win64/tomelo-$version-tests-win64.zip"
echo "== tests under Wine, 64-bit: the test kit in the Western prefix, from a folder its code page cannot write"
TOMELO_WINE_SYSTEM=western xvfb-run -a -s "-screen 0 1280x1024x24" ./scripts/run-test-kit.sh build/win64 "build/win64/tomelo-$version-tests-win64.zip"
echo "== tests under Wine, 64-bit: the Western prefixes and the build's own"
xvfb-run -a -s "-screen 0 1280x1024x24" ./scripts/wine-ctest.sh build/win64 -E "$kit_programs"
if ./scripts/runs-32bit-code.sh; then
  echo "== tests under Wine, 32-bit: the test kit"
  xvfb-run -a -s "-screen 0 1280x1024x24" ./scripts/run-test-kit.sh build/win32 "build/win32/tomelo-$version-tests-win32.zip"
  echo "== tests under Wine, 32-bit: the Western prefixes and the build's own"
  xvfb-run -a -s "-screen 0 1280x1024x24" ./scripts/wine-ctest.sh build/win32 -E "$kit_programs"
else
  echo "== tests under Wine, 32-bit: built and packed, not run (this machine's kernel does not run 32-bit code)"
fi
