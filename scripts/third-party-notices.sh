#!/usr/bin/env bash
# Prints the notices of what a static MinGW-w64 build of tomelo.exe carries:
# the copyright files of the Debian packages that hold the runtime libraries
# the compiler links in, found through the compiler itself, so that the
# notices name what was linked and not what someone remembered.
# Usage: scripts/third-party-notices.sh x86_64-w64-mingw32|i686-w64-mingw32
set -euo pipefail
triple=$1
cxx=$triple-g++-posix

libraries=(crt2.o libmingw32.a libmingwex.a libmsvcrt.a libwinpthread.a libgcc.a libgcc_eh.a libstdc++.a)
packages=()
for library in "${libraries[@]}"; do
  file=$(readlink -f "$("$cxx" -print-file-name="$library")")
  [ -f "$file" ] || { echo "third-party-notices: $cxx has no $library" >&2; exit 1; }
  packages+=("$(dpkg-query -S "$file" | head -n1 | cut -d: -f1)")
done
mapfile -t packages < <(printf '%s\n' "${packages[@]}" | sort -u)

cat <<HEAD
Third-party notices for tomelo.exe ($triple)
============================================================================

tomelo.exe is linked statically with these parts of its toolchain and
carries them:

- the MinGW-w64 runtime (start-up code, the C runtime import library and
  its extensions) and winpthreads, the MinGW-w64 POSIX threads library:
  the mingw-w64 project, under the licences below (chiefly the Zope Public
  License 2.1, and the MIT (expat) licence for winpthreads);
- libstdc++ and libgcc from GCC: the Free Software Foundation, under the
  GNU General Public License version 3 with the GCC Runtime Library
  Exception version 3.1, which allows a program compiled with GCC to be
  distributed under terms of its own choice (the exception's text is in the
  GCC section below).

The program itself is under the MIT licence (LICENSE).

They were taken from these Debian packages:

HEAD
for p in "${packages[@]}"; do
  printf '  %s %s\n' "$p" "$(dpkg-query -W -f='${Version}' "$p")"
done
echo
echo "The packages' copyright files follow unchanged (packages with the same"
echo "file are listed together)."

declare -A seen=()
for p in "${packages[@]}"; do
  file=/usr/share/doc/$p/copyright
  [ -f "$file" ] || { echo "third-party-notices: $file is missing" >&2; exit 1; }
  sum=$(sha256sum "$file" | cut -d' ' -f1)
  [ -z "${seen[$sum]:-}" ] || continue
  same=()
  for q in "${packages[@]}"; do
    [ "$(sha256sum "/usr/share/doc/$q/copyright" | cut -d' ' -f1)" = "$sum" ] && same+=("$q")
  done
  seen[$sum]=1
  printf '\n\n============================================================================\n'
  printf '%s\n' "${same[*]}: /usr/share/doc/$p/copyright"
  printf '============================================================================\n\n'
  cat "$file"
done
