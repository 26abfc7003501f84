@echo off
rem Tomelo's test kit: runs every test program of this folder in turn and
rem writes tomelo-test-report.txt beside this file. It needs no
rem administrator rights. The tests write only into temporary folders of
rem their own; the tests of the extended settings' buttons, which can only
rem write into your own Desktop and Send To folders, are skipped unless
rem TOMELO_TESTS_USE_MY_FOLDERS=1 is set (meant for a throwaway machine).
setlocal EnableExtensions DisableDelayedExpansion
rem Explorer starts a double-clicked script as cmd /c ""<full path>" ": only
rem then does the window wait for a key at the end, never at a prompt, in
rem CI or under wine cmd /c.
set "launched=%CMDCMDLINE%"
set "double_click=""%~f0" ""
set "here=%~dp0"
cd /d "%here%"
set "report=tomelo-test-report.txt"
if not exist logs mkdir logs
rem The test programs, in the order that they run (scripts/test-kit.sh packs
rem these).
set "programs=core_tests win_tests utf8_tests western_tests"
set /a passed=0, failed=0, number=0, total=0
for %%p in (%programs%) do set /a total+=1

echo Tomelo test kit>"%report%"
test-report.exe facts>>"%report%"
type "%report%"
echo.>>"%report%"
for %%p in (%programs%) do call :run %%p
echo.
echo Test programs: %passed% passed, %failed% failed
echo.>>"%report%"
echo Test programs: %passed% passed, %failed% failed>>"%report%"
echo The report is %here%%report%
echo and each program's output is in %here%logs
call :wait_if_double_clicked
if %failed% neq 0 exit /b 1
exit /b 0

:run
set /a number+=1
echo [%number%/%total%] %1 ...
".\%1.exe" >"logs\%1.log" 2>&1
set code=%errorlevel%
test-report.exe result %1 %code% "logs\%1.log">>"%report%"
if %code%==0 (
  set /a passed+=1
  echo       passed
) else (
  set /a failed+=1
  echo       FAILED, exit code %code%: see logs\%1.log
)
exit /b

:wait_if_double_clicked
setlocal EnableDelayedExpansion
set "tail=!launched:*/c =!"
if /i "!tail!"=="!double_click!" (
  echo.
  echo Press a key to close this window.
  pause >nul
)
endlocal
exit /b
