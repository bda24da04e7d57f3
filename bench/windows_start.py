#!/usr/bin/python3
# The start of the Windows program under Wine beside the Linux program, on one X server: the time
# from the start until the main window shows, bare and with a 36,500-day diary (its whole load).
# Wine is not Windows: the figures are for comparison only.
#   bench/windows_start.py build-win/Merovan/Merovan.exe build/mainwindow/merovan [DAYS] [RUNS]
import os, shutil, statistics, subprocess, sys, tempfile, time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from arbeitsplatz import tagebuch_schreiben, x_starten, beenden

exe, linux = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
tage = int(sys.argv[3]) if len(sys.argv) > 3 else 36500
laeufe = int(sys.argv[4]) if len(sys.argv) > 4 else 5

heim = tempfile.mkdtemp(prefix="merovan-start-")
xvfb, log, umgebung = x_starten(heim)
wine = dict(umgebung, WINEPREFIX=os.path.join(heim, "wine"), WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
subprocess.run(["wineboot", "--init"], env=wine, capture_output=True)
subprocess.run(["wineserver", "-p"], env=wine)
gross = os.path.join(heim, "gross.MRV")
tagebuch_schreiben(gross, ["Blutzucker", "Insulin", "BE"],
                   [(42005 + i, "Kommentar %d" % i, [["%d" % (90 + i % 100), "8", "4"]] * 3) for i in range(tage)])


def zeit(befehl, umg, titel):
    """Seconds from the start until a window with the title shows."""
    start = time.monotonic()
    p = subprocess.Popen(befehl, env=umg, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    while subprocess.run(["xdotool", "search", "--name", titel], env=umg, capture_output=True).returncode != 0:
        if time.monotonic() - start > 120:
            break
        time.sleep(0.01)
    dauer = time.monotonic() - start
    p.kill()
    p.wait()
    if "WINEPREFIX" in umg:
        subprocess.run(["wine", "cmd", "/c", "exit"], env=umg, capture_output=True)  # the mutex is gone
    return dauer


linux_umg = dict(umgebung, HOME=heim, XDG_RUNTIME_DIR=heim, QT_QPA_PLATFORM="xcb")
faelle = [("Linux, bare start", [linux], linux_umg, "KeinName - Merovan"),
          ("Wine, bare start", ["wine", exe], wine, "KeinName - Merovan"),
          ("Linux, %d days" % tage, [linux, gross], linux_umg, "gross.MRV - Merovan"),
          ("Wine, %d days" % tage, ["wine", exe, gross], wine, "gross.MRV - Merovan")]
try:
    for name, befehl, umg, titel in faelle:
        zeiten = [zeit(befehl, umg, titel) for _ in range(laeufe)]
        print("%-22s median %6.0f ms  (min %.0f, max %.0f, %d runs)" % (
            name, 1000 * statistics.median(zeiten), 1000 * min(zeiten), 1000 * max(zeiten), laeufe))
finally:
    subprocess.run(["wineserver", "-k"], env=wine, capture_output=True)
    beenden(xvfb)
    shutil.rmtree(heim, ignore_errors=True)
