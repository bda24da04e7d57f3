#!/usr/bin/env python3
"""The tables of docs/windows-screenreader.md that say what the program hands to UI Automation,
made from what the Windows build's UIA tests wrote (MEROVAN_UIA_AUSGABE, one text file per window or
step), and compared with what the Linux side expects (tests/e2e/barrierefrei.py and the Linux facts
below): each difference is a row saying what NVDA will read, and why.

    scripts/uia_tabellen.py AUSGABE [DOKUMENT]    writes the tables between the marker lines

The files' lines, as tests/windows/UiaBaum.cpp writes them, after a title line "# <title>":
    a tree       "Tiefe | Typ | Name | Wert | Beschreibung | Taste | Zustand | Kennung"
    the focus    "Fokus | <a tree line>" (or "Fokus danach | …")
    an event     "<Art> | Typ | Name | Wert | Beschreibung | Taste | Zustand | Kennung[ | = neuer Wert]"
    a walk       (zeit-*.txt) "Fenster | Elemente | Mikrosekunden"
"""
import ast
import os
import re
import sys

WURZEL = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ANFANG = "<!-- uia-tabellen: anfang; scripts/uia_tabellen.py schreibt alles bis zur Endmarke -->"
ENDE = "<!-- uia-tabellen: ende -->"

# AT-SPI's role names as barrierefrei.py writes them, and the UIA control type Qt 6.4.2 gives the
# same Qt role (qwindowsuiautils.cpp, roleToControlTypeId).
ROLLEN = {
    "text": "Edit",
    "push button": "Button",
    "list": "List",
    "list item": "ListItem",
    "check box": "CheckBox",
    "combo box": "ComboBox",
    "spin button": "Spinner",
    "chart": "Custom",
    "menu item": "MenuItem",
    "dialog": "Window",
    "frame": "Window",
    "label": "Text",
}
# What NVDA says for a control type (its German role words).
NVDA_ROLLE = {
    "Edit": "Eingabefeld",
    "Button": "Schalter",
    "List": "Liste",
    "ListItem": "Listenelement",
    "CheckBox": "Kontrollkästchen",
    "ComboBox": "Kombinationsfeld",
    "Spinner": "Drehfeld",
    "Window": "Dialog",
    "Text": "",
    "Document": "Dokument",
    "Custom": "",
    "MenuItem": "Menüeintrag",
}


class Element:
    def __init__(self, felder):
        felder = (felder + [""] * 8)[:8]
        self.tiefe, self.typ, self.name, self.wert, self.beschreibung, self.taste, zustand, self.kennung = felder
        self.zustand = [z for z in zustand.split(", ") if z]

    def kurz(self):
        teile = [self.typ, self.name and "«%s»" % self.name]
        if self.wert not in ("", "–"):
            teile.append("value «%s»" % self.wert)
        if self.beschreibung:
            teile.append("description «%s»" % self.beschreibung)
        return " ".join(t for t in teile if t)


def zellen(zeile):
    return zeile.split(" | ")


def normal(text):
    # A test's temporary folder has a new name at every run.
    return re.sub(r"[A-Z]:\\\\users\\\\[^|]+?\\\\Temp\\\\[^\\|]+?-[A-Za-z0-9]{6}", "%TEMP%", text)


class Datei:
    def __init__(self, pfad):
        self.name = os.path.splitext(os.path.basename(pfad))[0]
        self.titel = self.name
        self.baum, self.fokus, self.ereignisse = [], None, []
        with open(pfad, encoding="utf-8") as f:
            for zeile in f.read().splitlines():
                zeile = normal(zeile)
                if not zeile:
                    continue
                if zeile.startswith("# "):
                    self.titel = zeile[2:]
                    continue
                z = zellen(zeile)
                if re.fullmatch(r"-?\d+", z[0]):
                    self.baum.append(Element(z))
                elif z[0].startswith("Fokus"):
                    self.fokus = Element(z[1:])
                else:
                    wert = z[-1][2:] if len(z) > 8 and z[-1].startswith("= ") else None
                    e = Element(["-1"] + z[1:8])
                    # NVDA follows the selection of the focused element only; the others' arrive
                    # under Wine a step earlier or later from run to run.
                    if z[0] == "TextSelectionChanged" and "Fokus" not in e.zustand:
                        continue
                    self.ereignisse.append((z[0], e, wert))


def natuerlich(text):
    """Sorts "3 Felder" before "10 Felder"."""
    return [int(t) if t.isdigit() else t for t in re.split(r"(\d+)", text)]


def lesen(ordner):
    dateien, zeiten = {}, []
    for n in sorted(os.listdir(ordner), key=natuerlich):
        if not n.endswith(".txt"):
            continue
        pfad = os.path.join(ordner, n)
        if n.startswith("zeit-"):
            with open(pfad, encoding="utf-8") as f:
                for zeile in f.read().splitlines():
                    z = zellen(zeile)
                    if len(z) == 3:
                        zeiten.append((z[0], int(z[1]), int(z[2])))
        else:
            d = Datei(pfad)
            dateien[d.name] = d
    return dateien, zeiten


def linux_erwartungen():
    """The (AT-SPI role, name) pairs barrierefrei.py expects, read from its source."""
    pfad = os.path.join(WURZEL, "tests", "e2e", "barrierefrei.py")
    with open(pfad, encoding="utf-8") as f:
        baum = ast.parse(f.read())
    paare = set()
    for knoten in ast.walk(baum):
        if isinstance(knoten, ast.Tuple) and len(knoten.elts) == 2 and all(
                isinstance(e, ast.Constant) and isinstance(e.value, str) for e in knoten.elts):
            rolle, name = knoten.elts[0].value, knoten.elts[1].value
            if rolle in ROLLEN and name:
                paare.add((rolle, name))
    return paare


def tabelle(kopf, zeilen):
    aus = ["| " + " | ".join(kopf) + " |", "|" + "---|" * len(kopf)]
    for z in zeilen:
        aus.append("| " + " | ".join(str(c) if c != "" else " " for c in z) + " |")
    return aus


def baumtabelle(d):
    return tabelle(["Depth", "Type", "Name", "Value", "Description", "Access key", "State"],
                   [[e.tiefe, e.typ, e.name, e.wert, e.beschreibung, e.taste, ", ".join(e.zustand)] for e in d.baum])


def ereigniszeilen(d):
    return [[art, e.kurz(), "" if wert is None else "«%s»" % wert] for art, e, wert in d.ereignisse]


def titel(d, ohne=""):
    """The title a test gave the file, without the kind of step AOhne ("Sprung ")."""
    return d.titel[len(ohne):] if d.titel.startswith(ohne) else d.titel


def unterschiede(dateien):
    """Each a row: where, Linux, UI Automation, what NVDA will read, why."""
    zeilen = []
    alle = [(d, e) for d in dateien.values() for e in d.baum]
    bedienbar = [(d, e) for d, e in alle if "fokussierbar" in e.zustand]

    # The names barrierefrei.py expects under an AT-SPI role, where UIA gives another type.
    for rolle, name in sorted(linux_erwartungen()):
        gleich = [(d, e) for d, e in bedienbar if e.name == name]
        if not gleich or any(e.typ == ROLLEN[rolle] for _, e in gleich):
            continue
        d, e = gleich[0]
        zeilen.append([titel(d), "«%s» · %s" % (name, rolle), "«%s» · %s" % (name, e.typ),
                       ("«%s» %s" % (name, NVDA_ROLLE.get(e.typ, e.typ))).strip(),
                       "Qt 6.4.2 gives the role this UIA control type (qwindowsuiautils.cpp); "
                       "NVDA says the type's word, or none for Custom and Text"])

    # Elements a user can focus that NVDA could not name, or whose type it has no word for.
    for d, e in bedienbar:
        if e.tiefe != "0" and "deaktiviert" not in e.zustand:
            if not e.name:
                zeilen.append([titel(d), "–", e.kurz() or e.typ, "only «%s»" % NVDA_ROLLE.get(e.typ, e.typ),
                               "a focusable element without a name"])
            elif e.typ == "Custom":
                zeilen.append([titel(d), "–", e.kurz(), "«%s» and its value, no role word" % e.name,
                               "UIA control type Custom: Qt has no UIA type for the element's role"])

    # The message boxes: Orca reads an alert's label; UIA hands a window whose value is the text.
    for d in dateien.values():
        if not d.name.startswith("meldung-") or not d.baum:
            continue
        wurzel = d.baum[0]
        knoepfe = [e for e in d.baum if e.typ == "Button"]
        zeilen.append([titel(d), "alert «%s», its text a label Orca reads" % wurzel.name,
                       "Window «%s» (IsDialog), the text as its Value and as a Text element" % wurzel.name,
                       "«%s Dialog», the text (with object descriptions on, or NVDA+B), «%s Schalter»" % (
                           wurzel.name, d.fokus.name if d.fokus else ""),
                       "QMessageBox's role AlertMessage becomes a Window in UIA"])
        standard = [k for k in knoepfe if k.name == (d.fokus.name if d.fokus else None)]
        if standard and standard[0].taste and not standard[0].taste.startswith("Alt+"):
            zeilen.append([titel(d), "«%s» with its access key (the underlined letter)" % standard[0].name,
                           "«%s» AccessKey «%s»" % (standard[0].name, standard[0].taste),
                           "«%s Schalter %s»" % (standard[0].name, standard[0].taste),
                           "Qt gives the default button Enter as its access key instead of the mnemonic"])

    # The jumps: Orca hears name, value, then the position; NVDA says the description before the value.
    for d in dateien.values():
        if not d.name.startswith("sprung-"):
            continue
        fokusse = [e for art, e, _ in d.ereignisse if art == "FocusChanged"]
        if len(fokusse) != 1:
            zeilen.append([titel(d), "one focus event, on the box arrived in",
                           "%d FocusChanged: %s" % (len(fokusse), "; ".join(e.kurz() for e in fokusse)),
                           "each of them", "a jump must raise exactly one focus event"])
            continue
        e = fokusse[0]
        zeilen.append([titel(d), "«%s text. %s. %s.»" % (e.name, e.wert, e.beschreibung),
                       "FocusChanged on %s" % e.kurz(),
                       "«%s %s %s %s»" % (e.name, NVDA_ROLLE.get(e.typ, e.typ), e.beschreibung, e.wert),
                       "NVDA says the description (the position) before the value"])

    # The save: Orca speaks the shown message; UIA raises nothing for a shown widget.
    d = dateien.get("speichern")
    if d:
        mitteilungen = [(art, wert) for art, _, wert in d.ereignisse if art.startswith("Notification")]
        halter = [e for e in d.baum if e.typ == "Custom" and not e.name]
        zeilen.append(["Speichern", "the message shown in the status bar (role notification), Orca speaks it",
                       ("; ".join("%s «%s»" % m for m in mitteilungen) or "no notification")
                       + ("; the message's holder a Custom without a name" if halter else ""),
                       ", ".join("«%s»" % w for _, w in mitteilungen) + ", flashed in Braille; NVDA+End reads it "
                       "from the status bar",
                       "showing a widget raises nothing over UIA; the program calls UiaRaiseNotificationEvent"])
    return zusammenfassen(zeilen)


def zusammenfassen(zeilen):
    """Rows that differ only in where they were seen, as one."""
    gesehen = {}
    for z in zeilen:
        schluessel = tuple(z[1:])
        if schluessel in gesehen:
            gesehen[schluessel][0] += ", " + z[0]
        else:
            gesehen[schluessel] = list(z)
    return list(gesehen.values())


def grob_ms(us):
    for grenze in (1, 5, 25, 100):
        if us < grenze * 1000:
            return "< %d" % grenze
    return "%d" % round(us / 1000)


def erzeugen(dateien, zeiten):
    aus = [ANFANG, "",
           "Generated by `scripts/uia_tabellen.py` from what the Windows build's UIA tests read under Wine "
           "(`make windows-test`; `tests/windows/UiaBaum.h` says how). This is what Qt 6.4.2 hands to UI "
           "Automation in the program's own process, not what Windows' UIA core or NVDA make of it; the "
           "column \"NVDA will read\" follows section 0. Values: «…». Text-selection changes of an element "
           "without the focus are left out: NVDA does not follow them, and under Wine they arrive a step "
           "earlier or later from run to run.", ""]
    if zeiten:
        aus += ["### 5.1 The walks", ""]
        # Coarse, so that the committed tables change only when the trees do.
        aus += tabelle(["Window", "Elements checked", "Walk (ms)"],
                       [[f, n, grob_ms(us)] for f, n, us in zeiten])
        aus.append("")
    aus += ["### 5.2 Where NVDA gets something else than Orca", ""]
    aus += tabelle(["Where", "Linux (AT-SPI, Orca)", "UI Automation (Qt 6.4.2)", "NVDA will read", "Why"],
                   unterschiede(dateien))
    aus.append("")

    haupt = [d for n, d in dateien.items() if n.startswith("hauptfenster-")]
    if haupt:
        aus += ["### 5.3 The main window's tree", ""]
        for d in haupt:
            aus += ["#### %s" % titel(d), ""] + baumtabelle(d) + [""]
    spruenge = [d for n, d in dateien.items() if n.startswith("sprung-")]
    if spruenge:
        aus += ["### 5.4 The jumps: every event from the key to the arrival", ""]
        zeilen = []
        for d in spruenge:
            for art, e, wert in d.ereignisse:
                zeilen.append([titel(d, "Sprung "), art, e.kurz()])
            if d.fokus:
                zeilen.append([titel(d, "Sprung "), "(focus afterwards)", d.fokus.kurz()])
        aus += tabelle(["Key", "Event", "Element"], zeilen) + [""]
    meldungen = [d for n, d in dateien.items() if n.startswith("meldung-")]
    if meldungen:
        aus += ["### 5.5 The message boxes", ""]
        zeilen = []
        for d in meldungen:
            w = d.baum[0] if d.baum else Element([])
            zeilen.append([titel(d, "Meldung "), w.name, w.wert,
                           ", ".join("«%s» %s" % (e.name, e.taste) for e in d.baum if e.typ == "Button"),
                           d.fokus.kurz() if d.fokus else "",
                           "; ".join("%s %s" % (art, e.kurz()) for art, e, _ in d.ereignisse)])
        aus += tabelle(["Box", "Window", "Value (the text)", "Buttons, access key", "Focus", "Events as it opens"],
                       zeilen) + [""]
    d = dateien.get("speichern")
    if d:
        aus += ["### 5.6 Ctrl+S", ""]
        aus += tabelle(["Event", "Element", "Text"], ereigniszeilen(d)) + [""]
        leiste = [e for e in d.baum if e.kennung.startswith("StatusBar1") or (e.typ in ("Custom",) and not e.name)]
        leiste += [e for e in d.baum if e.kennung == "Meldung"]
        aus += ["The status bar afterwards:", ""]
        aus += tabelle(["Depth", "Type", "Name", "Automation id"], [[e.tiefe, e.typ, e.name, e.kennung] for e in leiste])
        aus.append("")
    andere = [d for n, d in dateien.items()
              if not n.startswith(("hauptfenster-", "sprung-", "meldung-")) and n != "speichern"]
    if andere:
        aus += ["### 5.7 The other windows", ""]
        for d in andere:
            aus += ["#### %s" % titel(d), ""]
            if d.baum:
                aus += baumtabelle(d) + [""]
            if d.fokus:
                aus += ["Focus: %s" % d.fokus.kurz(), ""]
            if d.ereignisse:
                aus += tabelle(["Event", "Element", "New value"], ereigniszeilen(d)) + [""]
    aus.append(ENDE)
    return "\n".join(aus)


def einsetzen(dokument, tabellen):
    if ANFANG in dokument and ENDE in dokument:
        vor = dokument[:dokument.index(ANFANG)]
        nach = dokument[dokument.index(ENDE) + len(ENDE):]
        return vor + tabellen + nach
    return dokument.rstrip("\n") + "\n\n## 5. What the program hands to UI Automation (measured)\n\n" + tabellen + "\n"


def main(argv):
    if not argv:
        print(__doc__.strip())
        return 2
    ordner = argv[0]
    dokument_pfad = argv[1] if len(argv) > 1 else os.path.join(WURZEL, "docs", "windows-screenreader.md")
    dateien, zeiten = lesen(ordner)
    if not dateien:
        print("uia_tabellen: no UIA output in %s" % ordner, file=sys.stderr)
        return 1
    with open(dokument_pfad, encoding="utf-8") as f:
        alt = f.read()
    neu = einsetzen(alt, erzeugen(dateien, zeiten))
    if neu != alt:
        with open(dokument_pfad, "w", encoding="utf-8") as f:
            f.write(neu)
        print("uia_tabellen: %s written from %d files" % (dokument_pfad, len(dateien)))
    else:
        print("uia_tabellen: %s unchanged" % dokument_pfad)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
