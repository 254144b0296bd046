; The Windows installer, built by scripts/build-windows.sh with NSIS (Debian's nsis):
;     makensis -DVERSION=1.0.0 -DPACKAGE=build-windows\package\zanod -DOUTFILE=zanod-setup-1.0.0.exe zanod.nsi
; Installs for all users into Program Files, with a Start-menu entry and an uninstaller that is
; listed among the system's programs; the association of .db files is offered, not chosen. The
; uninstaller removes all it installed and leaves the user's profile, and says so. /S installs and
; uninstalls silently, /ASSOCIATE chooses the association.
; A 64-bit installer, as the programs are: one that Wine without its 32-bit part runs as well.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "Sections.nsh"

!define PRODUCT "zanod"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define DB_CLASS "zanod.Database"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1041 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1041 "FileDescription" "${PRODUCT} ${VERSION} セットアップ"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "LegalCopyright" "© 2027 the zanod developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\zanod.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

Section "${PRODUCT}（必須）" SectionProgram
    SectionIn RO
    SetOutPath "$INSTDIR"
    File /r "${PACKAGE}/*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateDirectory "$SMPROGRAMS\${PRODUCT}"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk" "$INSTDIR\zanod.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT} のアンインストール.lnk" "$INSTDIR\uninstall.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zanod.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Offered unchosen: .db is a name other programs use as well.
Section /o ".db ファイルを ${PRODUCT} で開く" SectionAssociation
    WriteRegStr HKLM "Software\Classes\.db" "" "${DB_CLASS}"
    WriteRegStr HKLM "Software\Classes\${DB_CLASS}" "" "${PRODUCT} テキスト・データベース"
    WriteRegStr HKLM "Software\Classes\${DB_CLASS}\DefaultIcon" "" "$INSTDIR\zanod.exe,0"
    WriteRegStr HKLM "Software\Classes\${DB_CLASS}\shell\open\command" "" '"$INSTDIR\zanod.exe" "%1"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "AssociatedDb" "1"
SectionEnd

Function .onInit
    SetShellVarContext all
    ; /ASSOCIATE chooses the association, for a silent install (/S) too.
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/ASSOCIATE" $1
    ${IfNot} ${Errors}
        SectionSetFlags ${SectionAssociation} ${SF_SELECTED}
    ${EndIf}
FunctionEnd

LangString DESC_SectionProgram ${LANG_JAPANESE} "デスクトップ版、コマンドライン版、サンプル、異体字テーブル、スタートメニューの項目。"
LangString DESC_SectionAssociation ${LANG_JAPANESE} ".db ファイルをダブルクリックで zanod に開きます。"
!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgram} $(DESC_SectionProgram)
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionAssociation} $(DESC_SectionAssociation)
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function un.onInit
    SetShellVarContext all
FunctionEnd

Section "Uninstall"
    ; The association only where this installer made it and nothing else took .db since.
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "AssociatedDb"
    ReadRegStr $1 HKLM "Software\Classes\.db" ""
    ${If} $0 == "1"
    ${AndIf} $1 == "${DB_CLASS}"
        DeleteRegKey HKLM "Software\Classes\.db"
    ${EndIf}
    DeleteRegKey HKLM "Software\Classes\${DB_CLASS}"
    Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk"
    Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT} のアンインストール.lnk"
    RMDir "$SMPROGRAMS\${PRODUCT}"
    ; What the installer put there, by name: a folder chosen by the user may hold other files.
    Delete "$INSTDIR\zanod.exe"
    Delete "$INSTDIR\zanod-cli.exe"
    Delete "$INSTDIR\sample.db"
    Delete "$INSTDIR\itaiji.txt"
    Delete "$INSTDIR\zanod.ini"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\run-sample.cmd"
    RMDir /r "$INSTDIR\variants"
    RMDir /r "$INSTDIR\help"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

Function un.onUninstSuccess
    SetShellVarContext current
    MessageBox MB_ICONINFORMATION "${PRODUCT} をアンインストールしました。設定（$APPDATA\${PRODUCT}\zanod.ini）は残してあります。不要なら削除してください。" /SD IDOK
FunctionEnd
