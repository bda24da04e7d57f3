#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, then configures the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

PAKETE=(cmake make g++ pkg-config
        qt6-base-dev qt6-base-private-dev qt6-multimedia-dev qt6-translations-l10n libgl-dev
        fonts-liberation libbenchmark-dev unrtf poppler-utils
        desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl dpkg-dev lintian strace file
        xvfb at-spi2-core python3-pyatspi xdotool dbus-daemon qt6-qpa-plugins orca clang-format sox pulseaudio)

. scripts/pakete.sh
pakete_installieren "${PAKETE[@]}"

# The preset "normal" (CMakePresets.json); BUILD puts its build folder elsewhere.
BUILD=${BUILD:-build}
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake --preset normal -B "$BUILD"
fi
