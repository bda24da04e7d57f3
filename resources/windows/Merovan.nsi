; Merovan setup for Windows (NSIS 3, Modern UI 2), built on Debian with makensis:
;
;   makensis -DVERSION=1.02 -DQUELLE=<folder to install> -DAUSGABE=<setup .exe>
;            -DICON=<merovan.ico> -DDATEIICON=<merovan-datei.ico> Merovan.nsi   (one line)
;
; Only the standard pages, so that a screen reader can read every one of them.
;
; Silent: "Merovan-Setup.exe /S" returns when it is done. "Deinstallieren.exe /S" returns at once, as
; every NSIS uninstaller does: it copies itself to %TEMP% and that copy does the work, so that it can
; delete the original. A test waits for the copy with `wineserver -w` under Wine; on Windows it copies
; the uninstaller itself and runs the copy with the folder, which then works in place until done:
;   copy "C:\Program Files\Merovan\Deinstallieren.exe" "%TEMP%\d.exe"
;   start /wait "" "%TEMP%\d.exe" /S _?=C:\Program Files\Merovan
;   del "%TEMP%\d.exe"
; (_?= must be the last argument, unquoted.) The setup itself needs no such copy: a second install
; over an existing one simply overwrites the files.

!ifndef VERSION
  !error "VERSION missing: makensis -DVERSION=1.02 ..."
!endif
!ifndef QUELLE
  !error "QUELLE missing: -DQUELLE=<folder with Merovan.exe and everything to install>"
!endif
!ifndef AUSGABE
  !error "AUSGABE missing: -DAUSGABE=<path of the setup .exe to write>"
!endif
!ifndef ICON
  !error "ICON missing: -DICON=<merovan.ico>"
!endif
!ifndef DATEIICON
  !error "DATEIICON missing: -DDATEIICON=<merovan-datei.ico>"
!endif
!if ! /FileExists "${QUELLE}/Merovan.exe"
  !error "${QUELLE}/Merovan.exe does not exist"
!endif

Unicode true
; The program is 64-bit only, so the setup is too: no WOW64 redirection of folders or registry.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "Integration.nsh"

!define DEINSTALLIEREN "Deinstallieren.exe"
!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Merovan"
!define PROGID "Merovan.Tagebuch"
; Per machine: HKLM\Software\Classes, which HKCR shows to every user.
!define KLASSEN "Software\Classes"

Name "Merovan"
OutFile "${AUSGABE}"
BrandingText "Merovan ${VERSION}"
InstallDir "$PROGRAMFILES64\Merovan"
; An update goes where the last installation went (a 64-bit setup reads the 64-bit registry view).
InstallDirRegKey HKLM "${UNINST_KEY}" "InstallLocation"
RequestExecutionLevel admin

; Version details of the setup .exe itself (Properties, Details).
!searchparse /noerrors "${VERSION}.0" "" VERSION_HAUPT "." VERSION_NEBEN "."
VIProductVersion "${VERSION_HAUPT}.${VERSION_NEBEN}.0.0"
VIFileVersion "${VERSION_HAUPT}.${VERSION_NEBEN}.0.0"

; The uninstaller deletes exactly what the setup brought: one Delete per file of QUELLE and one
; RMDir (only if empty) per folder, deepest first. makensis turns every backslash of a !system command
; into a slash on Linux, hence the backslash and quote made with sprintf.
!tempfile DATEILISTE
!system `cd "${QUELLE}" && { \
  find . -type f | LC_ALL=C sort | awk 'BEGIN { b = sprintf("%c", 92); q = sprintf("%c", 34) } \
    { n = split(substr($0, 3), t, "/"); p = t[1]; for (i = 2; i <= n; i++) p = p b t[i]; gsub(/[$]/, "$$", p); \
      print "  Delete " q "$INSTDIR" b p q }'; \
  find . -mindepth 1 -type d | LC_ALL=C sort -r | awk 'BEGIN { b = sprintf("%c", 92); q = sprintf("%c", 34) } \
    { n = split(substr($0, 3), t, "/"); p = t[1]; for (i = 2; i <= n; i++) p = p b t[i]; gsub(/[$]/, "$$", p); \
      print "  RMDir " q "$INSTDIR" b p q }'; \
  } > "${DATEILISTE}"` = 0

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_UNABORTWARNING
; A description box would only change when the mouse moves over an entry.
!define MUI_COMPONENTSPAGE_NODESC

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Merovan jetzt starten"
!define MUI_FINISHPAGE_RUN_FUNCTION MerovanStarten
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "Merovan wird aus dem folgenden Ordner entfernt. Ihre Tagebücher und Ihre Einstellungen bleiben erhalten."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "German"

VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "Merovan"
VIAddVersionKey /LANG=${LANG_GERMAN} "CompanyName" "Merovan"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "Merovan – Installation"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "© 2026 Das Merovan-Projekt"

!macro NurAlsAdministrator
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "admin"
    MessageBox MB_OK|MB_ICONSTOP "Dafür sind Administratorrechte nötig. Bitte melden Sie sich als Administrator an." /SD IDOK
    SetErrorLevel 740 ; ERROR_ELEVATION_REQUIRED
    Quit
  ${EndIf}
!macroend

Function .onInit
  SetShellVarContext all
  SetRegView 64
  !insertmacro NurAlsAdministrator
FunctionEnd

; Started through Explorer, so that Merovan runs as the signed-in user and not with the setup's
; administrator rights (an administrator's Documents folder would receive the diaries otherwise).
Function MerovanStarten
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\Merovan.exe"'
FunctionEnd

Section "Merovan" SecProgramm
  SectionIn RO
  SetOutPath "$INSTDIR"
  File /r "${QUELLE}/*"
  File "/oname=merovan-datei.ico" "${DATEIICON}"
  WriteUninstaller "$INSTDIR\${DEINSTALLIEREN}"

  CreateShortcut "$SMPROGRAMS\Merovan.lnk" "$INSTDIR\Merovan.exe" "" "$INSTDIR\Merovan.exe" 0 SW_SHOWNORMAL "" "Tagebuch für Diabetiker"

  WriteRegStr HKLM "${KLASSEN}\.MRV" "" "${PROGID}"
  WriteRegStr HKLM "${KLASSEN}\.MRV\OpenWithProgids" "${PROGID}" ""
  WriteRegStr HKLM "${KLASSEN}\${PROGID}" "" "Merovan-Tagebuch"
  WriteRegStr HKLM "${KLASSEN}\${PROGID}\DefaultIcon" "" "$INSTDIR\merovan-datei.ico"
  WriteRegStr HKLM "${KLASSEN}\${PROGID}\shell\open\command" "" '"$INSTDIR\Merovan.exe" "%1"'
  ${NotifyShell_AssocChanged}

  WriteRegStr HKLM "${UNINST_KEY}" "DisplayName" "Merovan"
  WriteRegStr HKLM "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINST_KEY}" "Publisher" "Merovan"
  WriteRegStr HKLM "${UNINST_KEY}" "DisplayIcon" "$INSTDIR\Merovan.exe,0"
  WriteRegStr HKLM "${UNINST_KEY}" "UninstallString" '"$INSTDIR\${DEINSTALLIEREN}"'
  WriteRegStr HKLM "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\${DEINSTALLIEREN}" /S'
  WriteRegStr HKLM "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegDWORD HKLM "${UNINST_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINST_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKLM "${UNINST_KEY}" "EstimatedSize" "$0"
SectionEnd

Section /o "Verknüpfung auf dem Desktop" SecDesktop
  CreateShortcut "$DESKTOP\Merovan.lnk" "$INSTDIR\Merovan.exe" "" "$INSTDIR\Merovan.exe" 0 SW_SHOWNORMAL "" "Tagebuch für Diabetiker"
SectionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
  !insertmacro NurAlsAdministrator
FunctionEnd

; Never a recursive delete: the diaries (Documents\Merovan, or wherever the user saved them) and the
; settings in HKCU\Software\Merovan stay, and so does anything else the user put into the folder.
Section "Uninstall"
  !include "${DATEILISTE}"
  Delete "$INSTDIR\merovan-datei.ico"
  Delete "$INSTDIR\${DEINSTALLIEREN}"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\Merovan.lnk"
  Delete "$DESKTOP\Merovan.lnk"

  ; .MRV may belong to another program by now; then it keeps it.
  ReadRegStr $0 HKLM "${KLASSEN}\.MRV" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue HKLM "${KLASSEN}\.MRV" ""
  ${EndIf}
  DeleteRegValue HKLM "${KLASSEN}\.MRV\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKLM "${KLASSEN}\.MRV\OpenWithProgids"
  DeleteRegKey /ifempty HKLM "${KLASSEN}\.MRV"
  DeleteRegKey HKLM "${KLASSEN}\${PROGID}"
  ${NotifyShell_AssocChanged}

  DeleteRegKey HKLM "${UNINST_KEY}"
SectionEnd

!delfile "${DATEILISTE}"
