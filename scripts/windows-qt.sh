#!/usr/bin/env bash
# Builds the Qt 6.4.2 for Windows that the Windows build of Merovan links against: Debian 12's own
# qt6-base source (Debian's patches applied), cross-built with Debian's MinGW-w64 GCC (posix threads),
# shared, release, DLLs stripped, relocatable. Takes about 15 minutes on two cores and a few GB of space.
#
#   scripts/windows-qt.sh [PREFIX]     default: ${XDG_CACHE_HOME:-$HOME/.cache}/merovan/qt6-6.4.2-mingw64
#
# Prints the kit's folder at the end; does nothing if PREFIX/bin/Qt6Core.dll is already there.
# Needs root only for what is missing: the Debian packages and a deb-src entry for bookworm.
# ARBEIT=<folder> puts source and build there (default: beside PREFIX); what the script put there is
# removed after success.
# NUR_KONFIGURIEREN=1 stops after CMake's configure step, to check the set-up in a few minutes.
set -euo pipefail

QT_VERSION=6.4.2
PREFIX=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/merovan/qt6-$QT_VERSION-mingw64}
case $PREFIX in /*) ;; *) PREFIX=$PWD/$PREFIX ;; esac
PREFIX=${PREFIX%/}

if [ -f "$PREFIX/bin/Qt6Core.dll" ]; then
  echo "$PREFIX"
  exit 0
fi
# The kit replaces PREFIX as a whole at the end; never anything that is not a kit.
if [ -e "$PREFIX" ] && [ -n "$(ls -A "$PREFIX" 2>/dev/null)" ]; then
  echo "$PREFIX exists but holds no Qt6Core.dll: remove it or choose another folder." >&2
  exit 1
fi

MINGW=x86_64-w64-mingw32
# moc, rcc and uic come from the host's Qt (QT_HOST_PATH=/usr), so it must be the same 6.4.2.
PAKETE=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix-runtime
        mingw-w64-x86-64-dev ninja-build cmake perl xz-utils dpkg-dev
        qt6-base-dev qt6-base-dev-tools qt6-translations-l10n)

als_root() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "$1 Please run this script as root once, or:" >&2
    echo "  $2" >&2
    exit 1
  fi
}

fehlend=()
for p in "${PAKETE[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep 'install ok installed' >/dev/null || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  als_root "Missing packages." "sudo apt-get install --no-install-recommends ${fehlend[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi

host_qt=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
case $host_qt in
  "$QT_VERSION"+*|"$QT_VERSION"-*) ;;
  *) echo "qt6-base-dev-tools is $host_qt, not $QT_VERSION: its moc would not fit this Qt." >&2; exit 1 ;;
esac

# apt-get source needs Debian's source index.
if ! apt-cache showsrc qt6-base 2>/dev/null | grep '^Package: qt6-base$' >/dev/null; then
  QUELLEN=/etc/apt/sources.list.d/merovan-deb-src.sources
  als_root "No deb-src entry for qt6-base." "sudo $0  (it writes $QUELLEN and runs apt-get update)"
  cat > "$QUELLEN" <<'EOT'
# Debian's sources, for scripts/windows-qt.sh of Merovan (apt-get source qt6-base).
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOT
  apt-get update -qq
fi

ARBEIT=${ARBEIT:-$(dirname "$PREFIX")/qt6-$QT_VERSION-mingw64-bau}
case $ARBEIT in /*) ;; *) ARBEIT=$PWD/$ARBEIT ;; esac
mkdir -p "$ARBEIT"
cd "$ARBEIT"
echo "Working in $ARBEIT" >&2

# Source: Debian's qt6-base with its patches applied.
SRC=$ARBEIT/qt6-base-$QT_VERSION+dfsg
if [ ! -f "$SRC/CMakeLists.txt" ]; then
  rm -rf "$SRC"
  apt-get source qt6-base
  [ -f "$SRC/CMakeLists.txt" ] || { echo "apt-get source did not give $SRC" >&2; exit 1; }
fi

# Debian's +dfsg repack drops src/3rdparty/wintab, which the Windows platform plugin includes.
# Wine's LGPL wintab.h and pktdef.h stand in (libwine-dev, only unpacked, not installed).
W=$SRC/src/3rdparty/wintab
if [ ! -f "$W/wintab.h" ]; then
  rm -rf libwine-dev-x libwine-dev_*.deb
  apt-get download libwine-dev
  dpkg-deb -x libwine-dev_*.deb libwine-dev-x
  D=libwine-dev-x/usr/include/wine/wine/windows
  mkdir -p "$W"
  cp "$D/wintab.h" "$W/wine_wintab.h"
  cp "$D/pktdef.h" "$W/pktdef.h"
  cat > "$W/wintab.h" <<'EOT'
/* Debian's +dfsg qt6-base drops Qt's src/3rdparty/wintab; Wine's LGPL-2.1+ wintab.h/pktdef.h stand in.
 * They need three Wine-only macros that MinGW's headers do not define. */
#ifndef MEROVAN_WINTAB_SHIM_H
#define MEROVAN_WINTAB_SHIM_H
#include <windows.h>
#ifndef WINELIB_NAME_AW
# ifdef UNICODE
#  define WINELIB_NAME_AW(func) func##W
# else
#  define WINELIB_NAME_AW(func) func##A
# endif
#endif
#ifndef DECL_WINELIB_TYPE_AW
# define DECL_WINELIB_TYPE_AW(type) typedef WINELIB_NAME_AW(type) type;
#endif
#ifndef API
# define API WINAPI
#endif
#include "wine_wintab.h"
#endif
EOT
fi

TOOLCHAIN=$ARBEIT/toolchain-mingw64.cmake
cat > "$TOOLCHAIN" <<EOT
# Debian host -> Windows x86_64, MinGW-w64 with posix threads.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER   /usr/bin/$MINGW-gcc-posix)
set(CMAKE_CXX_COMPILER /usr/bin/$MINGW-g++-posix)
set(CMAKE_RC_COMPILER  /usr/bin/$MINGW-windres)
set(CMAKE_AR           /usr/bin/$MINGW-ar CACHE FILEPATH "ar")
set(CMAKE_RANLIB       /usr/bin/$MINGW-ranlib CACHE FILEPATH "ranlib")
set(CMAKE_STRIP        /usr/bin/$MINGW-strip CACHE FILEPATH "strip")
set(CMAKE_OBJDUMP      /usr/bin/$MINGW-objdump CACHE FILEPATH "objdump")
set(CMAKE_FIND_ROOT_PATH /usr/$MINGW)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
EOT

# What the diary uses, and nothing that would pull in a library Windows lacks.
# Direct2D stays on: Qt 6.4 does not link PrintSupport without it (QWindowsFontEngineDirectWrite::createHFONT).
BLD=$ARBEIT/bau
HOST_CMAKE=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
cmake -G Ninja -S "$SRC" -B "$BLD" \
  -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR="$HOST_CMAKE" \
  -DCMAKE_INSTALL_PREFIX="$PREFIX" \
  -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DQT_BUILD_MANUAL_TESTS=OFF -DQT_BUILD_EXAMPLES_BY_DEFAULT=OFF -DQT_BUILD_TESTS_BY_DEFAULT=OFF \
  -DFEATURE_pkg_config=OFF \
  -DFEATURE_accessibility=ON \
  -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_printsupport=ON \
  -DFEATURE_network=ON -DFEATURE_localserver=ON \
  -DFEATURE_testlib=ON -DFEATURE_concurrent=ON \
  -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF \
  -DINPUT_openssl=no -DFEATURE_openssl=OFF -DFEATURE_openssl_linked=OFF \
  -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF \
  -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_zstd=OFF -DFEATURE_brotli=OFF \
  -DFEATURE_libproxy=OFF -DFEATURE_gssapi=OFF \
  -DFEATURE_jpeg=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_pcre2=OFF \
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF \
  -DFEATURE_androiddeployqt=OFF

if [ "${NUR_KONFIGURIEREN:-0}" = 1 ]; then
  echo "Configured in $BLD; stopping there (NUR_KONFIGURIEREN=1)." >&2
  exit 0
fi

cmake --build "$BLD" --parallel "${JOBS:-$(nproc)}"

# Installed into a staging folder first and moved into place at the end, so that a failed run never
# leaves a PREFIX/bin/Qt6Core.dll behind that the next run would take for a finished kit.
STAGE=$ARBEIT/stage
rm -rf "$STAGE"
DESTDIR=$STAGE cmake --install "$BLD"
K=$STAGE$PREFIX

find "$K/bin" "$K/plugins" -name '*.dll' -exec "$MINGW-strip" --strip-unneeded {} +
mkdir -p "$K/translations"
cp /usr/share/qt6/translations/qtbase_de.qm "$K/translations/"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  pfad=$("$MINGW-g++-posix" -print-file-name="$dll")
  [ -f "$pfad" ] || { echo "$dll not found (MinGW runtime)" >&2; exit 1; }
  cp "$pfad" "$K/bin/"
done
cat > "$K/README-kit.txt" <<EOT
Qt $QT_VERSION (Debian qt6-base $(cd "$SRC" && dpkg-parsechangelog -S Version) source) cross-built for Windows x86_64
with Debian's MinGW-w64 GCC $("$MINGW-g++-posix" -dumpversion) (posix threads), shared, release, DLLs stripped,
by Merovan's scripts/windows-qt.sh.
Modules: Core Gui Widgets PrintSupport Network Test Concurrent. Accessibility (UI Automation) on.
translations/qtbase_de.qm from Debian's qt6-translations-l10n $(dpkg-query -W -f='${Version}' qt6-translations-l10n).
bin/ also holds the MinGW runtime DLLs libstdc++-6.dll, libgcc_s_seh-1.dll and libwinpthread-1.dll.
Host tools (moc, rcc, uic): Debian's qt6-base-dev-tools $host_qt (QT_HOST_PATH=/usr).
src/3rdparty/wintab (dropped by Debian's +dfsg repack) replaced by Wine's LGPL wintab.h/pktdef.h behind a shim.
EOT

mkdir -p "$(dirname "$PREFIX")"
rm -rf "$PREFIX.neu"
mv "$K" "$PREFIX.neu"
rmdir "$PREFIX" 2>/dev/null || true
mv "$PREFIX.neu" "$PREFIX"

cd "$ARBEIT"
rm -rf "$SRC" "$BLD" "$STAGE" libwine-dev-x libwine-dev_*.deb qt6-base_* "$TOOLCHAIN"
cd /
rmdir "$ARBEIT" 2>/dev/null || true
echo "$PREFIX"
