@echo off
rem Upload script: delivers an HMI project's binary to the panel.
rem As shipped it delivers into the folder "delivered" of the line's own
rem folder (UPLOAD_LINE_FOLDER, which the program sets: every technician may
rem write there, unlike the program's folder); set TARGET below to the panel.
rem
rem   connect.bat <binary folder> <binary file>
rem
rem The file name is taken inside the folder unless it is absolute. The binary
rem is copied to the target below, checked, and the script exits non-zero on
rem any failure. The program hands over what its upload log records of the
rem binary: UPLOAD_SIZE (bytes) and UPLOAD_SHA256 (lower-case hex); the
rem delivered copy is checked against both, the SHA-256 with certutil.
rem
rem Written for cmd.exe on Windows and for Wine's cmd alike: every step is
rem checked with "if errorlevel" on a line of its own, since Wine's cmd runs
rem the right side of "a || b" even when a succeeded.
setlocal DisableDelayedExpansion

rem Where the binary goes: a folder, a mapped drive or the share of the
rem panel's storage. Set it for the site here. The line's folder comes
rem from the program, and is used only in quotes.
set "TARGET=%UPLOAD_LINE_FOLDER%\delivered"

if "%~2"=="" exit /b 2
set "FILE=%~2"
if "%FILE:~1,1%"==":" goto absolute
if "%FILE:~0,1%"=="\" goto absolute
if "%FILE:~0,1%"=="/" goto absolute
pushd "%~1" 2>nul
if errorlevel 1 exit /b 3
set "BINARY=%~f2"
popd
goto found
:absolute
set "BINARY=%~f2"
:found
set "NAME=%~nx2"

if not exist "%BINARY%" exit /b 3
if exist "%BINARY%\*" exit /b 3

rem One line a step, which the program shows while it waits; names in
rem quotes, where the command interpreter takes them as text.
if not defined UPLOAD_LINE_FOLDER (
    echo connect.bat: no line folder given ^(UPLOAD_LINE_FOLDER^): the program starts this script
    exit /b 4
)
echo connect.bat: reaching the target "%TARGET%"
if not exist "%TARGET%\" mkdir "%TARGET%" 2>nul
if not exist "%TARGET%\" exit /b 4

rem The copy lands under a temporary name, so that the target never holds
rem half a binary under the real one.
echo connect.bat: copying "%NAME%"
copy /b /y "%BINARY%" "%TARGET%\%NAME%.part" >nul
if errorlevel 1 exit /b 5
move /y "%TARGET%\%NAME%.part" "%TARGET%\%NAME%" >nul
if errorlevel 1 exit /b 5

rem The copy is compared byte for byte. Wine's fc always reports a match,
rem so the sizes are compared as well.
echo connect.bat: checking the copy
fc /b "%BINARY%" "%TARGET%\%NAME%" >nul
if errorlevel 1 exit /b 6
for %%F in ("%BINARY%") do set "SIZE=%%~zF"
for %%F in ("%TARGET%\%NAME%") do if not "%%~zF"=="%SIZE%" exit /b 6

if "%UPLOAD_SIZE%"=="" goto sizechecked
for %%F in ("%TARGET%\%NAME%") do set "DELIVERED=%%~zF"
if not "%DELIVERED%"=="%UPLOAD_SIZE%" (
    echo connect.bat: the delivered binary has %DELIVERED% bytes, the program read %UPLOAD_SIZE% for the upload log
    exit /b 7
)
echo connect.bat: the copy has the %DELIVERED% bytes the program read
:sizechecked

if "%UPLOAD_SHA256%"=="" goto delivered
rem certutil prints the digest on its second line, in older Windows with
rem blanks between the bytes. Wine's certutil is a stub that prints nothing
rem and succeeds, and some Wine versions have none: there the size is all
rem that is checked, and the script says so.
certutil -hashfile "%TARGET%\%NAME%" SHA256 > "%TARGET%\%NAME%.sha256" 2>nul
set "CERTUTIL=%errorlevel%"
if "%CERTUTIL%"=="9009" (
    del "%TARGET%\%NAME%.sha256" 2>nul
    echo connect.bat: no certutil here: the SHA-256 is not checked
    goto delivered
)
set "HASH="
set "SAID="
for /f "usebackq delims=" %%H in ("%TARGET%\%NAME%.sha256") do set "SAID=yes"
for /f "usebackq skip=1 delims=" %%H in ("%TARGET%\%NAME%.sha256") do if not defined HASH set "HASH=%%H"
del "%TARGET%\%NAME%.sha256" 2>nul
if "%CERTUTIL%%SAID%"=="0" (
    echo connect.bat: certutil here gives no SHA-256: the SHA-256 is not checked
    goto delivered
)
if not "%CERTUTIL%"=="0" set "HASH="
if not defined HASH (
    echo connect.bat: certutil could not take the SHA-256 of the copy
    exit /b 7
)
set "HASH=%HASH: =%"
if /i not "%HASH%"=="%UPLOAD_SHA256%" (
    echo connect.bat: the delivered binary's SHA-256 is %HASH%, the program took %UPLOAD_SHA256% for the upload log
    exit /b 7
)
echo connect.bat: the copy has the SHA-256 the program took
:delivered
echo connect.bat: delivered "%NAME%"
exit /b 0
