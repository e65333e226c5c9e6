#!/usr/bin/env bash
# cmake --install puts the program, the desktop entry and the icons in place; cpack makes a .deb
# holding them.   usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
for f in bin/brinecount share/applications/brinecount.desktop \
         share/icons/hicolor/32x32/apps/brinecount.png share/icons/hicolor/16x16/apps/brinecount.png \
         share/brinecount/sample/Config.txt; do
    [ -e "$tmp/prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
grep -q '^Exec=brinecount --player-folder$' "$tmp/prefix/share/applications/brinecount.desktop"
grep -q '^Icon=brinecount$' "$tmp/prefix/share/applications/brinecount.desktop"

# A start from the menu's command line in an empty home: the player's own folder is made from
# the installed sample and the window starts in it (it creates the data file there).
home="$tmp/home"
mkdir -p "$home"
as_player=()
if [ "$(id -u)" -eq 0 ]; then
    chmod 0755 "$tmp"
    chown nobody "$home"
    as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
read -r -a menu_command < <(sed -n 's/^Exec=//p' "$tmp/prefix/share/applications/brinecount.desktop")
menu_command[0]="$tmp/prefix/bin/${menu_command[0]}"
# setpriv and env exec the program, so $! is the program itself and the kill below ends it.
"${as_player[@]}" env -i -C / HOME="$home" QT_QPA_PLATFORM=offscreen \
    XDG_RUNTIME_DIR="$home/run" "${menu_command[@]}" >"$tmp/menu.log" 2>&1 &
started=$!
for _ in $(seq 50); do
    [ -s "$home/.local/share/brinecount/KeelData.txt" ] && break
    sleep 0.1
done
kill "$started" 2>/dev/null || true
wait "$started" 2>/dev/null || true
for f in Config.txt images/sloop.png KeelData.txt; do
    [ -e "$home/.local/share/brinecount/$f" ] || { echo "menu start: no $f"; cat "$tmp/menu.log"; exit 1; }
done

(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(ls "$tmp"/brinecount_*.deb)
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/brinecount ./usr/share/applications/brinecount.desktop \
         ./usr/share/icons/hicolor/32x32/apps/brinecount.png; do
    grep -q " $f\$" <<<"$contents" || { echo "not in the package: $f"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6
echo "installed and packaged: $(basename "$deb")"
