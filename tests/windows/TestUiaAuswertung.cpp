// The evaluations and the import as UI Automation hands them to NVDA and JAWS, each reached by its
// keys from the main window: the period dialog (Ctrl+R, Ctrl+H, Ctrl+D), the report view of the
// statistics and of the overviews, the charts of the course and of the daily profile, and the
// dialog "Importieren" (Ctrl+I) with its summary. What Orca gets of the same windows is checked by
// tests/e2e/barrierefrei.py and vorlesen.py; where UIA differs, the test says why.

#include "TestUiaFenster.h"

#include <QFile>

namespace {

// Thursday 1 to Saturday 3 January 2015, a time field first; today is Monday 5 January.
TDaten Tagebuch()
{
    TDaten D;
    D.Felder = QStringList{u"Uhrzeit"_s, u"Blutzucker"_s, u"Insulin"_s};
    TTag A(42005);
    A.Add(QStringList{u"08:00"_s, u"110"_s, u"4"_s});
    A.Add(QStringList{u"12:30"_s, u"150"_s, u"6"_s});
    D.Add(A);
    TTag B(42006);
    B.Add(QStringList{u"07:45"_s, u"95"_s, u"2"_s});
    D.Add(B);
    TTag C(42007);
    C.Add(QStringList{u"00:15"_s, u"90"_s, QString()});
    C.Add(QStringList{u"08:15"_s, u"130"_s, u"5"_s});
    D.Add(C);
    return D;
}

// Two sensor readings of a day after the diary's last, as the sensor's website exports them.
const QString LibreView
    = u"Glukose-Werte,Erstellt am,20-01-2015 10:00 UTC,Erstellt von,Test\r\n"
      "Gerät,Seriennummer,Gerätezeitstempel,Aufzeichnungstyp,Glukosewert-Verlauf mg/dL,Glukose-Scan mg/dL,"
      "Nicht numerisches schnellwirkendes Insulin,Schnellwirkendes Insulin (Einheiten),Nicht numerische "
      "Nahrungsdaten,Kohlenhydrate (Gramm),Kohlenhydrate (Portionen),Nicht numerisches Depotinsulin,"
      "Depotinsulin (Einheiten),Notizen,Glukose-Teststreifen mg/dL,Keton mmol/L,Mahlzeiteninsulin "
      "(Einheiten),Korrekturinsulin (Einheiten),Insulin-Änderung durch Anwender (Einheiten)\r\n"
      "FreeStyle Libre 3,ABC,14-01-2015 08:00,0,120,,,,,,,,,,,,,,\r\n"
      "FreeStyle Libre 3,ABC,14-01-2015 08:15,0,131,,,,,,,,,,,,,,\r\n"_s;

}

class TestUiaAuswertung : public TUiaFensterTest {
    Q_OBJECT

    // Ctrl and the key: the period dialog of that command, or the report view of an overview.
    static std::function<void()> Befehl(int ATaste)
    {
        return [ATaste] { Taste(Qt::Key(ATaste), Qt::ControlModifier); };
    }

private Q_SLOTS:
    void init() { Anfangen(); }
    void cleanup() { Aufhoeren(); }

    // The period dialog as it comes: the list "Zeitraum" focused on "Letzte 14 Tage" and told as
    // the arrival, every box named by its label (without the "&"), the dates of a free period
    // disabled, the kind box on the field the command stands on. Nothing else is told as the
    // focus or as news meanwhile (Qt tells a list's current line as focused even where the list
    // has no focus, and a combo box's first value as a notification: both kept quiet). Escape
    // returns to the box the command came from.
    void Zeitraum_data()
    {
        QTest::addColumn<int>("Befehlstaste");
        QTest::addColumn<QString>("Titel");
        QTest::addColumn<QString>("Art");
        QTest::newRow("Auswertung") << int(Qt::Key_R) << u"Auswertung"_s << u"Uhrzeit"_s;
        // The course and the profile stand on the first blood sugar field.
        QTest::newRow("Verlauf") << int(Qt::Key_H) << u"Verlauf"_s << u"Blutzucker in mg/dL"_s;
        QTest::newRow("Tagesprofil") << int(Qt::Key_D) << u"Tagesprofil"_s << u"Blutzucker in mg/dL"_s;
    }
    void Zeitraum()
    {
        QFETCH(int, Befehlstaste);
        QFETCH(QString, Titel);
        QFETCH(QString, Art);
        QVERIFY(Zeigen(Tagebuch(), 3));
        QList<TUiaElement> Baum;
        TUiaSchritt Ankunft;
        TUiaEreignisse Zurueck;
        Oeffnen(Befehl(Befehlstaste), [&](QWidget* D, const TUiaSchritt& AAnkunft) {
            Ankunft = AAnkunft;
            Baum = TUiaBaum::Elemente(D);
            ZeitNotieren(u"Zeitraum "_s + Titel, Baum.size());
            Zurueck.Start();
            Taste(Qt::Key_Escape);
        });
        QVERIFY(Zurueckgekehrt());
        const TUiaSchritt Rueckweg{TUiaBaum::Fokus(F.get()), Zurueck.Ende()};
        Ausgeben(u"Zeitraum "_s + Titel, u"Ankunft"_s, Baum, Ankunft);
        Ausgeben(u"Zeitraum "_s + Titel, u"Escape"_s, Rueckweg);

        QVERIFY(!Baum.isEmpty());
        QCOMPARE(Baum[0].Typ, u"Window"_s);
        QCOMPARE(Baum[0].Name, Titel);
        QCOMPARE(Fokussierbare(Baum),
                 (QStringList{u"List Zeitraum"_s, u"Edit Von:"_s, u"Edit Bis:"_s, u"List Felder"_s,
                              u"ComboBox Art des Feldes"_s, u"Button OK"_s, u"Button Abbrechen"_s}));
        QCOMPARE(Unbenannt(Baum), QStringList{});
        QCOMPARE(Tastendoppel(Baum), QStringList{});
        QCOMPARE(Namen(Kinder(Baum, u"List"_s, u"Zeitraum"_s)),
                 (QStringList{u"Letzte 7 Tage"_s, u"Letzte 14 Tage"_s, u"Letzte 30 Tage"_s, u"Letzte 90 Tage"_s,
                              u"Letztes Jahr"_s, u"Alle Tage"_s, u"Frei wählen"_s}));
        QCOMPARE(
            Namen(Kinder(Baum, u"List"_s, u"Felder"_s)),
            (QStringList{u"Uhrzeit: Uhrzeit"_s, u"Blutzucker: Blutzucker in mg/dL"_s, u"Insulin: Summe je Tag"_s}));
        QCOMPARE(Einzig(Baum, u"ComboBox"_s, u"Art des Feldes"_s).Wert, Art);
        for (const QString& Datum : {u"Von:"_s, u"Bis:"_s}) {
            const TUiaElement E = Einzig(Baum, u"Edit"_s, Datum);
            QVERIFY2(!E.Typ.isEmpty() && !E.AktivS, qPrintable(Datum));
        }
        // Enter is the default button's key, Alt and the letter the other's.
        QCOMPARE(Einzig(Baum, u"Button"_s, u"OK"_s).Taste, u"Enter"_s);
        QCOMPARE(Einzig(Baum, u"Button"_s, u"Abbrechen"_s).Taste, u"Alt+A"_s);

        QCOMPARE(Ankunft.Fokus.Typ, u"ListItem"_s);
        QCOMPARE(Ankunft.Fokus.Name, u"Letzte 14 Tage"_s);
        QCOMPARE(Fokusfremde(Ankunft, {u"Letzte 14 Tage"_s}), QStringList{});
        QCOMPARE(Ankunft.Fokusnamen().last(), u"Letzte 14 Tage"_s);
        QCOMPARE(Ankunft.Fokusnamen().count(u"Letzte 14 Tage"_s), 1);  // told once
        QCOMPARE(Ankunft.Mitteilungen(), QStringList{});

        QCOMPARE(Rueckweg.Fokus.Name, FHauptbox);
        QCOMPARE(Rueckweg.Fokusnamen().last(), FHauptbox);
    }

    // The steps in the period dialog of the statistics, each from the dialog's arrival: the element
    // focused after the keys, the FocusChanged events of the last key (NVDA speaks on them) and its
    // notifications. A step in the fields' list moves the kind box unheard; a kind chosen in the
    // box is told by Qt's notification of the box's new value, and the list's line it renames is
    // not told as the focus.
    void ZeitraumSchritte_data()
    {
        QTest::addColumn<QList<int>>("Tasten");
        QTest::addColumn<QString>("Typ");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Wert");
        QTest::addColumn<QStringList>("Fokusereignisse");
        QTest::addColumn<QStringList>("Mitteilungen");
        QTest::addColumn<bool>("DatenAktiv");
        QTest::newRow("Pfeil runter im Zeitraum")
            << QList<int>{Qt::Key_Down} << u"ListItem"_s << u"Letzte 30 Tage"_s << QString()
            << QStringList{u"Letzte 30 Tage"_s} << QStringList{} << false;
        QTest::newRow("Ende, frei wählen") << QList<int>{Qt::Key_End} << u"ListItem"_s << u"Frei wählen"_s << QString()
                                           << QStringList{u"Frei wählen"_s} << QStringList{} << true;
        QTest::newRow("Tab an den Daten vorbei zu den Feldern")
            << QList<int>{Qt::Key_Tab} << u"ListItem"_s << u"Uhrzeit: Uhrzeit"_s << QString()
            << QStringList{u"Uhrzeit: Uhrzeit"_s} << QStringList{} << false;
        QTest::newRow("Pfeil in den Feldern, die Art folgt still")
            << QList<int>{Qt::Key_Tab, Qt::Key_Down} << u"ListItem"_s << u"Blutzucker: Blutzucker in mg/dL"_s
            << QString() << QStringList{u"Blutzucker: Blutzucker in mg/dL"_s} << QStringList{} << false;
        QTest::newRow("Art gewählt") << QList<int>{Qt::Key_Tab, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Down}
                                     << u"ComboBox"_s << u"Art des Feldes"_s << u"Blutzucker in mmol/L"_s
                                     << QStringList{} << QStringList{u"Blutzucker in mmol/L"_s} << false;
        QTest::newRow("Tab zum Datum von") << QList<int>{Qt::Key_End, Qt::Key_Tab} << u"Edit"_s << u"Von:"_s
                                           << u"So, 21.12.2014"_s << QStringList{u"Von:"_s} << QStringList{} << true;
    }
    void ZeitraumSchritte()
    {
        QFETCH(QList<int>, Tasten);
        QFETCH(QString, Typ);
        QFETCH(QString, Name);
        QFETCH(QString, Wert);
        QFETCH(QStringList, Fokusereignisse);
        QFETCH(QStringList, Mitteilungen);
        QFETCH(bool, DatenAktiv);
        QVERIFY(Zeigen(Tagebuch(), 3));
        TUiaSchritt Letzter;
        QList<TUiaElement> Baum;
        Oeffnen(Befehl(Qt::Key_R), [&](QWidget* D, const TUiaSchritt&) {
            for (qsizetype i = 0; i + 1 < Tasten.size(); ++i)
                Taste(Qt::Key(Tasten[i]));
            Letzter = Schritt(D, [&] { Taste(Qt::Key(Tasten.last())); });
            Baum = TUiaBaum::Elemente(D);
            Taste(Qt::Key_Escape);
        });
        Ausgeben(u"Zeitraum Auswertung"_s, QString::fromUtf8(QTest::currentDataTag()), Letzter);
        QCOMPARE(Letzter.Fokus.Typ, Typ);
        QCOMPARE(Letzter.Fokus.Name, Name);
        QCOMPARE(Letzter.Fokus.Wert.trimmed(), Wert);
        QCOMPARE(Letzter.Fokusnamen(), Fokusereignisse);
        QCOMPARE(Letzter.Mitteilungen(), Mitteilungen);
        QCOMPARE(Einzig(Baum, u"Edit"_s, u"Von:"_s).AktivS, DatenAktiv);
        QCOMPARE(Einzig(Baum, u"Edit"_s, u"Bis:"_s).AktivS, DatenAktiv);
    }

    // The report view, of the statistics and of the overviews alike: its text is an Edit named by
    // the title, with the Text pattern (NVDA reads it line by line) and the whole text as its
    // value; it has the focus and is told as the arrival. A line down moves the caret (NVDA reads
    // the line at it) and moves no focus. Escape returns to the box the command came from.
    void Bericht_data()
    {
        QTest::addColumn<int>("Befehlstaste");
        QTest::addColumn<bool>("ZeitraumS");
        QTest::addColumn<QString>("Titel");
        QTest::addColumn<QString>("ErsteZeile");
        QTest::newRow("Auswertung") << int(Qt::Key_R) << true << u"Auswertung"_s
                                    << u"Auswertung vom So., 21. Dezember 2014 bis Sa., 03. Jänner 2015"_s;
        QTest::newRow("Übersicht des Tages")
            << int(Qt::Key_T) << false << u"Übersicht von Sa., 03. Jänner 2015"_s << u"Tag: Sa., 03. Jänner 2015"_s;
        QTest::newRow("Übersicht einer Woche")
            << int(Qt::Key_W) << false << u"Übersicht einer Woche"_s << u"Tag: Sa., 03. Jänner 2015"_s;
        QTest::newRow("Übersicht aller Tage")
            << int(Qt::Key_A) << false << u"Übersicht aller Tage"_s << u"Tag: Sa., 03. Jänner 2015"_s;
    }
    void Bericht()
    {
        QFETCH(int, Befehlstaste);
        QFETCH(bool, ZeitraumS);
        QFETCH(QString, Titel);
        QFETCH(QString, ErsteZeile);
        QVERIFY(Zeigen(Tagebuch(), 3));
        QList<TUiaElement> Baum;
        TUiaSchritt Ankunft;
        TUiaSchritt Zeile;
        TUiaEreignisse Zurueck;
        const auto ImBericht = [&](QWidget* R, const TUiaSchritt& AAnkunft) {
            Ankunft = AAnkunft;
            Baum = TUiaBaum::Elemente(R);
            ZeitNotieren(u"Bericht "_s + Titel, Baum.size());
            Zeile = Schritt(R, [] { Taste(Qt::Key_Down); });
            Zurueck.Start();
            Taste(Qt::Key_Escape);
        };
        if (ZeitraumS)
            Oeffnen(Befehl(Befehlstaste),
                    [&](QWidget*, const TUiaSchritt&) { Oeffnen([] { Taste(Qt::Key_Return); }, ImBericht); });
        else
            Oeffnen(Befehl(Befehlstaste), ImBericht);
        QVERIFY(Zurueckgekehrt());
        const TUiaSchritt Rueckweg{TUiaBaum::Fokus(F.get()), Zurueck.Ende()};
        Ausgeben(u"Bericht "_s + Titel, u"Ankunft"_s, Baum, Ankunft);
        Ausgeben(u"Bericht "_s + Titel, u"Pfeil runter"_s, Zeile);
        Ausgeben(u"Bericht "_s + Titel, u"Escape"_s, Rueckweg);

        QVERIFY(!Baum.isEmpty());
        QCOMPARE(Baum[0].Name, Titel);
        const TUiaElement Text = Einzig(Baum, u"Edit"_s, Titel);
        QVERIFY(!Text.Typ.isEmpty());
        QVERIFY(Text.TextmusterS);
        QVERIFY(Text.WertmusterS);
        // The report's columns are padded with blanks, which NVDA passes over.
        QCOMPARE(Text.Wert.split(u'\n').value(0).simplified(), ErsteZeile);
        QCOMPARE(
            Fokussierbare(Baum),
            (QStringList{u"Edit "_s + Titel, u"Button Drucken..."_s, u"Button Speichern..."_s, u"Button Schließen"_s}));
        QCOMPARE(Unbenannt(Baum), QStringList{});
        QCOMPARE(Tastendoppel(Baum), QStringList{});
        QVERIFY(!VomTyp(Baum, u"StatusBar"_s).isEmpty());

        QCOMPARE(Ankunft.Fokus.Name, Titel);
        QCOMPARE(Ankunft.Fokus.Typ, u"Edit"_s);
        QCOMPARE(Fokusfremde(Ankunft, {Titel}), QStringList{});
        QCOMPARE(Ankunft.Fokusnamen().last(), Titel);
        QCOMPARE(Ankunft.Fokusnamen().count(Titel), 1);  // told once

        QCOMPARE(Zeile.Fokusnamen(), QStringList{});
        QCOMPARE(Zeile.Fokus.Name, Titel);
        QCOMPARE(Namen(Zeile.Von(TUiaSchritt::TextauswahlGeaendert)), QStringList{Titel});

        QCOMPARE(Rueckweg.Fokus.Name, FHauptbox);
        QCOMPARE(Rueckweg.Fokusnamen().last(), FHauptbox);
    }

    // The charts of the course and of the daily profile, after Enter in the period dialog: the
    // chart has the focus and is told as the arrival, named by its field and period, the step it
    // stands on as its value and the summary as its description (over AT-SPI the step also begins
    // the description; UI Automation hands the value on, so here it does not). Qt 6.4 gives a chart
    // the control type Custom: NVDA says no role word. A step is said by the program's
    // notification (ActionCompleted, All) and read afresh as the value; a key past the end beeps
    // and tells nothing. Escape closes and returns to the box the command came from.
    void Diagramm_data()
    {
        QTest::addColumn<int>("Befehlstaste");
        QTest::addColumn<QString>("Titel");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Anfang");
        QTest::addColumn<QString>("Zusammenfassung");
        QTest::addColumn<int>("Randtaste");
        QTest::addColumn<int>("Schritttaste");
        QTest::addColumn<QString>("Danach");
        QTest::newRow("Verlauf") << int(Qt::Key_H) << u"Verlauf von Blutzucker"_s << u"Verlauf Blutzucker, 14 Tage"_s
                                 << u"Sa., 03. Jänner: Mittelwert 110, 2 Werte"_s << u"Mittelwert 111,7; "_s
                                 << int(Qt::Key_Right) << int(Qt::Key_Left)
                                 << u"Fr., 02. Jänner: Mittelwert 95, 1 Wert"_s;
        QTest::newRow("Tagesprofil") << int(Qt::Key_D) << u"Tagesprofil von Blutzucker"_s
                                     << u"Tagesprofil Blutzucker, 14 Tage"_s << u"0 Uhr: Median 90, 1 Wert"_s
                                     << u"5 Werte an 3 Tagen; "_s << int(Qt::Key_Left) << int(Qt::Key_Right)
                                     << u"1 Uhr: keine Werte"_s;
    }
    void Diagramm()
    {
        QFETCH(int, Befehlstaste);
        QFETCH(QString, Titel);
        QFETCH(QString, Name);
        QFETCH(QString, Anfang);
        QFETCH(QString, Zusammenfassung);
        QFETCH(int, Randtaste);
        QFETCH(int, Schritttaste);
        QFETCH(QString, Danach);
        QVERIFY(Zeigen(Tagebuch(), 3));
        QList<TUiaElement> Baum;
        TUiaSchritt Ankunft;
        TUiaSchritt Rand, Gang;
        int PiepseAmRand = 0;
        TUiaEreignisse Zurueck;
        Oeffnen(Befehl(Befehlstaste), [&](QWidget*, const TUiaSchritt&) {
            Oeffnen([] { Taste(Qt::Key_Return); },
                    [&](QWidget* W, const TUiaSchritt& AAnkunft) {
                        Ankunft = AAnkunft;
                        Baum = TUiaBaum::Elemente(W);
                        ZeitNotieren(Titel, Baum.size());
                        const int Vorher = P->Piepse;
                        Rand = Schritt(W, [&] { Taste(Qt::Key(Randtaste)); });
                        PiepseAmRand = P->Piepse - Vorher;
                        Gang = Schritt(W, [&] { Taste(Qt::Key(Schritttaste)); });
                        Zurueck.Start();
                        Taste(Qt::Key_Escape);
                    });
        });
        QVERIFY(Zurueckgekehrt());
        const TUiaSchritt Rueckweg{TUiaBaum::Fokus(F.get()), Zurueck.Ende()};
        Ausgeben(Titel, u"Ankunft"_s, Baum, Ankunft);
        Ausgeben(Titel, u"Taste am Ende"_s, Rand);
        Ausgeben(Titel, u"Schritt"_s, Gang);
        Ausgeben(Titel, u"Escape"_s, Rueckweg);

        QVERIFY(!Baum.isEmpty());
        QCOMPARE(Baum[0].Name, Titel);
        const TUiaElement Bild = Einzig(Baum, u"Custom"_s, Name);
        QVERIFY(!Bild.Typ.isEmpty());
        QCOMPARE(Bild.Wert, Anfang);
        QVERIFY2(Bild.Beschreibung.startsWith(Zusammenfassung), qPrintable(Bild.Beschreibung));
        QCOMPARE(Fokussierbare(Baum),
                 (QStringList{u"Button Bild speichern..."_s, u"Button Drucken..."_s, u"Button Schließen"_s,
                              u"Custom "_s + Name}));
        QCOMPARE(Unbenannt(Baum), QStringList{});
        QCOMPARE(Tastendoppel(Baum), QStringList{});

        QCOMPARE(Ankunft.Fokus.Name, Name);
        QCOMPARE(Ankunft.Fokus.Wert, Anfang);
        QCOMPARE(Fokusfremde(Ankunft, {Name}), QStringList{});
        QCOMPARE(Ankunft.Fokusnamen().last(), Name);
        QCOMPARE(Ankunft.Fokusnamen().count(Name), 1);  // told once

        QCOMPARE(PiepseAmRand, 1);
        QCOMPARE(Rand.Fokus.Wert, Anfang);
        QCOMPARE(Rand.Fokusnamen(), QStringList{});
        QCOMPARE(Rand.Mitteilungen(), QStringList{});

        QCOMPARE(Gang.Fokus.Name, Name);
        QCOMPARE(Gang.Fokus.Wert, Danach);
        QCOMPARE(Gang.Fokusnamen(), QStringList{});
        QCOMPARE(Gang.Mitteilungen(), QStringList{Danach});
        const TUiaEreignis Mitteilung = Gang.Von(TUiaSchritt::Mitteilung).value(0);
        QCOMPARE(Mitteilung.Mitteilungsart, 2);  // ActionCompleted
        QCOMPARE(Mitteilung.Verarbeitung, 2);  // All

        QCOMPARE(Rueckweg.Fokus.Name, FHauptbox);
        QCOMPARE(Rueckweg.Fokusnamen().last(), FHauptbox);
    }

    // Ctrl+I with a small LibreView export from the file dialog (answered through the seam): the
    // dialog "Importieren" arrives on its read-only line "Datei", whose value says what the file
    // holds; each box is named by its label and valued with its choice, and none is told before
    // the dialog (Qt would tell each box's first value as a notification). Qt tells a choice made
    // in a box as a notification of its new value. OK merges and says the summary in a message box
    // on its OK button, then the window is at the imported day, on its date line; Escape leaves the
    // diary and returns to the box the command came from.
    void Importieren_data()
    {
        QTest::addColumn<bool>("UebernehmenS");
        QTest::newRow("übernommen") << true;
        QTest::newRow("abgebrochen") << false;
    }
    void Importieren()
    {
        QFETCH(bool, UebernehmenS);
        QVERIFY(Zeigen(Tagebuch(), 3));
        const QString Datei = FOrdner.filePath(u"libre.csv"_s);
        QFile Export(Datei);
        QVERIFY(Export.open(QIODevice::WriteOnly) && Export.write(LibreView.toUtf8()) > 0);
        Export.close();
        P->Dateien << Datei;
        QList<TUiaElement> Baum, Meldung;
        TUiaSchritt Ankunft, Meldungsankunft;
        TUiaSchritt Tab, Runter, Hoch;
        TUiaEreignisse Zurueck;
        Oeffnen(Befehl(Qt::Key_I), [&](QWidget* D, const TUiaSchritt& AAnkunft) {
            Ankunft = AAnkunft;
            Baum = TUiaBaum::Elemente(D);
            ZeitNotieren(u"Importieren"_s, Baum.size());
            Tab = Schritt(D, [] { Taste(Qt::Key_Tab); });
            Runter = Schritt(D, [] { Taste(Qt::Key_Down); });
            Hoch = Schritt(D, [] { Taste(Qt::Key_Up); });
            if (!UebernehmenS) {
                Zurueck.Start();
                Taste(Qt::Key_Escape);
                return;
            }
            Oeffnen([] { Taste(Qt::Key_Return); },
                    [&](QWidget* M, const TUiaSchritt& AMeldung) {
                        Meldungsankunft = AMeldung;
                        Meldung = TUiaBaum::Elemente(M);
                        ZeitNotieren(u"Importieren, Zusammenfassung"_s, Meldung.size());
                        Zurueck.Start();
                        Taste(Qt::Key_Return);
                    });
        });
        // The imported day arrives on its date line, a moment after the message (EditSetFocus).
        QVERIFY(UebernehmenS ? QTest::qWaitFor([this] { return Fokuswidget() == Feld(*F, 0); }) : Zurueckgekehrt());
        QCoreApplication::processEvents();
        const TUiaSchritt Rueckweg{TUiaBaum::Fokus(F.get()), Zurueck.Ende()};
        Ausgeben(u"Importieren"_s, u"Ankunft"_s, Baum, Ankunft);
        Ausgeben(u"Importieren"_s, u"Tab"_s, Tab);
        Ausgeben(u"Importieren"_s, u"Pfeil runter"_s, Runter);
        Ausgeben(u"Importieren"_s, u"Pfeil hoch"_s, Hoch);

        QVERIFY(!Baum.isEmpty());
        QCOMPARE(Baum[0].Name, u"Importieren"_s);
        const TUiaElement Zeile = Einzig(Baum, u"Edit"_s, u"Datei"_s);
        QCOMPARE(Zeile.Wert, u"FreeStyle Libre (LibreView), Glukose in mg/dL: 2 Werte am Mi., 14. Jänner 2015"_s);
        QVERIFY(Zeile.NurLesenS);
        QCOMPARE(Zeile.Taste, u"Alt+D"_s);
        QCOMPARE(Einzig(Baum, u"ComboBox"_s, u"Glukose vom Sensor, 2 Werte"_s).Wert, u"Blutzucker"_s);
        QCOMPARE(Einzig(Baum, u"ComboBox"_s, u"Sensorwerte"_s).Wert, u"Alle"_s);
        QCOMPARE(Fokussierbare(Baum),
                 (QStringList{u"Edit Datei"_s, u"ComboBox Glukose vom Sensor, 2 Werte"_s, u"ComboBox Sensorwerte"_s,
                              u"Button OK"_s, u"Button Abbrechen"_s}));
        QCOMPARE(Unbenannt(Baum), QStringList{});
        QCOMPARE(Tastendoppel(Baum), QStringList{});

        QCOMPARE(Ankunft.Fokus.Name, u"Datei"_s);
        QCOMPARE(Fokusfremde(Ankunft, {u"Datei"_s}), QStringList{});
        QCOMPARE(Ankunft.Fokusnamen().last(), u"Datei"_s);
        QCOMPARE(Ankunft.Fokusnamen().count(u"Datei"_s), 1);  // told once
        QCOMPARE(Ankunft.Mitteilungen(), QStringList{});

        QCOMPARE(Tab.Fokusnamen(), QStringList{u"Glukose vom Sensor, 2 Werte"_s});
        QCOMPARE(Tab.Fokus.Wert, u"Blutzucker"_s);
        QCOMPARE(Runter.Fokusnamen(), QStringList{});
        QCOMPARE(Runter.Mitteilungen(), QStringList{u"Insulin"_s});
        QCOMPARE(Runter.Fokus.Wert, u"Insulin"_s);
        QCOMPARE(Hoch.Mitteilungen(), QStringList{u"Blutzucker"_s});

        Ausgeben(u"Importieren"_s, UebernehmenS ? u"OK"_s : u"Escape"_s, Rueckweg);
        if (!UebernehmenS) {
            QCOMPARE(THauptZugang::Daten(*F).Count(), 3);
            QCOMPARE(Rueckweg.Fokus.Name, FHauptbox);
            QCOMPARE(Rueckweg.Fokusnamen().last(), FHauptbox);
            return;
        }
        Ausgeben(u"Importieren, Zusammenfassung"_s, u"Ankunft"_s, Meldung, Meldungsankunft);
        QVERIFY(!Meldung.isEmpty());
        QCOMPARE(Meldung[0].Name, u"Merovan V1.02"_s);
        QCOMPARE(Meldung[0].Wert, u"Übernommen: 2 Werte in 2 Einträgen an 1 Tag."_s);
        QCOMPARE(Meldungsankunft.Fokus.Name, u"OK"_s);
        QCOMPARE(Meldungsankunft.Fokusnamen().last(), u"OK"_s);
        QCOMPARE(Meldungsankunft.Fokusnamen().count(u"OK"_s), 1);  // told once
        // Back in the window: the date line of the imported day, with its position.
        QCOMPARE(Rueckweg.Fokus.Name, u"Tag:"_s);
        QCOMPARE(Rueckweg.Fokus.Wert, u"Mi., 14. Jänner 2015"_s);
        QCOMPARE(Rueckweg.Fokus.Beschreibung, u"Tag 4 von 4"_s);
        QCOMPARE(Rueckweg.Fokusnamen().last(), u"Tag:"_s);
        QCOMPARE(Rueckweg.Von(TUiaSchritt::FokusGewechselt).last().Element.Wert, u"Mi., 14. Jänner 2015"_s);
    }
};

MEROVAN_UIA_TEST_MAIN(TestUiaAuswertung)
#include "TestUiaAuswertung.moc"
