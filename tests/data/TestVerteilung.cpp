/*
 * Tests TVerteilung, which gathers values through Dazu and reports their count, median and sum of
 * squares. The median rows mix small values, which the data's comment says are counted per tenth,
 * with values that are kept as they are. Each expected median is that of the sorted list.
 */
#include "Verteilung.h"

#include <QTest>

#include <cmath>

class TestVerteilung : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Values counted per tenth, values kept as they are, and both mixed: the median is the same
    // as of the values in a sorted list.
    void Median_data()
    {
        QTest::addColumn<QList<double>>("Werte");
        QTest::addColumn<double>("Median");
        QTest::newRow("einer") << QList<double>{120} << 120.0;
        QTest::newRow("ungerade, Zehntel") << QList<double>{5.5, 12, 6.1} << 6.1;
        // Sorted, the values are 60, 60, 72, 75.5, and the middle pair 60 and 72 gives 66.
        QTest::newRow("gerade, Zehntel") << QList<double>{60, 72, 75.5, 60} << 66.0;
        QTest::newRow("gleiche") << QList<double>{154, 154, 154} << 154.0;
        QTest::newRow("negativ und groß") << QList<double>{-3, 5000, 7, -1} << 3.0;
        QTest::newRow("zwei Stellen zwischen Zehnteln") << QList<double>{5.55, 5.5, 5.6} << 5.55;
        // Sorted, the values are 0.05, 10, 1000, 2000, so the median is (10 + 1000) / 2 = 505.
        QTest::newRow("Mitte zwischen behaltenem und Zehntel") << QList<double>{1000, 10, 2000, 0.05} << 505.0;
        QTest::newRow("behaltene unten") << QList<double>{-5, -4, -3, 1} << -3.5;
        QTest::newRow("behaltene oben") << QList<double>{1, 2000, 3000, 4000, 5000} << 3000.0;
        // 999.9 twice and 1000 have 999.9 as their middle value.
        QTest::newRow("Rand der Zehntel") << QList<double>{999.9, 1000, 999.9} << 999.9;
        // More values kept than are sorted: 0 … 99 counted, 1000 … 5999 kept; ranks 2549 and 2550.
        QList<double> Viele;
        for (int i = 0; i < 100; ++i)
            Viele << i;
        for (int i = 1000; i < 6000; ++i)
            Viele << i;
        // 5100 values in all. Zero-based rank 2549 is 1000 + 2449 = 3449, and rank 2550 is 3450,
        // so the median is 3449.5.
        QTest::newRow("viele behaltene") << Viele << 3449.5;
    }
    void Median()
    {
        QFETCH(QList<double>, Werte);
        QFETCH(double, Median);
        TVerteilung V;
        for (double W : Werte)
            V.Dazu(W);
        QCOMPARE(V.Anzahl(), Werte.size());
        QCOMPARE(V.Median(), Median);
    }

    void Quadratsummen_data()
    {
        QTest::addColumn<QList<double>>("Werte");
        QTest::addColumn<double>("Mittel");
        QTest::addColumn<double>("Skala");
        QTest::addColumn<double>("Summe");
        // Around 2.5, the squares are 2.25 + 0.25 + 0.25 + 2.25 = 5.
        QTest::newRow("Zehntel") << QList<double>{1, 2, 3, 4} << 2.5 << 1.0 << 5.0;
        // 60, 72, 75.5, 60 around 66.875: 47.265625 + 26.265625 + 74.390625 + 47.265625.
        QTest::newRow("mit Komma") << QList<double>{60, 72, 75.5, 60} << 66.875 << 1.0 << 195.1875;
        // Around 0, the squares are 1 + 1 + 4000000.
        QTest::newRow("behaltene") << QList<double>{-1, 1, 2000} << 0.0 << 1.0 << 4000002.0;
        // 1e300 and 3e300 around 2e300 scaled by 10^−300: 1 + 1.
        QTest::newRow("skaliert") << QList<double>{1e300, 3e300} << 2.0 << 1e-300 << 2.0;
    }
    void Quadratsummen()
    {
        QFETCH(QList<double>, Werte);
        QFETCH(double, Mittel);
        QFETCH(double, Skala);
        QFETCH(double, Summe);
        TVerteilung V;
        for (double W : Werte)
            V.Dazu(W);
        const double S = V.Quadratsumme(Mittel, Skala);
        // The tolerance is relative to the expected sum, so it also fits the large row.
        QVERIFY2(std::abs(S - Summe) <= 1e-12 * Summe, qPrintable(QString::number(S, 'g', 17)));
    }
};

QTEST_GUILESS_MAIN(TestVerteilung)
#include "TestVerteilung.moc"
