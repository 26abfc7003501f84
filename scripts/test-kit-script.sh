#!/usr/bin/env bash
# Tests run-tests.cmd itself under Wine, on copies of an unpacked kit, in a
# folder whose name holds a blank, a Japanese character and an "&":
# - the script is ASCII and calls its reporter by its full path;
# - every program replaced by one that never ends (never-ends.exe): with
#   TOMELO_TEST_TIMEOUT=3 the run ends well within its bound, each program
#   fails as timed out and the report names the test that was running;
#   each made, mid-test, what only a test's destructors undo (its temporary
#   folder, a drive letter, with TOMELO_TESTS_USE_MY_FOLDERS=1 the user's
#   shortcut moved aside), and after the run left-behind.exe finds none of
#   it and the user's shortcut is back (the drive letter as Wine's side
#   sees it: a mapping that the prefix's wineserver holds, which
#   QueryDosDevice reads);
# - the script alone, as Explorer runs it from inside the zip: it says to
#   extract the zip and writes no report;
# - a program that Windows cannot start: it says, in Japanese and English,
#   what stops a program (Smart App Control, Defender, a damaged download,
#   never "unblock") and writes no report.
# Meant for xvfb-run.
#   test-kit-script.sh BUILD_DIR KIT_ZIP
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
zip=$(realpath "$2")
. "$here/wine-env.sh" "$1"
never_ends="$wine_build_dir/tests/never-ends.exe"
left_behind="$wine_build_dir/tests/left-behind.exe"
for program in "$never_ends" "$left_behind"; do
  [ -f "$program" ] || { echo "test-kit-script.sh: no $program (build the tests first)" >&2; exit 1; }
done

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
script="$here/../tests/kit/run-tests.cmd"
programs=$(sed -n 's/^set "programs=\(.*\)"\r$/\1/p' "$script")

echo "== the script: ASCII, and its reporter called by its full path"
# cmd reads a script in the console's code page: a byte past ASCII would
# read differently on every system.
if LC_ALL=C grep -n '[^[:print:][:space:]]' "$script"; then fail "run-tests.cmd holds a character past ASCII"; fi
# Without its folder, cmd finds no program in the current folder where
# NoDefaultCurrentDirectoryInExePath is set (Wine's cmd ignores it, so this
# is read from the script).
calls=$(grep -Eiv '^ *(rem|echo) ' "$script" | grep -c 'test-report\.exe' || true)
full=$(grep -Eiv '^ *(rem|echo) ' "$script" | grep -c '"%~dp0test-report\.exe"' || true)
[ "$calls" -gt 0 ] && [ "$calls" -eq "$full" ] ||
  fail "run-tests.cmd calls test-report.exe $calls times, $full of them as \"%~dp0test-report.exe\""

# Runs run-tests.cmd in a kit folder; sets status, output and took.
run_kit() {
  local start=$SECONDS
  status=0
  (cd "$1" && TOMELO_TEST_TIMEOUT=${limit:-} timeout 600 wine cmd /c run-tests.cmd </dev/null) \
    >"$work/out" 2>&1 || status=$?
  output=$(tr -d '\r' <"$work/out")
  took=$((SECONDS - start))
}

echo "== a program that never ends is ended at the limit, and what it left is undone"
kit=$(unpack hang)
for p in $programs; do cp "$never_ends" "$kit/$p.exe"; done
# The user's own shortcut, which each stand-in moves aside and replaces.
desktop="$WINEPREFIX/drive_c/users/$(id -un)/Desktop"
mkdir -p "$desktop"
users_shortcut="$desktop/トメロ・・.lnk"
printf "the user's own shortcut" >"$users_shortcut"
before_run=$(wine "$left_behind" | tr -d '\r')
TOMELO_TESTS_USE_MY_FOLDERS=1 limit=3 run_kit "$kit"
after_run=$(wine "$left_behind" | tr -d '\r')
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
  for made in 'temporary folder [^[:space:]]' 'drive letter [A-Z]:' 'shortcut [^[:space:]]'; do
    n=$(cat "$kit"/logs/*.log | grep -c "^made: $made" || true)
    [ "$n" -eq "$count" ] || fail "the stand-ins made a $made $n times, not $count: the test shows nothing"
  done
  for undone in 'temporary folder ' 'drive letter [D-Z]: ' 'your shortcut .*kept aside as '; do
    n=$(grep -c "^  left behind, undone: $undone" "$report" || true)
    [ "$n" -eq "$count" ] || fail "the report says $n times, not $count, that it undid a $undone"
  done
  if grep -q 'could not be undone' "$report"; then fail "the report names something it could not undo"; fi
  [ "$(grep -c 'undid 3 things that it left' <<<"$output")" -eq "$count" ] ||
    fail "the console does not say for each program that it undid what it left"
  sed 's/^/    | /' "$report" | tr -d '\r'
else
  fail "no report"
fi
[ "$after_run" = "$before_run" ] ||
  fail "the run left behind what left-behind.exe lists:"$'\n'"$(diff <(echo "$before_run") <(echo "$after_run"))"
[ "$(cat "$users_shortcut" 2>/dev/null)" = "the user's own shortcut" ] || fail "the user's shortcut is not back as it was"
rm -f "$users_shortcut"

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
  'Smart App Control' "it does not name Smart App Control" \
  'スマート アプリ コントロール' "it does not say it in Japanese" \
  'Defender' "it does not name Defender" \
  'SHA256SUMS' "it does not say how to check the download" \
  'No tests ran' "it does not say that no tests ran" \
  'テストは実行しませんでした' "it does not say in Japanese that no tests ran"
# The mark of the web does not stop a program that cmd starts: unblocking
# is no cure here.
if grep -qi 'unblock' <<<"$output"; then fail "it tells to unblock the kit for a program that does not start"; fi

[ "$failures" -eq 0 ] || { echo "test-kit-script.sh: $failures failed" >&2; exit 1; }
echo "== run-tests.cmd: its text, the limit and what an ended program left, the script alone and a refused program, all as expected"
