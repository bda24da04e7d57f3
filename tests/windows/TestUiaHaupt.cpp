// The main window as UI Automation hands it to NVDA and JAWS, read through Qt's own provider under
// Wine (UiaBaum.h): the field rows named and valued, the focus and its event after every jump, the
// message boxes, and the save's notification.

#include "GuiTestMain.h"
#include "Haupt.h"
#include "HauptTest.h"
#include "HauptZugang.h"
#include "LuLayout.h"
#include "ModalHelfer.h"
#include "UiaBaum.h"
#include "UiaPlattform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QList<TUiaElement> VomTyp(const QList<TUiaElement>& AElemente, const QString& ATyp)
{
    QList<TUiaElement> Gefunden;
    for (const TUiaElement& E : AElemente) {
        if (E.Typ == ATyp)
            Gefunden << E;
    }
    return Gefunden;
}

// The elements below the window a user can put the focus on, but the screen reader could not name.
QStringList Unbenannt(const QList<TUiaElement>& AElemente)
{
    QStringList Liste;
    for (const TUiaElement& E : AElemente) {
        if (E.Tiefe > 0 && E.FokussierbarS && E.AktivS && E.Name.isEmpty())
            Liste << E.Zeile();
    }
    return Liste;
}

QStringList Zeilen(const QList<TUiaElement>& AElemente)
{
    QStringList Liste;
    for (const TUiaElement& E : AElemente)
        Liste << E.Zeile();
    return Liste;
}

// What a step handed over, for the docs' generated tables: a file named after AArt and the data
// row, its title the first line.
void Ausgeben(const QString& AArt, const QStringList& AZeilen)
{
    const QString Titel = (AArt + u' ' + QString::fromUtf8(QTest::currentDataTag())).trimmed();
    TUiaBaum::Ausgeben(Dateiname(Titel) + u".txt"_s, QStringList{u"# "_s + Titel} + AZeilen);
}

// The walk's time, as "Fenster | Elemente | Mikrosekunden", for the docs' table of walks.
void ZeitNotieren(const QString& AArt, qsizetype AElemente)
{
    const QString Titel = (AArt + u' ' + QString::fromUtf8(QTest::currentDataTag())).trimmed();
    qInfo("UIA: %s, %lld elements in %lld us", qPrintable(Titel), qlonglong(AElemente),
          qlonglong(TUiaBaum::LetzteDauer()));
    TUiaBaum::Ausgeben(
        u"zeit-"_s + Dateiname(Titel) + u".txt"_s,
        {Titel + u" | "_s + QString::number(AElemente) + u" | "_s + QString::number(TUiaBaum::LetzteDauer())});
}

}

class TestUiaHaupt : public QObject {
    Q_OBJECT

    // What a message box's row does before its key.
    enum TVorbereitung { Keine, Leer, Geaendert, OrdnerFehlt, FremdeDatei };

    std::unique_ptr<TUiaPlattform> P;
    std::unique_ptr<TForm1> F;
    QTemporaryDir FOrdner;

    QString Tagebuch() const { return FOrdner.filePath(u"drei.MRV"_s); }

    // Shows the window, the first-run question answered "Nein" by its key (Meldungen reads that box), then
    // the diary "drei.MRV" of AFelder and days of AEintraege entries at ATag/AEintrag, the focus
    // arrived in row AFokus (0 the date line, 1 the first field).
    bool Zeigen(const QStringList& AFelder, const QList<int>& AEintraege, int ATag, int AEintrag, int AFokus,
                const QList<int>& ADaten = {})
    {
        BeimNaechstenDialog([](QWidget* ADialog) { QTest::keyClick(ADialog, Qt::Key_N, Qt::AltModifier); });
        F->show();
        if (!QTest::qWaitForWindowActive(F.get()) || !QTest::qWaitFor([this] { return THauptZugang::Gestartet(*F); }))
            return false;
        // The window active again after the question, under Wine a little later.
        if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == F.get() && QApplication::focusWidget(); }))
            return false;
        if (AEintraege.isEmpty())
            return true;
        Fuellen(THauptZugang::Daten(*F), AFelder, AEintraege, ADaten);
        THauptZugang::SaveDaten(*F).Assign(THauptZugang::Daten(*F));
        THauptZugang::setFilename(*F, Tagebuch());
        THauptZugang::CaptionZuweisen(*F, false);
        THauptZugang::Zeigen(*F, ATag, AEintrag);
        return Angekommen(AFokus);
    }

    // The focus put on row ANr as a command puts it, and arrived there after its hand-over.
    bool Angekommen(int ANr)
    {
        THauptZugang::EditSetFocus(*F, ANr);
        QWidget* Ziel = Feld(*F, ANr == 1 && THauptZugang::MaxEditNr(*F) > 0 ? 1 : 0);
        return QTest::qWaitFor([Ziel] { return QApplication::focusWidget() == Ziel; });
    }

private Q_SLOTS:
    void init()
    {
        EinstellungenLeeren();
        P = std::make_unique<TUiaPlattform>(42009);
        Benutzerschrift() = TSchriftart{QFont(u"Liberation Sans"_s, 12), Qt::black};
        F = std::make_unique<TForm1>();
    }

    void cleanup()
    {
        DialogAntwortenPruefen();
        F.reset();
        P.reset();
        QFile::remove(Tagebuch());
    }

    // Every row's box named by its field and valued with the entry; the date line and the
    // position; every element a user can focus named; Tab walks the rows in order.
    void Feldzeilen_data()
    {
        QTest::addColumn<QStringList>("Felder");
        QTest::newRow("0 Felder") << QStringList{};
        QTest::newRow("1 Feld") << QStringList{u"Blutzucker"_s};
        // A "&" in a field name is text: the name keeps it, and no access key comes of it.
        QTest::newRow("3 Felder") << QStringList{u"Blutzucker"_s, u"Insulin"_s, u"B&E"_s};
        QTest::newRow("10 Felder") << QStringList{u"Uhrzeit"_s, u"Blutzucker"_s, u"Bolus"_s,   u"Basal"_s,
                                                  u"KH"_s,      u"Sport"_s,      u"Gewicht"_s, u"Blutdruck"_s,
                                                  u"Puls"_s,    u"Notiz"_s};
    }

    void Feldzeilen()
    {
        QFETCH(QStringList, Felder);
        QVERIFY(Zeigen(Felder, {1, 2}, 2, 2, 1));
        const QList<TUiaElement> Baum = TUiaBaum::Elemente(F.get());
        ZeitNotieren(u"Hauptfenster"_s, Baum.size());
        Ausgeben(u"Hauptfenster"_s, Zeilen(Baum));
        QVERIFY(!Baum.isEmpty());
        QCOMPARE(Baum[0].Typ, u"Window"_s);
        QCOMPARE(Baum[0].Name, u"drei.MRV - Merovan V1.02"_s);

        // The boxes: the date line and one per field, no hidden row among them.
        QCOMPARE(VomTyp(Baum, u"Edit"_s).size(), Felder.size() + 1);
        for (const QString& Feldname : Felder) {
            const TUiaElement E = Einzig(Baum, u"Edit"_s, Feldname);
            QVERIFY2(!E.Typ.isEmpty(), qPrintable(Feldname));
            QCOMPARE(E.Wert, u"22"_s);
            QCOMPARE(E.Beschreibung, u"Eintrag 2 von 2"_s);
            QVERIFY(E.FokussierbarS && E.AktivS && !E.NurLesenS);
            QCOMPARE(E.Taste, QString());
        }
        const TUiaElement Datum = Einzig(Baum, u"Edit"_s, u"Tag:"_s);
        QCOMPARE(Datum.Wert, u"Fr., 02. Jänner 2015"_s);
        QCOMPARE(Datum.Beschreibung, u"Tag 2 von 2"_s);
        QVERIFY(Datum.NurLesenS && Datum.FokussierbarS);
        QVERIFY(!Einzig(Baum, u"Button"_s, u"Tageskommentar..."_s).Typ.isEmpty());
        // The position panel, read with the status bar.
        QVERIFY(!Einzig(Baum, u"Text"_s, u"Tag: 2/2|2/2"_s).Typ.isEmpty());
        QVERIFY(!Einzig(Baum, u"StatusBar"_s, QString()).Typ.isEmpty());

        // Where the focus is, UIA says so; Tab from the date line walks the fields and the button
        // and comes back, every stop named.
        const TUiaElement Fokus = TUiaBaum::Fokus(F.get());
        QCOMPARE(Fokus.Name, Felder.isEmpty() ? u"Tag:"_s : Felder[0]);
        QVERIFY(Fokus.FokusS);
        QVERIFY(Angekommen(0));
        QStringList Erwartet = Felder;
        Erwartet << u"Tageskommentar..."_s << u"Tag:"_s;
        QStringList Stationen;
        for (qsizetype i = 0; i < Erwartet.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            Stationen << TUiaBaum::Fokus(F.get()).Name;
        }
        QCOMPARE(Stationen, Erwartet);
        QCOMPARE(Unbenannt(Baum), QStringList{});
    }

    // Every message box of the main window, reached by its key: a window named by the program whose
    // value is the message, the text also as a static text (NVDA reads a dialog's text from it),
    // the buttons named, the focus and a FocusChanged event on the default; answered by its key.
    void Meldungen_data()
    {
        QTest::addColumn<int>("Vorbereitung");
        QTest::addColumn<int>("Taste");
        QTest::addColumn<int>("Modifier");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<bool>("AnfangS");  // the text begins so; the rest is the system's reason
        QTest::addColumn<QStringList>("Knoepfe");
        QTest::addColumn<int>("Antwort");
        QTest::addColumn<int>("AntwortModifier");
        const QStringList JaNein{u"Ja"_s, u"Nein"_s};
        const int Ctrl = int(Qt::ControlModifier);
        QTest::newRow("Erster Tag") << int(Leer) << int(Qt::Key_N) << Ctrl
                                    << u"Es ist noch kein Tag vorhanden!\r\nNach Klick auf \"Ja\" werden Sie nach "
                                       u"Feldbezeichnungen gefragt. \r\nGeben Sie dann alle Felder ein, die benötigt "
                                       u"werden.\r\nAnschließend wird nach dem Erstellungsdatum des Tages gefragt.\r\n"
                                       u"Soll jetzt ein neuer Tag erstellt werden?"_s
                                    << false << JaNein << int(Qt::Key_N) << int(Qt::AltModifier);
        QTest::newRow("Neuer Tag") << int(Keine) << int(Qt::Key_N) << Ctrl
                                   << u"Soll jetzt ein neuer Tag erstellt werden?"_s << false << JaNein
                                   << int(Qt::Key_N) << int(Qt::AltModifier);
        QTest::newRow("Neuer Eintrag") << int(Keine) << int(Qt::Key_E) << Ctrl
                                       << u"Soll zum Fr., 02. Jänner 2015 ein neuer Eintrag hinzugefügt werden?"_s
                                       << false << JaNein << int(Qt::Key_N) << int(Qt::AltModifier);
        QTest::newRow("Eintrag löschen") << int(Keine) << int(Qt::Key_Delete) << Ctrl
                                         << u"Soll der Eintrag 2 von Fr., 02. Jänner 2015 wirklich gelöscht werden?"_s
                                         << false << JaNein << int(Qt::Key_N) << int(Qt::AltModifier);
        // Escape cancels: the program stays open.
        QTest::newRow("Beenden mit Änderungen")
            << int(Geaendert) << int(Qt::Key_F4) << int(Qt::AltModifier)
            << u"Sollen die vorgenommenen Änderungen gespeichert werden?"_s << false
            << QStringList{u"Ja"_s, u"Nein"_s, u"Abbrechen"_s} << int(Qt::Key_Escape) << 0;
        QTest::newRow("Speichern scheitert")
            << int(OrdnerFehlt) << int(Qt::Key_S) << Ctrl
            << u"Die Datei \""_s + QDir::toNativeSeparators(FOrdner.filePath(u"fehlt/drei.MRV"_s))
                + u"\" konnte nicht gespeichert werden.\n"_s
            << true << QStringList{u"OK"_s} << int(Qt::Key_Return) << 0;
        QTest::newRow("Unbekanntes Dateiformat")
            << int(FremdeDatei) << int(Qt::Key_O) << Ctrl
            << u"Das Dateiformat ist unbekannt!\r\nBitte installieren Sie die neueste Version von "_s << true
            << QStringList{u"OK"_s} << int(Qt::Key_Return) << 0;
    }

    void Meldungen()
    {
        QFETCH(int, Vorbereitung);
        QFETCH(int, Taste);
        QFETCH(int, Modifier);
        QFETCH(QString, Text);
        QFETCH(bool, AnfangS);
        QFETCH(QStringList, Knoepfe);
        QFETCH(int, Antwort);
        QFETCH(int, AntwortModifier);
        if (Vorbereitung == Leer)
            QVERIFY(Zeigen({}, {}, 0, 0, 0));
        else
            QVERIFY(Zeigen({u"Blutzucker"_s, u"Insulin"_s}, {1, 2}, 2, 2, 1));
        QWidget* Vorher = QApplication::focusWidget();
        if (Vorbereitung == Geaendert || Vorbereitung == OrdnerFehlt)
            QTest::keyClicks(Vorher, u"7"_s);
        if (Vorbereitung == OrdnerFehlt)
            THauptZugang::setFilename(*F, FOrdner.filePath(u"fehlt/drei.MRV"_s));
        if (Vorbereitung == FremdeDatei) {
            QFile Fremd(FOrdner.filePath(u"fremd.MRV"_s));
            QVERIFY(Fremd.open(QIODevice::WriteOnly) && Fremd.write("kein Tagebuch") > 0);
            Fremd.close();
            P->Dateien << QDir::toNativeSeparators(Fremd.fileName());
        }
        TUiaBaum::Elemente(F.get());
        TUiaEreignisse Ereignisse;
        Ereignisse.Start();
        QList<TUiaElement> Baum;
        TUiaElement Fokus;
        QList<TUiaEreignis> BeimZeigen;
        BeimNaechstenDialog([&](QWidget* ADialog) {
            Baum = TUiaBaum::Elemente(ADialog);
            ZeitNotieren(u"Meldung"_s, Baum.size());
            Fokus = TUiaBaum::Fokus(ADialog);
            BeimZeigen = Ereignisse.Bisher();
            QTest::keyClick(ADialog, Qt::Key(Antwort), Qt::KeyboardModifiers(AntwortModifier));
        });
        QTest::keyClick(Vorher, Qt::Key(Taste), Qt::KeyboardModifiers(Modifier));
        QTRY_COMPARE(OffeneDialogAntworten(), 0);
        Ereignisse.Ende();
        Ausgeben(u"Meldung"_s, Zeilen(Baum) << u"Fokus | "_s + Fokus.Zeile() << TUiaEreignisse::Zeilen(BeimZeigen));

        QVERIFY(!Baum.isEmpty());
        QCOMPARE(Baum[0].Typ, u"Window"_s);
        QCOMPARE(Baum[0].Name, u"Merovan V1.02"_s);
        if (AnfangS)
            QVERIFY2(Baum[0].Wert.startsWith(Text), qPrintable(Baum[0].Wert));
        else
            QCOMPARE(Baum[0].Wert, Text);
        QVERIFY(!Einzig(Baum, u"Text"_s, Baum[0].Wert).Typ.isEmpty());
        QStringList Namen;
        for (const TUiaElement& E : VomTyp(Baum, u"Button"_s))
            Namen << E.Name;
        QCOMPARE(Namen, Knoepfe);
        QCOMPARE(Unbenannt(Baum), QStringList{});
        QCOMPARE(Fokus.Typ, u"Button"_s);
        QCOMPARE(Fokus.Name, Knoepfe[0]);
        // The box's arrival is the only news: no window that loses the focus is announced as opened,
        // no box it leaves as focused.
        QStringList Gemeldet;
        for (const TUiaEreignis& E : BeimZeigen) {
            if (E.Id == 20005 || E.Id == 20016)
                Gemeldet << E.Art() + u' ' + E.Element.Typ + u' ' + E.Element.Name;
        }
        QCOMPARE(Gemeldet, QStringList{u"FocusChanged Button "_s + Knoepfe[0]});
        // Answered, the window is back with the focus where it was.
        QVERIFY(F->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), Vorher);
    }

    // A save moves no focus and shows no box: NVDA hears it from the program's notification, and the
    // status bar holds the same text where the user asks for it (NVDA+End).
    void Speichern()
    {
        QVERIFY(Zeigen({u"Blutzucker"_s, u"Insulin"_s}, {1, 2}, 2, 2, 1));
        QTest::keyClicks(QApplication::focusWidget(), u"7"_s);
        TUiaBaum::Elemente(F.get());
        TUiaEreignisse Ereignisse;
        Ereignisse.Start();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(QFile::exists(Tagebuch()));
        QTest::qWait(50);
        const QList<TUiaEreignis> Liste = Ereignisse.Ende();
        const QList<TUiaElement> Baum = TUiaBaum::Elemente(F.get());
        ZeitNotieren(u"Hauptfenster nach dem Speichern"_s, Baum.size());
        Ausgeben(u"Speichern"_s, TUiaEreignisse::Zeilen(Liste) << Zeilen(Baum));

        QList<TUiaEreignis> Mitteilungen;
        for (const TUiaEreignis& E : Liste) {
            QVERIFY2(E.Id != 20005, qPrintable(E.Zeile()));  // the focus stays, unannounced
            if (E.Id == 20035)
                Mitteilungen << E;
        }
        QCOMPARE(Mitteilungen.size(), 1);
        QCOMPARE(Mitteilungen[0].NeuerWert, u"Gespeichert: drei.MRV"_s);
        QCOMPARE(Mitteilungen[0].Mitteilungsart, 2);  // ActionCompleted
        QCOMPARE(Mitteilungen[0].Verarbeitung, 2);  // All: after what is being said
        // In the status bar, in the hint's place: the message's holder (Qt's role Notification has no
        // UIA type of its own: Custom) with its text as a static text, beside the position.
        qsizetype i = 0;
        while (i < Baum.size() && !(Baum[i].Typ == u"Text"_s && Baum[i].Name == u"Gespeichert: drei.MRV"_s))
            ++i;
        QVERIFY(i > 0 && i < Baum.size());
        QCOMPARE(Baum[i - 1].Typ, u"Custom"_s);
        QCOMPARE(Baum[i - 1].Tiefe, Baum[i].Tiefe - 1);
        QVERIFY(!Einzig(Baum, u"StatusBar"_s, QString()).Typ.isEmpty());
        QVERIFY(!Einzig(Baum, u"Text"_s, u"Tag: 2/2|2/2"_s).Typ.isEmpty());
        for (const TUiaElement& E : Baum)
            QVERIFY2(E.Kennung != u"StatusBar1.Panel1"_s, "the hint shows beside the message");
        // In the status bar, in the hint's place: the message's holder (Qt's role Notification has no
        // UIA type of its own) with its text, and the position.
    }

    // NVDA speaks a jump from its FocusChanged event: after every key of the jump table exactly one,
    // on the box the jump arrived in, which then holds its new value and position; the focus only
    // passing through the comment button raises none. A refused jump beeps and says the box again.
    void Spruenge_data()
    {
        QTest::addColumn<int>("Taste");
        QTest::addColumn<int>("VonTag");
        QTest::addColumn<int>("VonEintrag");
        QTest::addColumn<int>("VonZeile");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Wert");
        QTest::addColumn<QString>("Beschreibung");
        QTest::addColumn<int>("Piepse");
        // Days Do. 1., Fr. 2., Sa. 3., Sa. 10. and Sa. 17. Jänner 2015 with 1, 3, 2, 1 and 2 entries.
        QTest::newRow("Strg+Links") << int(Qt::Key_Left) << 2 << 3 << 1 << u"Blutzucker"_s << u"22"_s
                                    << u"Eintrag 2 von 3"_s << 0;
        QTest::newRow("Strg+Links am ersten Eintrag")
            << int(Qt::Key_Left) << 2 << 1 << 1 << u"Blutzucker"_s << u"21"_s << u"Eintrag 1 von 3"_s << 1;
        QTest::newRow("Strg+Rechts") << int(Qt::Key_Right) << 2 << 1 << 1 << u"Blutzucker"_s << u"22"_s
                                     << u"Eintrag 2 von 3"_s << 0;
        QTest::newRow("Strg+Rechts am letzten Eintrag")
            << int(Qt::Key_Right) << 2 << 3 << 1 << u"Blutzucker"_s << u"23"_s << u"Eintrag 3 von 3"_s << 1;
        QTest::newRow("Strg+Pos1") << int(Qt::Key_Home) << 2 << 3 << 1 << u"Blutzucker"_s << u"21"_s
                                   << u"Eintrag 1 von 3"_s << 0;
        QTest::newRow("Strg+Ende") << int(Qt::Key_End) << 2 << 1 << 1 << u"Blutzucker"_s << u"23"_s
                                   << u"Eintrag 3 von 3"_s << 0;
        QTest::newRow("Strg+Pos1 aus der Datumszeile")
            << int(Qt::Key_Home) << 2 << 2 << 0 << u"Blutzucker"_s << u"21"_s << u"Eintrag 1 von 3"_s << 0;
        QTest::newRow("Strg+Hoch") << int(Qt::Key_Up) << 2 << 1 << 1 << u"Tag:"_s << u"Sa., 03. Jänner 2015"_s
                                   << u"Tag 3 von 5"_s << 0;
        QTest::newRow("Strg+Hoch am letzten Tag")
            << int(Qt::Key_Up) << 5 << 2 << 0 << u"Tag:"_s << u"Sa., 17. Jänner 2015"_s << u"Tag 5 von 5"_s << 1;
        QTest::newRow("Strg+Runter") << int(Qt::Key_Down) << 2 << 2 << 0 << u"Tag:"_s << u"Do., 01. Jänner 2015"_s
                                     << u"Tag 1 von 5"_s << 0;
        QTest::newRow("Strg+Runter am ersten Tag")
            << int(Qt::Key_Down) << 1 << 1 << 0 << u"Tag:"_s << u"Do., 01. Jänner 2015"_s << u"Tag 1 von 5"_s << 1;
        QTest::newRow("Strg+Bild hoch") << int(Qt::Key_PageUp) << 2 << 1 << 1 << u"Tag:"_s << u"Sa., 10. Jänner 2015"_s
                                        << u"Tag 4 von 5"_s << 0;
        QTest::newRow("Strg+Bild runter")
            << int(Qt::Key_PageDown) << 5 << 1 << 0 << u"Tag:"_s << u"Sa., 10. Jänner 2015"_s << u"Tag 4 von 5"_s << 0;
    }

    void Spruenge()
    {
        QFETCH(int, Taste);
        QFETCH(int, VonTag);
        QFETCH(int, VonEintrag);
        QFETCH(int, VonZeile);
        QFETCH(QString, Name);
        QFETCH(QString, Wert);
        QFETCH(QString, Beschreibung);
        QFETCH(int, Piepse);
        QVERIFY(Zeigen({u"Blutzucker"_s, u"Insulin"_s, u"BE"_s}, {1, 3, 2, 1, 2}, VonTag, VonEintrag, VonZeile,
                       {42005, 42006, 42007, 42014, 42021}));
        TUiaBaum::Elemente(F.get());  // a client has asked: from now on Qt raises events
        P->Piepse = 0;
        TUiaEreignisse Ereignisse;
        Ereignisse.Start();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(Taste), Qt::ControlModifier);
        QWidget* Ziel = Feld(*F, Name == u"Tag:"_s ? 0 : 1);
        QTRY_COMPARE(QApplication::focusWidget(), Ziel);
        QTRY_VERIFY(!Ereignisse.Bisher().isEmpty());
        QTest::qWait(50);  // what else follows the arrival
        const QList<TUiaEreignis> Liste = Ereignisse.Ende();
        const TUiaElement Fokus = TUiaBaum::Fokus(F.get());
        Ausgeben(u"Sprung"_s, TUiaEreignisse::Zeilen(Liste) << u"Fokus danach | "_s + Fokus.Zeile());

        QList<TUiaEreignis> Fokusse;
        for (const TUiaEreignis& E : Liste) {
            if (E.Id == 20005)
                Fokusse << E;
        }
        QVERIFY2(Fokusse.size() == 1, qPrintable(TUiaEreignisse::Zeilen(Liste).join(u'\n')));
        const TUiaElement& Ankunft = Fokusse[0].Element;
        QCOMPARE(Ankunft.Typ, u"Edit"_s);
        QCOMPARE(Ankunft.Name, Name);
        QCOMPARE(Ankunft.Wert, Wert);
        QCOMPARE(Ankunft.Beschreibung, Beschreibung);
        QVERIFY(Ankunft.FokusS);
        QCOMPARE(Fokus.Name, Name);
        QCOMPARE(Fokus.Wert, Wert);
        QCOMPARE(P->Piepse, Piepse);
    }
};

MEROVAN_UIA_TEST_MAIN(TestUiaHaupt)
#include "TestUiaHaupt.moc"
