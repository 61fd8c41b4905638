#!/bin/sh
# Installs the Debian packages that building, card typesetting and the tests need.
# Quick when everything is present: only missing packages are fetched.
set -eu

PACKAGES="
cmake make g++ pkg-config
libgtest-dev libgmock-dev libbenchmark-dev
qt6-base-dev libfontconfig-dev libfreetype-dev
llvm-19 clang-19 libclang-rt-19-dev valgrind
fonts-noto-cjk fonts-arphic-uming fonts-dejavu-core fonts-dejavu-extra
fonts-liberation2 fonts-texgyre fonts-stix lmodern
texlive-xetex texlive-lang-chinese texlive-latex-recommended texlive-latex-extra
xvfb xauth xdotool x11-utils openbox imagemagick libx11-dev libxfixes-dev
python3 python3-sympy python3-numpy unicode-data
at-spi2-core python3-pyatspi dbus xclip
desktop-file-utils appstream dex man-db dpkg-dev lintian
g++-mingw-w64-x86-64-posix wine wine64 zip
"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
