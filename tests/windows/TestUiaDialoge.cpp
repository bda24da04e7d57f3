// The dialogs of the menus "Aktionen", "Sprünge" and "Hilfe" as UI Automation hands them to NVDA and
// JAWS, read through Qt's own provider under Wine (UiaBaum.h): the field names, the day's comment,
// "Gehe zu Tag", the comment search, the help menu with the program information and the change
// history, each reached by its keys from the main window; its tree on arrival, the focus and the
// events of every step, and the box the focus comes back to. The names are those the Linux side
// checks over AT-SPI (tests/e2e/barrierefrei.py) and Orca says (tests/e2e/vorlesen.py).

#include "GuiTestMain.h"
#include "UiaDialoge.h"

using namespace Qt::StringLiterals;
using namespace UiaDialoge;

class TestUiaDialoge : public QObject, public TUiaHaupt {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(Oeffnen()); }
    void cleanup() { Schliessen(); }

    // The field names (Ctrl+B) and the day's comment (Ctrl+K) share one editor, named by the
    // dialog's title, its value the text with its line breaks; typing raises the text's events;
    // OK (Alt+K) or Escape hands the focus back to the date line with its value.
    void Texteditor_data()
    {
        QTest::addColumn<QString>("Befehl");
        QTest::addColumn<QString>("Titel");
        QTest::addColumn<QString>("Wert");
        QTest::addColumn<QString>("Tippen");
        QTest::addColumn<QString>("Getippt");
        QTest::addColumn<QString>("Schluss");
        QTest::addColumn<QString>("Frage");
        QTest::addColumn<QStringList>("Felder");
        QTest::addColumn<QString>("Kommentar");
        const QString Titel = u"Feldbezeichnungen ändern"_s;
        const QStringList Felder{u"Blutzucker"_s, u"Insulin"_s};
        QTest::newRow("Feldbezeichnungen, eine dazu")
            << u"Ctrl+B"_s << Titel << u"Blutzucker\nInsulin\n"_s << u"Puls\n"_s << u"Puls\nBlutzucker\nInsulin\n"_s
            << u"Alt+K"_s << u"Felderanzahl hat sich geändert! Trotzdem fortfahren?"_s
            << QStringList{u"Puls"_s, u"Blutzucker"_s, u"Insulin"_s} << u"Sport\r\n"_s;
        QTest::newRow("Feldbezeichnungen, abgebrochen")
            << u"Ctrl+B"_s << Titel << u"Blutzucker\nInsulin\n"_s << u"Puls\n"_s << u"Puls\nBlutzucker\nInsulin\n"_s
            << u"Esc"_s << QString() << Felder << u"Sport\r\n"_s;
        QTest::newRow("Kommentar geändert")
            << u"Ctrl+K"_s << u"Kommentar zum Fr., 02. Jänner 2015"_s << u"Sport\n"_s << u"Lauf "_s << u"Lauf Sport\n"_s
            << u"Alt+K"_s << QString() << Felder << u"Lauf Sport\r\n"_s;
        QTest::newRow("Kommentar abgebrochen")
            << u"Ctrl+K"_s << u"Kommentar zum Fr., 02. Jänner 2015"_s << u"Sport\n"_s << u"Lauf "_s << u"Lauf Sport\n"_s
            << u"Esc"_s << QString() << Felder << u"Sport\r\n"_s;
    }
    void Texteditor()
    {
        QFETCH(QString, Befehl);
        QFETCH(QString, Titel);
        QFETCH(QString, Wert);
        QFETCH(QString, Tippen);
        QFETCH(QString, Getippt);
        QFETCH(QString, Schluss);
        QFETCH(QString, Frage);
        QFETCH(QStringList, Felder);
        QFETCH(QString, Kommentar);
        TDialogLauf Lauf, Rueckfrage;
        const TRueckkehr R = Ausfuehren(Befehl, [&](QWidget* D) {
            Lauf.Ankommen(D, E);
            Lauf.Tippen(D, E, Tippen);
            if (!Frage.isEmpty())
                DarueberDialog(D, [&](QWidget* Q) {
                    Rueckfrage.Ankommen(Q, E);
                    Rueckfrage.Schliessen(Q, E, u"Return"_s);
                });
            Lauf.Schliessen(D, E, Schluss);
        });
        QVERIFY(Lauf.GeschlossenS && R.DaS);
        SchrittNotieren(Lauf.Fenster, u"zurueck-"_s + Dateiname(Schluss), R.Fokus, R.Ereignisse);

        QCOMPARE(Lauf.Fenster, Titel);
        const TUiaElement Editor = Einzig(Lauf.Baum, u"Edit"_s, Titel);
        QCOMPARE(Editor.Wert, Wert);
        QVERIFY(Editor.FokussierbarS && Editor.TextmusterS && !Editor.NurLesenS);
        QCOMPARE(Ankunftsfehler(Lauf, u"Edit "_s + Titel + u" = "_s + Wert), QStringList{});
        QCOMPARE(Einzig(Lauf.Baum, u"Button"_s, u"OK"_s).Taste, u"Enter"_s);
        QCOMPARE(Einzig(Lauf.Baum, u"Button"_s, u"Abbrechen"_s).Taste, u"Alt+A"_s);
        // Typed text is passed on as text: the value follows each key.
        QCOMPARE(Lauf.Schrittfokus.constLast().Wert, Getippt);
        for (const QList<TUiaEreignis>& Schritt : Lauf.Schritte)
            QVERIFY(!VonArt(Schritt, IdText).isEmpty());

        if (!Frage.isEmpty()) {
            QCOMPARE(Rueckfrage.Fenster, u"Merovan V1.02"_s);
            QCOMPARE(Rueckfrage.Baum[0].Wert, Frage);
            QCOMPARE(Ankunftsfehler(Rueckfrage, u"Button Ja"_s), QStringList{});
            QVERIFY(!Einzig(Rueckfrage.Baum, u"Button"_s, u"Nein"_s).Typ.isEmpty());
        }
        QCOMPARE(THauptZugang::Daten(*F).Felder, Felder);
        QCOMPARE(THauptZugang::Daten(*F).Tag(1).Kommentar, Kommentar);
        QCOMPARE(Kurz(R.Fokus), u"Edit Tag: = Fr., 02. Jänner 2015 (Tag 2 von 3)"_s);
        QCOMPARE(Rueckkehrfehler(R.Ereignisse, R.Fokus), QStringList{});
    }

    // "Gehe zu Tag" (Ctrl+G): the list named, its lines the days newest first, the focus on the day
    // on show; each arrow moves the focus to its line (FocusChanged and ElementSelected); Enter goes
    // to that day and the date line is named with it, Escape comes back unchanged.
    void Datumliste_data()
    {
        QTest::addColumn<QString>("Tasten");
        QTest::addColumn<QStringList>("Zeilen");
        QTest::addColumn<QString>("Danach");
        QTest::newRow("eine Zeile hinunter") << u"v\n"_s << QStringList{u"Do., 01. Jänner 2015"_s}
                                             << u"Edit Tag: = Do., 01. Jänner 2015 (Tag 1 von 3)"_s;
        QTest::newRow("eine Zeile hinauf") << u"^\n"_s << QStringList{u"Sa., 03. Jänner 2015"_s}
                                           << u"Edit Tag: = Sa., 03. Jänner 2015 (Tag 3 von 3)"_s;
        QTest::newRow("Ende, Pos1") << u"EH\n"_s << QStringList{u"Do., 01. Jänner 2015"_s, u"Sa., 03. Jänner 2015"_s}
                                    << u"Edit Tag: = Sa., 03. Jänner 2015 (Tag 3 von 3)"_s;
        QTest::newRow("abgebrochen") << u"v\x1b"_s << QStringList{u"Do., 01. Jänner 2015"_s}
                                     << u"Edit Tag: = Fr., 02. Jänner 2015 (Tag 2 von 3)"_s;
    }
    void Datumliste()
    {
        QFETCH(QString, Tasten);
        QFETCH(QStringList, Zeilen);
        QFETCH(QString, Danach);
        TDialogLauf Lauf;
        const TRueckkehr R = Ausfuehren(u"Ctrl+G"_s, [&](QWidget* D) {
            Lauf.Ankommen(D, E);
            Lauf.Tippen(D, E, Tasten.chopped(1));
            Lauf.Schliessen(D, E, Tasten.endsWith(u'\n') ? u"Return"_s : u"Esc"_s);
        });
        QVERIFY(Lauf.GeschlossenS && R.DaS);
        SchrittNotieren(Lauf.Fenster, u"zurueck-"_s + Tastenname(Tasten.back()), R.Fokus, R.Ereignisse);

        QCOMPARE(Lauf.Fenster, u"Gehe zu Tag"_s);
        const TUiaElement Liste = Einzig(Lauf.Baum, u"List"_s, u"Gehe zu Tag"_s);
        QVERIFY(Liste.FokussierbarS);
        QCOMPARE(Namen(Lauf.Baum, u"ListItem"_s),
                 (QStringList{u"Sa., 03. Jänner 2015"_s, u"Fr., 02. Jänner 2015"_s, u"Do., 01. Jänner 2015"_s}));
        QCOMPARE(Ankunftsfehler(Lauf, u"ListItem Fr., 02. Jänner 2015"_s), QStringList{});
        QCOMPARE(Namen(Lauf.Baum, u"Button"_s), (QStringList{u"OK"_s, u"Abbrechen"_s}));
        QStringList Gezeigt, Gewaehlt;
        for (qsizetype i = 0; i < Lauf.Schritte.size(); ++i) {
            Gezeigt << Kurz(LetzterFokus(Lauf.Schritte[i])) + u" / "_s + Kurz(Lauf.Schrittfokus[i]);
            for (const TUiaEreignis& Ereignis : VonArt(Lauf.Schritte[i], IdGewaehlt))
                Gewaehlt << Ereignis.Element.Name;
        }
        QStringList Erwartet;
        for (const QString& Zeile : Zeilen)
            Erwartet << u"ListItem "_s + Zeile + u" / ListItem "_s + Zeile;
        QCOMPARE(Gezeigt, Erwartet);
        QCOMPARE(Gewaehlt, Zeilen);

        QCOMPARE(Kurz(R.Fokus), Danach);
        QCOMPARE(Rueckkehrfehler(R.Ereignisse, R.Fokus), QStringList{});
    }

    // "Suche Kommentar" (Ctrl+F): every control named by its label; a search moves the focus to the
    // first line of the hits, the list named with their count; a search without a hit says so in a
    // message and gives the focus back to the text; Enter on a line goes to that day.
    void Suche_data()
    {
        QTest::addColumn<QString>("Tippen");
        QTest::addColumn<bool>("GenauS");
        QTest::addColumn<QString>("Liste");
        QTest::addColumn<QStringList>("Treffer");
        QTest::addColumn<QString>("Danach");
        QTest::addColumn<QString>("Schluss");
        QTest::addColumn<QString>("Zurueck");
        QTest::newRow("ein Treffer") << u"zucker"_s << false << u"1 Tag gefunden"_s
                                     << QStringList{u"Do., 01. Jänner 2015"_s} << QString() << u"Return"_s
                                     << u"Edit Tag: = Do., 01. Jänner 2015 (Tag 1 von 3)"_s;
        QTest::newRow("zwei Treffer, der zweite")
            << u"r"_s << false << u"2 Tage gefunden"_s
            << QStringList{u"Do., 01. Jänner 2015"_s, u"Fr., 02. Jänner 2015"_s} << u"v"_s << u"Return"_s
            << u"Edit Tag: = Fr., 02. Jänner 2015 (Tag 2 von 3)"_s;
        // "Genaue Übereinstimmung" keeps the case: "zucker" is not found in "Zucker".
        QTest::newRow("genau, kein Treffer") << u"zucker"_s << true << QString() << QStringList{} << QString()
                                             << u"Esc"_s << u"Edit Tag: = Fr., 02. Jänner 2015 (Tag 2 von 3)"_s;
    }
    void Suche()
    {
        QFETCH(QString, Tippen);
        QFETCH(bool, GenauS);
        QFETCH(QString, Liste);
        QFETCH(QStringList, Treffer);
        QFETCH(QString, Danach);
        QFETCH(QString, Schluss);
        QFETCH(QString, Zurueck);
        TDialogLauf Lauf, Meldung;
        TUiaElement Kasten;
        QList<TUiaEreignis> Umgeschaltet, Gesucht;
        QList<TUiaElement> NachSuche;
        TUiaElement FokusGesucht;
        const TRueckkehr R = Ausfuehren(u"Ctrl+F"_s, [&](QWidget* D) {
            Lauf.Ankommen(D, E);
            Lauf.Tippen(D, E, Tippen);
            if (GenauS) {
                // Tab to the check box, Space checks it, Enter searches from there.
                Lauf.Tippen(D, E, u"\t"_s);
                Kasten = Lauf.Schrittfokus.constLast();
                E.Start();
                Taste(u' ');
                Umgeschaltet = E.Ende();
                SchrittNotieren(Lauf.Fenster, u"umgeschaltet"_s, TUiaBaum::Fokus(D), Umgeschaltet);
            }
            if (Treffer.isEmpty())
                DarueberDialog(D, [&](QWidget* M) {
                    Meldung.Ankommen(M, E);
                    Meldung.Schliessen(M, E, u"Return"_s);
                });
            E.Start();
            Taste(u'\n');
            Gesucht = E.Ende();
            NachSuche = TUiaBaum::Elemente(D);
            FokusGesucht = TUiaBaum::Fokus(D);
            SchrittNotieren(Lauf.Fenster, u"gesucht"_s, FokusGesucht, Gesucht);
            Lauf.Tippen(D, E, Danach);
            Lauf.Schliessen(D, E, Schluss);
        });
        QVERIFY(Lauf.GeschlossenS && R.DaS);
        SchrittNotieren(Lauf.Fenster, u"zurueck-"_s + Dateiname(Schluss), R.Fokus, R.Ereignisse);

        QCOMPARE(Lauf.Fenster, u"Suche Kommentar"_s);
        QCOMPARE(Ankunftsfehler(Lauf, u"Edit Kommentar:"_s), QStringList{});
        QCOMPARE(Einzig(Lauf.Baum, u"Edit"_s, u"Kommentar:"_s).Taste, u"Alt+o"_s);
        QVERIFY(!Einzig(Lauf.Baum, u"CheckBox"_s, u"Genaue Übereinstimmung"_s).Typ.isEmpty());
        QVERIFY(Einzig(Lauf.Baum, u"List"_s, u"Gefundene Tage"_s).FokussierbarS);
        QCOMPARE(Namen(Lauf.Baum, u"Button"_s), (QStringList{u"Suchen"_s, u"OK"_s, u"Schließen"_s}));
        // Nothing to search yet, nothing to take: both disabled, and UIA says so.
        QVERIFY(!Einzig(Lauf.Baum, u"Button"_s, u"Suchen"_s).AktivS);
        QVERIFY(!Einzig(Lauf.Baum, u"Button"_s, u"OK"_s).AktivS);
        if (GenauS) {
            QCOMPARE(Kurz(Kasten), u"CheckBox Genaue Übereinstimmung"_s);
            const QList<TUiaEreignis> Umschalten = VonArt(Umgeschaltet, IdEigenschaft, IdUmschaltzustand);
            QCOMPARE(Umschalten.size(), 1);
            QCOMPARE(Umschalten[0].NeuerWert, u"1"_s);
        }
        if (Treffer.isEmpty()) {
            QCOMPARE(Meldung.Baum[0].Wert, u"Der Kommentar \"%1\" wurde nicht gefunden!"_s.arg(Tippen));
            QCOMPARE(Ankunftsfehler(Meldung, u"Button OK"_s), QStringList{});
            // Back in the text, with what was searched.
            QCOMPARE(Kurz(FokusGesucht), u"Edit Kommentar: = "_s + Tippen);
            QCOMPARE(Kurz(LetzterFokus(Gesucht)), Kurz(FokusGesucht));
        } else {
            QCOMPARE(Namen(NachSuche, u"ListItem"_s), Treffer);
            QVERIFY(!Einzig(NachSuche, u"List"_s, Liste).Typ.isEmpty());
            QCOMPARE(Kurz(FokusGesucht), u"ListItem "_s + Treffer[0]);
            QCOMPARE(Kurz(LetzterFokus(Gesucht)), Kurz(FokusGesucht));
            QVERIFY(Einzig(NachSuche, u"Button"_s, u"OK"_s).AktivS);
        }
        QCOMPARE(Kurz(R.Fokus), Zurueck);
        QCOMPARE(Rueckkehrfehler(R.Ereignisse, R.Fokus), QStringList{});
    }

    // The help menu by its key (the program has no F1): its items named as on Linux, the focus on
    // the first; "Programm-Info" by its letter shows the information with its text as the value and
    // the focus on OK; Enter hands the focus back to the date line.
    void Hilfe()
    {
        E.Start();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
        QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget(); }));
        QWidget* Menue = QApplication::activePopupWidget();
        TDialogLauf Menuelauf;
        Menuelauf.Ankommen(Menue, E);
        Menuelauf.Tippen(Menue, E, u"vv^"_s);
        TDialogLauf Info;
        const TRueckkehr R = Ausfuehren(u"I"_s, [&](QWidget* D) {
            Info.Ankommen(D, E);
            Info.Schliessen(D, E, u"Return"_s);
        });
        QVERIFY(Info.GeschlossenS && R.DaS);
        SchrittNotieren(u"Programm-Info"_s, u"zurueck-eingabe"_s, R.Fokus, R.Ereignisse);

        QCOMPARE(Menuelauf.Baum[0].Typ, u"Menu"_s);
        QCOMPARE(Namen(Menuelauf.Baum, u"MenuItem"_s),
                 (QStringList{u"Programm-Info"_s, u"Programm-Homepage..."_s, u"Programm-Änderungen..."_s,
                              u"Mail an den Programmierer..."_s, u"Spenden..."_s}));
        for (const TUiaElement& Eintrag : Menuelauf.Baum)
            QVERIFY2(Eintrag.AktivS, qPrintable(Eintrag.Zeile()));
        QCOMPARE(Kurz(LetzterFokus(Menuelauf.Ankunft)), u"MenuItem Programm-Info"_s);
        QStringList Gegangen;
        for (const QList<TUiaEreignis>& Schritt : Menuelauf.Schritte)
            Gegangen << Kurz(LetzterFokus(Schritt));
        QCOMPARE(Gegangen,
                 (QStringList{u"MenuItem Programm-Homepage..."_s, u"MenuItem Programm-Änderungen..."_s,
                              u"MenuItem Programm-Homepage..."_s}));

        QCOMPARE(Info.Fenster, u"Merovan V1.02"_s);
        QVERIFY(Info.Baum[0].Wert.startsWith(u"Merovan V1.02\r\nDatenverwaltungsprogramm für Menschen mit Diabetes"_s));
        QVERIFY(!Einzig(Info.Baum, u"Text"_s, Info.Baum[0].Wert).Typ.isEmpty());
        QCOMPARE(Ankunftsfehler(Info, u"Button OK"_s), QStringList{});
        QCOMPARE(Kurz(R.Fokus), u"Edit Tag: = Fr., 02. Jänner 2015 (Tag 2 von 3)"_s);
        QCOMPARE(Rueckkehrfehler(R.Ereignisse, R.Fokus), QStringList{});
    }

    // The change history (Alt+H, Ä): a window of its own whose text box is named, read-only, its
    // text reachable through the Text pattern and its value the history from its first line; the
    // arrows keep the focus there; Escape closes it and the focus is back in the date line.
    void Historie()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
        QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget(); }));
        E.Start();
        QTest::sendKeyEvent(QTest::Click, QApplication::activePopupWidget(), Qt::Key_Adiaeresis, u"ä"_s,
                            Qt::NoModifier);
        QVERIFY(QTest::qWaitFor([this] {
            QWidget* H = THauptZugang::HistorieForm(*F);
            return H && H->isActiveWindow() && QApplication::focusWidget()
                && QApplication::focusWidget()->window() == H;
        }));
        QWidget* H = THauptZugang::HistorieForm(*F);
        TDialogLauf Lauf;
        Lauf.Ankommen(H, E);
        Lauf.Tippen(H, E, u"vvE"_s);
        Lauf.Schliessen(H, E, u"Esc"_s);
        QVERIFY(Lauf.GeschlossenS);
        QVERIFY(QTest::qWaitFor([this] { return F->isActiveWindow() && QApplication::focusWidget() == Feld(*F, 0); }));
        QTest::qWait(100);
        const QList<TUiaEreignis> Zurueck = E.Ende();
        const TUiaElement Fokus = TUiaBaum::Fokus(F.get());
        SchrittNotieren(Lauf.Fenster, u"zurueck-escape"_s, Fokus, Zurueck);

        QCOMPARE(Lauf.Fenster, u"Programm-Änderungen - Merovan V1.02"_s);
        const TUiaElement Text = Einzig(Lauf.Baum, u"Edit"_s, u"Programm-Änderungen"_s);
        QVERIFY(Text.NurLesenS && Text.TextmusterS && Text.FokussierbarS);
        QVERIFY2(Text.Wert.startsWith(u"Merovan - Programm-Änderungen"_s), qPrintable(Text.Wert.left(80)));
        QCOMPARE(Ankunftsfehler(Lauf, Kurz(Text)), QStringList{});
        for (const TUiaElement& Schritt : Lauf.Schrittfokus)
            QCOMPARE(Kurz(Schritt), Kurz(Text));
        QCOMPARE(Kurz(Fokus), u"Edit Tag: = Fr., 02. Jänner 2015 (Tag 2 von 3)"_s);
        QCOMPARE(Rueckkehrfehler(Zurueck, Fokus), QStringList{});
    }
};

MEROVAN_UIA_TEST_MAIN(TestUiaDialoge)
#include "TestUiaDialoge.moc"
