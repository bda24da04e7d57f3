/*
 * Drives the date input box TDatumseingabe through scripted key strings and checks its text, the
 * date it reads, its caret and selection, its parts put into words, and how it reacts when the
 * allowed range changes afterwards. Each test builds a fresh box with Eingabe, feeds a key string
 * through Tippen, then compares the box's state with the row. Tippen turns each character into one
 * call on the box, except "@", which also uses up the hex digit after it. Every expected text has
 * the 15-character form "Mo, 05.01.2015 ", in which parts 0 to 3 (weekday, day, month, year) start
 * at characters 0, 4, 7 and 10.
 */
#include "Datumseingabe.h"
#include "LuUtils.h"

#include <QTest>

namespace {

// The day number DatumZuTag gives for a calendar date, so that rows can name their dates readably;
// T(2015, 1, 5) is the Monday most rows start from.
int T(int J, int M, int D)
{
    return DatumZuTag(QDate(J, M, D));
}

// The range is set after the start, as the box gets it: today first, then the caller's range.
TDatumseingabe Eingabe(int AMin, int AMax, int AStart)
{
    TDatumseingabe E(AStart);
    E.setMinDatum(AMin);
    E.setMaxDatum(AMax);
    return E;
}

// The calls the box makes for its keys: digits and letters as typed, "#" Backspace, "<" ">" "H" "E"
// the part to the left, right, first, last, "^" "v" a step up, down, "[" "]" a week on the weekday;
// "@5" the mouse leaves the caret before character 5 (one hex digit). Returns the refused digits.
int Tippen(TDatumseingabe& E, const QString& AFolge)
{
    int Abgelehnt = 0;
    for (qsizetype i = 0; i < AFolge.size(); ++i) {
        switch (AFolge[i].unicode()) {
        case u'<':
            E.setMarkiereNr(E.MarkiereNr() - 1);
            break;
        case u'>':
            E.setMarkiereNr(E.MarkiereNr() + 1);
            break;
        case u'H':
            E.setMarkiereNr(0);
            break;
        case u'E':
            E.setMarkiereNr(3);
            break;
        case u'^':
        case u'v':
        case u'[':
        case u']':
            // The first argument is true for "^" and "[", so "[" moves forward a week and "]"
            // back; "[" and "]" step by 7, the others by 1. For example, "H[" from 1.1.2015 asks
            // for 8.1.2015, which Schritte holds to a maximum of 3.1.2015.
            E.Schritt(AFolge[i] == u'^' || AFolge[i] == u'[', AFolge[i] == u'[' || AFolge[i] == u']' ? 7 : 1);
            break;
        case u'@': {
            // The ++i uses up the digit so it is not typed as well: "@e5" puts the caret before
            // character 14, the space after the year, and then types 5. If no digit follows "@",
            // mid returns an empty string and toInt gives 0.
            const int Stelle = AFolge.mid(++i, 1).toInt(nullptr, 16);
            // An anchor of -1 with length 0 is a bare caret without a selection, the same shape
            // Angeklickt passes for a click without a drag.
            E.setAuswahl(-1, 0, Stelle);
            E.Angeklickt();
            break;
        }
        default:
            // A false return from Zeichen counts as one refusal; "#" becomes a backspace, so a row
            // cannot type a literal "#".
            if (!E.Zeichen(AFolge[i] == u'#' ? QChar(u'\b') : AFolge[i]))
                ++Abgelehnt;
            break;
        }
    }
    return Abgelehnt;
}

}

class TestDatumseingabe : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { DatumsnamenAnpassen(); }

    void Eingaben_data()
    {
        QTest::addColumn<int>("Min");
        QTest::addColumn<int>("Max");
        QTest::addColumn<int>("Start");
        QTest::addColumn<QString>("Folge");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("Datum");
        QTest::addColumn<int>("Abgelehnt");
        // The widest range the box accepts; rows narrow it only where the range itself is under
        // test.
        const int A = ErstesDatum, Z = LetztesDatum;
        // "14" fills the day and moves on to the month by itself, so "02" lands in the month;
        // 14.02.2015 is a Saturday, hence "Sa".
        QTest::newRow("Tag und Monat, der Wochentag folgt") << A << Z << T(2015, 1, 5) << "1402"
                                                            << "Sa, 14.02.2015 " << T(2015, 2, 14) << 0;
        QTest::newRow("Tag 99 wird 31") << A << Z << T(2015, 1, 5) << "99"
                                        << "Sa, 31.01.2015 " << T(2015, 1, 31) << 0;
        // The text keeps the impossible 29.02 while the reading is 28.02. "So" is the weekday of
        // the start date 1.2.2015, because 28.02.2015 is a Saturday: a day the month does not have
        // leaves the weekday as it was.
        QTest::newRow("29. Februar im Gemeinjahr liest den 28.") << A << Z << T(2015, 2, 1) << "29"
                                                                 << "So, 29.02.2015 " << T(2015, 2, 28) << 0;
        QTest::newRow("Monat 00 gibt den alten Monat") << A << Z << T(2015, 1, 5) << ">00"
                                                       << "Mo, 05.01.2015 " << T(2015, 1, 5) << 0;
        // "E" marks the year, "^" steps it to 2016 and "#" empties it; the emptied year reads back
        // as 2016, not 2015.
        QTest::newRow("geleertes Jahr gibt das Jahr nach dem Schritt zurück")
            << A << Z << T(2015, 1, 5) << "E^#"
            << "Di, 05.01.2016 " << T(2016, 1, 5) << 0;
        QTest::newRow("Jahr vor dem Bereich wird sein erstes")
            << T(2000, 1, 1) << T(2010, 12, 31) << T(2005, 1, 5) << "E1999"
            << "Mi, 05.01.2000 " << T(2000, 1, 5) << 0;
        QTest::newRow("Jahr hinter dem Bereich wird sein letztes")
            << T(2000, 1, 1) << T(2010, 12, 31) << T(2005, 1, 5) << "E2020"
            << "Di, 05.01.2010 " << T(2010, 1, 5) << 0;
        // The text keeps what was typed; only the reading is held to the range.
        QTest::newRow("Tag vor dem Anfang liest den Anfang")
            << T(2000, 3, 15) << T(2010, 12, 31) << T(2000, 3, 20) << "01"
            << "Mi, 01.03.2000 " << T(2000, 3, 15) << 0;
        // "#" empties the day, "@5" puts the caret between its two placeholders, and "7" then
        // gives day 07.
        QTest::newRow("Klick zwischen zwei Platzhalter") << A << Z << T(2015, 1, 5) << "#@57"
                                                         << "Mi, 07.01.2015 " << T(2015, 1, 7) << 0;
        QTest::newRow("Ziffer hinter dem Monat geht zum Jahr") << A << Z << T(2015, 1, 5) << ">@97"
                                                               << "Mo, 05.01.2015 " << T(2015, 1, 5) << 0;
        // Character 14 is the space after the year's last digit; a digit there has no part to go
        // into and is the single refusal.
        QTest::newRow("Ziffer hinter dem Jahr abgelehnt") << A << Z << T(2015, 1, 5) << "E@e5"
                                                          << "Mo, 05.01.2015 " << T(2015, 1, 5) << 1;
        // Four digits fill the year, and each of the two 9s after them is refused.
        QTest::newRow("volles Jahr nimmt keine Ziffer mehr") << A << Z << T(2015, 1, 5) << "E201699"
                                                             << "Di, 05.01.2016 " << T(2016, 1, 5) << 2;
        // The expected count of 0 means Zeichen does not report these keys as refused, even though
        // the text stays as it was.
        QTest::newRow("Wochentag nimmt weder Ziffer noch Rücktaste") << A << Z << T(2015, 1, 5) << "H5#"
                                                                     << "Mo, 05.01.2015 " << T(2015, 1, 5) << 0;
    }
    void Eingaben()
    {
        QFETCH(int, Min);
        QFETCH(int, Max);
        QFETCH(int, Start);
        QFETCH(QString, Folge);
        QFETCH(QString, Text);
        QFETCH(int, Datum);
        QFETCH(int, Abgelehnt);
        TDatumseingabe E = Eingabe(Min, Max, Start);
        QCOMPARE(Tippen(E, Folge), Abgelehnt);
        QCOMPARE(E.Datum(), Datum);
        QCOMPARE(E.Text(), Text);
        // Every row here ends with all parts filled in, so the box must report itself finished.
        QVERIFY(E.FertigS());
    }

    // The text as it stands after the keys, before the part is left: the weekday follows a year typed
    // to its end at once, and the digit after it is still refused.
    void WochentagNachDemJahr_data()
    {
        QTest::addColumn<QString>("Folge");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("Abgelehnt");
        QTest::newRow("Jahr getippt") << "E2016"
                                      << "Di, 05.01.2016 " << 0;
        // A year typed only in part shows a placeholder and keeps the old weekday "Mo".
        QTest::newRow("Jahr halb getippt") << "E201"
                                           << "Mo, 05.01.201_ " << 0;
        QTest::newRow("Ziffer nach dem vollen Jahr") << "E20169"
                                                     << "Di, 05.01.2016 " << 1;
        QTest::newRow("Tag, Monat und Jahr") << "29022016"
                                             << "Mo, 29.02.2016 " << 0;
        // "31" gives 31.01.2015, a Saturday; 31.04 exists in neither 2015 nor 2016, so "Sa" stays
        // through both.
        QTest::newRow("31. April behält den Wochentag") << "31042016"
                                                        << "Sa, 31.04.2016 " << 0;
    }
    void WochentagNachDemJahr()
    {
        QFETCH(QString, Folge);
        QFETCH(QString, Text);
        QFETCH(int, Abgelehnt);
        TDatumseingabe E = Eingabe(ErstesDatum, LetztesDatum, T(2015, 1, 5));
        QCOMPARE(Tippen(E, Folge), Abgelehnt);
        QCOMPARE(E.Text(), Text);
    }

    void Platzhalter_data()
    {
        QTest::addColumn<QString>("Folge");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("Stelle");
        QTest::addColumn<int>("Ausgewaehlt");
        QTest::newRow("erste Ziffer des Tags") << "3"
                                               << "Mo, 3_.01.2015 " << 5 << 0;
        QTest::newRow("zwei Ziffern des Jahres") << "E20"
                                                 << "Mo, 05.01.20__ " << 12 << 0;
        // The backspace empties the month and selects both of its placeholders, 7 to 8, with the
        // caret after them at 9.
        QTest::newRow("Rücktaste leert den Monat und wählt ihn") << ">#"
                                                                 << "Mo, 05.__.2015 " << 9 << 2;
        QTest::newRow("Ziffer nach der Rücktaste") << ">#1"
                                                   << "Mo, 05.1_.2015 " << 8 << 0;
    }
    void Platzhalter()
    {
        QFETCH(QString, Folge);
        QFETCH(QString, Text);
        QFETCH(int, Stelle);
        QFETCH(int, Ausgewaehlt);
        TDatumseingabe E = Eingabe(ErstesDatum, LetztesDatum, T(2015, 1, 5));
        QCOMPARE(Tippen(E, Folge), 0);
        QCOMPARE(E.Text(), Text);
        // The caret waits before the next placeholder; an emptied part stays selected.
        QCOMPARE(E.Stelle(), Stelle);
        QCOMPARE(E.AuswahlLaenge(), Ausgewaehlt);
        QVERIFY(!E.FertigS());
    }

    void Schritte_data()
    {
        QTest::addColumn<int>("Min");
        QTest::addColumn<int>("Max");
        QTest::addColumn<int>("Start");
        QTest::addColumn<QString>("Folge");
        QTest::addColumn<int>("Datum");
        const int A = ErstesDatum, Z = LetztesDatum;
        QTest::newRow("Tag hoch am Ende des Bereichs")
            << A << T(2015, 6, 15) << T(2015, 6, 15) << "^" << T(2015, 6, 15);
        QTest::newRow("Tag runter am Anfang des Bereichs")
            << T(2015, 6, 10) << Z << T(2015, 6, 10) << "v" << T(2015, 6, 10);
        // The start already lies in the month of the minimum, so a month down leaves 20.6 as it
        // is.
        QTest::newRow("Monat runter im ersten Monat")
            << T(2015, 6, 10) << Z << T(2015, 6, 20) << ">v" << T(2015, 6, 20);
        // From 5.7 a month down gives 5.6, before the minimum 10.6, so the result is held to 10.6.
        QTest::newRow("Monat runter vor den Anfang") << T(2015, 6, 10) << Z << T(2015, 7, 5) << ">v" << T(2015, 6, 10);
        QTest::newRow("Monat hoch hinter das Ende") << A << T(2016, 6, 15) << T(2016, 5, 20) << ">^" << T(2016, 6, 15);
        // 31 March one month back would be 31 February; it becomes the month's last day,
        // 28.2.2015.
        QTest::newRow("Monat vom 31. März zurück") << A << Z << T(2015, 3, 31) << ">v" << T(2015, 2, 28);
        QTest::newRow("Jahr hoch hinter das Ende") << A << T(2016, 6, 15) << T(2015, 8, 20) << "E^" << T(2016, 6, 15);
        // From 1.2.2016 a year up would be 2017, past the maximum; the expected result is the
        // maximum 15.6.2016, not the unchanged date.
        QTest::newRow("Jahr hoch im letzten Jahr") << A << T(2016, 6, 15) << T(2016, 2, 1) << "E^" << T(2016, 6, 15);
        QTest::newRow("Jahr runter im ersten Jahr") << T(2015, 6, 10) << Z << T(2015, 12, 1) << "Ev" << T(2015, 6, 10);
        QTest::newRow("Woche vor über das Ende") << A << T(2015, 1, 3) << T(2015, 1, 1) << "H[" << T(2015, 1, 3);
        QTest::newRow("Woche zurück über den Anfang") << T(2015, 1, 1) << Z << T(2015, 1, 3) << "H]" << T(2015, 1, 1);
        // "3" leaves "3_", which is read as day 3, so a step up gives 4 and not 6; in the next row
        // "0_" counts as the old day 5 and gives 6.
        QTest::newRow("halb getippter Tag zählt") << A << Z << T(2015, 1, 5) << "3^" << T(2015, 1, 4);
        QTest::newRow("Tag 0 zählt als der alte") << A << Z << T(2015, 1, 5) << "0^" << T(2015, 1, 6);
        // A step up from "19__" is expected to land on 1901, so the half-typed year is read as
        // 1900.
        QTest::newRow("halbes Jahr zählt als erstes Jahr") << A << Z << T(2015, 1, 5) << "E19^" << T(1901, 1, 5);
    }
    void Schritte()
    {
        QFETCH(int, Min);
        QFETCH(int, Max);
        QFETCH(int, Start);
        QFETCH(QString, Folge);
        QFETCH(int, Datum);
        TDatumseingabe E = Eingabe(Min, Max, Start);
        Tippen(E, Folge);
        QCOMPARE(E.GelesenerTag(), Datum);
        // After a step the whole part stays selected, the caret at its end.
        const int Laenge = E.MarkiereNr() == 3 ? 4 : 2;
        QCOMPARE(E.AuswahlLaenge(), Laenge);
        // This indexes by MarkiereNr, so after any step the marked part must be 0 to 3.
        QCOMPARE(E.AuswahlStart(), QList<int>({0, 4, 7, 10})[E.MarkiereNr()]);
        QCOMPARE(E.Stelle(), E.AuswahlStart() + Laenge);
        QCOMPARE(E.Text().size(), 15);
    }

    void Angeklickt_data()
    {
        QTest::addColumn<int>("Teil");
        QTest::addColumn<int>("Start");
        QTest::addColumn<int>("Laenge");
        QTest::addColumn<int>("NeuerTeil");
        QTest::addColumn<int>("AuswahlStart");
        QTest::addColumn<int>("AuswahlLaenge");
        QTest::addColumn<int>("Stelle");
        // Clicks on separators go to a neighbouring part: the comma and the space (2, 3) to the
        // weekday, a dot after a part (6, 9) to the part before it, and the end of the text (15)
        // to the year.
        QTest::newRow("Komma") << 1 << 2 << 0 << 0 << 0 << 2 << 2;
        QTest::newRow("Leerzeichen vor dem Tag") << 1 << 3 << 0 << 0 << 0 << 2 << 2;
        QTest::newRow("Anfang des Tags") << 0 << 4 << 0 << 1 << 4 << 2 << 6;
        QTest::newRow("Punkt nach dem Tag") << 3 << 6 << 0 << 1 << 4 << 2 << 6;
        QTest::newRow("Anfang des Monats") << 1 << 7 << 0 << 2 << 7 << 2 << 9;
        QTest::newRow("Punkt nach dem Monat") << 1 << 9 << 0 << 2 << 7 << 2 << 9;
        QTest::newRow("Anfang des Jahres") << 1 << 10 << 0 << 3 << 10 << 4 << 14;
        QTest::newRow("Ende des Textes") << 1 << 15 << 0 << 3 << 10 << 4 << 14;
        // A bare click inside the part already marked keeps the caret at 5 without a selection,
        // shown as AuswahlStart -1.
        QTest::newRow("im Teil bleibt der Cursor") << 1 << 5 << 0 << 1 << -1 << 0 << 5;
        // A dragged selection selects the part it starts in: 4 is the day, 8 the month, 0 the
        // weekday.
        QTest::newRow("Auswahl über drei Teile") << 1 << 4 << 9 << 1 << 4 << 2 << 6;
        QTest::newRow("Auswahl vom Monat ins Jahr") << 1 << 8 << 5 << 2 << 7 << 2 << 9;
        QTest::newRow("ganzer Text") << 2 << 0 << 15 << 0 << 0 << 2 << 2;
        QTest::newRow("der Teil selbst") << 3 << 10 << 4 << 3 << 10 << 4 << 14;
    }
    void Angeklickt()
    {
        QFETCH(int, Teil);
        QFETCH(int, Start);
        QFETCH(int, Laenge);
        QFETCH(int, NeuerTeil);
        QFETCH(int, AuswahlStart);
        QFETCH(int, AuswahlLaenge);
        QFETCH(int, Stelle);
        TDatumseingabe E = Eingabe(ErstesDatum, LetztesDatum, T(2015, 1, 5));
        E.setMarkiereNr(Teil);
        // With Laenge 0 the anchor -1 marks a plain click with the caret at Start; with a drag,
        // the caret sits at the end of the selection.
        E.setAuswahl(Laenge > 0 ? Start : -1, Laenge, Start + Laenge);
        E.Angeklickt();
        QCOMPARE(E.MarkiereNr(), NeuerTeil);
        QCOMPARE(E.AuswahlStart(), AuswahlStart);
        QCOMPARE(E.AuswahlLaenge(), AuswahlLaenge);
        QCOMPARE(E.Stelle(), Stelle);
        QCOMPARE(E.Text(), QStringLiteral("Mo, 05.01.2015 "));
    }

    void BereichNachTippen_data()
    {
        QTest::addColumn<QString>("Folge");
        QTest::addColumn<int>("Min");
        QTest::addColumn<int>("Max");
        QTest::addColumn<QString>("Text");
        // The range changes after typing, and the text is rewritten as the read date held to the
        // new range. "3_" reads 3.1.2015, past the new maximum 2.1, so it becomes 02.01.2015; "2_"
        // reads 2.1 and is also written out in full.
        QTest::newRow("halber Tag hinter dem neuen Ende") << "3" << ErstesDatum << T(2015, 1, 2) << "Fr, 02.01.2015 ";
        QTest::newRow("halber Tag im neuen Bereich") << "2" << ErstesDatum << T(2015, 1, 2) << "Fr, 02.01.2015 ";
        // 5.1.2010 lies before the new minimum 4.3.2012 and becomes it; in the next row 2013 is
        // inside the range, so day and month stay.
        QTest::newRow("Jahr vor dem neuen Anfang") << "E2010" << T(2012, 3, 4) << LetztesDatum << "So, 04.03.2012 ";
        QTest::newRow("Jahr im neuen Bereich") << "E2013" << T(2012, 3, 4) << LetztesDatum << "Sa, 05.01.2013 ";
    }
    void BereichNachTippen()
    {
        QFETCH(QString, Folge);
        QFETCH(int, Min);
        QFETCH(int, Max);
        QFETCH(QString, Text);
        TDatumseingabe E = Eingabe(ErstesDatum, LetztesDatum, T(2015, 1, 5));
        Tippen(E, Folge);
        E.setMinDatum(Min);
        E.setMaxDatum(Max);
        QCOMPARE(E.Text(), Text);
        QCOMPARE(E.MinDatum(), Min);
        QCOMPARE(E.MaxDatum(), Max);
    }

    void Worte_data()
    {
        QTest::addColumn<QString>("Folge");
        QTest::addColumn<QString>("Teil");
        QTest::addColumn<QString>("Datum");
        // TeilInWorten names the marked part and its value as it stands in the text; DatumInWorten
        // spells out the whole date the box reads.
        QTest::newRow("Tag") << ""
                             << "Tag 5"
                             << "Montag, 5. Jänner 2015";
        QTest::newRow("Monat") << ">"
                               << "Monat 1"
                               << "Montag, 5. Jänner 2015";
        QTest::newRow("Jahr") << "E"
                              << "Jahr 2015"
                              << "Montag, 5. Jänner 2015";
        // A week back from Monday 5.1.2015 is Monday 29.12.2014, across the turn of the year.
        QTest::newRow("Wochentag nach einer Woche zurück") << "H]"
                                                           << "Wochentag Montag"
                                                           << "Montag, 29. Dezember 2014";
        QTest::newRow("Wochentag nach einem Tag") << "^H"
                                                  << "Wochentag Dienstag"
                                                  << "Dienstag, 6. Jänner 2015";
        // A half year and an emptied day give only what is typed so far; these rows leave the date
        // empty, so the date is not checked for them.
        QTest::newRow("halbes Jahr") << "E20"
                                     << "Jahr 20"
                                     << "";
        QTest::newRow("geleerter Tag") << "#"
                                       << "Tag "
                                       << "";
        QTest::newRow("Tag im März") << ">3<1"
                                     << "Tag 1"
                                     << "Sonntag, 1. März 2015";
        QTest::newRow("Jahr 2026 im Dezember") << "12122026"
                                               << "Jahr 2026"
                                               << "Samstag, 12. Dezember 2026";
    }
    void Worte()
    {
        QFETCH(QString, Folge);
        QFETCH(QString, Teil);
        QFETCH(QString, Datum);
        TDatumseingabe E = Eingabe(ErstesDatum, LetztesDatum, T(2015, 1, 5));
        Tippen(E, Folge);
        QCOMPARE(E.TeilInWorten(), Teil);
        // An empty Datum marks a row that has no complete date to compare.
        if (!Datum.isEmpty())
            QCOMPARE(TDatumseingabe::DatumInWorten(E.GelesenerTag()), Datum);
    }
};

// Runs the tests with a non-GUI application object, since the box is driven only through direct
// calls.
QTEST_GUILESS_MAIN(TestDatumseingabe)
#include "TestDatumseingabe.moc"
