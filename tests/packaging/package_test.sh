#!/usr/bin/env bash
# cmake --install puts the program, the desktop entry, the icons, the manual page, the metainfo
# and the documents in place, the entry and the metainfo named by one application id; cpack
# makes a .deb of them that lintian accepts; installed with dpkg over a package whose entry was
# brinecount.desktop, the menu has one entry, whose command line opens a working window for a
# user with an empty home.
#   usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d)
installed=""
menu_pid=""
xvfb_pid=""
cleanup() {
    [ -n "$menu_pid" ] && kill "$menu_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    [ -n "$installed" ] && dpkg --purge brinecount >/dev/null 2>&1 || true
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; exit 1; }

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
app_id=$(sed -n 's/^BRINECOUNT_APP_ID:STRING=//p' "$build/CMakeCache.txt")
[[ "$app_id" =~ ^[a-z0-9]+(\.[A-Za-z0-9_-]+){2,}$ ]] || fail "not a reverse-DNS id: '$app_id'"
for f in bin/brinecount share/applications/$app_id.desktop share/man/man1/brinecount.1.gz \
         share/doc/brinecount/copyright share/doc/brinecount/changelog.gz \
         share/brinecount/sample/Config.txt; do
    [ -e "$tmp/prefix/$f" ] || fail "not installed: $f"
done
for size in 16 22 24 32 48 64 128 256; do
    icon="$tmp/prefix/share/icons/hicolor/${size}x${size}/apps/brinecount.png"
    [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" == "${size}x${size}" ] || fail "icon $size"
done
[ "$(ls "$tmp/prefix/share/applications")" == "$app_id.desktop" ] || fail "menu entries"
desktop="$tmp/prefix/share/applications/$app_id.desktop"
grep -q '^Exec=brinecount --player-folder$' "$desktop" || fail "menu command"
check_output_empty() {  # what, command...
    local what=$1 output
    shift
    output=$("$@" 2>&1) || fail "$what: $output"
    [ -z "$output" ] || fail "$what: $output"
}
check_output_empty "desktop-file-validate" desktop-file-validate "$desktop"
metainfo="$tmp/prefix/share/metainfo/$app_id.metainfo.xml"
grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "metainfo launchable"
appstreamcli validate --no-net "$metainfo" >"$tmp/appstream.log" 2>&1 ||
    fail "appstreamcli: $(cat "$tmp/appstream.log")"
grep -q '<screenshot type="default">' "$metainfo" || fail "no screenshot in the metainfo"
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$tmp/prefix/share/man/man1/brinecount.1.gz" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "manual page: $man_warnings"

(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(ls "$tmp"/brinecount_*.deb)
# lintian exits 1 when it finds errors, which the lines below name; anything else is a run
# that checked nothing.
lintian_status=0
lintian --no-tag-display-limit "$deb" >"$tmp/lintian.log" 2>&1 || lintian_status=$?
[ "$lintian_status" -le 1 ] || fail "lintian did not run ($lintian_status): $(cat "$tmp/lintian.log")"
if grep -q '^E: ' "$tmp/lintian.log"; then
    fail "lintian errors:
$(grep '^E: ' "$tmp/lintian.log")"
fi
grep '^W: ' "$tmp/lintian.log" | sed 's/^/note: lintian /' || true
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "no library dependencies"
# Qt Multimedia is the cues' module's alone: the program loads it only once cues are to play.
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")
listing=$(dpkg -c "$deb")
grep -q " \./usr/$libdir/brinecount/brinecount-cues\.so$" <<<"$listing" ||
    fail "the cues' module is not where the program looks: $(grep cues <<<"$listing")"
dpkg-deb -f "$deb" Depends | grep -q libqt6multimedia6 || fail "no dependency for the cues"
linked=$(ldd "$build/brinecount")
! grep -q Multimedia <<<"$linked" || fail "the program links Qt Multimedia"
echo "packaged, lintian without errors: $(basename "$deb")"

# Installed with dpkg, started from the menu's command line by a user with an empty home on a
# real display: the player's folder is made from the installed sample and a window opens.
if [ "$(id -u)" -ne 0 ]; then
    echo "note: not root, so the installation with dpkg is skipped"
    exit 77
fi
# Only an installed package counts: one removed earlier leaves no files that matter here.
if dpkg-query -W -f='${Status}' brinecount 2>/dev/null | grep -q "install ok installed"; then
    echo "note: brinecount is installed on this machine already; the dpkg test leaves it alone"
    exit 77
fi
# The package before the application id, as it was: the same files, its entry
# brinecount.desktop, an earlier version.
old="$tmp/old"
dpkg-deb -R "$deb" "$old"
mv "$old/usr/share/applications/$app_id.desktop" "$old/usr/share/applications/brinecount.desktop"
sed -i "s|usr/share/applications/$app_id.desktop|usr/share/applications/brinecount.desktop|" \
    "$old/DEBIAN/md5sums"
sed -i 's/^Version: .*/Version: 1.0.0/' "$old/DEBIAN/control"
dpkg-deb -b "$old" "$tmp/old.deb" >/dev/null
dpkg -i "$tmp/old.deb" >"$tmp/dpkg.log" 2>&1 || fail "dpkg -i the earlier: $(cat "$tmp/dpkg.log")"
installed=yes
dpkg -i "$deb" >"$tmp/dpkg.log" 2>&1 || fail "dpkg -i: $(cat "$tmp/dpkg.log")"
[ "$(dpkg -L brinecount | grep '^/usr/share/applications/.')" == \
  "/usr/share/applications/$app_id.desktop" ] || fail "after the upgrade: $(dpkg -L brinecount)"
[ ! -e /usr/share/applications/brinecount.desktop ] || fail "the earlier entry stayed"
# -noreset: the search for the window below connects and leaves again and again, and a server
# that resets when its last client leaves refuses the program's connection meanwhile.
Xvfb -displayfd 3 -noreset -screen 0 640x400x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
display=":$(tr -d '[:space:]' <"$tmp/display")"
home="$tmp/home"
mkdir -p "$home"
chmod 0755 "$tmp"
chown nobody "$home"
read -r -a menu_command < <(sed -n 's/^Exec=//p' "/usr/share/applications/$app_id.desktop")
# setpriv and env exec the program, so its pid is $! and the cleanup ends it.
setpriv --reuid=nobody --regid=nogroup --clear-groups env -i -C / HOME="$home" DISPLAY="$display" \
    PATH=/usr/bin:/bin "${menu_command[@]}" >"$tmp/menu.log" 2>&1 &
menu_pid=$!
window=""
for _ in $(seq 100); do
    window=$(DISPLAY=$display xdotool search --onlyvisible --name '^Brinecount$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && [ -s "$home/.local/share/brinecount/KeelData.txt" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "the menu start opened no window: $(cat "$tmp/menu.log")"
for f in Config.txt images/sloop.png KeelData.txt; do
    [ -e "$home/.local/share/brinecount/$f" ] || fail "menu start: no $f: $(cat "$tmp/menu.log")"
done
[ "$(stat -c %U "$home/.local/share/brinecount/KeelData.txt")" == nobody ] || fail "owner"
grep -q "Cannot" "$tmp/menu.log" && fail "menu start: $(cat "$tmp/menu.log")"
echo "installed with dpkg over the earlier package; the menu start opened a working window"
