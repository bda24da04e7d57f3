#!/usr/bin/env bash
# The Windows program, cross-built here: installs what it needs from Debian, finds the Qt kit for
# Windows (or builds it once), builds into build-win, and makes the setup and the portable zip.
#   scripts/windows.sh          the setup and the zip
#   scripts/windows.sh test     the same, then the tests under Wine (scripts/windows-test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
WURZEL=$PWD
BUILD=${BUILD_WIN:-build-win}
# Absolute: the setup's script is run elsewhere and is given its paths whole.
case $BUILD in /*) ;; *) BUILD=$WURZEL/$BUILD ;; esac
VERSION=$(sed -n 's/^project(Merovan VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

PAKETE=(cmake ninja-build zip unzip g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
        binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev qt6-base-dev-tools nsis
        wine wine64 xvfb xdotool fonts-liberation python3 cups printer-driver-cups-pdf)
. scripts/pakete.sh
pakete_installieren "${PAKETE[@]}"

# The Qt kit: one given in MEROVAN_QT_WIN, one already unpacked or built in the cache, the
# workplace's shared one, or else built once from Debian's source (about 15 minutes).
CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/merovan
KIT=${MEROVAN_QT_WIN:-$CACHE/qt6-6.4.2-mingw64}
if [ ! -f "$KIT/bin/Qt6Core.dll" ]; then
  ARCHIV=""
  for a in "$WURZEL/../shared/windows" /work/shared/windows; do
    [ -f "$a/qt6-6.4.2-mingw64.tar.xz" ] && { ARCHIV=$a/qt6-6.4.2-mingw64.tar.xz; break; }
  done
  if [ -n "$ARCHIV" ]; then
    echo "Qt for Windows: unpacking $ARCHIV"
    mkdir -p "$(dirname "$KIT")"
    tar -C "$(dirname "$KIT")" -xJf "$ARCHIV"
    [ "$(dirname "$KIT")/qt6-6.4.2-mingw64" = "$KIT" ] || mv "$(dirname "$KIT")/qt6-6.4.2-mingw64" "$KIT"
  else
    echo "Qt for Windows: none at hand, building it from Debian's source into $KIT"
    scripts/windows-qt.sh "$KIT"
  fi
fi

if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -G Ninja -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$WURZEL/cmake/mingw64.cmake" -DCMAKE_PREFIX_PATH="$KIT" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/wine -DMEROVAN_BENCH=OFF ${MEROVAN_CMAKE_ARGS:-}
fi
cmake --build "$BUILD" -j"${JOBS:-2}"

# The program folder as it is installed, then the setup and the zip made from it.
ORDNER=$BUILD/Merovan
rm -rf "$ORDNER"
cmake --install "$BUILD" --prefix "$ORDNER" --strip > /dev/null
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$VERSION" -DQUELLE="$ORDNER" \
  -DAUSGABE="$BUILD/MerovanSetup-$VERSION.exe" \
  -DICON="$WURZEL/resources/windows/merovan.ico" -DDATEIICON="$WURZEL/resources/windows/merovan-datei.ico" \
  resources/windows/Merovan.nsi
rm -f "$BUILD/Merovan-$VERSION-win64.zip"
(cd "$BUILD" && zip -qr9 "Merovan-$VERSION-win64.zip" Merovan)
echo "Windows: $BUILD/MerovanSetup-$VERSION.exe ($(du -k "$BUILD/MerovanSetup-$VERSION.exe" | cut -f1) KiB)," \
     "$BUILD/Merovan-$VERSION-win64.zip ($(du -k "$BUILD/Merovan-$VERSION-win64.zip" | cut -f1) KiB)"

if [ "${1:-}" = test ]; then
  BUILD_WIN=$BUILD KIT=$KIT scripts/windows-test.sh
fi
