#!/usr/bin/env bash
# Installs every Debian package the project needs, and only the missing ones.
# `install-deps.sh --check` exits 0 when nothing is missing and changes nothing.
set -euo pipefail

PACKAGES=(
    # build
    cmake g++ make pkg-config ccache
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libasound2-dev      # sound output through ALSA
    libxcb1-dev         # the splash's empty caption on X11
    libfontconfig-dev   # the font configuration read ahead at start-up
    libgtest-dev libbenchmark-dev
    g++-mingw-w64-x86-64-posix   # syntax check of the Windows sources
    # fonts for the Chinese texts; Qt's own texts in Chinese (qtbase_zh_CN.qm)
    fonts-wqy-microhei qt6-translations-l10n
    # the Debian package and its checks: dpkg-shlibdeps, strip and readelf,
    # lintian, the desktop-entry and AppStream validators
    dpkg-dev binutils lintian desktop-file-utils appstream
    # end-to-end tests: a real X server, input, screenshots, the driver scripts
    xvfb xdotool x11-apps netpbm python3
    # the Windows build and its tests: MinGW's GoogleTest source, Wine under
    # Xvfb, the NSIS installer compiler
    googletest wine wine64 fonts-wine nsis xz-utils
    # what users' tools meet: a Wayland compositor and Qt's Wayland plugin, an
    # AT-SPI client in a D-Bus session, GTK's dark theme through Qt's platform
    # theme, a pseudo-terminal for velquin-cli
    weston qt6-wayland at-spi2-core python3-pyatspi dbus dbus-x11 qt6-gtk-platformtheme tmux
    # a screen reader as a blind user runs it (Orca, speaking through
    # speech-dispatcher, whose dummy module needs no sound card), and the
    # dark and high-contrast Qt styles that Debian users can pick
    orca speech-dispatcher adwaita-qt6
    # the static checks that make lint and make format-check run
    clang-format clang-tidy cppcheck
    # the save's fault cases on velquin-cli: signals and stops at chosen system calls
    strace
    # velquin-cli's text in a Chinese locale's character set: the tests make
    # zh_CN.GB18030 and zh_CN.UTF-8 with localedef from these sources
    locales
    # asset generators (tools/ only; the build uses the committed assets)
    libgif-dev espeak-ng sox
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ "${1:-}" = "--check" ]; then
    [ ${#missing[@]} -eq 0 ]
    exit
fi
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
