# Sourced by the benches, from the repository's root: the packages, a
# win64 build of the targets named, and a running Wine.
# Usage: . bench/prologue.sh TARGET...
./scripts/setup.sh
cmake --preset win64 >/dev/null
cmake --build --preset win64 --target "$@" >/dev/null
. scripts/wine-env.sh build/win64
trap wine_stop EXIT
wine_start
