# Sourced by the scripts that run Windows programs: one throwaway Wine prefix
# inside the build tree, quiet, Japanese, with no install prompts.
# Usage: . scripts/wine-env.sh BUILD_DIR
wine_build_dir=$(cd "$1" && pwd)
export WINEPREFIX="$wine_build_dir/wineprefix"
export WINEDEBUG=-all
# No Mono or Gecko prompts; no menu entries on the host for the shortcuts
# that the tests write.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LC_ALL=ja_JP.UTF-8
export WINEARCH=win64

# Makes the prefix once, then keeps one wineserver for the whole run and
# starts Wine's own services before anything captures a program's output
# (a service started by the first program would hold its pipe open).
wine_start() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >/dev/null 2>&1
    # A virtual desktop: without a window manager, Wine waits two seconds
    # for every window that it hides.
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1
    wineserver -w
  fi
  wineserver -p
  wine cmd /c exit >/dev/null 2>&1
  # Tells wine-run.sh, started below this shell, that all this is done.
  export TOMELO_WINE_STARTED="$WINEPREFIX"
}

wine_stop() {
  wineserver -k 2>/dev/null || true
}
