#!/usr/bin/env bash
# Builds the Qt that the Windows build links, on a machine that has no
# ready-made copy: Qt 6.4.2's qtbase (Core, Gui, Widgets, Test, the windows
# platform plugin, the windowsvista style, the gif, ico and png image plugins)
# as static libraries for x86_64-w64-mingw32, from Debian 12's own qt6-base
# source package (the same version as the host's Qt, whose moc, rcc and uic
# serve as the host tools). About an hour on 2 cores and 6 GB of disk.
#
# Usage: tools/build-qt-mingw.sh [STAGE...]
#   stages: deps sources source configure build install pack
#   (no stage: deps sources source configure build install)
# The result is PREFIX, by default build/qt6-mingw in the source tree, where
# `make windows` then finds it ready; `pack` also makes the tarball
# qt6-mingw-x86_64-static-6.4.2.tar.xz beside it, for other machines
# (make windows QT_MINGW_TARBALL=...).
# Environment: WORK (default build/qt-mingw-work), JOBS (default 2),
#   PREFIX (default build/qt6-mingw), TOOLCHAIN (default the project's).
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
WORK=${WORK:-$ROOT/build/qt-mingw-work}
JOBS=${JOBS:-2}
PREFIX=${PREFIX:-$ROOT/build/qt6-mingw}
TOOLCHAIN=${TOOLCHAIN:-$ROOT/cmake/mingw-w64-x86_64.cmake}
QT_VERSION=6.4.2
DEB_VERSION=6.4.2+dfsg-10
SRC=$WORK/src/qt6-base-$QT_VERSION+dfsg
BUILD=$WORK/build-qt
TARBALL=$(dirname "$PREFIX")/qt6-mingw-x86_64-static-$QT_VERSION.tar.xz
NICE=(nice -n 19)
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

stamp() { echo "== $(date -u +%H:%M:%S) $*"; }

deps() {
    stamp deps
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get install -y -qq --no-install-recommends g++-mingw-w64-x86-64-posix mingw-w64 \
        cmake ninja-build perl qt6-base-dev qt6-base-dev-tools dpkg-dev xz-utils
}

# apt-get source needs a deb-src line for bookworm; one is added if none is there.
sources() {
    stamp sources
    if apt-get source --print-uris "qt6-base=$DEB_VERSION" >/dev/null 2>&1; then
        return
    fi
    echo "adding deb-src for bookworm: /etc/apt/sources.list.d/velquin-deb-src.list"
    echo "deb-src http://deb.debian.org/debian bookworm main" |
        $SUDO tee /etc/apt/sources.list.d/velquin-deb-src.list >/dev/null
    $SUDO apt-get update -qq
}

source_() {
    stamp source
    mkdir -p "$WORK/src"
    cd "$WORK/src"
    if [ ! -d "$SRC" ]; then
        # apt checks the files against the signed archive; dpkg-source checks
        # them against the .dsc.
        apt-get source --download-only "qt6-base=$DEB_VERSION"
        dpkg-source -x "qt6-base_$DEB_VERSION.dsc"
    fi
    # The dfsg source lacks src/3rdparty/wintab (a tablet header that Debian
    # removes): the windows plugin needs it only for tablet events, which are
    # switched off below.
}

configure() {
    stamp configure
    # Direct2D must stay on: Qt 6.4.2 builds its DirectWrite font code only
    # with it, and the windows plugin calls that code whenever DirectWrite is on.
    # Direct2D 1.1 off leaves out only the direct2d platform plugin.
    mkdir -p "$BUILD"
    "${NICE[@]}" cmake -S "$SRC" -B "$BUILD" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" \
        -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_SHARED_LIBS=OFF \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DQT_BUILD_MANUAL_TESTS=OFF -DQT_BUILD_TESTS_BY_DEFAULT=OFF \
        -DFEATURE_pkg_config=OFF \
        -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF \
        -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF -DFEATURE_dynamicgl=OFF \
        -DFEATURE_opengl_desktop=OFF -DFEATURE_opengles2=OFF \
        -DFEATURE_vulkan=OFF -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF \
        -DFEATURE_freetype=OFF -DFEATURE_fontconfig=OFF \
        -DFEATURE_jpeg=OFF -DFEATURE_tabletevent=OFF \
        -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF \
        -DFEATURE_androiddeployqt=OFF -DFEATURE_windeployqt=OFF \
        -DFEATURE_sql_sqlite=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_textmarkdownreader=OFF \
        -DFEATURE_system_libb2=OFF \
        -DFEATURE_testlib=ON -DFEATURE_widgets=ON -DFEATURE_gui=ON \
        -DFEATURE_gif=ON -DFEATURE_ico=ON -DFEATURE_png=ON \
        -DFEATURE_accessibility=ON \
        >"$WORK/qt-configure.log" 2>&1 || { tail -30 "$WORK/qt-configure.log"; exit 1; }
}

build() {
    stamp build
    local began=$SECONDS
    "${NICE[@]}" cmake --build "$BUILD" --parallel "$JOBS" >"$WORK/qt-build.log" 2>&1 ||
        { tail -30 "$WORK/qt-build.log"; exit 1; }
    echo "built in $((SECONDS - began)) s"
}

install_() {
    stamp install
    rm -rf "$PREFIX"
    cmake --install "$BUILD" >"$WORK/qt-install.log" 2>&1
    # The mark that `make windows` leaves on an unpacked Qt: this one is ready too.
    touch "$PREFIX/.unpacked"
    du -sh "$PREFIX"
}

pack() {
    stamp pack
    tar -C "$(dirname "$PREFIX")" --exclude=.unpacked -cf - "$(basename "$PREFIX")" | "${NICE[@]}" xz -9 -T1 >"$TARBALL"
    ls -l "$TARBALL"
}

stages=("$@")
[ ${#stages[@]} -eq 0 ] && stages=(deps sources source configure build install)
for s in "${stages[@]}"; do
    case $s in
        deps) deps ;;
        sources) sources ;;
        source) source_ ;;
        configure) configure ;;
        build) build ;;
        install) install_ ;;
        pack) pack ;;
        *) echo "unknown stage $s" >&2; exit 2 ;;
    esac
done
stamp done
