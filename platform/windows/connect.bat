@echo off
rem Upload script: delivers an HMI project's binary to the panel.
rem
rem   connect.bat <binary folder> <binary file>
rem
rem The file name is taken inside the folder unless it is absolute. The binary
rem is copied to the target below, checked byte for byte, and the script exits
rem non-zero on any failure.
setlocal DisableDelayedExpansion

rem Where the binary goes: a folder, a mapped drive or the share of the
rem panel's storage. Set it for the site here.
set "TARGET=%~dp0delivered"

if "%~2"=="" exit /b 2
pushd "%~1" || exit /b 3
set "BINARY=%~f2"
set "NAME=%~nx2"
popd
if not exist "%BINARY%" exit /b 3
if not exist "%TARGET%\" mkdir "%TARGET%" || exit /b 4
copy /b /y "%BINARY%" "%TARGET%\%NAME%" >nul || exit /b 5
fc /b "%BINARY%" "%TARGET%\%NAME%" >nul || exit /b 6
exit /b 0
