#!/usr/bin/env bash
# Tests run-tests.cmd itself under Wine, on copies of an unpacked kit, in a
# folder whose name holds a blank, a Japanese character and an "&":
# - every program replaced by one that never ends (never-ends.exe): with
#   TOMELO_TEST_TIMEOUT=3 the run ends well within its bound, each program
#   fails as timed out and the report names the test that was running;
# - the script alone, as Explorer runs it from inside the zip: it says to
#   extract the zip and writes no report;
# - a program that Windows cannot start: it says what to do and writes no
#   report.
# Meant for xvfb-run.
#   test-kit-script.sh BUILD_DIR KIT_ZIP
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
zip=$(realpath "$2")
. "$here/wine-env.sh" "$1"
never_ends="$wine_build_dir/tests/never-ends.exe"
[ -f "$never_ends" ] || { echo "test-kit-script.sh: no $never_ends (build the tests first)" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tomelo-kit-script.XXXXXX")
trap 'wine_stop; rm -rf "$work"' EXIT
wine_start
failures=0
fail() { echo "test-kit-script.sh: $*" >&2; failures=$((failures + 1)); }

# Unpacks the kit into a folder of the case's own; prints the kit's folder.
unpack() {
  local into="$work/$1 & 試験"
  mkdir "$into"
  unzip -q "$zip" -d "$into"
  echo "$into/$(basename "$zip" .zip)"
}
programs=$(sed -n 's/^set "programs=\(.*\)"\r$/\1/p' "$here/../tests/kit/run-tests.cmd")

# Runs run-tests.cmd in a kit folder; sets status, output and took.
run_kit() {
  local start=$SECONDS
  status=0
  (cd "$1" && TOMELO_TEST_TIMEOUT=${limit:-} timeout 600 wine cmd /c run-tests.cmd </dev/null) \
    >"$work/out" 2>&1 || status=$?
  output=$(tr -d '\r' <"$work/out")
  took=$((SECONDS - start))
}

echo "== a program that never ends is ended at the limit"
kit=$(unpack hang)
for p in $programs; do cp "$never_ends" "$kit/$p.exe"; done
limit=3 run_kit "$kit"
echo "$output" | sed 's/^/    /'
report="$kit/tomelo-test-report.txt"
count=$(wc -w <<<"$programs")
# Each program waits 3 s; Wine's starts add some. Without the limit the run
# would stop at the first program until timeout ended it after 600 s.
[ "$took" -lt 120 ] || fail "the run took $took s with a limit of 3 s a program"
[ "$status" -eq 1 ] || fail "run-tests.cmd ended with $status, not 1 (failed)"
if [ -f "$report" ]; then
  n=$(grep -c '^  timed out in: StandIn.WaitsForever' "$report" || true)
  [ "$n" -eq "$count" ] || fail "the report names the waiting test $n times, not $count"
  n=$(grep -Ec '^[a-z0-9_]+: FAILED in [0-9.]+ s \(timed out after the limit of 3 s, in StandIn.WaitsForever, and ended' \
    "$report" || true)
  [ "$n" -eq "$count" ] || fail "the report says $n times that a program timed out, not $count"
  grep -q "^Test programs: 0 passed, $count failed" "$report" || fail "the report's summary is not 0 passed, $count failed"
  grep -q '^Time limit per program: 3 s' "$report" || fail "the report does not give the limit"
  [ "$(grep -c 'timed out in StandIn.WaitsForever' <<<"$output")" -eq "$count" ] ||
    fail "the console does not name the waiting test for each program"
  sed 's/^/    | /' "$report" | tr -d '\r'
else
  fail "no report"
fi

# A kit that cannot run: run-tests.cmd ends with 2, its output matches each
# pattern (else the failure that follows it), and it writes no report.
#   expect_cannot_run FOLDER PATTERN FAILURE [PATTERN FAILURE]...
expect_cannot_run() {
  local folder=$1
  shift
  limit='' run_kit "$folder"
  echo "$output" | sed 's/^/    /'
  [ "$status" -eq 2 ] || fail "run-tests.cmd ended with $status, not 2 (could not run)"
  while [ $# -gt 0 ]; do
    grep -q "$1" <<<"$output" || fail "$2"
    shift 2
  done
  [ ! -e "$folder/tomelo-test-report.txt" ] || fail "it wrote a report"
}

echo "== the script alone, as opened inside the zip"
alone="$work/alone & 試験"
mkdir "$alone"
cp "$here/../tests/kit/run-tests.cmd" "$alone/"
expect_cannot_run "$alone" 'Extract All' "it does not say to extract the zip" \
  'No tests ran' "it does not say that no tests ran"

echo "== a program that Windows does not start"
kit=$(unpack refused)
echo "not a program" >"$kit/win_tests.exe"
expect_cannot_run "$kit" 'Cannot start .*win_tests.exe' "it does not name the program that did not start" \
  'Unblock' "it does not say how to unblock the kit"

[ "$failures" -eq 0 ] || { echo "test-kit-script.sh: $failures failed" >&2; exit 1; }
echo "== run-tests.cmd: the limit, the script alone and a refused program, all as expected"
