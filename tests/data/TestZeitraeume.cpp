/*
 * Tests how periods are chosen and used. ZeitraumFuer sets the period of each kind ending on a
 * given day, here Tag0() + 10. TageIm turns a period into the half-open index range of the diary
 * days in it. Vorzeitraum gives the equally long period just before.
 */
#include "Zeitraeume.h"

#include "TDaten.h"
#include "Tagebuecher.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(TZeitraumArt)

class TestZeitraeume : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { DatumsnamenAnpassen(); }

    void Zeitraeume_data()
    {
        QTest::addColumn<TZeitraumArt>("Art");
        QTest::addColumn<QStringList>("Tage");
        QTest::addColumn<int>("Von");
        QTest::addColumn<int>("Bis");
        const QStringList Tage{u"-400|1"_s, u"3|1"_s, u"20|1"_s};
        // Seven days including the end day are 4…10, and a year is -354…10, which is 365 days.
        QTest::newRow("7 Tage") << TZeitraumArt::Tage7 << Tage << 4 << 10;
        QTest::newRow("14 Tage") << TZeitraumArt::Tage14 << Tage << -3 << 10;
        QTest::newRow("30 Tage") << TZeitraumArt::Tage30 << Tage << -19 << 10;
        QTest::newRow("90 Tage") << TZeitraumArt::Tage90 << Tage << -79 << 10;
        QTest::newRow("Jahr") << TZeitraumArt::Jahr << Tage << -354 << 10;
        // "alle" spans the diary's first to last day, even past the end day 20. With no days, it
        // is just the end day.
        QTest::newRow("alle") << TZeitraumArt::Alle << Tage << -400 << 20;
        QTest::newRow("alle, kein Tag") << TZeitraumArt::Alle << QStringList() << 10 << 10;
    }
    void Zeitraeume()
    {
        QFETCH(TZeitraumArt, Art);
        QFETCH(QStringList, Tage);
        QFETCH(int, Von);
        QFETCH(int, Bis);
        const TZeitraum Z = ZeitraumFuer(Art, Kurztagebuch({u"BZ"_s}, Tage), Tag0() + 10);
        QCOMPARE(Z.Von, Tag0() + Von);
        QCOMPARE(Z.Bis, Tag0() + Bis);
    }

    void Tage_data()
    {
        QTest::addColumn<int>("Von");
        QTest::addColumn<int>("Bis");
        QTest::addColumn<int>("Erster");
        QTest::addColumn<int>("Ende");
        // The diary's days are 10, 12, 15 and 20.
        QTest::newRow("alle") << 10 << 20 << 0 << 4;
        // The pair is first index and one past the last, so days 12 and 15 give 1 and 3. Day "12"
        // has no value but still counts as a diary day.
        QTest::newRow("Raender genau") << 12 << 15 << 1 << 3;
        QTest::newRow("Raender zwischen Tagen") << 11 << 16 << 1 << 3;
        QTest::newRow("ein Tag") << 15 << 15 << 2 << 3;
        // A period between days gives an empty range at the next day's index.
        QTest::newRow("kein Tag dazwischen") << 16 << 19 << 3 << 3;
        QTest::newRow("vor dem ersten") << 0 << 9 << 0 << 0;
        QTest::newRow("nach dem letzten") << 21 << 30 << 4 << 4;
        QTest::newRow("weit darueber hinaus") << -1000 << 1000 << 0 << 4;
    }
    void Tage()
    {
        QFETCH(int, Von);
        QFETCH(int, Bis);
        QFETCH(int, Erster);
        QFETCH(int, Ende);
        const TDaten D = Kurztagebuch({u"BZ"_s}, {u"10|1"_s, u"12"_s, u"15|1"_s, u"20|1"_s});
        const std::pair<int, int> T = TageIm(D, {Tag0() + Von, Tag0() + Bis});
        QCOMPARE(T.first, Erster);
        QCOMPARE(T.second, Ende);
    }

    void Vorzeitraeume_data()
    {
        QTest::addColumn<int>("Von");
        QTest::addColumn<int>("Bis");
        QTest::addColumn<int>("VorVon");
        QTest::addColumn<int>("VorBis");
        QTest::newRow("ein Tag") << 10 << 10 << 9 << 9;
        // 7…13 has 7 days, so the period before is 0…6. These are plain day numbers, not offsets
        // from Tag0().
        QTest::newRow("eine Woche") << 7 << 13 << 0 << 6;
        QTest::newRow("ueber den Anfang") << -3 << 3 << -10 << -4;
    }
    void Vorzeitraeume()
    {
        QFETCH(int, Von);
        QFETCH(int, Bis);
        QFETCH(int, VorVon);
        QFETCH(int, VorBis);
        const TZeitraum Z = Vorzeitraum({Von, Bis});
        QCOMPARE(Z.Von, VorVon);
        QCOMPARE(Z.Bis, VorBis);
    }
};

QTEST_GUILESS_MAIN(TestZeitraeume)
#include "TestZeitraeume.moc"
