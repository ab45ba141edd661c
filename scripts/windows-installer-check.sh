# The installer's round trip under Wine, sourced by scripts/windows-check.sh after
# scripts/package-windows.sh made the installer in build/windows-package: a silent per-user
# install puts the program, its Start menu entry and its uninstall entry down; the silent
# uninstall takes all of them away again. unix_path is scripts/windows-window-check.sh's.

echo "== The zip holds the program; the installer, installed and removed under Wine"
zip=$(ls "$root"/build/windows-package/tapperconfig-*-windows-x64.zip)
for what in bin/tapperconfig.exe bin/tapperctl.exe bin/Qt6Widgets.dll bin/platforms/qwindows.dll; do
    unzip -l "$zip" "$(basename "$zip" .zip)/$what" >/dev/null ||
        { echo "$(basename "$zip") lacks $what" >&2; exit 1; }
done
setup=$(ls "$root"/build/windows-package/tapperconfig-*-windows-x64-setup.exe)
installed=$(unix_path '%LOCALAPPDATA%')/Programs/tapperconfig
shortcut=$(unix_path '%APPDATA%')/Microsoft/Windows/Start\ Menu/Programs/tapperconfig.lnk
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\tapperconfig'

wine "$setup" /S
for what in "$installed/bin/tapperconfig.exe" "$installed/bin/platforms/qwindows.dll" \
    "$installed/uninstall.exe" "$shortcut"; do
    [ -f "$what" ] || { echo "the installer put down no $what" >&2; exit 1; }
done
wine reg query "$uninstall_key" /v DisplayVersion >/dev/null 2>&1 ||
    { echo "the installer made no uninstall entry" >&2; exit 1; }
(cd "$installed/bin" && wine tapperctl.exe --demo --log NONE show >/dev/null)

# The uninstaller copies itself away and returns at once; it is done when the folder is gone.
wine "$installed/uninstall.exe" /S
for _ in $(seq 300); do
    [ -e "$installed" ] || break
    sleep 0.1
done
left=$(find "$installed" "$shortcut" 2>/dev/null || true)
if [ -n "$left" ] || wine reg query "$uninstall_key" >/dev/null 2>&1; then
    echo "the uninstaller left behind: ${left:-the uninstall entry}" >&2
    exit 1
fi
if find "$WINEPREFIX/drive_c/Program Files" "$WINEPREFIX/drive_c/Program Files (x86)" \
    -iname 'tapperconfig*' | grep -q .; then
    echo "something named tapperconfig is in the prefix's program folders" >&2
    exit 1
fi
echo "Installed $(basename "$setup") silently and removed it again: nothing left behind"
