#!/usr/bin/python3
# The Windows program as a user gets it, under Wine and Xvfb: the setup installs silently into a
# fresh prefix; the installed Merovan.exe opens a diary; keys make a new day with values and save
# it, and the file is byte for byte what the Linux program writes for the same keys; a second start
# brings the first to the front and ends; Alt+F4 ends the first, and its settings are in the
# registry with their types; the silent uninstall removes the program and leaves the diary.
# Arguments: the Windows build folder, the version, and (optional) the Linux program to compare with.
import os, shutil, subprocess, sys, tempfile, time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from arbeitsplatz import tagebuch_schreiben, x_starten, beenden

build, version = sys.argv[1], sys.argv[2]
linux = sys.argv[3] if len(sys.argv) > 3 else os.environ.get("MEROVAN_LINUX", "")
setup = os.path.join(build, "MerovanSetup-%s.exe" % version)
fehler = []

heim = tempfile.mkdtemp(prefix="merovan-win-")
xvfb, xlog, umgebung = x_starten(heim)
wine = dict(umgebung, WINEPREFIX=os.path.join(heim, "wine"), WINEDEBUG="-all", WINEARCH="win64",
            WINEDLLOVERRIDES="mscoree,mshtml=")
for k in ("WINEPATH", "QT_QPA_PLATFORM", "WINEQT_QPA_PLATFORM", "WINEQT_QPA_FONTDIR"):
    wine.pop(k, None)
laufwerk = os.path.join(heim, "wine", "drive_c")
programm = os.path.join(laufwerk, "Program Files", "Merovan")


def lauf(*befehl, **k):
    return subprocess.run(list(befehl), env=wine, capture_output=True, text=True, timeout=k.pop("timeout", 120), **k)


def reg(schluessel):
    return lauf("wine", "reg", "query", schluessel).stdout


def warte(bedingung, was, sekunden=30):
    frist = time.time() + sekunden
    while time.time() < frist:
        if bedingung():
            return True
        time.sleep(0.3)
    fehler.append("waited in vain: " + was)
    return False


def fenster(titel, umg):
    r = subprocess.run(["xdotool", "search", "--name", titel], env=umg, capture_output=True, text=True)
    return r.stdout.split()


def tasten(umg, wid, *folge):
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], env=umg, timeout=10)
    for t in folge:
        if t.startswith("tippe:"):
            subprocess.run(["xdotool", "type", "--delay", "80", t[6:]], env=umg, timeout=20)
        else:
            subprocess.run(["xdotool", "key", "--delay", "80", t], env=umg, timeout=20)
        time.sleep(0.6)


# The same keys on both systems: a new day (the question, the date as offered), two values, saved.
def neuer_tag(umg, titel, datei):
    alt = open(datei, "rb").read()
    if not warte(lambda: fenster(titel, umg), "window " + titel, 60):
        return None
    wid = fenster(titel, umg)[0]
    time.sleep(2)
    # The question ("Ja" is its default), then the date dialog with the date it offers.
    tasten(umg, wid, "ctrl+n")
    if not warte(lambda: fenster("^Merovan V1.02$", umg), "the new day's question"):
        return None
    tasten(umg, fenster("^Merovan V1.02$", umg)[0], "Return")
    if not warte(lambda: fenster("Neues Datum", umg), "the date dialog"):
        return None
    tasten(umg, fenster("Neues Datum", umg)[0], "Return")
    time.sleep(1)
    tasten(umg, wid, "tippe:135", "Tab", "tippe:4+2", "ctrl+s")
    warte(lambda: open(datei, "rb").read() != alt, "the save of " + titel)
    return open(datei, "rb").read()


try:
    wb = lauf("wineboot", "--init", timeout=180)
    r = lauf("wine", setup, "/S", timeout=180)
    if r.returncode != 0:
        fehler.append("setup /S ended with %d" % r.returncode)
    exe = os.path.join(programm, "Merovan.exe")
    for f in ("Merovan.exe", "Qt6Core.dll", "platforms/qwindows.dll", "styles/qwindowsvistastyle.dll",
              "translations/qtbase_de.qm", "NeueZeile.wav", "History.txt", "libstdc++-6.dll"):
        if not os.path.isfile(os.path.join(programm, f)):
            fehler.append("not installed: " + f)
    startmenue = os.path.join(laufwerk, "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs", "Merovan.lnk")
    if not os.path.isfile(startmenue):
        fehler.append("no Start menu entry")
    if "Merovan.Tagebuch" not in reg(r"HKCR\.MRV"):
        fehler.append("the file type .MRV is not registered")
    befehl = reg(r"HKCR\Merovan.Tagebuch\shell\open\command")
    if "Merovan.exe" not in befehl or "%1" not in befehl:
        fehler.append("the open command of .MRV: %r" % befehl)
    deinst = reg(r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Merovan")
    for wert in ("DisplayName", "DisplayVersion", "Publisher", "UninstallString"):
        if wert not in deinst:
            fehler.append("the uninstall entry lacks " + wert)
    if version not in deinst:
        fehler.append("the uninstall entry names no version %s" % version)

    # A diary in the user's documents, with one day.
    benutzer = lauf("wine", "cmd", "/c", "echo %USERPROFILE%").stdout.strip().split("\\")[-1]
    dokumente = os.path.join(laufwerk, "users", benutzer, "Documents")
    os.makedirs(dokumente, exist_ok=True)
    windatei = os.path.join(dokumente, "Juni.MRV")
    tagebuch_schreiben(windatei, ["Blutzucker", "Insulin"], [(46000, "", [["110", "6"]])])
    linuxdatei = os.path.join(heim, "linux", "Juni.MRV")
    os.makedirs(os.path.dirname(linuxdatei))
    shutil.copy(windatei, linuxdatei)

    erster = subprocess.Popen(["wine", exe, "C:\\users\\%s\\Documents\\Juni.MRV" % benutzer], env=wine,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    gespeichert = neuer_tag(wine, "Juni.MRV - Merovan", windatei)

    # A second start finds the first: it asks it to the front and ends at once, with status 0.
    zweiter = lauf("wine", exe, timeout=60)
    if zweiter.returncode != 0:
        fehler.append("the second start ended with %d: %s" % (zweiter.returncode, zweiter.stderr.strip()))
    if erster.poll() is not None:
        fehler.append("the first instance ended at the second start")

    # Alt+F4: the first ends, its settings in the registry with the types the program keeps.
    wid = fenster("Juni.MRV - Merovan", wine)
    if wid:
        tasten(wine, wid[0], "alt+F4")
    try:
        erster.wait(30)
    except subprocess.TimeoutExpired:
        fehler.append("Alt+F4 did not end the program")
        erster.kill()
    lauf("wineserver", "-w", timeout=60)
    einstellungen = reg(r"HKCU\Software\Merovan")
    erwartet = {"Filename": "REG_SZ", "HintColor": "REG_DWORD", "FontName": "REG_SZ", "FontSize": "REG_DWORD",
                "FontColor": "REG_DWORD", "FontCharSet": "REG_DWORD", "FontStyle": "REG_DWORD"}
    zeilen = {z.split()[0]: z.split() for z in einstellungen.splitlines() if z.startswith("    ")}
    for name, art in erwartet.items():
        if name not in zeilen or zeilen[name][1] != art:
            fehler.append("setting %s: %r (expected %s)" % (name, zeilen.get(name), art))
    # The colour code's bit pattern, as the Windows colour "window text" (FF000008) it stands for.
    if "FontColor" in zeilen and zeilen["FontColor"][2:] != ["0xff000008"]:
        fehler.append("FontColor: %r" % zeilen["FontColor"])
    if "Filename" in zeilen and not " ".join(zeilen["Filename"][2:]).endswith("Juni.MRV"):
        fehler.append("the last diary is not kept: %r" % zeilen["Filename"])

    # The Linux program, the same keys, the same diary: the same bytes.
    if gespeichert is None:
        fehler.append("the Windows program saved nothing")
    elif linux:
        lumg = dict(umgebung, HOME=os.path.join(heim, "linux"), XDG_RUNTIME_DIR=os.path.join(heim, "linux"),
                    QT_QPA_PLATFORM="xcb")
        lp = subprocess.Popen([linux, linuxdatei], env=lumg, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        vergleich = neuer_tag(lumg, "Juni.MRV - Merovan", linuxdatei)
        beenden(lp)
        if vergleich != gespeichert:
            fehler.append("Windows and Linux wrote different files:\n  %r\n  %r" % (gespeichert, vergleich))
    else:
        print("no Linux program given: the bytes are checked against the diary's format only")
    if gespeichert is not None and b"135\r\n4+2\r\n" not in gespeichert:
        fehler.append("the saved diary lacks the typed values: %r" % gespeichert)

    # Uninstalled silently: the program, its Start menu entry and file type go; the diary stays.
    lauf("wine", os.path.join(programm, "Deinstallieren.exe"), "/S", timeout=120)
    lauf("wineserver", "-w", timeout=120)
    if os.path.exists(exe):
        fehler.append("the uninstaller left Merovan.exe")
    if os.path.exists(startmenue):
        fehler.append("the uninstaller left the Start menu entry")
    if "Merovan.Tagebuch" in reg(r"HKCR\.MRV"):
        fehler.append("the uninstaller left the file type")
    if not os.path.isfile(windatei):
        fehler.append("the uninstaller removed the diary")
    if "FontName" not in reg(r"HKCU\Software\Merovan"):
        fehler.append("the uninstaller removed the settings")
finally:
    subprocess.run(["wineserver", "-k"], env=wine, capture_output=True)
    beenden(xvfb)
    shutil.rmtree(heim, ignore_errors=True)

for f in fehler:
    print("FAIL:", f)
print("%d failures" % len(fehler))
sys.exit(1 if fehler else 0)
