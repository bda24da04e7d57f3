#!/bin/sh
# Makes the Windows icons from the SVGs: merovan.ico (program) and merovan-datei.ico (.MRV diary file).
# Both .ico files are committed, so a build needs neither tool; run this again only when an SVG changes.
# Needs: rsvg-convert (Debian: librsvg2-bin), icotool (Debian: icoutils).
set -eu
HIER=$(cd "$(dirname "$0")" && pwd)
RES=$(dirname "$HIER")
for werkzeug in rsvg-convert icotool; do
  command -v "$werkzeug" >/dev/null 2>&1 || { echo "$werkzeug fehlt: apt-get install librsvg2-bin icoutils" >&2; exit 1; }
done
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# icon.svg -> name.ico; 256 stays PNG inside the .ico (Vista and later read it, and it is far smaller),
# the small sizes are stored as bitmaps, which all of Windows can show.
mache() {
  svg=$1 ico=$2
  set --
  for g in 16 24 32 48 64 256; do
    rsvg-convert -w $g -h $g -f png -o "$TMP/$g.png" "$RES/$svg"
    if [ $g = 256 ]; then set -- "$@" -r "$TMP/$g.png"; else set -- "$@" "$TMP/$g.png"; fi
  done
  icotool -c -o "$HIER/$ico" "$@"
  echo "$HIER/$ico"
}

mache merovan.svg merovan.ico
mache application-x-merovan.svg merovan-datei.ico
