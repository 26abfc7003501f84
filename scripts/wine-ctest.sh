#!/usr/bin/env bash
# Runs a Windows build's tests under Wine; meant to run inside xvfb-run.
set -euo pipefail
. "$(dirname "$0")/wine-env.sh" "$1"
trap wine_stop EXIT
wine_start
ctest --test-dir "$1" --output-on-failure
