#include "Tagesprofil.h"

#include "LuUtils.h"
#include "TDaten.h"
#include "Tagebuecher.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Entries of "Uhrzeit;Blutzucker": "0|8:00;120|9:10;100" is day 0 with two readings.
TDaten Tagebuch(const QStringList& ATage)
{
    return Kurztagebuch(QStringList{u"Uhrzeit"_s, u"Blutzucker"_s}, ATage);
}

std::shared_ptr<const TTagesprofil> Profil(const TDaten& ADaten, TFeldart AArt, int AVon = 0, int ABis = 13)
{
    return TagesprofilBerechnen(ADaten, 1, AArt, 0, {Tag0() + AVon, Tag0() + ABis});
}

}

class TestTagesprofil : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { DatumsnamenAnpassen(); }

    // The values as R's quantile(x, p) gives them (type 7), worked out by hand; the order given is
    // not the sorted one.
    void Perzentile_data()
    {
        QTest::addColumn<QList<double>>("Werte");
        QTest::addColumn<double>("Anteil");
        QTest::addColumn<double>("Erwartet");

        const QList<double> Fuenf{4, 2, 5, 1, 3};
        QTest::newRow("5 Werte, 5 %") << Fuenf << 0.05 << 1.2;
        QTest::newRow("5 Werte, 25 % auf einem Wert") << Fuenf << 0.25 << 2.0;
        QTest::newRow("5 Werte, Median") << Fuenf << 0.5 << 3.0;
        QTest::newRow("5 Werte, 95 %") << Fuenf << 0.95 << 4.8;
        const QList<double> Zehn{70, 10, 100, 40, 20, 90, 30, 60, 50, 80};
        QTest::newRow("10 Werte, 5 %") << Zehn << 0.05 << 14.5;
        QTest::newRow("10 Werte, 25 %") << Zehn << 0.25 << 32.5;
        QTest::newRow("10 Werte, Median zwischen zweien") << Zehn << 0.5 << 55.0;
        QTest::newRow("10 Werte, 75 %") << Zehn << 0.75 << 77.5;
        QTest::newRow("10 Werte, 95 %") << Zehn << 0.95 << 95.5;
        // Sorted 1 5 5 5 9: the ties sit between the ends.
        const QList<double> Gleiche{5, 9, 5, 1, 5};
        QTest::newRow("Gleiche, 5 %") << Gleiche << 0.05 << 1.8;
        QTest::newRow("Gleiche, 25 %") << Gleiche << 0.25 << 5.0;
        QTest::newRow("Gleiche, 95 %") << Gleiche << 0.95 << 8.2;
        QTest::newRow("ein Wert") << QList<double>{7} << 0.95 << 7.0;
        QTest::newRow("4 Werte, Median") << QList<double>{4, 1, 3, 2} << 0.5 << 2.5;
        QTest::newRow("0 %") << Zehn << 0.0 << 10.0;
        QTest::newRow("100 %") << Zehn << 1.0 << 100.0;
    }
    void Perzentile()
    {
        QFETCH(QList<double>, Werte);
        QFETCH(double, Anteil);
        QFETCH(double, Erwartet);

        std::vector<double> W(Werte.cbegin(), Werte.cend());
        QCOMPARE(Perzentil(W, Anteil), Erwartet);
        // The values are reordered, never lost.
        std::sort(W.begin(), W.end());
        std::sort(Werte.begin(), Werte.end());
        QCOMPARE(QList<double>(W.cbegin(), W.cend()), Werte);
    }

    // The selection against a full sort, over many ties and sizes: the hours of a sensor diary are
    // a few hundred readings of few distinct values.
    void PerzentileWieSortiert()
    {
        QRandomGenerator Zufall(41);
        for (int n : {5, 6, 7, 19, 20, 21, 99, 100, 101, 840}) {
            std::vector<double> W(size_t(n), 0.0);
            for (double& x : W)
                x = 40 + Zufall.bounded(60) * 5;
            std::vector<double> Sortiert = W;
            std::sort(Sortiert.begin(), Sortiert.end());
            for (double p : {0.05, 0.25, 0.5, 0.75, 0.95}) {
                const double h = (n - 1) * p;
                const size_t k = size_t(std::floor(h));
                const double Soll
                    = k + 1 < size_t(n) ? Sortiert[k] + (h - double(k)) * (Sortiert[k + 1] - Sortiert[k]) : Sortiert[k];
                QVERIFY2(std::abs(Perzentil(W, p) - Soll) < 1e-9, qPrintable(u"n=%1 p=%2"_s.arg(n).arg(p)));
            }
        }
    }

    // Each reading at the hour of its time; hours with 0, 1, 4 and 5 readings; the times at an
    // hour's edges; entries without a time or outside the period not counted.
    void Stundentexte_data()
    {
        QTest::addColumn<TFeldart>("Art");
        QTest::addColumn<QStringList>("Tage");
        QTest::addColumn<int>("Stunde");
        QTest::addColumn<QString>("Erwartet");

        const QStringList MgDl{
            u"-1|8:30;400"_s,  // the day before the period
            u"0|8:00;120|9:10;100|;300|10:15;95"_s,
            u"1|8:59;130|9:00;110|7:59;500"_s,
            u"2|08:20;140|9:30;130|x;300"_s,
            u"3|8:40;150|9:45;200|23:59;88"_s,
            u"4|8:05;160"_s,
            u"14|8:30;400"_s,  // the day after
        };
        QTest::newRow("5 Werte")
            << TFeldart::BlutzuckerMgdl << MgDl << 8
            << u"8 Uhr: Median 140, mittlere Hälfte 130 bis 150, 90 % zwischen 122 und 158, 5 Werte"_s;
        QTest::newRow("4 Werte") << TFeldart::BlutzuckerMgdl << MgDl << 9 << u"9 Uhr: Median 120, 4 Werte"_s;
        QTest::newRow("1 Wert") << TFeldart::BlutzuckerMgdl << MgDl << 10 << u"10 Uhr: Median 95, 1 Wert"_s;
        QTest::newRow("0 Werte") << TFeldart::BlutzuckerMgdl << MgDl << 11 << u"11 Uhr: keine Werte"_s;
        QTest::newRow("7:59 zählt um 7") << TFeldart::BlutzuckerMgdl << MgDl << 7 << u"7 Uhr: Median 500, 1 Wert"_s;
        QTest::newRow("23 Uhr") << TFeldart::BlutzuckerMgdl << MgDl << 23 << u"23 Uhr: Median 88, 1 Wert"_s;
        QTest::newRow("außerhalb") << TFeldart::BlutzuckerMgdl << MgDl << 24 << QString();
        // A percentile between two readings is rounded to whole mg/dL, a half up: 100,25, 101,5,
        // 103,5 and 108,5.
        QTest::newRow("gerundet")
            << TFeldart::BlutzuckerMgdl << QStringList{u"0|6:00;100|6:10;101|6:20;103|6:30;104|6:40;110|6:50;111"_s}
            << 6 << u"6 Uhr: Median 104, mittlere Hälfte 102 bis 109, 90 % zwischen 100 und 111, 6 Werte"_s;

        const QStringList Mmol{u"0|8:00;5,0|8:10;6,5"_s, u"1|8:20;5.5|8:30;7,0"_s, u"2|8:40;6,0|12:00;6"_s};
        QTest::newRow("mmol/L")
            << TFeldart::BlutzuckerMmol << Mmol << 8
            << u"8 Uhr: Median 6,0, mittlere Hälfte 5,5 bis 6,5, 90 % zwischen 5,1 und 6,9, 5 Werte"_s;
        QTest::newRow("mmol/L ganz") << TFeldart::BlutzuckerMmol << Mmol << 12 << u"12 Uhr: Median 6,0, 1 Wert"_s;

        // LO below every number; the stand-in itself is said as LO.
        const QStringList Niedrig{u"0|3:00;LO|3:10;lo |3:20;60|3:30;70|3:40;80"_s};
        QTest::newRow("LO") << TFeldart::BlutzuckerMgdl << Niedrig << 3
                            << u"3 Uhr: Median 60, mittlere Hälfte LO bis 70, 90 % zwischen LO und 78, 5 Werte"_s;
        // HI above the highest number even where that lies beyond the meters' usual 400.
        const QStringList Hoch{u"0|22:00;HI|22:10;HI|22:20;HI|22:30;300|22:40;450"_s};
        QTest::newRow("HI über 450")
            << TFeldart::BlutzuckerMgdl << Hoch << 22
            << u"22 Uhr: Median HI, mittlere Hälfte 450 bis HI, 90 % zwischen 330 und HI, 5 Werte"_s;
        // Between LO (39) and 100 the 5th percentile is a value of its own: 39 + 0.2 · 61.
        QTest::newRow("zwischen LO und Zahl")
            << TFeldart::BlutzuckerMgdl << QStringList{u"0|5:00;LO|5:10;100|5:20;100|5:30;100|5:40;100"_s} << 5
            << u"5 Uhr: Median 100, mittlere Hälfte 100 bis 100, 90 % zwischen 51 und 100, 5 Werte"_s;
        QTest::newRow("mmol/L HI") << TFeldart::BlutzuckerMmol << QStringList{u"0|1:00;HI|1:10;12,5"_s} << 1
                                   << u"1 Uhr: Median 17,4, 2 Werte"_s;
        // Only blood sugar knows HI and LO.
        QTest::newRow("HI kein Blutzucker")
            << TFeldart::Mittelwert << QStringList{u"0|1:00;HI|1:10;12,5"_s} << 1 << u"1 Uhr: Median 12,5, 1 Wert"_s;
    }
    void Stundentexte()
    {
        QFETCH(TFeldart, Art);
        QFETCH(QStringList, Tage);
        QFETCH(int, Stunde);
        QFETCH(QString, Erwartet);

        // Both forms of a day: entries of its own, and lines still in the loaded file.
        const TDaten Neu = Tagebuch(Tage);
        const TDaten Gel = Geladen(Neu);
        for (const TDaten* D : {&Neu, &Gel})
            QCOMPARE(StundenText(*Profil(*D, Art), Stunde), Erwartet);
    }

    void NameUndBeschreibung_data()
    {
        QTest::addColumn<QStringList>("Tage");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Beschreibung");

        // Day 0 holds its date twice (a merged diary); it counts as one day.
        QTest::newRow("Werte") << QStringList{u"0|3:00;90|8:00;210"_s, u"0|8:10;220"_s, u"1|;100"_s, u"2|3:30;100"_s}
                               << u"Tagesprofil Blutzucker, 14 Tage"_s
                               << u"4 Werte an 2 Tagen; höchster Median 215 um 8 Uhr, niedrigster Median 95 um 3 Uhr"_s;
        QTest::newRow("keine") << QStringList{u"1|;100"_s} << u"Tagesprofil Blutzucker, 14 Tage"_s << u"keine Werte"_s;
    }
    void NameUndBeschreibung()
    {
        QFETCH(QStringList, Tage);
        QFETCH(QString, Name);
        QFETCH(QString, Beschreibung);

        const auto P = Profil(Tagebuch(Tage), TFeldart::BlutzuckerMgdl);
        QCOMPARE(TagesprofilName(*P), Name);
        QCOMPARE(TagesprofilBeschreibung(*P), Beschreibung);
    }

    // The axis holds the bands and the target band; the tones run on it from 200 to 1000 Hz, rough
    // outside the target band, an hour without readings silent.
    void Toene_data()
    {
        QTest::addColumn<int>("Stunde");
        QTest::addColumn<double>("Frequenz");
        QTest::addColumn<bool>("Rau");

        QTest::newRow("in der Mitte") << 0 << 200 * std::sqrt(5.0) << false;
        QTest::newRow("ohne Werte") << 1 << 0.0 << false;
        QTest::newRow("obere Grenze") << 2 << 1000.0 << false;
        QTest::newRow("unter dem Zielbereich") << 3 << 200.0 << true;
    }
    void Toene()
    {
        QFETCH(int, Stunde);
        QFETCH(double, Frequenz);
        QFETCH(bool, Rau);

        // Axis 60 … 180: the lowest median 60, the target band's top 180.
        const auto P = Profil(Tagebuch({u"0|0:10;120|2:00;180|3:00;60"_s}), TFeldart::BlutzuckerMgdl);
        QCOMPARE(P->AchseMin, 60.0);
        QCOMPARE(P->AchseMax, 180.0);
        const TTon Ton = StundenTon(*P, Stunde);
        QVERIFY(std::abs(Ton.Frequenz - Frequenz) < 0.01);
        QCOMPARE(Ton.RauS, Rau);
        const std::vector<TTon> Alle = TagesprofilToene(*P);
        QCOMPARE(Alle.size(), size_t(48));
        QCOMPARE(Alle[size_t(2 * Stunde)].Frequenz, Ton.Frequenz);
        QCOMPARE(Alle[size_t(2 * Stunde + 1)].Frequenz, 0.0);
        QCOMPARE(Alle[size_t(2 * Stunde + 1)].Millisekunden, TonPause);
    }

    // The axis reaches the outer bands, not only the medians.
    void AchseUmfasstBaender()
    {
        const auto P = Profil(Tagebuch({u"0|8:00;40|8:10;120|8:20;120|8:30;120|8:40;330"_s}), TFeldart::BlutzuckerMgdl);
        QVERIFY(P->AchseMin <= P->Stunden[8].P5);
        QVERIFY(P->AchseMax >= P->Stunden[8].P95);
        QVERIFY(P->Stunden[8].P95 > 250);
    }

    // A diary without a time field gives no hours, and the fields beyond the entries count nothing.
    void OhneUhrzeit()
    {
        const TDaten D = Tagebuch({u"0|8:00;120"_s});
        const auto P = TagesprofilBerechnen(D, 1, TFeldart::BlutzuckerMgdl, -1, {Tag0(), Tag0() + 13});
        QCOMPARE(P->Werte, 0);
        QCOMPARE(StundenText(*P, 8), u"8 Uhr: keine Werte"_s);
        const auto Q = TagesprofilBerechnen(D, 5, TFeldart::BlutzuckerMgdl, 0, {Tag0(), Tag0() + 13});
        QCOMPARE(Q->Werte, 0);
        QCOMPARE(Q->Feld, QString());
    }
};

QTEST_GUILESS_MAIN(TestTagesprofil)
#include "TestTagesprofil.moc"
