# Sourced by the scripts that run Windows programs: a throwaway Wine prefix
# inside the build tree, quiet, with no install prompts.
# Usage: . scripts/wine-env.sh BUILD_DIR
# The prefix is Japanese (code page 932) unless TOMELO_WINE_SYSTEM=western
# picks a second prefix of its own, an English system (code page 1252), or
# western-plain a third: the same English system without the font settings
# that the second one gets, as a fresh English Wine is.
wine_build_dir=$(cd "$1" && pwd)
wine_system=${TOMELO_WINE_SYSTEM:-japanese}
case "$wine_system" in
  japanese)
    export WINEPREFIX="$wine_build_dir/wineprefix"
    export LC_ALL=ja_JP.UTF-8
    ;;
  western)
    export WINEPREFIX="$wine_build_dir/wineprefix-western"
    export LC_ALL=C.UTF-8
    ;;
  western-plain)
    export WINEPREFIX="$wine_build_dir/wineprefix-western-plain"
    export LC_ALL=C.UTF-8
    ;;
  *)
    echo "wine-env.sh: TOMELO_WINE_SYSTEM is japanese, western or western-plain, not '$TOMELO_WINE_SYSTEM'" >&2
    return 2
    ;;
esac
export WINEDEBUG=-all
# No Mono or Gecko prompts; no menu entries on the host for the shortcuts
# that the tests write.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win64

# Whether the 32-bit Wine (Debian's wine32:i386, its loader) is installed.
wine_has_32bit() {
  [ -x /usr/lib/wine/wine ]
}

# The machine type of a Windows program: 014c for 32-bit x86, 8664 for x64.
pe_machine() {
  local header
  header=$(od -An -t u4 -j 60 -N 4 "$1" | tr -d ' ')
  od -An -t x2 -j $((header + 4)) -N 2 "$1" | tr -d ' '
}

# Makes the prefix once, then keeps one wineserver for the whole run and
# starts Wine's own services before anything captures a program's output
# (a service started by the first program would hold its pipe open).
wine_start() {
  # A prefix made before the 32-bit Wine was installed has no 32-bit system
  # files and cannot run the 32-bit program: it is made again.
  if wine_has_32bit && [ -f "$WINEPREFIX/system.reg" ] &&
    [ ! -f "$WINEPREFIX/drive_c/windows/syswow64/kernel32.dll" ]; then
    echo "wine-env.sh: $WINEPREFIX has no 32-bit system files; making it again" >&2
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
  fi
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >/dev/null 2>&1
    # A virtual desktop: without a window manager, Wine waits two seconds
    # for every window that it hides.
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1
    if [ "$wine_system" = western ]; then
      # Wine's own Tahoma (title bars, message boxes) links on to Japanese
      # fonts that an English system lacks: boxes instead of the program's
      # name. The host's Noto CJK (fonts-noto-cjk) stands in for them.
      wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v Tahoma \
        /t REG_MULTI_SZ /d 'NotoSansCJK-Regular.ttc,Noto Sans CJK JP' /f >/dev/null 2>&1
    fi
    wineserver -w
  fi
  # Wine links the user's folders (the desktop among them) to the host's
  # home: every prefix gets real ones, so that what the tests write (the
  # shortcuts) stays inside it. Also for a prefix made before this rule.
  local folder
  for folder in "$WINEPREFIX"/drive_c/users/*/*; do
    if [ -L "$folder" ]; then rm "$folder" && mkdir "$folder"; fi
  done
  wineserver -p
  wine cmd /c exit >/dev/null 2>&1
  # Tells wine-run.sh, started below this shell, that all this is done.
  export TOMELO_WINE_STARTED="$WINEPREFIX"
}

wine_stop() {
  wineserver -k 2>/dev/null || true
}
