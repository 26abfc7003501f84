#!/usr/bin/env bash
# Prints each executable's size and imports, and fails when it needs a DLL
# that is not Windows' own (a MinGW runtime left dynamic, say).
set -euo pipefail
status=0
for exe in "$@"; do
  dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | sort -u)
  printf '%s: %s bytes; imports: %s\n' "$exe" "$(stat -c %s "$exe")" "$(echo $dlls)"
  for dll in $dlls; do
    case "${dll,,}" in
      kernel32.dll|user32.dll|gdi32.dll|shell32.dll|ole32.dll|oleaut32.dll|comctl32.dll|advapi32.dll|msvcrt.dll|uxtheme.dll|shlwapi.dll|api-ms-win-*) ;;
      *) echo "  not a Windows DLL: $dll"; status=1 ;;
    esac
  done
done
exit $status
