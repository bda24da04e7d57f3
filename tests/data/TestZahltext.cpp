/*
 * Tests the number and count texts. KommaZahl writes Wert times 10^Zehner with Stellen decimals
 * and a comma, so it can write numbers beyond the double range as plain digits. KurzeZahl drops
 * the decimal when the rounded value is whole. The count helpers choose singular or plural from
 * the number.
 */
#include "Zahltext.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestZahltext : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void Kommazahlen_data()
    {
        QTest::addColumn<double>("Wert");
        QTest::addColumn<int>("Stellen");
        QTest::addColumn<int>("Zehner");
        QTest::addColumn<QString>("Text");
        QTest::newRow("ganz") << 5.0 << 1 << 0 << u"5,0"_s;
        QTest::newRow("gerundet") << 145.8125 << 1 << 0 << u"145,8"_s;
        QTest::newRow("negativ") << -2.5 << 1 << 0 << u"-2,5"_s;
        // -0.04 rounds to zero and is written without a minus sign. The same holds for -0.0 and,
        // with no decimals, for -0.4.
        QTest::newRow("fast null, negativ") << -0.04 << 1 << 0 << u"0,0"_s;
        QTest::newRow("minus null") << -0.0 << 1 << 0 << u"0,0"_s;
        QTest::newRow("ohne Stellen, fast null") << -0.4 << 0 << 0 << u"0"_s;
        QTest::newRow("zwei Stellen") << 0.25 << 2 << 0 << u"0,25"_s;
        // 1.5 with Zehner 3 is 1500, and 25 with Zehner -1 is 2.5.
        QTest::newRow("Zehnerpotenz") << 1.5 << 1 << 3 << u"1500,0"_s;
        QTest::newRow("Zehnerpotenz negativ") << 25.0 << 1 << -1 << u"2,5"_s;
        // 2.5·10^400 is written out as "25" and 399 zeros, with no overflow.
        QTest::newRow("jenseits von double") << 2.5 << 1 << 400 << u"25"_s + QString(399, u'0') + u",0"_s;
        QTest::newRow("jenseits von double, negativ, ohne Stellen")
            << -1.25 << 0 << 310 << u"-125"_s + QString(308, u'0');
        QTest::newRow("17 Ziffern, dann Nullen")
            << 1.7976931348623157 << 1 << 308 << u"17976931348623157"_s + QString(292, u'0') + u",0"_s;
    }
    void Kommazahlen()
    {
        QFETCH(double, Wert);
        QFETCH(int, Stellen);
        QFETCH(int, Zehner);
        QFETCH(QString, Text);
        QCOMPARE(KommaZahl(Wert, Stellen, Zehner), Text);
    }

    void KurzeZahlen_data()
    {
        QTest::addColumn<double>("Wert");
        QTest::addColumn<QString>("Text");
        QTest::newRow("ganz") << 42.0 << u"42"_s;
        QTest::newRow("halb") << 4.5 << u"4,5"_s;
        // 141.96 rounds to 142 and loses its comma.
        QTest::newRow("auf ganz gerundet") << 141.96 << u"142"_s;
        QTest::newRow("fast null, negativ") << -0.04 << u"0"_s;
        QTest::newRow("negativ") << -0.5 << u"-0,5"_s;
        // All 17 significant digits of the double are kept.
        QTest::newRow("17 Stellen") << 10000000000000002.0 << u"10000000000000002"_s;
    }
    void KurzeZahlen()
    {
        QFETCH(double, Wert);
        QFETCH(QString, Text);
        QCOMPARE(KurzeZahl(Wert), Text);
    }

    void Anzahlen_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Erwartet");
        // Zero takes the plural, and only 1 takes the singular.
        QTest::newRow("kein Wert") << WerteText(0) << u"0 Werte"_s;
        QTest::newRow("ein Wert") << WerteText(1) << u"1 Wert"_s;
        QTest::newRow("Werte") << WerteText(58) << u"58 Werte"_s;
        QTest::newRow("ein Tag") << TageText(1) << u"1 Tag"_s;
        QTest::newRow("Tage") << TageText(36500) << u"36500 Tage"_s;
        QTest::newRow("an einem Tag") << AnTagenText(1) << u"an 1 Tag"_s;
        QTest::newRow("an Tagen") << AnTagenText(14) << u"an 14 Tagen"_s;
        QTest::newRow("eigenes Wort") << AnzahlText(1, u"Eintrag", u"Einträge") << u"1 Eintrag"_s;
        QTest::newRow("eigenes Wort, Mehrzahl")
            << AnzahlText(3000000000, u"Eintrag", u"Einträge") << u"3000000000 Einträge"_s;
    }
    void Anzahlen()
    {
        QFETCH(QString, Text);
        QFETCH(QString, Erwartet);
        QCOMPARE(Text, Erwartet);
    }
};

QTEST_GUILESS_MAIN(TestZahltext)
#include "TestZahltext.moc"
