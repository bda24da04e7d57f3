#!/usr/bin/python3
# The table of a diary, written by the program's own code, read back with Python's csv module:
# every value and every comment as the diary file holds it, one row per entry and per day
# without entries, after the header. Arguments: the program that writes the table of a diary file,
# after the emulator that runs it, if any (Wine for the Windows build).
import csv, datetime, os, subprocess, sys, tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from arbeitsplatz import tagebuch_schreiben

schreiber = sys.argv[1:]
felder = ["Blutzucker", "Insulin; kurz", 'BE "Brot"', "Größe"]
# Per day: its number, its comment as the file holds it, its entries' lines.
tage = [
    (42005, 'Arzt:\r\nZucker zu hoch;\r\n"bitte" messen\r\n', [["0", "", "0", "ä"], ["120", "4;5", '"6"', ""]]),
    (42006, "", [["", "", "", ""], [";", '"', " 9", "0,5"]]),
    (42007, "Urlaub\r\n", []),
    (42008, "", []),
    (42009, "\r\n", [["95"]]),  # fewer lines than field names
    (42010, "Öl; Äpfel\r\n", [["1", "2", "3", "4", "übrig"]]),  # one line more: the file's save drops it too
    (42011, "Zwei Absätze\r\n\r\nzweiter\r\n", [["ß", "µ", "°", "Ü"], ["0", "0", "0", "0"], ["00", "0.0", "-0", "0"]]),
]

heim = tempfile.mkdtemp()
tagebuch = os.path.join(heim, "gelesen.MRV")
tabelle = os.path.join(heim, "gelesen.CSV")
tagebuch_schreiben(tagebuch, felder, tage)
lauf = subprocess.run(schreiber + [tagebuch, tabelle], capture_output=True, text=True, timeout=30)
if lauf.returncode != 0:
    print("FAIL: the writer ended with %d: %s" % (lauf.returncode, lauf.stderr))
    sys.exit(1)

fehler = []
roh = open(tabelle, "rb").read()
if not roh.startswith(b"\xef\xbb\xbf"):
    fehler.append("no byte order mark: %r" % roh[:8])
if roh.count(b"\n") != roh.count(b"\r\n") or roh.count(b"\r") != roh.count(b"\r\n"):
    fehler.append("a line end that is not CR LF")

erwartet = [["Datum", "Eintrag"] + felder + ["Kommentar"]]
eintraege = ohne = 0
for datum, kommentar, zeilen in tage:
    tag = (datetime.date(1899, 12, 30) + datetime.timedelta(days=datum)).strftime("%d.%m.%Y")
    if not zeilen:
        ohne += 1
        erwartet.append([tag, ""] + [""] * len(felder) + [kommentar])
    for n, werte in enumerate(zeilen, 1):
        eintraege += 1
        zellen = (werte + [""] * len(felder))[:len(felder)]
        erwartet.append([tag, str(n)] + zellen + [kommentar if n == 1 else ""])

with open(tabelle, newline="", encoding="utf-8-sig") as f:
    try:
        gelesen = list(csv.reader(f, delimiter=";", strict=True))
    except (csv.Error, UnicodeDecodeError) as e:
        gelesen = []
        fehler.append("not read: %s" % e)
if len(gelesen) != 1 + eintraege + ohne:
    fehler.append("%d rows, expected the header, %d entries and %d days without entries"
                  % (len(gelesen), eintraege, ohne))
for i, (g, e) in enumerate(zip(gelesen, erwartet)):
    if g != e:
        fehler.append("row %d reads %r, expected %r" % (i + 1, g, e))
if len(gelesen) != len(erwartet):
    fehler.append("rows beyond the expected: %r" % (gelesen[len(erwartet):],))

if fehler:
    print("FAIL: " + "; ".join(fehler))
    sys.exit(1)
print("PASS: %d rows read back by Python's csv module, every value and comment as stored" % len(gelesen))
