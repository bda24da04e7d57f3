// The date dialog of a new, copied or moved day as UI Automation hands it to NVDA and JAWS, read
// through Qt's own provider under Wine (UiaBaum.h): the date box's name, value and description on
// arrival and after each key, what it says as UI Automation's notification, and the box the focus
// comes back to. What Orca says at the same keys: tests/e2e/vorlesen.py, TestLuDatePicker.

#include "GuiTestMain.h"
#include "UiaDialoge.h"

using namespace Qt::StringLiterals;
using namespace UiaDialoge;

class TestUiaDatum : public QObject, public TUiaHaupt {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(Oeffnen()); }
    void cleanup() { Schliessen(); }

    // The date dialog of a new (Ctrl+N, after its question), copied (Ctrl+C) or moved day (Ctrl+V):
    // the box named by its label, its value the date as shown, its description the part it stands
    // on; OK or Escape hands the focus back to the main window's box with the value it ends with.
    void Datumdialog_data()
    {
        QTest::addColumn<QString>("Befehl");
        QTest::addColumn<QString>("Frage");
        QTest::addColumn<QString>("Titel");
        QTest::addColumn<QString>("Wert");
        QTest::addColumn<QString>("Tippen");
        QTest::addColumn<QString>("Schluss");
        QTest::addColumn<QString>("Danach");
        QTest::newRow("neuer Tag, abgebrochen")
            << u"Ctrl+N"_s << u"Soll jetzt ein neuer Tag erstellt werden?"_s << u"Neues Datum wählen"_s
            << u"Mo, 05.01.2015 "_s << QString() << u"Esc"_s << u"Edit Tag: = Fr., 02. Jänner 2015 (Tag 2 von 3)"_s;
        QTest::newRow("neuer Tag") << u"Ctrl+N"_s << u"Soll jetzt ein neuer Tag erstellt werden?"_s
                                   << u"Neues Datum wählen"_s << u"Mo, 05.01.2015 "_s << QString() << u"Return"_s
                                   << u"Edit Blutzucker (Eintrag 1 von 1)"_s;
        QTest::newRow("Tag kopieren, abgebrochen")
            << u"Ctrl+C"_s << QString() << u"Neues Datum zum Kopieren wählen"_s << u"Fr, 02.01.2015 "_s << QString()
            << u"Esc"_s << u"Edit Tag: = Fr., 02. Jänner 2015 (Tag 2 von 3)"_s;
        QTest::newRow("Tag verschieben") << u"Ctrl+V"_s << QString() << u"Neues Datum zum Verschieben wählen"_s
                                         << u"Fr, 02.01.2015 "_s << u"06"_s << u"Return"_s
                                         << u"Edit Tag: = Di., 06. Jänner 2015 (Tag 3 von 3)"_s;
    }
    void Datumdialog()
    {
        QFETCH(QString, Befehl);
        QFETCH(QString, Frage);
        QFETCH(QString, Titel);
        QFETCH(QString, Wert);
        QFETCH(QString, Tippen);
        QFETCH(QString, Schluss);
        QFETCH(QString, Danach);
        TDialogLauf Vorfrage, Lauf;
        const auto Datum = [&](QWidget* D) {
            Lauf.Ankommen(D, E);
            Lauf.Tippen(D, E, Tippen);
            Lauf.Schliessen(D, E, Schluss);
        };
        const TRueckkehr R = Ausfuehren(Befehl, [&](QWidget* D) {
            if (Frage.isEmpty()) {
                Datum(D);
                return;
            }
            Vorfrage.Ankommen(D, E);
            DarueberDialog(nullptr, Datum);
            E.Start();
            Vorfrage.Schliessen(D, E, u"Return"_s);
        });
        QVERIFY(Lauf.GeschlossenS && R.DaS);
        SchrittNotieren(Lauf.Fenster, u"zurueck-"_s + Dateiname(Schluss), R.Fokus, R.Ereignisse);

        if (!Frage.isEmpty()) {
            QCOMPARE(Vorfrage.Baum[0].Wert, Frage);
            QCOMPARE(Ankunftsfehler(Vorfrage, u"Button Ja"_s), QStringList{});
        }
        QCOMPARE(Lauf.Fenster, Titel);
        // The part the box stands on is said as its description when the focus arrives ("Tag 5").
        const QString Teil = u"Tag "_s + QString::number(Wert.mid(4, 2).toInt());
        const TUiaElement Box = Einzig(Lauf.Baum, u"Edit"_s, u"Datum:"_s);
        QCOMPARE(Box.Taste, u"Alt+D"_s);
        QVERIFY(Box.FokussierbarS && !Box.NurLesenS);
        QCOMPARE(Ankunftsfehler(Lauf, u"Edit Datum: = "_s + Wert + u" ("_s + Teil + u')'), QStringList{});
        // The step buttons beside the box are named, and left out of the keyboard's way.
        const TUiaElement Spaeter = Einzig(Lauf.Baum, u"Button"_s, u"Später"_s);
        QVERIFY(!Spaeter.Typ.isEmpty() && !Spaeter.FokussierbarS);
        QCOMPARE(Namen(Lauf.Baum, u"Button"_s), (QStringList{u"Später"_s, u"Früher"_s, u"OK"_s, u"Abbrechen"_s}));

        QCOMPARE(Kurz(R.Fokus), Danach);
        QCOMPARE(Rueckkehrfehler(R.Ereignisse, R.Fokus), QStringList{});
    }

    // Each key in the date box, from Friday 2 January 2015 on its day part (Ctrl+C): the box keeps
    // the focus, its value is the date as shown and its description the part; what the box says
    // reaches UIA as a notification; its own edits, which Orca would read as typing, raise no event.
    void Datumschritte_data()
    {
        QTest::addColumn<QString>("Tasten");
        QTest::addColumn<QStringList>("Werte");
        QTest::addColumn<QStringList>("Teile");
        QTest::addColumn<QStringList>("Gesagt");
        QTest::addColumn<int>("Piepse");
        QTest::newRow("Tag getippt, gestuft")
            << u"10<^v"_s
            << QStringList{u"Fr, 1_.01.2015 "_s, u"Sa, 10.01.2015 "_s, u"Sa, 10.01.2015 "_s, u"So, 11.01.2015 "_s,
                           u"Sa, 10.01.2015 "_s}
            << QStringList{u"Tag 1"_s, u"Monat 1"_s, u"Tag 10"_s, u"Tag 11"_s, u"Tag 10"_s}
            << QStringList{QString(), u"Samstag, 10. Jänner 2015"_s, u"Tag 10"_s, u"Sonntag, 11. Jänner 2015"_s,
                           u"Samstag, 10. Jänner 2015"_s}
            << 0;
        // A digit beyond a full year is refused with a beep, and nothing said.
        QTest::newRow("Monat und Jahr") << u">>20169<03"_s
                                        << QStringList{u"Fr, 02.01.2015 "_s, u"Fr, 02.01.2015 "_s, u"Fr, 02.01.2___ "_s,
                                                       u"Fr, 02.01.20__ "_s, u"Fr, 02.01.201_ "_s, u"Sa, 02.01.2016 "_s,
                                                       u"Sa, 02.01.2016 "_s, u"Sa, 02.01.2016 "_s, u"Sa, 02.0_.2016 "_s,
                                                       u"Mi, 02.03.2016 "_s}
                                        << QStringList{u"Monat 1"_s,  u"Jahr 2015"_s, u"Jahr 2"_s,    u"Jahr 20"_s,
                                                       u"Jahr 201"_s, u"Jahr 2016"_s, u"Jahr 2016"_s, u"Monat 1"_s,
                                                       u"Monat 0"_s,  u"Jahr 2016"_s}
                                        << QStringList{u"Monat 1"_s, u"Jahr 2015"_s,
                                                       QString(),    QString(),
                                                       QString(),    u"Samstag, 2. Jänner 2016"_s,
                                                       QString(),    u"Monat 1"_s,
                                                       QString(),    u"Mittwoch, 2. März 2016"_s}
                                        << 1;
        // The weekday takes no digit; Left on the first part stays and says nothing.
        QTest::newRow("Wochentag") << u"H1v<["_s
                                   << QStringList{u"Fr, 02.01.2015 "_s, u"Fr, 02.01.2015 "_s, u"Do, 01.01.2015 "_s,
                                                  u"Do, 01.01.2015 "_s, u"Do, 08.01.2015 "_s}
                                   << QStringList{u"Wochentag Freitag"_s, u"Wochentag Freitag"_s,
                                                  u"Wochentag Donnerstag"_s, u"Wochentag Donnerstag"_s,
                                                  u"Wochentag Donnerstag"_s}
                                   << QStringList{u"Wochentag Freitag"_s, QString(), u"Donnerstag, 1. Jänner 2015"_s,
                                                  QString(), u"Donnerstag, 8. Jänner 2015"_s}
                                   << 0;
        QTest::newRow("Tag an der Grenze des Monats")
            << u"vv]"_s << QStringList{u"Do, 01.01.2015 "_s, u"Do, 01.01.2015 "_s, u"Do, 01.01.2015 "_s}
            << QStringList{u"Tag 1"_s, u"Tag 1"_s, u"Tag 1"_s}
            << QStringList{u"Donnerstag, 1. Jänner 2015"_s, QString(), QString()} << 0;
    }
    void Datumschritte()
    {
        QFETCH(QString, Tasten);
        QFETCH(QStringList, Werte);
        QFETCH(QStringList, Teile);
        QFETCH(QStringList, Gesagt);
        QFETCH(int, Piepse);
        TDialogLauf Lauf;
        const TRueckkehr R = Ausfuehren(u"Ctrl+C"_s, [&](QWidget* D) {
            Lauf.Ankommen(D, E);
            Lauf.Tippen(D, E, Tasten);
            Lauf.Schliessen(D, E, u"Esc"_s);
        });
        QVERIFY(Lauf.GeschlossenS && R.DaS);
        QCOMPARE(Lauf.Schritte.size(), Tasten.size());
        QStringList Fokus, Gehoert, Laerm;
        for (qsizetype i = 0; i < Tasten.size(); ++i) {
            const TUiaElement& Box = Lauf.Schrittfokus[i];
            Fokus << Box.Typ + u' ' + Box.Name + u" = "_s + Box.Wert + u" ("_s + Box.Beschreibung + u')';
            const QStringList Texte = Mitteilungen(Lauf.Schritte[i]);
            Gehoert << Texte.join(u" / "_s);
            for (const TUiaEreignis& Ereignis : Lauf.Schritte[i]) {
                if (Ereignis.Id == IdMitteilung && (Ereignis.Mitteilungsart != 2 || Ereignis.Verarbeitung != 2))
                    Laerm << Ereignis.Zeile();
                if (Ereignis.Id != IdMitteilung)
                    Laerm << Ereignis.Zeile();
            }
        }
        QStringList Erwartet;
        for (qsizetype i = 0; i < Werte.size(); ++i)
            Erwartet << u"Edit Datum: = "_s + Werte[i] + u" ("_s + Teile[i] + u')';
        QCOMPARE(Fokus, Erwartet);
        QCOMPARE(Gehoert, Gesagt);
        // Neither the box's own edits nor its moves: no text, selection, value or focus events.
        QCOMPARE(Laerm, QStringList{});
        QCOMPARE(P->Piepse, Piepse);
    }
};

MEROVAN_UIA_TEST_MAIN(TestUiaDatum)
#include "TestUiaDatum.moc"
