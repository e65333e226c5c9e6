#!/usr/bin/env bash
# The Windows program as a new Windows player meets it, in a Wine prefix of its own made fresh:
# the program file's manifest and version resource, common controls 6 in the running window,
# and the installer (silent), its Start-menu entry, an install over it and its uninstaller.
#   usage: windows_install_test.sh BUILD_DIR SAMPLE_DIR VERSION
build=$(realpath "$1")
version=$3
source "$(dirname "$0")/xvfb-session.sh" "$2"
openbox --sm-disable >/dev/null 2>&1 &
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
installer=$(ls "$build"/brinecount-"$version"-windows-*-setup.exe)
cleanup_wine() { /usr/lib/wine/wineserver -k 2>/dev/null || true; }
trap 'cleanup_wine; cleanup' EXIT
$wine wineboot -i >/dev/null 2>&1
/usr/lib/wine/wineserver -w

profile=$(dirname "$(dirname "$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Local)")")
programs="$profile/AppData/Local/Programs/Brinecount"
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Brinecount.lnk"
own="$profile/Documents/Brinecount"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Brinecount'
registered() {  # the uninstall entry's value, or nothing
    $wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
        awk -v name="$1" '$1 == name { sub(/^ *[^ ]+ +[^ ]+ +/, ""); print }'
}
exists() { [ -e "$1" ] && echo present || echo absent; }

# --- 1. The program file: its manifest and version resource ----------------------------------
check "the manifest's entries and the version resource" \
    "$($wine "$build/tests/exe-resources.exe" "$build/brinecount.exe" "$version" 2>&1 |
        tr -d '\r' | tee "$work/resources.log" | tail -n 1)" "0 failed"
grep FAILED "$work/resources.log" || true

# --- 2. A silent install into the fresh prefix -----------------------------------------------
$wine "$installer" /S
/usr/lib/wine/wineserver -w
check "the program is installed in %LOCALAPPDATA%\\Programs\\Brinecount" \
    "$(exists "$programs/brinecount.exe")" "present"
check "with the sample fleet beside it" "$(exists "$programs/sample/Config.txt")" "present"
check "the Start-menu entry exists" "$(exists "$shortcut")" "present"
check "the entry in Apps names Brinecount" "$(registered DisplayName)" "Brinecount"
check "with its version" "$(registered DisplayVersion)" "$version"
check "and a silent uninstaller" "$(registered QuietUninstallString)" \
    "\"C:\\users\\$(basename "$profile")\\AppData\\Local\\Programs\\Brinecount\\uninstall.exe\" /S"
check "nothing asked for administrator rights" \
    "$(grep -c 'requestedExecutionLevel level="asInvoker"' <(strings "$installer"))" "1"

# --- 3. The Start-menu entry starts the window in the player's folder -------------------------
# The loader's log names each library it loads, and where from: the manifest asks for the
# common controls 6 from the side-by-side store, not the system folder's old ones.
# The shell opens a shortcut and returns: the window is waited for, not the process.
(cd "$work" && WINEDEBUG=+loaddll exec $wine start /unix "$shortcut") >"$work/.app.log" 2>&1
check_soon "the entry opens the window" "open" bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Brinecount\$')\" ] && echo open"
check "in Documents\\Brinecount, filled from the sample" \
    "$(exists "$own/Config.txt") $(exists "$own/images/brig.png")" "present present"
check_soon "where the data file is made" "0" data_value_of "$own" "==HomeDmg=="
click_at 77 42
check_soon "an own hit there is saved there" ":HMHT:" data_value_of "$own" "==HDRepair=="
/usr/lib/wine/wineserver -k 2>/dev/null || true
/usr/lib/wine/wineserver -w 2>/dev/null || true
check "common controls 6 are loaded" \
    "$(grep -ic 'winsxs.*common-controls.*6\.0.*comctl32\.dll.*: builtin' "$work/.app.log" | sed 's/^[1-9][0-9]*$/loaded/')" \
    "loaded"
kept=$(md5sum <"$own/KeelData.txt")

# --- 4. An install over the first keeps the player's folder ----------------------------------
printf 'an earlier version' >"$programs/brinecount.exe"
$wine "$installer" /S
/usr/lib/wine/wineserver -w
check "a second install replaces the program" \
    "$(cmp -s "$programs/brinecount.exe" "$build/brinecount.exe" && echo replaced)" "replaced"
check "and keeps the player's folder" "$(md5sum <"$own/KeelData.txt")" "$kept"
check "one Start-menu entry still" \
    "$(ls "$(dirname "$shortcut")" | grep -c '^Brinecount')" "1"

# --- 5. The uninstaller removes the program and its entries, and keeps the player's files -----
$wine "$programs/uninstall.exe" /S
# It runs from a copy of itself, so that it can remove itself, and so ends before its work.
for _ in $(seq 100); do [ -e "$programs" ] || break; sleep 0.1; done
/usr/lib/wine/wineserver -w
check "the program is removed" "$(exists "$programs")" "absent"
check "the Start-menu entry is removed" "$(exists "$shortcut")" "absent"
check "the entry in Apps is removed" "$(registered DisplayName)" ""
check "the player's folder is kept" "$(md5sum <"$own/KeelData.txt")" "$kept"
check "and the settings" "$(exists "$profile/AppData/Roaming/Brinecount")" "present"

echo "$failures failed"
[ "$failures" -eq 0 ]
