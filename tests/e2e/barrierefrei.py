#!/usr/bin/python3
# The program as a screen reader sees it, out of process over AT-SPI, driven by
# real keys. First a diary opened from the command line: every box is named by
# its label, and Down moves the focus to the first field. Then a new user's
# first run: the question, the field names dialog, the date dialog, a value
# typed and saved; every control named, the focus checked after each step.
# Then go to day (Ctrl+G), the comment search (Ctrl+F) and the week overview (Ctrl+W) in a diary of three days.
# The week overview saved as a CSV table, its file type chosen by keys in the save dialog.
# Then the backups two saves keep, one opened from "Öffnen" by its keys and restored by "Speichern unter".
# Last a background and a font size chosen by keys, a restart that comes back with both, and the
# help menu and the change history by their keys.
# Runs under dbus-run-session with Xvfb; argument: the program to start.
import csv, os, subprocess, sys, tempfile, time

import pyatspi

from arbeitsplatz import beenden, bus_starten, fenster_fokus as arbeitsplatz_fenster_fokus, tagebuch_schreiben, x_starten

programm = sys.argv[1]
heim = tempfile.mkdtemp()
tagebuch = os.path.join(heim, "beispiel.MRV")
with open(tagebuch, "wb") as f:  # fields X and Y, day 42005, one entry 5 and 7
    f.write(bytes.fromhex("00054D52563031 0006580D0A590D0A 01000000 150000A4 0000 01000000 0006350D0A370D0A".replace(" ", "")))

xvfb, xvfb_log, umgebung = x_starten(heim)
anzeige = umgebung["DISPLAY"]
bus = bus_starten(umgebung)
protokoll = open(os.path.join(heim, "programm.log"), "w+")
app = subprocess.Popen([programm, tagebuch], env=umgebung, stdout=protokoll, stderr=subprocess.STDOUT)


def fenster():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name and "merovan" in a.name.lower():
            return a
    return None


def felder(wurzel, liste):
    for k in knoten(wurzel, []):
        try:
            if k.getRoleName() == "text":
                liste.append(k)
        except Exception:
            pass
    return liste


def knoten(wurzel, liste, nur_sichtbar=True):
    try:
        if not nur_sichtbar or wurzel.getState().contains(pyatspi.STATE_SHOWING):
            liste.append(wurzel)
        for i in range(wurzel.childCount):
            knoten(wurzel.getChildAtIndex(i), liste, nur_sichtbar)
    except Exception:
        pass
    return liste


def sichtbar():
    liste = []
    for a in pyatspi.Registry.getDesktop(0):
        try:
            if a is not None and a.name and "merovan" in a.name.lower():
                knoten(a, liste)
        except Exception:
            pass
    return liste


def fokus_jetzt():
    for k in sichtbar():
        try:
            # Qt calls a list's current item focused even in a list without the focus: the list itself tells.
            if k.getState().contains(pyatspi.STATE_FOCUSED) and k.getRoleName() not in ("frame", "dialog", "alert", "filler", "panel", "list item"):
                return (k.getRoleName(), k.name)
        except Exception:
            pass
    return None


def fokus_ueberall():
    """What claims the focus anywhere in the program, hidden windows too, as a screen reader that
    looks the focus up would find it."""
    gefunden = []
    for a in pyatspi.Registry.getDesktop(0):
        try:
            if a is None or not a.name or "merovan" not in a.name.lower():
                continue
            for k in knoten(a, [], nur_sichtbar=False):
                s = k.getState()
                if s.contains(pyatspi.STATE_FOCUSED) and s.contains(pyatspi.STATE_SHOWING) \
                        and k.getRoleName() not in ("frame", "dialog", "alert"):
                    gefunden.append((k.getRoleName(), k.name))
        except Exception:
            pass
    return gefunden


def warte_fokus(erwartet, schritt, sekunden=20):
    frist = time.time() + sekunden
    f = None
    while time.time() < frist:
        f = fokus_jetzt()
        if f == erwartet:
            return True
        time.sleep(0.2)
    fehler.append("%s: focus %r, expected %r" % (schritt, f, erwartet))
    return False


def namen_pruefen(schritt, erwartet):
    """Every button and text box that shows is named; the expected (role, name) pairs are among them."""
    gesehen = set()
    for k in sichtbar():
        try:
            rolle = k.getRoleName()
            if rolle in ("push button", "text", "spin button", "list", "check box"):
                if not k.name:
                    fehler.append("%s: a %s without a name" % (schritt, rolle))
                gesehen.add((rolle, k.name))
        except Exception:
            pass
    for e in erwartet:
        if e not in gesehen:
            fehler.append("%s: no %r among %r" % (schritt, e, sorted(gesehen)))


def taste(*tasten):
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(tasten), env=umgebung, timeout=20)


def tippe(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], env=umgebung, timeout=20)


def tagebuch_lesen(pfad):
    """The diary file's field names and the values of its entries."""
    b = open(pfad, "rb").read()
    p = 0

    def zeichenkette():
        nonlocal p
        n = b[p] << 8 | b[p + 1]
        s = b[p + 2:p + 2 + n].decode("latin-1")
        p += 2 + n
        return s

    def zahl():
        nonlocal p
        v = b[p] | b[p + 1] << 24 | b[p + 2] << 16 | b[p + 3] << 8
        p += 4
        return v

    if zeichenkette() != "MRV01":
        return None
    felder = zeichenkette().split("\r\n")[:-1]
    tage = []
    for _ in range(zahl()):
        zahl()
        zeichenkette()
        tage.append([zeichenkette().split("\r\n")[:-1] for _ in range(zahl())])
    return felder, tage


def ausgewaehlt(rolle_liste):
    """The name of the selected item of the showing list with this name."""
    for k in sichtbar():
        try:
            if k.getRoleName() == "list" and k.name == rolle_liste:
                for i in range(k.childCount):
                    c = k.getChildAtIndex(i)
                    if c.getState().contains(pyatspi.STATE_SELECTED):
                        return c.name
        except Exception:
            pass
    return None


def datumszeile():
    for k in sichtbar():
        try:
            if k.getRoleName() == "text" and k.name == "Tag:":
                return k.queryText().getText(0, -1)
        except Exception:
            pass
    return None


def warte(bedingung, schritt, sekunden=20):
    frist = time.time() + sekunden
    while time.time() < frist:
        if bedingung():
            return True
        time.sleep(0.2)
    fehler.append("%s: not reached, focus %r" % (schritt, fokus_jetzt()))
    return False


def gehe_und_suche():
    global app
    neu = tempfile.mkdtemp()
    drei = os.path.join(neu, "drei.MRV")
    tagebuch_schreiben(drei, ["Blutzucker"], [(42005, "Arzt: Zucker zu hoch\r\n", [["110"]]),
                                              (42006, "Sport\r\n", [["95"], ["130"]]),
                                              (42007, "", [["101"]])])
    app = subprocess.Popen([programm, drei], env=dict(umgebung, HOME=neu, XDG_RUNTIME_DIR=neu), stdout=protokoll,
                           stderr=subprocess.STDOUT)
    if not fenster_fokus("drei.MRV"):
        return
    if not warte_fokus(("text", "Tag:"), "three days opened"):
        return
    taste("ctrl+g")
    if not warte_fokus(("list", "Gehe zu Tag"), "date list"):
        return
    namen_pruefen("date list", [("list", "Gehe zu Tag"), ("push button", "OK"), ("push button", "Abbrechen")])
    if ausgewaehlt("Gehe zu Tag") != "Sa., 03. Jänner 2015":
        fehler.append("date list: selected %r, expected the day on show" % ausgewaehlt("Gehe zu Tag"))
    taste("Down")
    warte(lambda: ausgewaehlt("Gehe zu Tag") == "Fr., 02. Jänner 2015", "date list, one line down")
    taste("Return")
    if not warte_fokus(("text", "Tag:"), "after go to day"):
        return
    warte(lambda: datumszeile() == "Fr., 02. Jänner 2015", "the day gone to")
    # The closed list's line no longer claims the focus beside the date line.
    if fokus_ueberall() != [("text", "Tag:")]:
        fehler.append("after go to day: focused and showing %r" % fokus_ueberall())

    taste("ctrl+f")
    if not warte_fokus(("text", "Kommentar:"), "comment search"):
        return
    namen_pruefen("comment search", [("text", "Kommentar:"), ("check box", "Genaue Übereinstimmung"),
                                     ("list", "Gefundene Tage"), ("push button", "Suchen"), ("push button", "OK"),
                                     ("push button", "Schließen")])
    tippe("zucker")
    taste("Return")
    if not warte_fokus(("list", "1 Tag gefunden"), "hit list"):
        return
    if ausgewaehlt("1 Tag gefunden") != "Do., 01. Jänner 2015":
        fehler.append("hit list: selected %r" % ausgewaehlt("1 Tag gefunden"))
    taste("Return")
    if not warte_fokus(("text", "Tag:"), "after the search"):
        return
    warte(lambda: datumszeile() == "Do., 01. Jänner 2015", "the day found")

    # The week of Thursday 1 January 2015 holds all three days; the report is read from its first line.
    taste("ctrl+w")
    if not warte_fokus(("text", "Übersicht einer Woche"), "week overview"):
        return
    namen_pruefen("week overview", [("text", "Übersicht einer Woche"), ("push button", "Drucken..."),
                                    ("push button", "Speichern..."), ("push button", "Schließen")])
    bericht = next((k for k in sichtbar() if k.getRoleName() == "text" and k.name == "Übersicht einer Woche"), None)
    if bericht is not None:
        t = bericht.queryText()
        erste = t.getText(0, -1).split("\n")[0]
        if erste.split() != ["Tag:", "Sa.,", "03.", "Jänner", "2015"]:  # the newest day first
            fehler.append("week overview: first line %r" % erste)
        if t.caretOffset != 0:
            fehler.append("week overview: caret at %r" % t.caretOffset)
        for datum in ("Fr., 02. Jänner 2015", "Do., 01. Jänner 2015", "[Arzt: Zucker zu hoch]"):
            if datum not in t.getText(0, -1):
                fehler.append("week overview: %r missing" % datum)
    taste("Escape")
    warte_fokus(("text", "Tag:"), "after the week overview")

    # The statistics of the last 14 days up to Thursday 1 January 2015: the dialog by Ctrl+R, its
    # boxes named, Enter, and the result read in the report view from its first line.
    taste("ctrl+r")
    if not warte_fokus(("list", "Zeitraum"), "evaluation"):
        return
    namen_pruefen("evaluation", [("list", "Zeitraum"), ("list", "Felder"), ("push button", "OK"),
                                 ("push button", "Abbrechen")])
    if ausgewaehlt("Zeitraum") != "Letzte 14 Tage":
        fehler.append("evaluation: period %r" % ausgewaehlt("Zeitraum"))
    # A combo box is named by the label it is labelled by; its own name is its value.
    art = [[r.getTarget(0).name for r in k.getRelationSet()
            if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
           for k in sichtbar() if k.getRoleName() == "combo box"]
    if art != [["Art des Feldes:"]]:
        fehler.append("evaluation: kind box labelled by %r" % art)
    taste("Tab")
    if not warte_fokus(("list", "Felder"), "evaluation: the fields, the dates passed by"):
        return
    taste("Return")
    if not warte_fokus(("text", "Auswertung"), "evaluation result"):
        return
    bericht = next((k for k in sichtbar() if k.getRoleName() == "text" and k.name == "Auswertung"), None)
    if bericht is not None:
        zeilen = bericht.queryText().getText(0, -1).split("\n")
        if zeilen[:4] != ["Auswertung vom Fr., 19. Dezember 2014 bis Do., 01. Jänner 2015",
                          "14 Tage, davon 1 mit Einträgen", "", "Blutzucker: 1 Wert an 1 Tag"]:
            fehler.append("evaluation result: %r" % zeilen[:4])
    taste("Escape")
    warte_fokus(("text", "Tag:"), "after the evaluation")

    # The course of the blood sugar: Ctrl+H, Enter, and the chart takes the focus, named by it.
    taste("ctrl+h")
    if not warte_fokus(("list", "Zeitraum"), "course: the period"):
        return
    taste("Return")
    if not warte_fokus(("chart", "Verlauf Blutzucker, 14 Tage"), "course: the chart"):
        return
    namen_pruefen("course", [("push button", "Bild speichern..."), ("push button", "Drucken..."),
                             ("push button", "Schließen")])
    bild = next((k for k in sichtbar() if k.getRoleName() == "chart"), None)
    # The description: the day stood on ("where am I" says it), then the summary.
    if bild is not None and not bild.description.startswith("Do., 01. Jänner: Mittelwert 110, 1 Wert. Mittelwert"):
        fehler.append("course: description %r" % bild.description)

    def tag_im_bild():
        """The day the chart stands on, as a screen reader asks it again: the chart's text."""
        try:
            t = bild.queryText()
            return t.getText(0, t.characterCount)
        except Exception as e:
            return "(no text: %s)" % e

    # The day stood on can be asked again at any time, after a step too.
    if bild is not None:
        if tag_im_bild() != "Do., 01. Jänner: Mittelwert 110, 1 Wert":
            fehler.append("course: the chart's text at the start %r" % tag_im_bild())
        taste("Left")
        warte(lambda: tag_im_bild() == "Mi., 31. Dezember: kein Wert", "course: the day before, asked after Left")
        if not bild.description.startswith("Mi., 31. Dezember: kein Wert. Mittelwert"):
            fehler.append("course: description after Left %r" % bild.description)
        if fokus_jetzt() != ("chart", "Verlauf Blutzucker, 14 Tage"):
            fehler.append("course: after Left the focus is on %r" % (fokus_jetzt(),))
    taste("Escape")
    warte_fokus(("text", "Tag:"), "after the course")


def csv_tabelle():
    """The week overview saved as a CSV table: the file type reached by keys in the save dialog,
    a name typed without extension, the table read back with Python's csv module."""
    global app
    neu = tempfile.mkdtemp()
    zwei = os.path.join(neu, "zwei.MRV")
    tagebuch_schreiben(zwei, ["Blutzucker", "Insulin"], [(42005, "Arzt;\r\nZucker zu hoch\r\n", [["110", "0"]]),
                                                          (42006, "", [["95", ""], ["130", "4"]])])
    app = subprocess.Popen([programm, zwei], env=dict(umgebung, HOME=neu, XDG_RUNTIME_DIR=neu), cwd=neu,
                           stdout=protokoll, stderr=subprocess.STDOUT)
    if not fenster_fokus("zwei.MRV") or not warte_fokus(("text", "Tag:"), "table: diary opened"):
        return
    taste("ctrl+w")
    if not warte_fokus(("text", "Übersicht einer Woche"), "table: week overview"):
        return
    taste("ctrl+u")
    if not warte(lambda: (fokus_jetzt() or ("", ""))[0] == "text" and fokus_jetzt()[1] != "Übersicht einer Woche",
                 "table: save dialog"):
        return
    name = fokus_jetzt()
    if name != ("text", "Dateiname:"):
        fehler.append("table: the save dialog opens on %r" % (name,))
    # The file type box, one Tab or more away; End picks its last entry.
    for _ in range(8):
        if (fokus_jetzt() or ("", ""))[0] == "combo box":
            break
        taste("Tab")
        time.sleep(0.3)
    if (fokus_jetzt() or ("", ""))[0] != "combo box":
        fehler.append("table: no file type box by Tab, focus %r" % (fokus_jetzt(),))
        return
    taste("End")
    if not warte(lambda: fokus_jetzt() == ("combo box", "CSV-Tabelle (*.CSV)")
                 or any(k.getRoleName() == "combo box" and k.name == "CSV-Tabelle (*.CSV)" for k in sichtbar()),
                 "table: the CSV entry chosen"):
        return
    for _ in range(8):
        if fokus_jetzt() == name:
            break
        taste("shift+Tab")
        time.sleep(0.3)
    tippe(os.path.join(neu, "woche"))
    taste("Return")
    ziel = os.path.join(neu, "woche.CSV")
    if not warte(lambda: os.path.exists(ziel), "table: woche.CSV written"):
        return
    if not warte_fokus(("text", "Übersicht einer Woche"), "table: after saving"):
        return
    with open(ziel, newline="", encoding="utf-8-sig") as f:
        zeilen = list(csv.reader(f, delimiter=";", strict=True))
    if zeilen != [["Datum", "Eintrag", "Blutzucker", "Insulin", "Kommentar"],
                  ["01.01.2015", "1", "110", "0", "Arzt;\r\nZucker zu hoch\r\n"],
                  ["02.01.2015", "1", "95", "", ""], ["02.01.2015", "2", "130", "4", ""]]:
        fehler.append("table: reads %r" % (zeilen,))
    taste("Escape")
    warte_fokus(("text", "Tag:"), "table: after the week overview")


def importieren():
    """Ctrl+I, a small LibreView file typed into the file dialog, the dialog "Importieren" with the
    "Datei" line focused first and every box named by its label, Return, and the summary's box."""
    global app
    neu = tempfile.mkdtemp()
    eins = os.path.join(neu, "eins.MRV")
    tagebuch_schreiben(eins, ["Uhrzeit", "Blutzucker"], [(42005, "", [["08:00", "110"]])])
    libre = os.path.join(neu, "libre.csv")
    with open(libre, "w", encoding="utf-8", newline="") as f:
        f.write("Glukose-Werte,Erstellt am,20-01-2015 10:00 UTC,Erstellt von,Test\r\n"
                "Gerät,Seriennummer,Gerätezeitstempel,Aufzeichnungstyp,Glukosewert-Verlauf mg/dL,Glukose-Scan mg/dL,"
                "Nicht numerisches schnellwirkendes Insulin,Schnellwirkendes Insulin (Einheiten),Nicht numerische "
                "Nahrungsdaten,Kohlenhydrate (Gramm),Kohlenhydrate (Portionen),Nicht numerisches Depotinsulin,"
                "Depotinsulin (Einheiten),Notizen,Glukose-Teststreifen mg/dL,Keton mmol/L,Mahlzeiteninsulin "
                "(Einheiten),Korrekturinsulin (Einheiten),Insulin-Änderung durch Anwender (Einheiten)\r\n"
                "FreeStyle Libre 3,ABC,14-01-2015 08:00,0,120,,,,,,,,,,,,,,\r\n"
                "FreeStyle Libre 3,ABC,14-01-2015 08:15,0,131,,,,,,,,,,,,,,\r\n")
    app = subprocess.Popen([programm, eins], env=dict(umgebung, HOME=neu, XDG_RUNTIME_DIR=neu), cwd=neu,
                           stdout=protokoll, stderr=subprocess.STDOUT)
    if not fenster_fokus("eins.MRV") or not warte_fokus(("text", "Tag:"), "import: diary opened"):
        return
    taste("ctrl+i")
    if not warte(lambda: any(k.getRoleName() == "dialog" and k.name == "Importieren" for k in sichtbar()),
                 "import: file dialog"):
        return
    warte(lambda: (fokus_jetzt() or ("", ""))[0] == "text", "import: the file name box")
    tippe(libre)
    taste("Return")
    if not warte_fokus(("text", "Datei"), "import: the Datei line focused first"):
        return
    zeile = next((k.queryText().getText(0, -1) for k in sichtbar()
                  if k.getRoleName() == "text" and k.name == "Datei"), "")
    if not zeile.startswith("FreeStyle Libre (LibreView)"):
        fehler.append("import: the Datei line reads %r" % zeile)
    # Every box named: a combo box by its label (its own name is its value), the buttons by their text.
    kombis = [k for k in sichtbar() if k.getRoleName() == "combo box"]
    for k in kombis:
        labels = [r.getTarget(0).name for r in k.getRelationSet()
                  if r.getRelationType() == pyatspi.RELATION_LABELLED_BY and r.getNTargets()]
        if not labels or not labels[0]:
            fehler.append("import: a combo box without a label (%r)" % k.name)
    if len(kombis) != 2:
        fehler.append("import: %d combo boxes, expected Glukose vom Sensor and Sensorwerte" % len(kombis))
    for knopf in ("OK", "Abbrechen"):
        if not any(k.getRoleName() == "push button" and k.name == knopf for k in sichtbar()):
            fehler.append("import: no button %s" % knopf)
    taste("Return")
    if not warte(lambda: any(k.name.startswith("Übernommen: 2 Werte") for k in sichtbar()), "import: the summary"):
        return
    taste("Return")
    # Without a window manager the window is made active again as a user's click would.
    if fenster_fokus(hauptfenster_titel()) and warte_fokus(("text", "Tag:"), "import: back in the window"):
        tag = next((k.queryText().getText(0, -1) for k in sichtbar()
                    if k.getRoleName() == "text" and k.name == "Tag:"), "")
        if "14. Jänner 2015" not in tag:
            fehler.append("import: the window shows %r, not the imported day" % tag)


def tagesprofil():
    """Ctrl+D, Enter: the chart "Tagesprofil" takes the focus, named by the field and the period, and
    the hour it stands on can be asked again, at the start and after steps."""
    global app
    neu = tempfile.mkdtemp()
    profil = os.path.join(neu, "profil.MRV")
    tagebuch_schreiben(profil, ["Uhrzeit", "Blutzucker"], [(42004, "", [["00:15", "90"]]),
                                                          (42005, "", [["08:00", "110"], ["08:30", "130"]])])
    app = subprocess.Popen([programm, profil], env=dict(umgebung, HOME=neu, XDG_RUNTIME_DIR=neu), cwd=neu,
                           stdout=protokoll, stderr=subprocess.STDOUT)
    if not fenster_fokus("profil.MRV") or not warte_fokus(("text", "Tag:"), "profile: diary opened"):
        return
    taste("ctrl+d")
    if not warte_fokus(("list", "Zeitraum"), "profile: the period"):
        return
    taste("Return")
    if not warte_fokus(("chart", "Tagesprofil Blutzucker, 14 Tage"), "profile: the chart"):
        return
    namen_pruefen("profile", [("push button", "Bild speichern..."), ("push button", "Drucken..."),
                              ("push button", "Schließen")])
    bild = next((k for k in sichtbar() if k.getRoleName() == "chart"), None)
    if bild is None:
        fehler.append("profile: no chart")
        return

    def stunde_im_bild():
        try:
            t = bild.queryText()
            return t.getText(0, t.characterCount)
        except Exception as e:
            return "(no text: %s)" % e

    if stunde_im_bild() != "0 Uhr: Median 90, 1 Wert":
        fehler.append("profile: the chart's text at the start %r" % stunde_im_bild())
    for _ in range(8):
        taste("Right")
    warte(lambda: stunde_im_bild() == "8 Uhr: Median 120, 2 Werte", "profile: 8 Uhr, asked after eight steps")
    if not bild.description.startswith("8 Uhr: Median 120, 2 Werte. "):
        fehler.append("profile: description after the steps %r" % bild.description)
    taste("Escape")
    warte_fokus(("text", "Tag:"), "after the profile")


def fenster_fokus(titel):
    """No window manager gives a new window the keyboard: the user's click, done here by xdotool."""
    if arbeitsplatz_fenster_fokus(umgebung, titel):
        return True
    fehler.append("no window showing %s" % titel)
    return False


def menuepunkt(menue, eintrag, taste_des_eintrags):
    """Opens a menu by its key and chooses an item by its own key once the item shows."""
    taste(menue)
    warte(lambda: any(k.getRoleName() == "menu item" and k.name == eintrag for k in sichtbar()),
          "menu with %s" % eintrag)
    taste(taste_des_eintrags)


def attribute(name):
    """The text attributes of the showing text box with this name, as a dict."""
    for k in sichtbar():
        try:
            if k.getRoleName() == "text" and k.name == name:
                t = k.queryText()
                lauf = t.getAttributeRun(0)[0]
                return dict(a.split(":", 1) for a in lauf if ":" in a) if isinstance(lauf, list) else dict(lauf)
        except Exception:
            pass
    return {}


def einstellungen():
    global app
    neu = tempfile.mkdtemp()
    drei = os.path.join(neu, "drei.MRV")
    tagebuch_schreiben(drei, ["Blutzucker"], [(42005, "", [["110"]])])
    umg = dict(umgebung, HOME=neu, XDG_RUNTIME_DIR=neu)
    app = subprocess.Popen([programm, drei], env=umg, stdout=protokoll, stderr=subprocess.STDOUT)
    if not fenster_fokus("drei.MRV") or not warte_fokus(("text", "Tag:"), "settings: diary opened"):
        return
    menuepunkt("alt+a", "Schrifthintergrund...", "h")
    if not warte_fokus(("list", "Schrifthintergrund"), "background dialog"):
        return
    namen_pruefen("background dialog", [("list", "Schrifthintergrund"), ("push button", "OK"), ("push button", "Abbrechen")])
    taste("Down", "Return")  # Weiß → Gelb
    if not warte_fokus(("text", "Tag:"), "after the background"):
        return
    menuepunkt("alt+a", "Schriftart...", "s")
    frist = time.time() + 20
    while time.time() < frist and not any(k.getRoleName() == "dialog" and "Schrift" in (k.name or "") for k in sichtbar()):
        time.sleep(0.2)
    taste("alt+g")
    time.sleep(0.5)
    taste("ctrl+a")
    tippe("36")
    taste("Return")
    if not warte_fokus(("list", "Schriftfarbe"), "font colour step"):
        return
    taste("Return")
    if not warte_fokus(("text", "Tag:"), "after the font"):
        return
    vorher = attribute("Tag:")
    if vorher.get("size") != "36" or vorher.get("bg-color") != "255,255,0":
        fehler.append("settings chosen: date line attributes %r" % (vorher,))
    taste("alt+F4")
    try:
        app.wait(20)
    except subprocess.TimeoutExpired:
        fehler.append("Alt+F4 did not end the program")
        return
    app = subprocess.Popen([programm], env=umg, stdout=protokoll, stderr=subprocess.STDOUT)
    if not fenster_fokus("drei.MRV") or not warte_fokus(("text", "Tag:"), "restart"):
        return
    nachher = attribute("Tag:")
    if nachher.get("size") != "36" or nachher.get("bg-color") != "255,255,0":
        fehler.append("after the restart: date line attributes %r" % (nachher,))

    # The help menu by its key: every item named (no updater installed here, so five).
    taste("alt+h")
    erwartet = ["Programm-Info", "Programm-Homepage...", "Programm-Änderungen...", "Mail an den Programmierer...",
                "Spenden..."]
    gesehen = []
    frist = time.time() + 20
    while time.time() < frist:
        gesehen = [k.name for k in sichtbar() if k.getRoleName() == "menu item" and k.name in erwartet + ["Programm-Aktualisierung..."]]
        if gesehen == erwartet:
            break
        time.sleep(0.2)
    if gesehen != erwartet:
        fehler.append("help menu items %r" % (gesehen,))
    taste("Escape", "Escape")
    if not warte_fokus(("text", "Tag:"), "after the help menu"):
        return
    # The change history: its own window, named, the text readable from its start.
    menuepunkt("alt+h", "Programm-Änderungen...", "adiaeresis")
    if warte_fokus(("text", "Programm-Änderungen"), "change history"):
        h = next((k for k in sichtbar() if k.getRoleName() == "text" and k.name == "Programm-Änderungen"), None)
        if h is None or not h.queryText().getText(0, -1).startswith("Merovan - Programm-Änderungen"):
            fehler.append("change history text not readable")
        taste("Escape")


def hauptfenster_titel():
    """The caption of the program's main window as the screen reader reads it."""
    return next((k.name for k in sichtbar() if k.getRoleName() == "frame" and (k.name or "").endswith(" - Merovan V1.02")),
                None)


def sicherungen():
    """Two saves keep the two replaced versions in "Sicherungen" beside the diary. The open dialog
    reaches one by keys: the folder's name and Enter, Shift+Tab to the files, a line down and up,
    Enter. Save as then offers the diary's own name: Enter, Ja, and the diary is restored."""
    global app
    neu = tempfile.mkdtemp()
    juni = os.path.join(neu, "juni.MRV")
    ordner = os.path.join(neu, "Sicherungen")
    tagebuch_schreiben(juni, ["Blutzucker"], [(42005, "", [["110"]])])
    app = subprocess.Popen([programm, juni], env=dict(umgebung, HOME=neu, XDG_RUNTIME_DIR=neu), stdout=protokoll,
                           stderr=subprocess.STDOUT)
    if not fenster_fokus("juni.MRV") or not warte_fokus(("text", "Tag:"), "backups: diary opened"):
        return
    fassungen = []
    for anzahl, wert in ((1, "120"), (2, "130")):
        fassungen.append(open(juni, "rb").read())
        taste("Down")
        if not warte_fokus(("text", "Blutzucker"), "backups: first field"):
            return
        tippe(wert)
        taste("ctrl+s")
        if not warte(lambda: os.path.isdir(ordner) and len(os.listdir(ordner)) == anzahl, "backup %d" % anzahl):
            return
        warte(lambda: any(k.name == "Gespeichert: juni.MRV" for k in sichtbar()), "confirmation %d" % anzahl)
        taste("Up")
    inhalte = {n: open(os.path.join(ordner, n), "rb").read() for n in os.listdir(ordner)}
    if sorted(inhalte.values()) != sorted(fassungen):
        fehler.append("the backups %r do not hold the two replaced versions" % sorted(inhalte))

    taste("ctrl+o")
    if not warte(lambda: any(k.getRoleName() == "dialog" and k.name == "Öffnen" for k in sichtbar()), "open dialog"):
        return
    warte(lambda: (fokus_jetzt() or ("", ""))[0] == "text", "open dialog: the file name box")
    if not any(k.name == "Sicherungen" for k in sichtbar()):
        fehler.append("open dialog: the folder Sicherungen is not shown")
    tippe("Sicherungen")
    taste("Return")
    if not warte(lambda: all(any(k.name == n for k in sichtbar()) for n in inhalte), "open dialog: the backups shown"):
        return
    taste("shift+Tab")
    time.sleep(0.5)
    taste("Down", "Up")
    time.sleep(0.5)
    taste("Return")
    if not warte(lambda: (hauptfenster_titel() or "")[:-len(" - Merovan V1.02")] in inhalte, "a backup opened"):
        return
    name = hauptfenster_titel()[:-len(" - Merovan V1.02")]
    if not fenster_fokus(hauptfenster_titel()):
        return
    taste("Down")
    if warte_fokus(("text", "Blutzucker"), "backup: first field"):
        wert = next((k.queryText().getText(0, -1) for k in sichtbar()
                     if k.getRoleName() == "text" and k.name == "Blutzucker"), None)
        if [wert] != tagebuch_lesen(os.path.join(ordner, name))[1][0][0]:
            fehler.append("the backup %s shows %r" % (name, wert))

    taste("ctrl+u")
    if not warte(lambda: any(k.getRoleName() == "dialog" and k.name == "Speichern unter" for k in sichtbar()),
                 "save as dialog"):
        return
    time.sleep(0.5)
    taste("Return")
    if not warte(lambda: any(k.getRoleName() == "push button" and k.name == "Ja" for k in sichtbar()),
                 "the overwrite question"):
        return
    taste("alt+j")
    if warte(lambda: open(juni, "rb").read() == inhalte[name], "the diary restored from %s" % name):
        warte(lambda: len(os.listdir(ordner)) == 3, "the replaced diary kept in turn")
        warte(lambda: hauptfenster_titel() == "juni.MRV - Merovan V1.02", "the diary's name in the caption")


def erster_start():
    global app
    neu = tempfile.mkdtemp()
    ziel = os.path.join(neu, "erster.MRV")
    app = subprocess.Popen([programm], env=dict(umgebung, HOME=neu, XDG_RUNTIME_DIR=neu), stdout=protokoll,
                           stderr=subprocess.STDOUT)
    if not warte_fokus(("push button", "Ja"), "first-run question"):
        return
    if not any("Es ist noch kein Tag vorhanden!" in (k.name or "") + " " + (k.description or "")
               or (k.getRoleName() == "label" and "Es ist noch kein Tag" in k.name) for k in sichtbar()):
        fehler.append("the first-run question's text is not exposed")
    taste("Return")
    if not warte_fokus(("text", "Feldbezeichnungen ändern"), "field names dialog"):
        return
    namen_pruefen("field names dialog", [("push button", "OK"), ("push button", "Abbrechen")])
    tippe("Blutzucker")
    taste("Return")
    tippe("Insulin")
    taste("alt+k")
    if not warte_fokus(("text", "Datum:"), "date dialog"):
        return
    namen_pruefen("date dialog", [("push button", "OK"), ("push button", "Abbrechen")])
    taste("Return")
    if not warte_fokus(("text", "Blutzucker"), "the new day"):
        return
    namen_pruefen("main window", [("text", "Tag:"), ("text", "Insulin"), ("push button", "Tageskommentar...")])
    tippe("120")
    taste("ctrl+s")
    frist = time.time() + 20
    while time.time() < frist and not (fokus_jetzt() or ("", ""))[0] == "text":
        time.sleep(0.2)
    time.sleep(0.5)
    tippe(ziel)
    taste("Return")
    frist = time.time() + 20
    while time.time() < frist and not os.path.exists(ziel):
        time.sleep(0.2)
    if not os.path.exists(ziel):
        fehler.append("Ctrl+S wrote no file, focus %r" % (fokus_jetzt(),))
        return
    time.sleep(0.5)
    gelesen = tagebuch_lesen(ziel)
    if gelesen != (["Blutzucker", "Insulin"], [[["120", ""]]]):
        fehler.append("the saved diary reads %r" % (gelesen,))
    warte_fokus(("text", "Blutzucker"), "after saving")


fehler = []
try:
    frist = time.time() + 40
    boxen = []
    while time.time() < frist:
        a = fenster()
        boxen = felder(a, []) if a else []
        if len(boxen) == 3 and any(b.queryText().getText(0, -1) == "5" for b in boxen):
            break
        time.sleep(0.3)
    namen = sorted((b.name, b.queryText().getText(0, -1)) for b in boxen)
    if namen != [("Tag:", "Do., 01. Jänner 2015"), ("X", "5"), ("Y", "7")]:
        fehler.append("names and texts: %r" % namen)
    # One attribute run over the whole text: Orca joins runs, and empty runs made it drop the last character.
    for b in boxen:
        t = b.queryText()
        lauf = tuple(t.getAttributeRun(0)[1:])
        if lauf != (0, t.characterCount):
            fehler.append("attribute run of %s: %r" % (b.name, lauf))

    try:
        wid = subprocess.run(["xdotool", "search", "--sync", "--name", "Merovan V1.02"], env=umgebung,
                             capture_output=True, text=True, timeout=20).stdout.split()
    except subprocess.TimeoutExpired:
        wid = []
        fehler.append("no window named Merovan V1.02")
    if wid:
        subprocess.run(["xdotool", "windowfocus", "--sync", wid[0]], env=umgebung, timeout=10)
        subprocess.run(["xdotool", "key", "--window", wid[0], "Down"], env=umgebung, timeout=10)
    frist = time.time() + 10
    fokus = None
    while time.time() < frist and fokus != "X":
        a = fenster()
        fokus = next((b.name for b in felder(a, []) if b.getState().contains(pyatspi.STATE_FOCUSED)), None) if a else None
        time.sleep(0.3)
    if fokus != "X":
        fehler.append("focus after Down: %r" % fokus)
    app.terminate()
    app.wait(5)
    erster_start()
    app.terminate()
    app.wait(5)
    gehe_und_suche()
    app.terminate()
    app.wait(5)
    csv_tabelle()
    app.terminate()
    app.wait(5)
    sicherungen()
    app.terminate()
    app.wait(5)
    importieren()
    app.terminate()
    app.wait(5)
    tagesprofil()
    app.terminate()
    app.wait(5)
    einstellungen()
finally:
    beenden(app, bus, xvfb)

if fehler:
    print("FAIL: " + "; ".join(fehler))
    protokoll.seek(0)
    print("program exit %r, output:\n%s" % (app.returncode, protokoll.read()))
    xvfb_log.seek(0)
    print("display %s, Xvfb exit %r, output:\n%s" % (anzeige, xvfb.returncode, xvfb_log.read()))
    sys.exit(1)
print("PASS: names, texts and focus as a screen reader sees them, in an opened diary, in a first run, in go to day, the comment search, the week overview, the evaluation, the course, the day profile, a backup opened and restored, an import, the settings kept over a restart, and the help menu with the change history")
