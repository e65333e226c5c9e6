#!/usr/bin/env bash
# Installs the Debian packages Brinecount needs: `setup.sh run` what building and running the
# Linux window needs, `setup.sh` (or `setup.sh test`) that and everything the tests use too.
# Does nothing when everything is present; uses sudo when not run as root.
set -euo pipefail

run_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev libxcb1-dev libxcb-xkb-dev fonts-liberation
    libfontconfig-dev
    libboost-dev nettle-dev libjs-jshash libqrcodegencpp-dev node-qrcode-generator
)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format
    xvfb xdotool x11-utils imagemagick openbox
    libx11-dev libxtst-dev strace python3 xclip
    lintian desktop-file-utils appstream man-db chromium pulseaudio pulseaudio-utils
    mingw-w64 g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine wine64 nsis
    dbus at-spi2-core python3-pyatspi
    haskell-status-notifier-item-utils haskell-gtk-sni-tray-utils trayer curl iproute2 zbar-tools
    faketime
)
packages=("${run_packages[@]}")
if [ "${1:-test}" != run ]; then
    packages+=("${test_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
