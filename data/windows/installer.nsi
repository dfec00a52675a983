; The Windows installer of geotasks, "Геодезические задачи". scripts/package-windows.sh builds it:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.3.0 -DSOURCE_DIR=<folder of the programs> -DOUT_FILE=<setup.exe> installer.nsi
;
; The installer's switches: /S installs silently; /AllUsers or /CurrentUser picks the mode (otherwise: the mode of
; an installed version, else all users for an administrator, else the current user); /D=<folder>, last, picks the
; folder. The uninstaller takes /S; it removes the installation whose folder it is in.
;
; All users: "Program Files\geotasks", Start menu and uninstall entry of the machine (HKLM).
; Current user: "%LOCALAPPDATA%\Programs\geotasks", Start menu and uninstall entry of the user (HKCU), no
; administrator needed.
; Upgrade: the installed version's uninstaller runs silently first and leaves its folder, which the new version
; takes, so files an older version had and this one has not do not stay behind.
; The program's settings (HKCU\Software\geotasks) are the user's: neither installing nor uninstalling touches them.

!ifndef VERSION
  !error "Pass the version: -DVERSION=x.y.z"
!endif
!ifndef SOURCE_DIR
  !error "Pass the folder holding the programs and texts: -DSOURCE_DIR=..."
!endif
!ifndef OUT_FILE
  !error "Pass the installer's file name: -DOUT_FILE=..."
!endif

Unicode true
; The programs are 64-bit; a 64-bit installer sees the 64-bit Program Files and registry without redirection.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define APP_NAME "Геодезические задачи"
; The name in the installer's sentences ("мастер установки «Геодезические задачи»").
!define APP_TITLE "«${APP_NAME}»"
!define PUBLISHER "geotasks developers"
!define HOMEPAGE "https://github.com/geotasks/geotasks"
; The same key name under HKLM (all users) and HKCU (current user).
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\geotasks"
!define SHORTCUT "$SMPROGRAMS\${APP_NAME}.lnk"

Name "${APP_TITLE}"
OutFile "${OUT_FILE}"
BrandingText "${APP_NAME} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1049 "ProductName" "${APP_NAME}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программы ${APP_NAME}"
VIAddVersionKey /LANG=1049 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "GNU GPL 3"

; Per-user or all-users. "Highest" asks an administrator for elevation and lets anyone else install for
; themselves. MultiUser reads the folder and the mode of an installed version from its uninstall entry.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "geotasks"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_FUNCTION KeepCommandLineFolder
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

; The program's icon; makensis reads files relative to this script's folder.
!define MUI_ICON "geotasks.ico"
!define MUI_UNICON "geotasks.ico"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; No "run the program" box: from an elevated installer the program would run elevated too.
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Russian"

; The folder given with /D=, which choosing a mode must not override.
Var CommandLineFolder

Function .onInit
  StrCpy $CommandLineFolder $INSTDIR
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function KeepCommandLineFolder
  ${If} $CommandLineFolder != ""
    StrCpy $INSTDIR $CommandLineFolder
  ${EndIf}
FunctionEnd

Section "${APP_NAME}"
  ; An installed version in this mode (SHCTX is HKLM or HKCU as the mode is) is uninstalled first. "_?=" keeps
  ; its uninstaller in place and makes ExecWait wait for it; the folder stays, as the uninstaller is still in it.
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "QuietUninstallString"
  ReadRegStr $1 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$1\uninstall.exe"
    DetailPrint "Удаление установленной версии из $1"
    ExecWait '$0 _?=$1'
    Delete "$1\uninstall.exe"
    RMDir "$1"
  ${EndIf}

  SetOutPath "$INSTDIR"
  File "${SOURCE_DIR}/geotasks.exe"
  File "${SOURCE_DIR}/geotasks-cli.exe"
  File "${SOURCE_DIR}/geotasks-plot.exe"
  File "${SOURCE_DIR}/README.md"
  File "${SOURCE_DIR}/LICENSE"
  File "${SOURCE_DIR}/CHANGELOG.md"
  ; The licences and notices of the code linked into the programs (scripts/gather-licenses.sh).
  SetOutPath "$INSTDIR\licenses"
  File "${SOURCE_DIR}/licenses/*.txt"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "${SHORTCUT}" "$INSTDIR\geotasks.exe" "" "$INSTDIR\geotasks.exe" 0

  ; The uninstaller is told its mode, so it needs no guessing.
  ${If} $MultiUser.InstallMode == "AllUsers"
    StrCpy $2 "/AllUsers"
  ${Else}
    StrCpy $2 "/CurrentUser"
  ${EndIf}
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\geotasks.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" $2'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S $2'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ; In KiB, as Add/Remove Programs reads it.
  ${GetSize} "$INSTDIR" "/S=0K" $3 $4 $5
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $3
SectionEnd

Function un.onInit
  ; $INSTDIR is the uninstaller's folder here. MultiUser picks a mode and reads that mode's folder from the
  ; registry; the installation to remove is the one in this folder, so the mode follows the folder where one
  ; of the two entries names it.
  StrCpy $R0 $INSTDIR
  !insertmacro MULTIUSER_UNINIT
  ReadRegStr $R1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $R2 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $R1 == $R0
    ${If} $MultiUser.Privileges != "Admin"
    ${AndIf} $MultiUser.Privileges != "Power"
      MessageBox MB_OK|MB_ICONSTOP "Программа установлена для всех пользователей: удалить её может только администратор." /SD IDOK
      Quit
    ${EndIf}
    Call un.MultiUser.InstallMode.AllUsers
  ${ElseIf} $R2 == $R0
    Call un.MultiUser.InstallMode.CurrentUser
  ${EndIf}
  StrCpy $INSTDIR $R0
FunctionEnd

Section "Uninstall"
  ; Only the files the installer put there: the folder may have been chosen by hand and hold other files.
  Delete "$INSTDIR\geotasks.exe"
  Delete "$INSTDIR\geotasks-cli.exe"
  Delete "$INSTDIR\geotasks-plot.exe"
  Delete "$INSTDIR\README.md"
  Delete "$INSTDIR\LICENSE"
  Delete "$INSTDIR\CHANGELOG.md"
  ; The licences folder is the installer's own.
  Delete "$INSTDIR\licenses\*.txt"
  RMDir "$INSTDIR\licenses"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  Delete "${SHORTCUT}"
  ; Only the entry of this folder: an uninstaller left in some other folder must not drop a live installation's.
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ${EndIf}
SectionEnd
