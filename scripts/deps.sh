#!/bin/sh
# Installs the Debian packages Talvo needs to build, run and test, when any
# is missing. Safe to run again: it does nothing once everything is there.
set -e
PACKAGES="cmake g++ ninja-build ccache pkg-config
qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6sql6-sqlite libqt6svg6
qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools qt6-httpserver-dev
libvlc-dev vlc-plugin-base vlc-plugin-video-output ffmpeg
libquazip1-qt6-dev qtkeychain-qt6-dev nlohmann-json3-dev libicu-dev libssl-dev libsqlite3-dev
libbenchmark-dev libgl-dev libx11-dev
xvfb xauth imagemagick x11-utils xdotool gnome-keyring dbus-daemon openssl"

missing=""
for package in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages:$missing" >&2
    echo "Run this command as root to install them." >&2
    exit 1
fi
echo "Installing:$missing"
apt-get update -q
DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
