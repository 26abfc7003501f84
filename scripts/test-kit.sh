#!/usr/bin/env bash
# Packs the test kit of a Windows build (win64 or win32) into a zip:
#   test-kit.sh BUILD_DIR ZIP [TOMELO_EXE] [TIME]
# The kit holds tomelo.exe (TOMELO_EXE when given: the release's own bytes),
# run-tests.cmd, its report program, every test program and the files that
# they read beside them. Like the release zips it is reproducible: every
# entry has mode 0644, the time TIME (seconds since 1970; the HEAD commit's
# by default), no extra fields and a fixed place. Everything is inside one
# folder named as the zip (tomelo-<version>-tests-win64\), so that an "extract
# here" makes that folder instead of scattering the files.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 2 ] && [ $# -le 4 ] || { echo "usage: $0 BUILD_DIR ZIP [TOMELO_EXE] [TIME]" >&2; exit 2; }
build=$(cd "$1" && pwd)
zip=$(realpath -m "$2")
exe=${3:-$build/tomelo.exe}
time=${4:-$(git -C "$here" log -1 --format=%ct)}

# The test programs are those that run-tests.cmd runs.
read -r -a programs < <(sed -n 's/^set "programs=\(.*\)"\r$/\1/p' "$here/tests/kit/run-tests.cmd")
[ ${#programs[@]} -gt 0 ] || { echo "test-kit.sh: no programs named in run-tests.cmd" >&2; exit 1; }
programs=("${programs[@]/%/.exe}")
read_by_tests=(readme.txt reference.txt MainLayout.h OptionLayout.h)

top=$(basename "$zip" .zip)
staging=$(mktemp -d "${TMPDIR:-/tmp}/tomelo-kit.XXXXXX")
trap 'rm -rf "$staging"' EXIT
stage=$staging/$top
mkdir "$stage"
cp "$exe" "$stage/tomelo.exe"
cp "$here/tests/kit/run-tests.cmd" "$stage/"
cp "$build/tests/test-report.exe" "$stage/"
for f in "${programs[@]}" "${read_by_tests[@]}"; do
  cp "$build/tests/$f" "$stage/"
done
entries=(tomelo.exe run-tests.cmd test-report.exe "${programs[@]}" "${read_by_tests[@]}")
chmod 0644 "$stage"/*
touch -d "@$time" "$stage"/*
mkdir -p "$(dirname "$zip")"
rm -f "$zip"
# -X: no owner or extra time fields; -D: no folder entries (every file's
# name carries its folder, which unpacking makes).
(cd "$staging" && TZ=UTC zip -X -D -9 -q "$zip" "${entries[@]/#/$top/}")
