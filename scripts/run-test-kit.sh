#!/usr/bin/env bash
# Runs a test kit as a user of Windows would, under Wine: unpacked into a
# fresh folder outside the repository whose name holds a blank, a Japanese
# character and an "&", `cmd /c run-tests.cmd` with no standard input, in
# the build's Japanese prefix (TOMELO_WINE_SYSTEM=western: the Western one,
# whose code page cannot write that folder's name). Meant for xvfb-run.
#   run-test-kit.sh BUILD_DIR KIT_ZIP
# Fails when the kit fails, when it would wait for a key, when its report
# does not name Wine as the system or lacks a fact, or when the run left
# anything in its folder besides the report and the programs' output. A
# failed run's report and logs are kept in BUILD_DIR/test-kit-failed-SYSTEM/
# (SYSTEM: japanese or western), since the folder it ran in goes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
zip=$(realpath "$2")
. "$here/wine-env.sh" "$1"

work=$(mktemp -d "${TMPDIR:-/tmp}/tomelo-kit-run.XXXXXX")
trap 'wine_stop; rm -rf "$work"' EXIT
kept="$wine_build_dir/test-kit-failed-$wine_system"
rm -rf "$kept"
wine_start
unpacked="$work/kit & 試験"
mkdir "$unpacked"
unzip -q "$zip" -d "$unpacked"
# One folder, named as the zip, holds the kit.
top=$(basename "$zip" .zip)
[ "$(ls -A "$unpacked")" = "$top" ] || { echo "run-test-kit.sh: the zip's top level is not one folder $top/" >&2; exit 1; }
kit="$unpacked/$top"
before=$(cd "$kit" && ls -A)

status=0
# A bound, as ctest gives each program: a hung kit fails instead.
(cd "$kit" && timeout 1800 wine cmd /c run-tests.cmd </dev/null) | tr -d '\r' | tee "$work/out" || status=$?
output=$(cat "$work/out")
report="$kit/tomelo-test-report.txt"
fail() {
  echo "run-test-kit.sh: $*" >&2
  [ -f "$report" ] && sed 's/^/    /' "$report" >&2
  mkdir -p "$kept"
  cp "$work/out" "$kept/console.txt"
  [ -f "$report" ] && cp "$report" "$kept/"
  [ -d "$kit/logs" ] && cp -r "$kit/logs" "$kept/"
  echo "run-test-kit.sh: the console's output, the report and the logs are kept in $kept" >&2
  exit 1
}

[ "$status" -eq 0 ] || fail "run-tests.cmd failed (exit code $status)"
if grep -q 'Press a key' <<<"$output"; then fail "run-tests.cmd waited for a key"; fi
[ -f "$report" ] || fail "no tomelo-test-report.txt"
# UTF-8 with a BOM, every line ending in CR LF, none in CR CR LF.
[ "$(head -c 3 "$report" | od -An -t x1 | tr -d ' ')" = efbbbf ] || fail "the report does not begin with a UTF-8 BOM"
if grep -q $'\r\r' "$report"; then fail "the report has a line that ends in CR CR LF"; fi
if grep -qv $'\r$' "$report"; then fail "the report has a line that does not end in CR LF"; fi
grep -Eq '^.?.?.?Tomelo test kit [0-9.]+ \(commit [0-9a-f]+\)' "$report" || fail "the report does not name the kit's version and commit"
grep -q '^System: Wine ' "$report" || fail "the report does not name Wine as the system"
grep -Eq '^Elevated: (yes|no), ' "$report" || fail "the report does not say whether the run was elevated"
grep -Eq '^Temporary folder: [A-Z]:\\.*\\'$'\r''$' "$report" || fail "the report does not give the temporary folder"
grep -Fq "Kit folder: $(winepath -w "$kit" 2>/dev/null)\\"$'\r' "$report" || fail "the report does not give the kit's folder"
grep -Eq '^Test programs: [1-9][0-9]* passed, 0 failed' "$report" || fail "the report does not say that every program passed"
after=$(cd "$kit" && ls -A)
[ "$after" = "$(printf '%s\n' $before logs tomelo-test-report.txt | sort)" ] ||
  fail "the run left more in its folder than the report and logs/:"$'\n'"$after"
echo "== the kit's report"
tr -d '\r' <"$report"
