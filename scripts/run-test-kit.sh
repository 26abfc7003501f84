#!/usr/bin/env bash
# Runs a test kit as a user of Windows would, under Wine: unpacked into a
# fresh folder outside the repository, `cmd /c run-tests.cmd` with no
# standard input, in the build's Japanese prefix. Meant for xvfb-run.
#   run-test-kit.sh BUILD_DIR KIT_ZIP
# Fails when the kit fails, when it would wait for a key, when its report
# does not name Wine as the system, or when the run left anything in its
# folder besides the report and the programs' output.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
zip=$(realpath "$2")
. "$here/wine-env.sh" "$1"

kit=$(mktemp -d "${TMPDIR:-/tmp}/tomelo-kit-run.XXXXXX")
trap 'wine_stop; rm -rf "$kit"' EXIT
wine_start
unzip -q "$zip" -d "$kit"
before=$(cd "$kit" && ls -A)

status=0
# A bound, as ctest gives each program: a hung kit fails instead.
(cd "$kit" && timeout 1800 wine cmd /c run-tests.cmd </dev/null) | tr -d '\r' | tee "$kit.out" || status=$?
output=$(cat "$kit.out"); rm -f "$kit.out"
report="$kit/tomelo-test-report.txt"
fail() { echo "run-test-kit.sh: $*" >&2; [ -f "$report" ] && sed 's/^/    /' "$report" >&2; exit 1; }

[ "$status" -eq 0 ] || fail "run-tests.cmd failed (exit code $status)"
if grep -q 'Press a key' <<<"$output"; then fail "run-tests.cmd waited for a key"; fi
[ -f "$report" ] || fail "no tomelo-test-report.txt"
grep -q '^System: Wine ' "$report" || fail "the report does not name Wine as the system"
grep -Eq '^Test programs: [1-9][0-9]* passed, 0 failed' "$report" || fail "the report does not say that every program passed"
after=$(cd "$kit" && ls -A)
[ "$after" = "$(printf '%s\n' $before logs tomelo-test-report.txt | sort)" ] ||
  fail "the run left more in its folder than the report and logs/:"$'\n'"$after"
echo "== the kit's report"
tr -d '\r' <"$report"
