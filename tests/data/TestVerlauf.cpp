/*
 * Tests how VerlaufBerechnen turns a diary and a period into a course, and how the course is put
 * into words. A course has one point per day with that day's value and count, plus the mean, the
 * lowest and highest day, and the axis edges. Every diary is built with Kurztagebuch, and the
 * leading number of each day string is the day relative to Tag0(). PunktText, VerlaufName and
 * VerlaufBeschreibung only read a finished TVerlauf, so each text test first computes a course
 * through the Verlauf helper.
 */
#include "Verlauf.h"

#include "Grenzwerte.h"
#include "LuUtils.h"
#include "TDaten.h"
#include "Tagebuecher.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A diary from short descriptions (Kurztagebuch) of the field AFeld and a second one.
TDaten Tagebuch(const QString& AFeld, const QStringList& ATage)
{
    // Field 0 is the evaluated field, which every VerlaufBerechnen call here selects by index 0;
    // the second field only gives the strings a place for notes.
    return Kurztagebuch(QStringList{AFeld, u"Notiz"_s}, ATage);
}

TVerlauf Verlauf(TFeldart AArt, const QStringList& ATage, int AVon, int ABis)
{
    // The diary goes through Geladen first, so these tests read days in their loaded form. The
    // period runs from AVon to ABis, both counted from Tag0().
    return VerlaufBerechnen(Geladen(Tagebuch(u"Blutzucker"_s, ATage)), 0, AArt, {Tag0() + AVon, Tag0() + ABis});
}

// The points as "150:2 - 90:1": the day's value and count, "-" for a gap.
QString Punkte(const TVerlauf& AVerlauf)
{
    // Gives one token per point, with value and count joined by a colon, so a whole course can be
    // compared as one string.
    QStringList L;
    for (const TVerlaufPunkt& P : AVerlauf.Punkte)
        L << (P.Wert ? u"%1:%2"_s.arg(*P.Wert).arg(P.Anzahl) : u"-"_s);
    return L.join(u' ');
}

}

class TestVerlauf : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { DatumsnamenAnpassen(); }

    void PunkteJeTag_data()
    {
        QTest::addColumn<TFeldart>("Art");
        QTest::addColumn<QStringList>("Tage");
        QTest::addColumn<int>("Von");
        QTest::addColumn<int>("Bis");
        QTest::addColumn<QString>("Erwartet");
        QTest::addColumn<double>("Mittel");  // NaN: none
        QTest::addColumn<int>("Niedrigster");
        QTest::addColumn<int>("Hoechster");

        const double Keiner = std::nan("");
        // Day 1 has no entries, day 2 only values that are not counted, day 4 is not in the diary;
        // the days just outside the period do not count.
        QTest::newRow("Lücken") << TFeldart::BlutzuckerMgdl
                                << QStringList{u"-1|300"_s,           u"0|100|200"_s, u"1"_s,
                                               u"2|;Pizza|hoch|  "_s, u"3|90;x"_s,    u"5|40"_s}
                                << 0 << 4 << u"150:2 - - 90:1 -"_s << 120.0 << 3 << 0;
        // A comma is read as the decimal sign here, so 5 and 6,5 give 5.75 from 2 values.
        QTest::newRow("ein Tag") << TFeldart::Mittelwert << QStringList{u"0|5|6,5"_s} << 0 << 0 << u"5.75:2"_s << 5.75
                                 << 0 << 0;
        QTest::newRow("Zeitraum verkehrt herum")
            << TFeldart::Mittelwert << QStringList{u"0|5"_s, u"2|7"_s} << 2 << 0 << u"5:1 - 7:1"_s << 6.0 << 0 << 2;
        // "4+2" is one split dose: one value of 6.
        QTest::newRow("Summen") << TFeldart::SummeJeTag << QStringList{u"0|4+2|6"_s, u"1|3"_s, u"3|12"_s} << 0 << 3
                                << u"12:2 3:1 - 12:1"_s << 9.0 << 1 << 0;
        // With no value on any day, there is no mean and both day indices are -1.
        QTest::newRow("ohne Werte") << TFeldart::BlutzuckerMmol << QStringList{u"0|;nur Notiz"_s} << 0 << 1 << u"- -"_s
                                    << Keiner << -1 << -1;
    }
    void PunkteJeTag()
    {
        QFETCH(TFeldart, Art);
        QFETCH(QStringList, Tage);
        QFETCH(int, Von);
        QFETCH(int, Bis);
        QFETCH(QString, Erwartet);
        QFETCH(double, Mittel);
        QFETCH(int, Niedrigster);
        QFETCH(int, Hoechster);

        // Both forms of a day: entries of its own, and lines still in the loaded file.
        const TDaten Neu = Tagebuch(u"Blutzucker"_s, Tage);
        const TDaten Gel = Geladen(Neu);
        // Every expectation must hold both for a freshly built diary and for its loaded form.
        for (const TDaten* D : {&Neu, &Gel}) {
            const TVerlauf V = VerlaufBerechnen(*D, 0, Art, {Tag0() + Von, Tag0() + Bis});
            QCOMPARE(Punkte(V), Erwartet);
            const int Erster = Tag0() + std::min(Von, Bis);
            // Points sit on consecutive days with no day skipped, even where a day has no value.
            for (size_t i = 0; i < V.Punkte.size(); ++i)
                QCOMPARE(V.Punkte[i].Datum, Erster + int(i));
            QCOMPARE(V.Mittelwert.has_value(), !std::isnan(Mittel));
            if (V.Mittelwert)
                QCOMPARE(*V.Mittelwert, Mittel);
            QCOMPARE(V.NiedrigsterTag, Niedrigster);
            QCOMPARE(V.HoechsterTag, Hoechster);
            QCOMPARE(V.Feld, u"Blutzucker"_s);
        }
    }

    // The axis holds every day value and the target band, in whole steps of 1, 2 or 5 times a
    // power of ten; where the values leave no doubt, the exact edges.
    void Achse_data()
    {
        QTest::addColumn<TFeldart>("Art");
        QTest::addColumn<QStringList>("Tage");
        QTest::addColumn<double>("Min");  // NaN: only the rules above
        QTest::addColumn<double>("Max");

        const double Frei = std::nan("");
        // The values lie inside 60…180, and the row without values gets the same edges. So, for
        // mg/dL, these edges come from the target band alone.
        QTest::newRow("mg/dL im Zielbereich")
            << TFeldart::BlutzuckerMgdl << QStringList{u"0|100"_s, u"1|150"_s} << 60.0 << 180.0;
        QTest::newRow("mg/dL ohne Werte") << TFeldart::BlutzuckerMgdl << QStringList{} << 60.0 << 180.0;
        // Values of 40 and 300 widen the axis to 0…300, still in whole steps.
        QTest::newRow("mg/dL weit draußen")
            << TFeldart::BlutzuckerMgdl << QStringList{u"0|40"_s, u"1|300"_s} << 0.0 << 300.0;
        QTest::newRow("mmol/L im Zielbereich") << TFeldart::BlutzuckerMmol << QStringList{u"0|5,5"_s} << 3.0 << 10.0;
        QTest::newRow("mmol/L draußen") << TFeldart::BlutzuckerMmol << QStringList{u"0|3,8"_s, u"1|10,1"_s} << 3.0
                                        << 11.0;
        // Sums have no band here: 3 and 12 give 2…12.
        QTest::newRow("Summen") << TFeldart::SummeJeTag << QStringList{u"0|12"_s, u"1|3"_s} << 2.0 << 12.0;
        // Equal, zero, negative-equal and fractional values leave a zero-wide or tiny range. These
        // rows check only that the axis still gets width and round steps.
        QTest::newRow("alle gleich") << TFeldart::Mittelwert << QStringList{u"0|5"_s, u"1|5"_s, u"2|5"_s} << Frei
                                     << Frei;
        QTest::newRow("alle null") << TFeldart::SummeJeTag << QStringList{u"0|0"_s, u"1|0"_s} << Frei << Frei;
        QTest::newRow("alle gleich negativ")
            << TFeldart::Mittelwert << QStringList{u"0|-0,3"_s, u"1|-0,3"_s} << Frei << Frei;
        QTest::newRow("Bruchteile") << TFeldart::Mittelwert << QStringList{u"0|0,6"_s, u"1|0,7"_s} << Frei << Frei;
        QTest::newRow("ohne Werte") << TFeldart::Mittelwert << QStringList{} << Frei << Frei;
    }
    void Achse()
    {
        QFETCH(TFeldart, Art);
        QFETCH(QStringList, Tage);
        QFETCH(double, Min);
        QFETCH(double, Max);

        // Period 0…2 gives three points.
        const TVerlauf V = Verlauf(Art, Tage, 0, 2);
        QVERIFY2(V.AchseMin < V.AchseMax, qPrintable(u"%1 … %2"_s.arg(V.AchseMin).arg(V.AchseMax)));
        if (!std::isnan(Min)) {
            QCOMPARE(V.AchseMin, Min);
            QCOMPARE(V.AchseMax, Max);
        }
        for (const TVerlaufPunkt& P : V.Punkte) {
            if (P.Wert) {
                QVERIFY(V.AchseMin <= *P.Wert);
                QVERIFY(*P.Wert <= V.AchseMax);
            }
        }
        // Some step s = m · 10^k with m in {1, 2, 5} divides both edges, with 2 to 10 steps between.
        bool Gefunden = false;
        // Tries steps from 10^-6 to 10^6 times 1, 2 or 5, and both edges must be whole multiples
        // of the step within 1e-9. For 60…180, a step of 10 gives 12 steps, which is too many, but
        // a step of 20 gives 3 to 9, which is 6 steps. The outer loop stops after the first k that
        // fits.
        for (int k = -6; k <= 6 && !Gefunden; ++k) {
            for (const double m : {1.0, 2.0, 5.0}) {
                const double s = m * std::pow(10.0, k);
                const double a = V.AchseMin / s, b = V.AchseMax / s;
                const double Schritte = b - a;
                if (std::abs(a - std::round(a)) < 1e-9 && std::abs(b - std::round(b)) < 1e-9 && Schritte >= 1.999
                    && Schritte <= 10.001)
                    Gefunden = true;
            }
        }
        QVERIFY2(Gefunden, qPrintable(u"%1 … %2"_s.arg(V.AchseMin).arg(V.AchseMax)));
    }

    void PunktTexte_data()
    {
        QTest::addColumn<TFeldart>("Art");
        QTest::addColumn<QStringList>("Tage");
        QTest::addColumn<int>("Tag");
        QTest::addColumn<QString>("Text");

        // 100 + 120 + 140 + 160 + 190 = 710, and 710 / 5 = 142. The day offset is also the point
        // index, since every course here starts at day 0.
        QTest::newRow("Mittelwert") << TFeldart::BlutzuckerMgdl << QStringList{u"0|100|120|140|160|190"_s} << 0
                                    << u"Mo., 30. November: Mittelwert 142, 5 Werte"_s;
        QTest::newRow("kein Wert") << TFeldart::BlutzuckerMgdl << QStringList{u"0|100"_s} << 1
                                   << u"Di., 01. Dezember: kein Wert"_s;
        QTest::newRow("ein Wert") << TFeldart::BlutzuckerMgdl << QStringList{u"2|98"_s} << 2
                                  << u"Mi., 02. Dezember: Mittelwert 98, 1 Wert"_s;
        // 142 and 143 give a mean of 142.5, so one decimal is shown when needed.
        QTest::newRow("halber Wert") << TFeldart::BlutzuckerMgdl << QStringList{u"3|142|143"_s} << 3
                                     << u"Do., 03. Dezember: Mittelwert 142,5, 2 Werte"_s;
        // Both 7,2 and 7.4 are read, since the mean of 7.3 needs both.
        QTest::newRow("mmol/L") << TFeldart::BlutzuckerMmol << QStringList{u"0|7,2|7.4"_s} << 0
                                << u"Mo., 30. November: Mittelwert 7,3, 2 Werte"_s;
        // 12+5 is one value of 17, so the sum is 20 + 17 + 5 = 42 from 3 values.
        QTest::newRow("Summe") << TFeldart::SummeJeTag << QStringList{u"4|20|12+5|5"_s} << 4
                               << u"Fr., 04. Dezember: Summe 42, 3 Werte"_s;
        QTest::newRow("Jänner") << TFeldart::SummeJeTag << QStringList{u"35|4,5"_s} << 35
                                << u"Mo., 04. Jänner: Summe 4,5, 1 Wert"_s;
        // Index 36 lies past the last point of period 0…35 and gives an empty string.
        QTest::newRow("außerhalb") << TFeldart::SummeJeTag << QStringList{u"0|4"_s} << 36 << QString();
    }
    void PunktTexte()
    {
        QFETCH(TFeldart, Art);
        QFETCH(QStringList, Tage);
        QFETCH(int, Tag);
        QFETCH(QString, Text);

        QCOMPARE(PunktText(Verlauf(Art, Tage, 0, 35), Tag), Text);
    }

    void NameUndBeschreibung_data()
    {
        QTest::addColumn<TFeldart>("Art");
        QTest::addColumn<QStringList>("Tage");
        QTest::addColumn<int>("Bis");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Beschreibung");

        // 98 twice: the earlier day is the lowest.
        QTest::newRow("Blutzucker")
            << TFeldart::BlutzuckerMgdl << QStringList{u"1|210"_s, u"4|98"_s, u"7|163,2"_s, u"10|98"_s} << 13
            << u"Verlauf Blutzucker, 14 Tage"_s
            << u"Mittelwert 142,3; niedrigster Tag Fr., 04. Dezember 2026 mit 98; höchster Tag Di., 01. Dezember 2026 mit 210"_s;
        // Day totals are 12, 20 and 20 (8+12), so the mean is 52 / 3 ≈ 17,3. Day 1 wins the tie
        // for highest as the earlier day.
        QTest::newRow("Summen")
            << TFeldart::SummeJeTag << QStringList{u"0|12"_s, u"1|20"_s, u"2|8+12"_s} << 2
            << u"Verlauf Blutzucker, 3 Tage"_s
            << u"Mittelwert 17,3; niedrigster Tag Mo., 30. November 2026 mit 12; höchster Tag Di., 01. Dezember 2026 mit 20"_s;
        // A single day uses the singular "Tag", and that day is both the lowest and the highest.
        QTest::newRow("ein Tag")
            << TFeldart::Mittelwert << QStringList{u"0|80"_s} << 0 << u"Verlauf Blutzucker, 1 Tag"_s
            << u"Mittelwert 80; niedrigster Tag Mo., 30. November 2026 mit 80; höchster Tag Mo., 30. November 2026 mit 80"_s;
        QTest::newRow("keine Werte") << TFeldart::Mittelwert << QStringList{u"0|;x"_s} << 6
                                     << u"Verlauf Blutzucker, 7 Tage"_s << u"keine Werte"_s;
    }
    void NameUndBeschreibung()
    {
        QFETCH(TFeldart, Art);
        QFETCH(QStringList, Tage);
        QFETCH(int, Bis);
        QFETCH(QString, Name);
        QFETCH(QString, Beschreibung);

        const TVerlauf V = Verlauf(Art, Tage, 0, Bis);
        QCOMPARE(VerlaufName(V), Name);
        QCOMPARE(VerlaufBeschreibung(V), Beschreibung);
    }

    // Whatever the values, the course ends, its points and axis are finite, the axis holds every
    // point and is not zero-wide, and the texts hold no infinity.
    void Grenzwerte_data() { GrenzfaelleAlsZeilen(); }
    // Rows come from GrenzfaelleAlsZeilen with the columns Art and Tage, over 14 days.
    void Grenzwerte()
    {
        QFETCH(TFeldart, Art);
        QFETCH(QStringList, Tage);
        const TVerlauf V = Verlauf(Art, Tage, 0, 13);
        const QByteArray Achse = u"%1 … %2"_s.arg(V.AchseMin).arg(V.AchseMax).toUtf8();
        QVERIFY2(std::isfinite(V.AchseMin) && std::isfinite(V.AchseMax), Achse.constData());
        QVERIFY2(V.AchseMin < V.AchseMax, Achse.constData());
        // A fifth of the axis, about a step, still changes the numbers at both ends.
        const double Fuenftel = V.AchseMax / 5 - V.AchseMin / 5;
        // If a fifth of the width is lost to rounding against an edge's size, the axis is too
        // narrow for its magnitude.
        QVERIFY2(V.AchseMin + Fuenftel > V.AchseMin && V.AchseMax - Fuenftel < V.AchseMax, Achse.constData());
        int Mit = 0;
        for (const TVerlaufPunkt& P : V.Punkte) {
            if (!P.Wert)
                continue;
            ++Mit;
            QVERIFY(std::isfinite(*P.Wert));
            QVERIFY2(V.AchseMin <= *P.Wert && *P.Wert <= V.AchseMax, Achse.constData());
        }
        // A mean exists exactly when at least one point has a value.
        QCOMPARE(V.Mittelwert.has_value(), Mit > 0);
        if (V.Mittelwert)
            QVERIFY(std::isfinite(*V.Mittelwert));
        QStringList Texte{VerlaufBeschreibung(V)};
        for (int i = 0; i < int(V.Punkte.size()); ++i)
            Texte << PunktText(V, i);
        for (const QString& T : Texte)
            QVERIFY2(!T.contains(u"inf"_s, Qt::CaseInsensitive) && !T.contains(u"nan"_s, Qt::CaseInsensitive),
                     qPrintable(T));
    }

    // A value that would carry its day's total beyond the largest double is left out of the day.
    void SummeUeberDemGroesstenDouble()
    {
        // The expected total shows that M17 reads as 1.7e308. Two of them would pass the largest
        // double, so only the first is counted, with the 5 as the second value. Adding 5 does not
        // change 1.7e308 in double.
        const QString M17 = Ziffern(u"17"_s, 307);
        const TVerlauf V = Verlauf(TFeldart::SummeJeTag, {u"0|"_s + M17 + u"|"_s + M17 + u"|5"_s}, 0, 0);
        QCOMPARE(V.Punkte[0].Anzahl, 2);
        QCOMPARE(*V.Punkte[0].Wert, 1.7e308 + 5);
    }
};

QTEST_GUILESS_MAIN(TestVerlauf)
#include "TestVerlauf.moc"
