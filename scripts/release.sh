#!/usr/bin/env bash
# Builds the Windows release of the committed tree (HEAD) and writes
#   dist/tomelo-<version>-win32.zip, dist/tomelo-<version>-win64.zip,
#   dist/tomelo-<version>-tests-win32.zip, -tests-win64.zip (the test kits:
#   the same tomelo.exe, every test program and run-tests.cmd),
#   dist/SHA256SUMS.
# The same commit gives the same bytes: the sources come from `git archive`
# into a fresh folder, the executables carry no time stamp and no build
# folder, and every zip entry has the commit's time, mode 0644 and a fixed
# place.
#   --verify   builds twice in separate folders, compares, and exits non-zero
#              when the results differ.
# The 32-bit program is built and checked (imports), not run: these
# machines cannot run 32-bit Windows code.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

verify=false
case "${1:-}" in
  "") ;;
  --verify) verify=true ;;
  *) echo "usage: $0 [--verify]" >&2; exit 2 ;;
esac

./scripts/setup.sh
export TZ=UTC LC_ALL=C
umask 022

commit=$(git rev-parse HEAD)
commit_time=$(git log -1 --format=%ct "$commit")
version=$(git show "$commit:CMakeLists.txt" | sed -n 's/^project(Tomelo VERSION \([0-9.]*\).*/\1/p')
[ -n "$version" ] || { echo "release: no version in CMakeLists.txt" >&2; exit 1; }
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "release: note: uncommitted changes are not in the release (it is built from HEAD)"
fi

echo "== tomelo $version, commit $commit ($(date -u -d "@$commit_time" '+%Y-%m-%d %H:%M:%S UTC'))"
echo "== toolchain"
# GCC names itself "12-posix" only; the packages give the full versions.
for tool in x86_64-w64-mingw32-g++-posix i686-w64-mingw32-g++-posix; do
  package=$(dpkg-query -S "$(readlink -f "$(command -v "$tool")")" | cut -d: -f1)
  echo "$tool: $package $(dpkg-query -W -f='${Version}' "$package")"
done
echo "x86_64-w64-mingw32-ld: $(x86_64-w64-mingw32-ld --version | head -n1)"
echo "x86_64-w64-mingw32-windres: $(x86_64-w64-mingw32-windres --version | head -n1)"
for p in mingw-w64-x86-64-dev mingw-w64-i686-dev; do
  echo "$p: $(dpkg-query -W -f='${Version}' "$p")"
done
echo "cmake: $(cmake --version | head -n1)"
echo "ninja: $(ninja --version)"
echo "zip: $(zip -v | sed -n 2p | sed 's/^ *//')"

# Builds both zips and the sums into $1 from a fresh copy of the commit.
build_release() {
  local out=$1 work
  work=$(mktemp -d "${TMPDIR:-/tmp}/tomelo-release.XXXXXX")
  mkdir -p "$work/src" "$out"
  git archive --format=tar "$commit" | tar -x -C "$work/src"
  # The shipped guide must be the wrap of its source (BudouX, pinned); its
  # own check also fails on a line that ends inside a phrase.
  node "$here/scripts/wrap-guide/wrap.cjs" --check "$work/src" >/dev/null

  local preset triple stage zip
  for preset in win32 win64; do
    case $preset in
      win32) triple=i686-w64-mingw32 ;;
      win64) triple=x86_64-w64-mingw32 ;;
    esac
    echo "== $preset in $work"
    # The program first; its tests, for the kit, from the same build.
    # The archive has no git: the kit's report is told the commit.
    (cd "$work/src" && cmake --preset "$preset" -DTOMELO_COMMIT="$(git -C "$here" rev-parse --short "$commit")" >/dev/null &&
      cmake --build --preset "$preset" --target tomelo >/dev/null)
    "$here/scripts/check-executables.sh" "$work/src/build/$preset/tomelo.exe"

    stage=$work/stage-$preset
    mkdir "$stage"
    cp "$work/src/build/$preset/tomelo.exe" "$stage/tomelo.exe"
    cp "$work/src/docs/readme.txt" "$stage/readme.txt"
    cp "$work/src/docs/reference.txt" "$stage/reference.txt"
    cp "$work/src/LICENSE" "$stage/LICENSE"
    "$work/src/scripts/third-party-notices.sh" "$triple" | sed 's/$/\r/' >"$stage/THIRD-PARTY-NOTICES.txt"
    chmod 0644 "$stage"/*
    touch -d "@$commit_time" "$stage"/*

    zip=$out/tomelo-$version-$preset.zip
    rm -f "$zip"
    # -X: no owner or extra time fields; -D: no folder entries; the order is
    # the order of the arguments.
    (cd "$stage" && zip -X -D -9 -q "$zip" tomelo.exe readme.txt reference.txt LICENSE THIRD-PARTY-NOTICES.txt)

    echo "== $preset test kit"
    (cd "$work/src" && cmake --build --preset "$preset" >/dev/null)
    "$work/src/scripts/test-kit.sh" "$work/src/build/$preset" "$out/tomelo-$version-tests-$preset.zip" \
      "$stage/tomelo.exe" "$commit_time"
  done
  (cd "$out" && sha256sum "tomelo-$version-win32.zip" "tomelo-$version-win64.zip" \
    "tomelo-$version-tests-win32.zip" "tomelo-$version-tests-win64.zip" >SHA256SUMS)
  rm -rf "$work"
}

start=$(date +%s)
rm -rf dist
if $verify; then
  second=$(mktemp -d "${TMPDIR:-/tmp}/tomelo-verify.XXXXXX")
  trap 'rm -rf "$second"' EXIT
  build_release "$here/dist"
  build_release "$second"
  echo "== comparing the two builds"
  result="identical"
  for f in SHA256SUMS tomelo-"$version"-{win32,win64,tests-win32,tests-win64}.zip; do
    cmp "$here/dist/$f" "$second/$f" || result="DIFFERENT"
  done
else
  build_release "$here/dist"
fi

echo "== dist/"
(cd dist && for f in *.zip; do printf '%s  %s bytes\n' "$f" "$(stat -c %s "$f")"; unzip -Z -l "$f" | sed '1,2d;$d' | sed 's/^/    /'; done)
cat dist/SHA256SUMS
echo "== $(($(date +%s) - start)) s"
if $verify; then
  echo "== two builds from $commit: $result"
  [ "$result" = identical ]
fi
