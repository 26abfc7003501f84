#!/usr/bin/env bash
# Where the release tomelo.exe's bytes go: by object file of the project,
# by library, and the largest sections, from a link map; with a commit, the
# same for a build of that commit and the difference, so that a change
# shows what it added. A script that prints figures, not a test.
#   bench/size.sh [win64|win32] [COMMIT]
set -euo pipefail
arch=${1:-win64}
other=${2:-}
case "$arch" in
  win64) toolchain=mingw-w64-x86_64 ;;
  win32) toolchain=mingw-w64-i686 ;;
  *) echo "size.sh: the architecture is win64 or win32, not '$arch'" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
./scripts/setup.sh >/dev/null

# The release build as the presets make it, with a map beside it; built
# apart from build/, so that the presets' own builds stay as they are.
build() {
  local source=$1 dir=$2
  cmake -S "$source" -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$source/cmake/$toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DTOMELO_TESTS=OFF -DCMAKE_EXE_LINKER_FLAGS="-Wl,-Map=$dir/tomelo.map" >/dev/null
  cmake --build "$dir" --target tomelo >/dev/null
}

here=$PWD/build/size-$arch
build "$PWD" "$here"
maps=("$here/tomelo.map")
echo "tomelo.exe ($arch): $(stat -c %s "$here/tomelo.exe") bytes"
if [ -n "$other" ]; then
  commit=$(git rev-parse --short "$other")
  tree=$(mktemp -d)/tomelo-$commit
  git worktree add --detach "$tree" "$commit" >/dev/null 2>&1
  trap 'git worktree remove --force "$tree" >/dev/null 2>&1 || true' EXIT
  build "$tree" "$PWD/build/size-$arch-$commit"
  maps+=("build/size-$arch-$commit/tomelo.map")
  echo "tomelo.exe ($arch) at $commit: $(stat -c %s "build/size-$arch-$commit/tomelo.exe") bytes"
fi
python3 bench/size_table.py "$arch" "${maps[@]}"
