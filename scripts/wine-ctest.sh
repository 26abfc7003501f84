#!/usr/bin/env bash
# Runs a Windows build's tests under Wine; meant to run inside xvfb-run.
#   wine-ctest.sh BUILD_DIR [CTEST_ARGUMENT...]
set -euo pipefail
. "$(dirname "$0")/wine-env.sh" "$1"
trap wine_stop EXIT
wine_start
build_dir=$1
shift
ctest --test-dir "$build_dir" --output-on-failure "$@"
