# Sourced by the benches, from the repository's root: the packages, a
# build of the targets named for one architecture (win64 or win32), and a
# running Wine. The Wine prefix (scripts/wine-env.sh) runs its programs in a
# virtual desktop: without a window manager, Wine waits for the X server two
# seconds each time a shown window is hidden, which a batch pays once per
# item and the floor never; a bench run outside it measures Wine, not the
# program.
# Usage: . bench/prologue.sh ARCH TARGET...
arch=$1
shift
case "$arch" in
  win64|win32) ;;
  *) echo "bench: the architecture is win64 or win32, not '$arch'" >&2; exit 2 ;;
esac
./scripts/setup.sh
if [ "$arch" = win32 ] && ! ./scripts/runs-32bit-code.sh; then
  echo "bench: this machine's kernel does not run 32-bit code; the win32 programs cannot be timed here" >&2
  exit 1
fi
cmake --preset "$arch" >/dev/null
cmake --build --preset "$arch" --target "$@" >/dev/null
bench_build=build/$arch
. scripts/wine-env.sh "$bench_build"
trap wine_stop EXIT
wine_start
