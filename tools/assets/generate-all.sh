#!/usr/bin/env bash
# Regenerates every embedded picture and sound into src/media/assets/, the
# Windows program icon into src/platform/windows/resources/, and the icon's
# other sizes into src/media/assets/icons/.
# Needs: cmake, g++, qt6-base-dev, libgif-dev, fonts-wqy-microhei, espeak-ng,
# sox, python3. The main build never runs this; it uses the committed files.
# An argument names a folder for PNG previews of the banner, the loading
# picture and the icon.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
assets=$(cd "$here/../../src/media/assets" && pwd)
icons=$(cd "$here/../../src/media/assets/icons" && pwd)
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j 2 >/dev/null
QT_QPA_PLATFORM=offscreen "$build/generate_pictures" "$assets" "$icons" ${1:+"$1"}
# The .ico is embedded only by the Windows resource script, not by media.qrc.
mv "$assets/penguin.ico" "$here/../../src/platform/windows/resources/velquin.ico"
"$here/make-voices.sh" "$assets"
