@echo off
rem Tomelo's test kit: runs every test program of this folder in turn and
rem writes tomelo-test-report.txt beside this file. It needs no
rem administrator rights. The tests write only into temporary folders of
rem their own; the tests of the extended settings' buttons, which can only
rem write into your own Desktop and Send To folders, are skipped unless
rem TOMELO_TESTS_USE_MY_FOLDERS=1 is set (meant for a throwaway machine).
rem Each program may take TOMELO_TEST_TIMEOUT seconds (600 unless set) and
rem is ended after that, the report naming the test that was running; what
rem an ended program leaves (its temporary folder, a drive letter, your
rem shortcut moved aside) is then undone.
rem Every path is quoted: the folder's name may hold a blank or an "&".
rem This file stays ASCII, as cmd reads it in the console's code page:
rem test-report.exe prints the messages, in Japanese and in English.
rem test-report.exe is called by its full path, "%~dp0test-report.exe":
rem where NoDefaultCurrentDirectoryInExePath is set, cmd does not look for
rem a program in the current folder.
setlocal EnableExtensions DisableDelayedExpansion
rem Explorer starts a double-clicked script as cmd /c ""<full path>" ": only
rem then does the window wait for a key at the end, never at a prompt, in
rem CI or under wine cmd /c.
set "launched=%CMDCMDLINE%"
set "double_click=""%~f0" ""
rem pushd, unlike cd, also enters a UNC folder (\\server\share\...), through
rem a drive letter of its own that popd gives back. Whether it did is seen
rem by this script being here (Wine's cmd runs what follows a || even when
rem pushd succeeded).
pushd "%~dp0"
if not exist "%~nx0" (
  echo Cannot enter the folder of this script: "%~dp0"
  echo Copy the unpacked kit into a folder on a local drive and run it there.
  goto :cannot_run
)
set "report=tomelo-test-report.txt"
rem The test programs, in the order that they run (scripts/test-kit.sh packs
rem these).
set "programs=core_tests win_tests utf8_tests western_tests"
set /a passed=0, failed=0, number=0, total=0
for %%p in (%programs%) do set /a total+=1

rem Opened inside the zip, Explorer hands over this script alone, copied
rem into a temporary folder: the programs are not beside it.
set "missing="
for %%f in (test-report %programs%) do if not exist "%%f.exe" set "missing=%%f.exe"
if defined missing (
  echo The test programs are not beside this script ^(%missing% is missing^):
  echo the kit runs only when the whole zip is unpacked. Close this window,
  echo right-click the zip, choose Extract All, and double-click
  echo run-tests.cmd in the folder that it makes.
  goto :cannot_run
)
rem Whether Windows lets the programs start and write here; the report
rem program says what stops them (exit code 3) and that no tests ran.
if not exist logs mkdir logs
"%~dp0test-report.exe" check %programs%
if errorlevel 3 if not errorlevel 4 goto :not_run
if errorlevel 1 (
  echo Windows did not let test-report.exe start. Smart App Control
  echo ^(Windows 11^) blocks unsigned programs: run the kit on a PC where it
  echo is off. Microsoft Defender may have blocked or removed it: see
  echo Protection history in Windows Security. Or the download is damaged:
  echo check the zip against SHA256SUMS and unpack it again.
  goto :cannot_run
)

rem The facts go into the report and onto the console.
"%~dp0test-report.exe" facts>"%report%"
echo.>>"%report%"
for %%p in (%programs%) do call :run %%p
"%~dp0test-report.exe" summary %passed% %failed% "%report%">>"%report%"
popd
call :wait_if_double_clicked
if %failed% neq 0 exit /b 1
exit /b 0

:cannot_run
echo No tests ran.
:not_run
popd 2>nul
call :wait_if_double_clicked
exit /b 2

:run
set /a number+=1
echo [%number%/%total%] %1 ...
rem It runs the program under the time limit and writes its part of the
rem report; it says on the console how the program ended.
"%~dp0test-report.exe" run %1>>"%report%"
if errorlevel 1 (set /a failed+=1) else (set /a passed+=1)
exit /b

:wait_if_double_clicked
setlocal EnableDelayedExpansion
set "tail=!launched:*/c =!"
if /i "!tail!"=="!double_click!" (
  echo.
  if exist "%~dp0test-report.exe" (
    "%~dp0test-report.exe" press-a-key
  ) else (
    echo Press a key to close this window.
  )
  pause >nul
)
endlocal
exit /b
