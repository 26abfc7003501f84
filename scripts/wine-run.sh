#!/usr/bin/env bash
# Runs one Windows program of a build under Wine, so that ctest can run the
# Windows tests by itself: wine-run.sh BUILD_DIR PROGRAM [ARGUMENT...]
# Inside a run that has already set Wine up (wine-ctest.sh), it only runs the
# program; otherwise it brings up a virtual display when there is none and
# the build's prefix and wineserver for this one program.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build_dir=$1
shift

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$here/wine-run.sh" "$build_dir" "$@"
fi

. "$here/wine-env.sh" "$build_dir"
if [ -f "$1" ] && [ "$(pe_machine "$1")" = 014c ] && ! wine_has_32bit; then
  echo "wine-run.sh: $1 is a 32-bit program and this machine has no 32-bit Wine" \
    "(wine32:i386; scripts/setup.sh installs it where scripts/runs-32bit-code.sh finds that the kernel runs 32-bit code)" >&2
  exit 1
fi
if [ "${TOMELO_WINE_STARTED:-}" != "$WINEPREFIX" ]; then
  # ctest ends a test that overruns its bound with SIGKILL to it and to
  # every process below it, which no trap sees, while the wineserver has
  # left for a session of its own and would outlast it. A watcher, moved out
  # from under this script as well, ends it then.
  watcher=$( (setsid bash -c 'tail --pid="$1" -f /dev/null; wineserver -k' watcher $$ \
              </dev/null >/dev/null 2>&1 & echo $!) )
  trap 'kill $watcher 2>/dev/null; wine_stop' EXIT
  wine_start
fi
# Not exec: the trap ends this run's wineserver once the program is done.
status=0
wine "$@" || status=$?
exit $status
