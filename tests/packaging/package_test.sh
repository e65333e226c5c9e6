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
grep -q '^Exec=brinecount$' "$tmp/prefix/share/applications/brinecount.desktop"
grep -q '^Icon=brinecount$' "$tmp/prefix/share/applications/brinecount.desktop"

(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(ls "$tmp"/brinecount_*.deb)
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/brinecount ./usr/share/applications/brinecount.desktop \
         ./usr/share/icons/hicolor/32x32/apps/brinecount.png; do
    grep -q " $f\$" <<<"$contents" || { echo "not in the package: $f"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6
echo "installed and packaged: $(basename "$deb")"
