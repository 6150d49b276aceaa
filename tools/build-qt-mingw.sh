#!/usr/bin/env bash
# Cross-compiles a minimal, static Qt 6.4.2 (qtbase: Core, Gui, Widgets, Test,
# the windows platform plugin, the windowsvista style, the gif and ico image
# plugins) for x86_64-w64-mingw32 from Debian 12's qt6-base source, with the
# host's Qt 6.4.2 tools (moc, rcc, uic) as QT_HOST_PATH, and packs the
# install prefix as a tar.xz.
#
# Usage: build-qt-mingw.sh [STAGE...]   stages: deps source clean configure build install pack
#        (no stage: all of them, in that order)
# Environment: WORK (default ./qt-mingw-work), JOBS (default 2), PREFIX
#        (default $WORK/qt6-mingw), TOOLCHAIN (default: cmake/mingw-w64-x86_64.cmake of this project)
set -euo pipefail

WORK=${WORK:-$PWD/qt-mingw-work}
JOBS=${JOBS:-2}
PREFIX=${PREFIX:-$WORK/qt6-mingw}
TOOLCHAIN=${TOOLCHAIN:-$(cd "$(dirname "$0")/../cmake" && pwd)/mingw-w64-x86_64.cmake}
QT_VERSION=6.4.2
DEB_VERSION=6.4.2+dfsg-10
SRC=$WORK/src/qt6-base-6.4.2+dfsg
BUILD=$WORK/build-qt
TARBALL=$WORK/qt6-mingw-x86_64-static-$QT_VERSION.tar.xz
NICE=(nice -n 19)

stamp() { echo "== $(date -u +%H:%M:%S) $*"; }

deps() {
    stamp deps
    export DEBIAN_FRONTEND=noninteractive
    local pkgs=(g++-mingw-w64-x86-64-posix mingw-w64 cmake ninja-build perl
                qt6-base-dev qt6-base-dev-tools dpkg-dev xz-utils)
    apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${pkgs[@]}"
}

source_() {
    stamp source
    mkdir -p "$WORK/src"
    cd "$WORK/src"
    if [ ! -d "$SRC" ]; then
        # deb-src for bookworm must be configured; the version matches the host's Qt.
        apt-get source --download-only "qt6-base=$DEB_VERSION"
        dpkg-source -x "qt6-base_$DEB_VERSION.dsc"
    fi
    # The dfsg tarball lacks src/3rdparty/wintab (WACOM's tablet header,
    # Files-Excluded in debian/copyright): the windows plugin needs it only
    # for tablet events, so that feature is switched off below. The other
    # removed parts (sqlite, iaccessible2, gradle) are not used by this build.
}

configure() {
    stamp configure
    # Direct2D itself must stay on: Qt 6.4.2's DirectWrite font code is built
    # only with it while the windows plugin and the font database call it
    # whenever DirectWrite is on (-DFEATURE_direct2d=OFF links with undefined
    # QWindowsDirectWriteFontDatabase and createDirectWriteFace). Switching
    # off Direct2D 1.1 only leaves out the direct2d platform plugin.
    mkdir -p "$BUILD"
    cd "$BUILD"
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
        2>&1 | tee "$WORK/qt-configure.log"
}

build() {
    stamp build
    # Wall and CPU time of the whole build (CPU time counts all compilers).
    /usr/bin/time -o "$WORK/qt-build.time" -f "wall=%e s user=%U s sys=%S s maxrss=%M KiB" \
        "${NICE[@]}" cmake --build "$BUILD" --parallel "$JOBS" > "$WORK/qt-build.log" 2>&1
    tail -3 "$WORK/qt-build.log"
    cat "$WORK/qt-build.time"
}

install_() {
    stamp install
    rm -rf "$PREFIX"
    cmake --install "$BUILD" 2>&1 | tail -2
    du -sh "$PREFIX"
}

pack() {
    stamp pack
    cd "$(dirname "$PREFIX")"
    # Single-threaded xz at -9e: the tarball is made once and read many times.
    "${NICE[@]}" tar -cf - "$(basename "$PREFIX")" | "${NICE[@]}" xz -9e -T1 > "$TARBALL"
    ls -l "$TARBALL"
}

clean() {
    stamp clean
    rm -rf "$BUILD" "$PREFIX"
}

stages=("$@")
[ ${#stages[@]} -eq 0 ] && stages=(deps source clean configure build install pack)
for s in "${stages[@]}"; do
    case $s in
        deps) deps ;;
        source) source_ ;;
        clean) clean ;;
        configure) configure ;;
        build) build ;;
        install) install_ ;;
        pack) pack ;;
        *) echo "unknown stage $s" >&2; exit 2 ;;
    esac
done
stamp done
