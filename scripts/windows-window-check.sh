# The window program's part of scripts/windows-check.sh, which sources it with $qt (the Qt for
# MinGW that scripts/build-qt-mingw.sh built), $root, $work, $launcher, start_vdev, ctl and check,
# and with tapper-vdev behind Wine's COM5 and COM6.

# The prefix's folders for this user, as Linux paths.
unix_path() {
    winepath -u "$(wine cmd /c echo "$1" 2>/dev/null | tr -d '\r')" 2>/dev/null
}
# Fonts Windows has. The message font, which Wine names as Tahoma (behind "MS Shell Dlg"), is
# Wine's own (Debian's fonts-wine), which this Wine does not load: without it every text falls
# back to the first family known, a serif one. In the prefix's Fonts folder it is there. Arial,
# Courier New (the fixed font) and Times New Roman are stood in for by the Liberation fonts,
# made for their metrics, through Wine's font replacements.
cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf \
    "$WINEPREFIX/drive_c/windows/Fonts/"
for font in "Arial=Liberation Sans" "Courier New=Liberation Mono" \
    "Times New Roman=Liberation Serif"; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${font%%=*}" /d "${font#*=}" /f \
        >/dev/null 2>&1
done

echo "== tapperconfig.exe and the window tests, built with Qt for MinGW"
gcc_dlls=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
mingw_dlls=/usr/x86_64-w64-mingw32/lib
# The Qt DLLs and the C++ runtime they were built with, for build-time tools and the tests.
export WINEPATH="Z:$qt/bin;Z:$gcc_dlls;Z:$mingw_dlls"
cmake -S . -B build/mingw-qt -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DTAPPER_WERROR=ON -DCMAKE_CROSSCOMPILING_EMULATOR=wine \
    "${launcher[@]}"
# What is deployed and the window tests; the Qt-free tests ran from build/mingw above.
window_tests=(app_tests editor_window_tests editor_walk_tests follow_window_tests key_probing_tests)
nice cmake --build build/mingw-qt --target tapperconfig tapperctl tapper_templates \
    "${window_tests[@]}" -- -j2
TAPPER_TEST_COM_PORT=COM5 TAPPER_TEST_STALLED_PORT=COM6 \
    nice ctest --test-dir build/mingw-qt -R "^($(IFS='|'; echo "${window_tests[*]}"))\$" \
    --output-on-failure

echo "== The program's folder, with the DLLs it imports"
deploy=$root/build/windows-deploy
rm -rf "$deploy"
cmake --install build/mingw-qt --prefix "$deploy" >/dev/null
bin=$deploy/bin
python3 "$root/scripts/windows_deploy.py" "$bin" "$WINEPREFIX/drive_c/windows/system32" \
    --search "$qt/bin" "$gcc_dlls" "$mingw_dlls" \
    --plugin "$qt/plugins/platforms/qwindows.dll" "$qt/plugins/styles/qwindowsvistastyle.dll"
# Qt's own German texts (dialog buttons, the file dialog) where the program looks first. A
# catalogue is the same file on every platform: the system's, of the same Qt version, serves.
mkdir -p "$bin/translations"
cp "/usr/share/qt6/translations/qtbase_de.qm" "$bin/translations/"
unset WINEPATH

echo "== tapperconfig.exe under Wine on Xvfb"
for helper in inject_fault wait_window; do
    x86_64-w64-mingw32-g++-posix -std=c++20 -Wall -Wextra -Wpedantic -Werror -O2 -static \
        -o "$work/$helper.exe" "$root/scripts/windows/$helper.cpp"
done

# The deployed folder is an installed program's (bin/ beside share/tapperconfig/): it logs into
# the user's local application data, and says so in its log.
gui_log=$(unix_path '%LOCALAPPDATA%')/tapperconfig/tapperconfig_log.txt
# gui SWITCHES...: tapperconfig.exe in the background, its exit code into $work/gui.rc.
gui() {
    rm -f "$gui_log" "$work/gui.rc"
    (
        cd "$bin" || exit
        rc=0
        wine tapperconfig.exe "$@" >>"$work/gui.out" 2>&1 || rc=$?
        echo "$rc" >"$work/gui.rc"
    ) &
}
# wait_log TEXT [SECONDS]: until the program's log has a line with TEXT.
wait_log() {
    for _ in $(seq $((${2:-60} * 10))); do
        grep -qF -- "$1" "$gui_log" 2>/dev/null && return 0
        [ -s "$work/gui.rc" ] && break
        sleep 0.1
    done
    echo "tapperconfig.exe: no log line \"$1\"" >&2
    tail -n 20 "$gui_log" >&2 || true
    exit 1
}
# wait_exit [SECONDS]: until the program has ended; prints its exit code.
wait_exit() {
    for _ in $(seq $((${1:-30} * 10))); do
        [ -s "$work/gui.rc" ] && { cat "$work/gui.rc"; return 0; }
        sleep 0.1
    done
    echo "tapperconfig.exe did not end; the screen is in $work/not-ended.png, its log ends:" >&2
    import -window root "$work/not-ended.png" || true
    grep -v '^DEBUG' "$gui_log" | tail -n 20 >&2 || true
    exit 1
}
keys() {
    xdotool search --name "Wine desktop" windowfocus --sync 2>/dev/null || true
    xdotool key --delay 150 "$@"
}
# close [KEY]: closes the program's windows as the user would, answers the question the close
# asks with KEY once it is shown, and says how long the program took to end.
close() {
    local start rc
    wine taskkill /im tapperconfig.exe >/dev/null 2>&1
    start=$(date +%s%N)
    if [ $# -gt 0 ]; then
        wine "$work/wait_window.exe" Confirmation 60
        keys "$1"
        start=$(date +%s%N)
    fi
    rc=$(wait_exit 60)
    [ "$rc" = 0 ] || { echo "tapperconfig.exe ended with exit code $rc" >&2; exit 1; }
    echo "tapperconfig.exe ended $(( ($(date +%s%N) - start) / 1000000 )) ms after it was" \
        "closed${1:+ and its question answered}"
}

# screen: the display into $work/screen.png once two shots a second apart are the same, so that
# the windows are drawn.
screen() {
    local last=
    for _ in $(seq 60); do
        import -window root "$work/screen.png"
        local now
        now=$(md5sum <"$work/screen.png")
        [ "$now" = "$last" ] && return 0
        last=$now
        sleep 1
    done
    echo "the Wine desktop did not settle within a minute" >&2
    exit 1
}

gui -demo
wait_log "FirstTimeUpdate: done"
grep -qF "tapperconfig_log.txt (installed program)" "$gui_log" ||
    { echo "tapperconfig.exe does not say where it logs" >&2; exit 1; }
# The Wine desktop cut down to the windows on it.
screen
desktop=$(convert "$work/screen.png" -format '%[pixel:p{1199,959}]' info:)
convert "$work/screen.png" -crop 1200x960+0+0 +repage -bordercolor "$desktop" -border 1 -trim \
    +repage "$work/windows-main-window.png"
close
check banner "$gui_log" tapperconfig.exe
check no-errors "$gui_log"

gui -demo
wait_log "FirstTimeUpdate: done"
wine "$work/inject_fault.exe" tapperconfig.exe
[ "$(wait_exit 30)" = 217 ] || { echo "a fault did not end tapperconfig.exe with 217" >&2; exit 1; }
check fatal "$gui_log"

echo "== tapperconfig.exe -port COM5: an edit in the grid, Save to btn mem/test"
gui -port COM5
wait_log "FirstTimeUpdate: done"
# The list number (Alt+N), Tab to the grid's first cell, Right to DATA1, 750 and Enter.
keys alt+n Tab Tab Right 7 5 0 Return
wait_log "Edit DATA1 of list 1 command 0"
keys alt+t
wait_log "Button configuration successfully written"
# The edit is not in flash, so closing asks whether to flash it: No.
close n
ctl --port COM5 --json show >"$work/device-after-gui.json"
check edited "$work/device-after-gui.json"

echo "== tapperconfig.exe searching COM1..COM63"
find "$WINEPREFIX/drive_c/users" -name last_port -delete
gui
wait_log "FirstTimeUpdate: done"
wait_log "successfully connected on COM5" 1
close
