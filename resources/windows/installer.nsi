; The installer for Windows users: per user, without administrator rights,
; the 64-bit programs on 64-bit Windows and the 32-bit ones elsewhere.
; scripts/package-windows.sh compiles it with makensis and defines
;   VERSION   the program version (four numbers)
;   STAGE64   a folder with the stripped 64-bit programs
;   STAGE32   a folder with the stripped 32-bit programs
;   DOCS      a folder with LICENSE.txt and LIESMICH.txt (Windows line ends)
;   PAGE      the page as one file (spulen-schwingkreis.html)
;   ICON      the program icon
;   OUTFILE   the installer to write
; and may define TARGET, the stub: the shipped installer is a 32-bit program,
; so that it runs on every Windows; a 64-bit one (amd64-unicode) runs where
; only 64-bit programs can, as under a Wine without its 32-bit side.
!ifdef TARGET
Target ${TARGET}
; A 64-bit installer knows at compile time that it runs on 64-bit Windows.
!pragma warning disable 6012
!endif
Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestSupportedOS all
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include x64.nsh
!include FileFunc.nsh
!include Sections.nsh

!define APPNAME "Spulen und Schwingkreis"
!define PUBLISHER "Spulen und Schwingkreis"
; Windows' "Apps" list reads this key of the current user.
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APPNAME}"
!define SHORTCUT "$SMPROGRAMS\${APPNAME}.lnk"
; The page holds the calculations that the window has not; the user's
; browser opens it.
!define PAGE_SHORTCUT "$SMPROGRAMS\${APPNAME} im Browser.lnk"

Name "${APPNAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${APPNAME}"
; Installing again goes where the user put the first copy.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${APPNAME} ${VERSION}"

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductName" "${APPNAME}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "FileDescription" "${APPNAME} – Installation"
VIAddVersionKey /LANG=1031 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "MIT-Lizenz"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\spulen-schwingkreis.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\LIESMICH.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${DOCS}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Section "-" SectionPrograms64
    SetOutPath "$INSTDIR"
    File "${STAGE64}\spulen-schwingkreis.exe"
    File "${STAGE64}\spulen-schwingkreis-cli.exe"
SectionEnd

Section "-" SectionPrograms32
    SetOutPath "$INSTDIR"
    File "${STAGE32}\spulen-schwingkreis.exe"
    File "${STAGE32}\spulen-schwingkreis-cli.exe"
SectionEnd

Section
    SetOutPath "$INSTDIR"
    File "${DOCS}\LICENSE.txt"
    File "${DOCS}\LIESMICH.txt"
    File "${PAGE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "${SHORTCUT}" "$INSTDIR\spulen-schwingkreis.exe" "" \
        "$INSTDIR\spulen-schwingkreis.exe" 0
    CreateShortcut "${PAGE_SHORTCUT}" "$INSTDIR\spulen-schwingkreis.html" "" \
        "$INSTDIR\spulen-schwingkreis.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APPNAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\spulen-schwingkreis.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ; In KiB, as Windows shows it.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Function .onInit
    SetShellVarContext current
    ; Only one set of programs goes in, and the space asked for is its own.
    ${If} ${RunningX64}
        !insertmacro UnselectSection ${SectionPrograms32}
    ${Else}
        !insertmacro UnselectSection ${SectionPrograms64}
    ${EndIf}
FunctionEnd

Function un.onInit
    SetShellVarContext current
FunctionEnd

; Exactly what the sections above put there: a folder that holds anything
; else the user added stays, with that.
Section "Uninstall"
    Delete "$INSTDIR\spulen-schwingkreis.exe"
    Delete "$INSTDIR\spulen-schwingkreis-cli.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\LIESMICH.txt"
    Delete "$INSTDIR\spulen-schwingkreis.html"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "${SHORTCUT}"
    Delete "${PAGE_SHORTCUT}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
