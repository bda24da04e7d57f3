/*
 * Checks TSensorwerte, which takes one field's readings day by day and yields runs below two
 * limits, the time a sensor covered and counts of days; then the duration text of MinutenAmTag and
 * DauerText, and the sensor lines AuswertungText adds to the statistics. Helpers turn one compact
 * notation of days into either a TSensorwerte or a TDaten diary, so the same rows drive the class
 * directly or through the full statistics. Gesammelt shows the order the class needs: Wert for
 * each reading of a day, TagBeenden with its date, and Beenden once after the last day.
 */
#include "Sensorwerte.h"

#include "Auswertung.h"
#include "LuUtils.h"
#include "TDaten.h"
#include "Tagebuecher.h"
#include "Zeilen.h"

#include <QTest>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// "0:00-23:45/15=120" a reading every 15 minutes from 0:00 to 23:45; "3:00=60" one reading, in place
// of one of the run at that time; "LO", "HI".
QList<std::pair<int, QString>> Lesungen(const QString& ABeschreibung)
{
    // Runs are expanded as they come, so a later single reading finds its minute; one at a new
    // minute is appended after the run, which leaves the list unsorted, 8:01 coming after 23:45.
    QList<std::pair<int, QString>> L;
    for (const QString& Teil : ABeschreibung.split(u' ', Qt::SkipEmptyParts)) {
        const QString Zeit = Teil.section(u'=', 0, 0), Wert = Teil.section(u'=', 1);
        const auto Minute
            = [](const QString& T) { return T.section(u':', 0, 0).toInt() * 60 + T.section(u':', 1).toInt(); };
        if (!Zeit.contains(u'-')) {
            // A single reading replaces one of a run at its time.
            const auto Da = std::find_if(L.begin(), L.end(), [&](const auto& P) { return P.first == Minute(Zeit); });
            if (Da != L.end())
                Da->second = Wert;
            else
                L << std::pair{Minute(Zeit), Wert};
            continue;
        }
        const int Schritt = Zeit.section(u'/', 1).toInt();
        const QString Spanne = Zeit.section(u'/', 0, 0);
        // Both ends are inclusive: 0:00-23:45/15 gives the 96 minutes 0, 15, … 1425.
        for (int m = Minute(Spanne.section(u'-', 0, 0)); m <= Minute(Spanne.section(u'-', 1)); m += Schritt)
            L << std::pair{m, Wert};
    }
    return L;
}

double Zahl(const QString& AWert)
{
    if (AWert == u"LO"_s)
        return -std::numeric_limits<double>::infinity();
    if (AWert == u"HI"_s)
        return std::numeric_limits<double>::infinity();
    return QString(AWert).replace(u',', u'.').toDouble();
}

// Days as "2|3:00=60 3:15=80": the day after Tag0 and its readings.
TSensorwerte Gesammelt(TFeldart AArt, const QStringList& ATage)
{
    TSensorwerte S(AArt);
    for (const QString& T : ATage) {
        for (const auto& [Minute, Wert] : Lesungen(T.section(u'|', 1)))
            S.Wert(Minute, Zahl(Wert));
        // Each description closes its day with its own date, whether or not it held readings.
        S.TagBeenden(Tag0() + T.section(u'|', 0, 0).toInt());
    }
    S.Beenden();
    return S;
}

// A diary "Uhrzeit|Blutzucker" with the same days.
TDaten Tagebuch(const QStringList& ATage)
{
    TDaten D;
    D.Felder = QStringList{u"Uhrzeit"_s, u"Blutzucker"_s};
    for (const QString& T : ATage) {
        TTag Tag(Tag0() + T.section(u'|', 0, 0).toInt());
        // Times go in as zero-padded HH:MM and values as the text itself, so LO, HI and decimal
        // commas pass through the diary's own reading.
        for (const auto& [Minute, Wert] : Lesungen(T.section(u'|', 1)))
            Tag.Add(QStringList{u"%1:%2"_s.arg(Minute / 60, 2, 10, QChar(u'0')).arg(Minute % 60, 2, 10, QChar(u'0')),
                                Wert});
        D.Add(Tag);
    }
    return D;
}

}

class TestSensorwerte : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { DatumsnamenAnpassen(); }

    // A run below the limit from its first reading to the first at or above it, 15 minutes at least.
    void Episoden_data()
    {
        QTest::addColumn<TFeldart>("Art");
        QTest::addColumn<QStringList>("Tage");
        QTest::addColumn<int>("Stufe");  // 0: below 70 (3,9), 1: below 54 (3,0)
        QTest::addColumn<int>("Anzahl");
        QTest::addColumn<int>("Laengste");
        QTest::addColumn<int>("Tag");  // the longest's start
        QTest::addColumn<QString>("Uhrzeit");

        const TFeldart MgDl = TFeldart::BlutzuckerMgdl;
        // Below 70 from 3:00, the first reading under, to 3:15, the first at or above: 15 minutes,
        // counted; 3:05 and 3:10 do not restart it.
        QTest::newRow("15 Minuten") << MgDl << QStringList{u"0|2:45=90 3:00=60 3:05=65 3:10=60 3:15=80"_s} << 0 << 1
                                    << 15 << 0 << u"3:00"_s;
        // 3:00 to 3:14 is 14 minutes, too short; Tag and Uhrzeit are checked only when a run
        // counts.
        QTest::newRow("14 Minuten") << MgDl << QStringList{u"0|3:00=60 3:10=60 3:14=80"_s} << 0 << 0 << 0 << 0
                                    << u"0:00"_s;
        QTest::newRow("70 ist nicht darunter")
            << MgDl << QStringList{u"0|3:00=69 3:15=70"_s} << 0 << 1 << 15 << 0 << u"3:00"_s;
        QTest::newRow("über 54 nicht sehr niedrig")
            << MgDl << QStringList{u"0|3:00=60 3:15=80"_s} << 1 << 0 << 0 << 0 << u"0:00"_s;
        // 23:50 on day 0 to 0:05 on day 1 is 15 minutes, so a run crosses midnight between
        // adjacent days and keeps its start on day 0.
        QTest::newRow("über Mitternacht")
            << MgDl << QStringList{u"0|23:50=50"_s, u"1|0:00=50 0:05=90"_s} << 1 << 1 << 15 << 0 << u"23:50"_s;
        // With day 1 absent, day 0's run stops at its only reading; day 2 gives 0:00 to 0:30.
        QTest::newRow("über einen leeren Tag hinweg nicht")
            << MgDl << QStringList{u"0|23:50=50"_s, u"2|0:00=50 0:30=90"_s} << 0 << 1 << 30 << 2 << u"0:00"_s;
        // The period's start cuts a run: it begins at the first reading within.
        QTest::newRow("am Anfang") << MgDl << QStringList{u"0|0:00=60 0:20=90"_s} << 0 << 1 << 20 << 0 << u"0:00"_s;
        // The period's end cuts a run: it counts to its last reading.
        QTest::newRow("am Ende") << MgDl << QStringList{u"0|22:00=100 23:30=60 23:45=60"_s} << 0 << 1 << 15 << 0
                                 << u"23:30"_s;
        QTest::newRow("am Ende zu kurz") << MgDl << QStringList{u"0|23:40=60 23:50=60"_s} << 0 << 0 << 0 << 0
                                         << u"0:00"_s;
        // Over a gap of more than an hour the sensor was off: the runs on either side are short.
        QTest::newRow("Lücke") << MgDl << QStringList{u"0|3:00=60 3:10=60 4:11=60 4:20=80"_s} << 0 << 0 << 0 << 0
                               << u"0:00"_s;
        // 3:00 to 4:00 is exactly 60 minutes and does not break the run, which lasts to 4:05, 65
        // minutes; in the row before, 3:10 to 4:11 is 61 and splits it into 10 and 9 minutes.
        QTest::newRow("Lücke von einer Stunde")
            << MgDl << QStringList{u"0|3:00=60 4:00=60 4:05=80"_s} << 0 << 1 << 65 << 0 << u"3:00"_s;
        // LO is below 54 and HI ends the run: 20 minutes.
        QTest::newRow("LO") << MgDl << QStringList{u"0|3:00=LO 3:20=HI"_s} << 1 << 1 << 20 << 0 << u"3:00"_s;
        QTest::newRow("zwei, die längere zweite")
            << MgDl << QStringList{u"0|1:00=50 1:20=100"_s, u"3|4:00=50 4:40=100"_s} << 1 << 2 << 40 << 3 << u"4:00"_s;
        // Two runs of 20 minutes: a later one must be strictly longer to replace the first.
        QTest::newRow("gleich lang: die erste")
            << MgDl << QStringList{u"0|1:00=50 1:20=100 2:00=50 2:20=100"_s} << 1 << 2 << 20 << 0 << u"1:00"_s;
        // Readings given out of order are taken in time order.
        QTest::newRow("ungeordnet") << MgDl << QStringList{u"0|3:15=80 3:00=60"_s} << 0 << 1 << 15 << 0 << u"3:00"_s;
        const TFeldart Mmol = TFeldart::BlutzuckerMmol;
        QTest::newRow("mmol/L 3,9 ist nicht darunter")
            << Mmol << QStringList{u"0|3:00=3,8 3:15=3,9"_s} << 0 << 1 << 15 << 0 << u"3:00"_s;
        QTest::newRow("mmol/L 3,0 ist nicht sehr niedrig")
            << Mmol << QStringList{u"0|3:00=3,0 3:15=3,9"_s} << 1 << 0 << 0 << 0 << u"0:00"_s;
        QTest::newRow("mmol/L sehr niedrig")
            << Mmol << QStringList{u"0|3:00=2,9 3:25=4,2"_s} << 1 << 1 << 25 << 0 << u"3:00"_s;
    }
    void Episoden()
    {
        QFETCH(TFeldart, Art);
        QFETCH(QStringList, Tage);
        QFETCH(int, Stufe);
        QFETCH(int, Anzahl);
        QFETCH(int, Laengste);
        QFETCH(int, Tag);
        QFETCH(QString, Uhrzeit);

        const TSensorwerte S = Gesammelt(Art, Tage);
        const TEpisoden& E = Stufe == 0 ? S.UnterNiedrig() : S.UnterSehrNiedrig();
        QCOMPARE(E.Anzahl, Anzahl);
        QCOMPARE(E.Laengste, Laengste);
        if (Anzahl > 0) {
            QCOMPARE(E.LaengsteDatum, Tag0() + Tag);
            QCOMPARE(u"%1:%2"_s.arg(E.LaengsteMinute / 60).arg(E.LaengsteMinute % 60, 2, 10, QChar(u'0')), Uhrzeit);
        }
    }

    // Readings in slots of the interval most keep, against the slots of the days from the first to
    // the last with readings.
    void Aktiv_data()
    {
        // Gesamt counts every date from the first to the last with readings, as the rows with an
        // empty day 1 and an absent day 4 show; MitWerten counts only days with readings.
        QTest::addColumn<QStringList>("Tage");
        QTest::addColumn<bool>("Sensor");
        QTest::addColumn<int>("Abstand");
        QTest::addColumn<int>("Prozent");
        QTest::addColumn<int>("MitWerten");
        QTest::addColumn<int>("Gesamt");

        // 96 readings every 15 minutes fill all 96 slots; readings by hand within filled slots, as
        // at 8:01 to 8:14 in a later row, leave the share at 100 %.
        QTest::newRow("ein voller Tag, 15 Minuten")
            << QStringList{u"0|0:00-23:45/15=120"_s} << true << 15 << 100 << 1 << 1;
        // 288 + 144 of 3 · 288 slots.
        QTest::newRow("5 Minuten mit Lücken")
            << QStringList{u"0|0:00-23:55/5=120"_s, u"1|"_s, u"2|0:00-11:55/5=120"_s} << true << 5 << 50 << 2 << 3;
        // 96 + 32 of 3 · 96: 44,4 %.
        QTest::newRow("ein Tag fehlt ganz")
            << QStringList{u"3|0:00-23:45/15=120"_s, u"5|0:00-7:45/15=120"_s} << true << 15 << 44 << 2 << 3;
        // Readings by hand beside the sensor fill no slot twice.
        QTest::newRow("Messungen dazwischen")
            << QStringList{u"0|0:00-23:45/15=120 8:01=130 8:02=131 8:14=99"_s} << true << 15 << 100 << 1 << 1;
        // Readings every 30 minutes, 48 a day, do not make a sensor.
        QTest::newRow("48 Werte am Tag kein Sensor")
            << QStringList{u"0|0:00-23:30/30=120"_s, u"1|0:00-23:30/30=120"_s} << false << 0 << 0 << 2 << 2;
        // One reading more, at 23:45, does: the interval is 15 and 49 of 96 slots give 51 %.
        QTest::newRow("49 Werte am Tag") << QStringList{u"0|0:00-23:30/30=120 23:45=120"_s} << true << 15 << 51 << 1
                                         << 1;
        // A date held twice is one day, its readings together.
        QTest::newRow("ein Datum zweimal")
            << QStringList{u"0|0:00-11:45/15=120"_s, u"0|12:00-23:45/15=120"_s} << true << 15 << 100 << 1 << 1;
        // No days at all: no sensor and zero counts, and Abstand is then not compared.
        QTest::newRow("ohne Werte") << QStringList{} << false << 5 << 0 << 0 << 0;
    }
    void Aktiv()
    {
        QFETCH(QStringList, Tage);
        QFETCH(bool, Sensor);
        QFETCH(int, Abstand);
        QFETCH(int, Prozent);
        QFETCH(int, MitWerten);
        QFETCH(int, Gesamt);

        const TSensorwerte S = Gesammelt(TFeldart::BlutzuckerMgdl, Tage);
        QCOMPARE(S.SensorS(), Sensor);
        if (Sensor)
            QCOMPARE(S.Abstand(), Abstand);
        if (Sensor)
            QCOMPARE(S.AktivProzent(), Prozent);
        QCOMPARE(S.TageMitWerten(), MitWerten);
        QCOMPARE(S.TageGesamt(), Gesamt);
    }

    void Dauer_data()
    {
        QTest::addColumn<qint64>("Teil");
        QTest::addColumn<qint64>("Ganzes");
        QTest::addColumn<QString>("Erwartet");

        // The share of 1440 minutes: 70 / 100 · 1440 = 1008, 16 hours 48 minutes.
        QTest::newRow("70 %") << qint64(70) << qint64(100) << u"16 Stunden 48 Minuten"_s;
        QTest::newRow("3 %") << qint64(3) << qint64(100) << u"43 Minuten"_s;
        // 1 / 2880 · 1440 = 0.5 rounds up to 1 minute, while 1 / 2881 falls just under 0.5 and
        // gives 0.
        QTest::newRow("eine halbe Minute aufgerundet") << qint64(1) << qint64(2880) << u"1 Minute"_s;
        QTest::newRow("knapp darunter abgerundet") << qint64(1) << qint64(2881) << u"0 Minuten"_s;
        // A whole hour is singular and drops the zero minutes.
        QTest::newRow("eine Stunde") << qint64(1) << qint64(24) << u"1 Stunde"_s;
        QTest::newRow("eine Stunde eine Minute") << qint64(61) << qint64(1440) << u"1 Stunde 1 Minute"_s;
        QTest::newRow("alles") << qint64(5) << qint64(5) << u"24 Stunden"_s;
        QTest::newRow("ohne Werte") << qint64(0) << qint64(0) << u"0 Minuten"_s;
    }
    void Dauer()
    {
        QFETCH(qint64, Teil);
        QFETCH(qint64, Ganzes);
        QFETCH(QString, Erwartet);

        QCOMPARE(DauerText(MinutenAmTag(Teil, Ganzes)), Erwartet);
    }

    // The lines in the statistics, after the bands and GMI, before the times of day.
    void Auswertungszeilen_data()
    {
        QTest::addColumn<TFeldart>("Art");
        QTest::addColumn<QStringList>("Tage");
        QTest::addColumn<QStringList>("Erwartet");

        // 192 readings on days 0 and 2: 30 minutes at 60 on day 0, 45 at 50 on day 2, the rest 120;
        // 187 in the band (1402,5 minutes a day), 5 below 70 (37,5 minutes).
        const QStringList MgDl{u"0|0:00-23:45/15=120 3:00=60 3:15=60"_s, u"1|"_s,
                               u"2|0:00-23:45/15=120 3:00=50 3:15=50 3:30=50"_s};
        // Active 192 of 3 · 96 slots, 67 %; 1402,5 minutes rounds to 1403, 23 hours 23 minutes,
        // and 37,5 to 38. Below 70 runs 3:00 to 3:30 on day 0 and 3:00 to 3:45 on day 2; only the
        // second is below 54, so a single run is worded without naming a longest.
        QTest::newRow("mg/dL")
            << TFeldart::BlutzuckerMgdl << MgDl
            << QStringList{
                   u"Blutzucker: Sensor aktiv 67 % (2 von 3 Tagen mit Werten, Abstand 15 Minuten)"_s,
                   u"Blutzucker: im Zielbereich 23 Stunden 23 Minuten am Tag"_s,
                   u"Blutzucker: unter 70 im Mittel 38 Minuten am Tag, 2 Episoden von mindestens 15 Minuten"_s,
                   u"Blutzucker: unter 54: 1 Episode von mindestens 15 Minuten, 45 Minuten am Mi., 02. Dezember 2026 um 3:00 Uhr"_s,
               };
        // Sorted, day 0 reads LO at 5:00, 6,7 at 5:15, LO at 5:20 and 6,7 at 5:30, so below 3,9
        // counts 3:00 to 3:30, 5:00 to 5:15 and 45 minutes on day 1, while 5:20 to 5:30 is 10
        // minutes. 7 / 193 · 1440 = 52,2 gives 52 minutes and 186 / 193 · 1440 = 1387,7 gives 23
        // hours 8 minutes; 193 readings still fill just 2 · 96 slots.
        const QStringList Mmol{u"0|0:00-23:45/15=6,7 3:00=3,3 3:15=3,3 5:00=LO 5:20=LO"_s,
                               u"1|0:00-23:45/15=6,7 3:00=2,8 3:15=2,8 3:30=2,8"_s};
        // 97 + 96 readings (5:20 one more): 186 in the band, 7 below 3,9 with both LO; below 3,0 from
        // 5:00 to 5:15 and 45 minutes on day 1, from 5:20 to 5:30 too short.
        QTest::newRow("mmol/L")
            << TFeldart::BlutzuckerMmol << Mmol
            << QStringList{
                   u"Blutzucker: Sensor aktiv 100 % (2 von 2 Tagen mit Werten, Abstand 15 Minuten)"_s,
                   u"Blutzucker: im Zielbereich 23 Stunden 8 Minuten am Tag"_s,
                   u"Blutzucker: unter 3,9 im Mittel 52 Minuten am Tag, 3 Episoden von mindestens 15 Minuten"_s,
                   u"Blutzucker: unter 3,0: 2 Episoden von mindestens 15 Minuten, die längste 45 Minuten am Di., 01. Dezember 2026 um 3:00 Uhr"_s,
               };
        // 48 readings a day, then a day of two: no sensor, so none of these lines.
        QTest::newRow("keine Sensorwerte")
            << TFeldart::BlutzuckerMgdl << QStringList{u"0|0:00-23:30/30=120"_s, u"1|3:00=50 3:30=90"_s}
            << QStringList{};
    }
    void Auswertungszeilen()
    {
        QFETCH(TFeldart, Art);
        QFETCH(QStringList, Tage);
        QFETCH(QStringList, Erwartet);

        // Each row runs on the diary as built and again after Geladen, so the lines must not
        // depend on which path the data took.
        for (const bool GeladenS : {false, true}) {
            const TDaten Neu = Tagebuch(Tage);
            const TDaten D = GeladenS ? Geladen(Neu) : Neu;
            const QStringList Z = Zeilen(AuswertungText(D, {TFeldart::Uhrzeit, Art}, {Tag0(), Tag0() + 2}, true));
            // They follow the last band line and the count of HI and LO.
            qsizetype Ab = -1;
            for (qsizetype i = 0; i < Z.size(); ++i) {
                if (Z[i].startsWith(u"Blutzucker: sehr hoch"_s) || Z[i].endsWith(u"gezählt"_s))
                    Ab = i + 1;
            }
            // Band lines come even without sensor lines, so Ab must be found in every row.
            QVERIFY(Ab > 0);
            QCOMPARE(Z.mid(Ab, Erwartet.size()), Erwartet);
            // One activity line and two episode lines, one per limit, exactly when lines are
            // expected, and none anywhere else in the text.
            QCOMPARE(Z.filter(u"Sensor aktiv"_s).size(), Erwartet.size() > 0 ? 1 : 0);
            QCOMPARE(Z.filter(u"Episode"_s).size(), Erwartet.size() > 0 ? 2 : 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestSensorwerte)
#include "TestSensorwerte.moc"
