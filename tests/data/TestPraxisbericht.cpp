/*
 * Checks the practice report: PraxisberichtBerechnen takes a loaded diary, value and time field
 * indices, a field kind and a date range, and returns days and figures that PraxisKennzeilen and
 * PraxisBandzeilen turn into text. Each row writes a short diary with Kurztagebuch, loads it with
 * Geladen and compares the days, flattened by Tagestext, or the text lines. Dates are day offsets
 * from Tag0(), so the expectations do not depend on the calendar.
 */
#include "Praxisbericht.h"

#include "LuUtils.h"
#include "TDaten.h"
#include "Tagebuecher.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestPraxisbericht : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void Tage_data();
    void Tage();
    void Zeilen_data();
    void Zeilen();
};

namespace {

const QStringList Felder{u"Uhrzeit"_s, u"Blutzucker"_s};

// The days on the page as "offset:minute=value minute=value", offsets from Tag0.
QStringList Tagestext(const TPraxisbericht& B)
{
    QStringList L;
    for (const TPraxistag& T : B.Tage) {
        QStringList W;
        for (const TPraxislesung& Lesung : T.Werte)
            W << u"%1=%2"_s.arg(Lesung.Minute).arg(Lesung.Wert);
        L << u"%1:%2"_s.arg(T.Datum - Tag0()).arg(W.join(u' '));
    }
    return L;
}

}

void TestPraxisbericht::Tage_data()
{
    QTest::addColumn<QStringList>("Tagebuch");
    QTest::addColumn<int>("Von");
    QTest::addColumn<int>("Bis");
    QTest::addColumn<int>("Uhrfeld");
    QTest::addColumn<QStringList>("Erwartet");

    // Day 2 is in the diary without entries and days 1 and 3 not at all; all four still appear,
    // empty, one for each date of the range.
    QTest::newRow("Tage ohne Eintrag und ohne Tag im Tagebuch bleiben leer")
        << QStringList{u"0|8:00;100"_s, u"2"_s} << 0 << 3 << 0
        << QStringList{u"0:480=100"_s, u"1:"_s, u"2:"_s, u"3:"_s};
    // Each '|'-separated entry is time;value; sorted, 8:05 gives 485 and 12:00 gives 720, while
    // the entries without a time, without a value and at 25:00 are left out.
    QTest::newRow("nach der Uhrzeit geordnet, ohne Uhrzeit und ohne Wert weggelassen")
        << QStringList{u"1|12:00;150|8:05;90|;120|9:00;|25:00;99"_s} << 1 << 1 << 0
        << QStringList{u"1:485=90 720=150"_s};
    QStringList Zwanzig, Letzte;
    for (int t = 0; t < 20; ++t)
        Zwanzig << u"%1|7:00;%2"_s.arg(t).arg(100 + t);
    // Only the last 14 days are kept, so day 20 − 14 = 6 is the first, each at minute 420.
    for (int t = 6; t < 20; ++t)
        Letzte << u"%1:420=%2"_s.arg(t).arg(100 + t);
    QTest::newRow("von 20 Tagen die letzten 14") << Zwanzig << 0 << 19 << 0 << Letzte;
    // 19 to 17 is taken as 17 to 19, the last three of Letzte: index 11 is day 6 + 11 = 17.
    QTest::newRow("rückwärts angegeben wird umgedreht") << Zwanzig << 19 << 17 << 0 << Letzte.mid(11);
    QTest::newRow("Tage außerhalb des Zeitraums fehlen")
        << Zwanzig << 3 << 4 << 0 << QStringList{u"3:420=103"_s, u"4:420=104"_s};
    // The meter's range 40 … 400 just outside: the profile's stand-ins.
    QTest::newRow("HI und LO an den Ersatzwerten des Profils")
        << QStringList{u"0|1:00;LO|2:00;HI|3:00; hi |4:00;abc|5:00;200"_s} << 0 << 0 << 0
        << QStringList{u"0:60=39 120=401 180=401 300=200"_s};
    // An Uhrfeld of -1 names no time field, so the day is listed but holds no readings.
    QTest::newRow("ohne Uhrfeld keine Werte über den Tag")
        << QStringList{u"0|8:00;100"_s} << 0 << 0 << -1 << QStringList{u"0:"_s};
}

void TestPraxisbericht::Tage()
{
    QFETCH(QStringList, Tagebuch);
    QFETCH(int, Von);
    QFETCH(int, Bis);
    QFETCH(int, Uhrfeld);
    QFETCH(QStringList, Erwartet);
    const TDaten D = Geladen(Kurztagebuch(Felder, Tagebuch));
    const auto B = PraxisberichtBerechnen(D, 1, TFeldart::BlutzuckerMgdl, Uhrfeld, {Tag0() + Von, Tag0() + Bis});
    QCOMPARE(Tagestext(*B), Erwartet);
    // The range is stored with its ends in order, whichever way they were passed.
    QCOMPARE(B->Zeitraum.Von, Tag0() + std::min(Von, Bis));
    QCOMPARE(B->Zeitraum.Bis, Tag0() + std::max(Von, Bis));
    QCOMPARE(B->Feld, u"Blutzucker"_s);
    QVERIFY(B->Profil);
}

void TestPraxisbericht::Zeilen_data()
{
    QTest::addColumn<QStringList>("Tagebuch");
    QTest::addColumn<int>("Art");
    QTest::addColumn<QStringList>("Kennzeilen");
    QTest::addColumn<QStringList>("Baender");

    // Of 100, LO, HI and 140, LO falls in the lowest band, HI in the highest and the rest in
    // range. Only 100 and 140 enter the other figures: mean 120, squared deviations 800, over n −
    // 1 = 1 a standard deviation of 28.28, and 28.28 / 120 = 23,6 %.
    const QStringList MgDlBaender{u"sehr niedrig (unter 54): 25 %"_s, u"niedrig (54 bis 69): 0 %"_s,
                                  u"im Zielbereich (70 bis 180): 50 %"_s, u"hoch (181 bis 250): 0 %"_s,
                                  u"sehr hoch (über 250): 25 %"_s};
    // LO and HI count in the outer bands and in no other figure.
    QTest::newRow("mg/dL mit HI und LO") << QStringList{u"0|8:00;100|9:00;LO|10:00;HI"_s, u"1|8:00;140"_s}
                                         << int(TFeldart::BlutzuckerMgdl)
                                         << QStringList{u"Werte: 2 an 2 Tagen"_s, u"Sensor aktiv: keine Sensorwerte"_s,
                                                        u"Mittelwert: 120 mg/dL"_s,
                                                        u"GMI: erst ab 14 Tagen mit Werten"_s,
                                                        u"Variationskoeffizient: 23,6 %"_s}
                                         << MgDlBaender;
    // 5,0, 8,0, 2,5 and 12,0 average 6,875, shown as 6,9; squared deviations of 50.19 over 3 give
    // 4.09, and 4.09 / 6.875 = 59,5 %.
    QTest::newRow("mmol/L mit einer Stelle")
        << QStringList{u"0|8:00;5,0|9:00;8,0"_s, u"1|8:00;2,5|9:00;12,0"_s} << int(TFeldart::BlutzuckerMmol)
        << QStringList{u"Werte: 4 an 2 Tagen"_s, u"Sensor aktiv: keine Sensorwerte"_s, u"Mittelwert: 6,9 mmol/L"_s,
                       u"GMI: erst ab 14 Tagen mit Werten"_s, u"Variationskoeffizient: 59,5 %"_s}
        << QStringList{u"sehr niedrig (unter 3,0): 25 %"_s, u"niedrig (3,0 bis 3,8): 0 %"_s,
                       u"im Zielbereich (3,9 bis 10,0): 50 %"_s, u"hoch (10,1 bis 13,9): 25 %"_s,
                       u"sehr hoch (über 13,9): 0 %"_s};
    // A day whose only entry has no value yields just the count line, yet all five band lines at 0
    // %.
    QTest::newRow("keine Werte") << QStringList{u"0|8:00;"_s} << int(TFeldart::BlutzuckerMgdl)
                                 << QStringList{u"Werte: keine"_s}
                                 << QStringList{u"sehr niedrig (unter 54): 0 %"_s, u"niedrig (54 bis 69): 0 %"_s,
                                                u"im Zielbereich (70 bis 180): 0 %"_s, u"hoch (181 bis 250): 0 %"_s,
                                                u"sehr hoch (über 250): 0 %"_s};
    // 14 days of a reading every 15 minutes, one day with half of them: a sensor, and the GMI.
    QStringList Sensor;
    // Day 3 is read every 30 minutes, the others every 15: 13 · 96 + 48 = 1296 readings, and 1296
    // of 14 · 96 = 1344 slots gives 96 %.
    for (int t = 0; t < 14; ++t) {
        QString Tag = QString::number(t);
        for (int m = 0; m < 24 * 60; m += t == 3 ? 30 : 15)
            Tag += u"|%1:%2;154"_s.arg(m / 60).arg(m % 60, 2, 10, QChar(u'0'));
        Sensor << Tag;
    }
    // All readings equal 154, so the coefficient of variation is 0, and with 14 days of values the
    // GMI is shown.
    QTest::newRow("Sensor über 14 Tage") << Sensor << int(TFeldart::BlutzuckerMgdl)
                                         << QStringList{u"Werte: 1296 an 14 Tagen"_s,
                                                        u"Sensor aktiv: 96 % (14 von 14 Tagen)"_s,
                                                        u"Mittelwert: 154 mg/dL"_s, u"GMI: 7,0 %"_s,
                                                        u"Variationskoeffizient: 0,0 %"_s}
                                         << QStringList{u"sehr niedrig (unter 54): 0 %"_s,
                                                        u"niedrig (54 bis 69): 0 %"_s,
                                                        u"im Zielbereich (70 bis 180): 100 %"_s,
                                                        u"hoch (181 bis 250): 0 %"_s, u"sehr hoch (über 250): 0 %"_s};
}

void TestPraxisbericht::Zeilen()
{
    QFETCH(QStringList, Tagebuch);
    QFETCH(int, Art);
    QFETCH(QStringList, Kennzeilen);
    QFETCH(QStringList, Baender);
    const TDaten D = Geladen(Kurztagebuch(Felder, Tagebuch));
    // The range is fixed to days 0 to 13 with field 0 as time, so the first rows have fewer than
    // 14 days with values and show no GMI.
    const auto B = PraxisberichtBerechnen(D, 1, TFeldart(Art), 0, {Tag0(), Tag0() + 13});
    QCOMPARE(PraxisKennzeilen(*B), Kennzeilen);
    QCOMPARE(PraxisBandzeilen(*B), Baender);
}

QTEST_GUILESS_MAIN(TestPraxisbericht)
#include "TestPraxisbericht.moc"
