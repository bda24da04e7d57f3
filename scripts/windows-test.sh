#!/usr/bin/env bash
# The Windows build's tests under Wine: the Qt Test programs offscreen, the Windows pieces, and
# the setup installed and used in a fresh Wine prefix. Called by `make windows-test` after the build.
set -euo pipefail
cd "$(dirname "$0")/.."
WURZEL=$PWD
BUILD=${BUILD_WIN:-build-win}
case $BUILD in /*) ;; *) BUILD=$PWD/$BUILD ;; esac
KIT=${KIT:-$(sed -n 's|^Qt6_DIR:PATH=\(.*\)/lib/cmake/Qt6$|\1|p' "$BUILD/CMakeCache.txt")}

# Most Windows machines have a printer: the tests run with one, a CUPS queue that Wine passes on
# as a printer of the system's own. Only root can start the scheduler; elsewhere it runs or not.
DRUCKER=Merovan-Test
planer_laeuft() { lpstat -r 2>/dev/null | grep -qx "scheduler is running"; }
if [ "$(id -u)" -eq 0 ] && ! planer_laeuft; then
  mkdir -p /run/cups
  cupsd
  for _ in $(seq 50); do planer_laeuft && break; sleep 0.1; done
  CUPSD_GESTARTET=1
fi
if planer_laeuft && [ "$(id -u)" -eq 0 ]; then
  lpadmin -p "$DRUCKER" -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_noopt.ppd
fi
echo "Printers under Wine: $(lpstat -e 2>/dev/null | tr '\n' ' ' || true)"
aufraeumen() {
  wineserver -k 2>/dev/null || true
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
  [ -n "${ANZEIGE_DATEI:-}" ] && rm -f "$ANZEIGE_DATEI"
  [ "$(id -u)" -eq 0 ] && lpadmin -x "$DRUCKER" 2>/dev/null || true
  [ -n "${CUPSD_GESTARTET:-}" ] && pkill -x cupsd 2>/dev/null || true
}
trap aufraeumen EXIT

# One prefix for all tests, made once; a persistent server, or every test waits 2.5 s on
# Wine's helpers holding CTest's pipes.
export WINEPREFIX=$BUILD/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPATH="$KIT/bin"
export WINEARCH=win64
# The UI Automation tests show real windows (Qt's platform "windows"): the Wine session gets an X
# display of its own, on a free number, before its server and desktop start, or Wine makes its
# desktop without one. All other tests stay offscreen.
ANZEIGE_DATEI=$(mktemp)
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 3>"$ANZEIGE_DATEI" > /dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$ANZEIGE_DATEI" ] && break; sleep 0.1; done
[ -s "$ANZEIGE_DATEI" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n1 "$ANZEIGE_DATEI")
wineserver -k 2>/dev/null || true  # one left running would keep a desktop without the display
mkdir -p "$WINEPREFIX"  # a fresh build folder has none yet, and the server needs it
wineserver -p
[ -f "$WINEPREFIX/system.reg" ] || wineboot --init > /dev/null 2>&1
wine cmd /c exit > /dev/null 2>&1

# The end-to-end test compares the saved diary with the Linux program's, where one is built.
[ -x build/mainwindow/merovan ] && export MEROVAN_LINUX=$PWD/build/mainwindow/merovan

cd "$BUILD"
# Counted before the run, so that CTest's log is the run's own.
ALLE=$(ctest -N | sed -n 's/^Total Tests: //p')
AUS=$(ctest -N -L '^nur-linux' | sed -n 's/^Total Tests: //p')
AUSGELASSEN=$(ctest -N -L '^nur-linux' | sed -n 's/^ *Test *#[0-9]*: \(.*\)$/\1/p' | while read -r t; do
  echo "  $t ($(ctest -N -R "^$t\$" --print-labels 2>/dev/null | sed -n 's/^  \(nur-linux.*\)$/\1/p' | tr '\n' ' '))"
done)
STATUS=0
# What the UI Automation tests read, one file per window or step, for the tables of
# docs/windows-screenreader.md (scripts/uia_tabellen.py).
export MEROVAN_UIA_AUSGABE=$BUILD/uia-ausgabe
rm -rf "$MEROVAN_UIA_AUSGABE"
# One after the other: the tests share the prefix's registry key HKCU\Software\Merovan, which
# no private home folder keeps apart as on Linux.
ctest -j1 -LE '^nur-linux' --output-on-failure --no-tests=error || STATUS=$?
if [ -d "$MEROVAN_UIA_AUSGABE" ]; then
  python3 "$WURZEL/scripts/uia_tabellen.py" "$MEROVAN_UIA_AUSGABE" "$WURZEL/docs/windows-screenreader.md" || STATUS=1
fi
echo "Windows tests: $((ALLE - AUS)) run under Wine, $AUS left out:"
echo "$AUSGELASSEN"
exit $STATUS
