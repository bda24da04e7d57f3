/*
 * Tests for TDaten, the ordered list of TTag days with shared field names (Felder). Two helpers
 * build a diary from plain date numbers with Add and read the dates back, so each test can state
 * its expected order as a list of ints. The tests cover sorting, lookup, week jumps between days,
 * merging one day into another, identity and copy, and how Add pads every day's entries to the
 * field count. Calls with invalid indices are expected to leave the diary unchanged.
 */
#include "LuUtils.h"
#include "TDaten.h"
#include "TFakeUhr.h"
#include "Tagebuecher.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Adds one empty day per date in the given order, without sorting, so duplicates and unsorted
// input survive for Sort to handle.
TDaten Tage(const QList<int>& ADaten)
{
    TDaten D;
    for (int Datum : ADaten) {
        TTag T(Datum);
        D.Add(T);
    }
    return D;
}

QList<int> DatenVon(const TDaten& D)
{
    QList<int> L;
    for (int i = 0; i < D.Count(); ++i)
        L << D.Tag(i).Datum;
    return L;
}
}

class TestTDaten : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test of this class.
    void initTestCase() { DatumsnamenAnpassen(); }

    void SortMitGleichenDaten()
    {
        TDaten D = Tage({42010, 42005, 42008});
        D.Sort();
        QCOMPARE(DatenVon(D), (QList<int>{42005, 42008, 42010}));

        // Each day's Kommentar is set to its old index so the sorted order can be traced: indices
        // 1, 2 and 3 hold 42005 and come out as 3, 2, 1, then index 0 with 42010.
        TDaten G = Tage({42010, 42005, 42005, 42005});
        for (int i = 0; i < G.Count(); ++i)
            G.Tag(i).Kommentar = QString::number(i);
        const TTag* Vorher = &G.Tag(0);
        G.Sort();
        QCOMPARE(DatenVon(G), (QList<int>{42005, 42005, 42005, 42010}));
        // Days of one date come out in the reverse of their former order.
        QCOMPARE(G.Tag(0).Kommentar, QStringLiteral("3"));
        QCOMPARE(G.Tag(1).Kommentar, QStringLiteral("2"));
        QCOMPARE(G.Tag(2).Kommentar, QStringLiteral("1"));
        QVERIFY(&G.Tag(3) != Vorher);  // every day is replaced by a copy
    }

    void FindeDatumUndTag()
    {
        TDaten D = Tage({42005, 42007, 42007});
        D.Tag(2).Kommentar = QStringLiteral("zweiter");
        // With 42007 at both 1 and 2, the first index is expected; a missing date gives -1, and
        // FindeTag gives nullptr.
        QCOMPARE(D.FindeDatum(42007), 1);
        QCOMPARE(D.FindeDatum(42006), -1);
        QCOMPARE(D.FindeTag(42007), &D.Tag(1));
        QCOMPARE(D.FindeTag(1), nullptr);
    }

    void Datumliste()
    {
        TDaten D = Tage({42005, 42009});
        QCOMPARE(D.Datumliste(), QStringLiteral("Mo., 05. Jänner 2015\r\nDo., 01. Jänner 2015\r\n"));
        // An empty diary gives a null string, not a single line break.
        QCOMPARE(TDaten().Datumliste(), QString());
    }

    void Wochentage()
    {
        QCOMPARE(Wochentag(0), 7);  // Saturday
        QCOMPARE(Wochentag(42009), 2);  // Monday
        QCOMPARE(Wochenmontag(42009), 42009);
        // Wochentag counts Sunday as 1 up to Saturday as 7, so 42015 (6 days after Monday 42009)
        // maps back to 42009.
        QCOMPARE(Wochenmontag(42015), 42009);  // Sunday goes back six days
        QCOMPARE(Wochenmontag(42005), 42002);
    }

    void Wochensprung_data()
    {
        QTest::addColumn<QList<int>>("Tage");
        QTest::addColumn<int>("Von");
        QTest::addColumn<bool>("WeiterS");
        QTest::addColumn<int>("Index");
        // Forward from 42005, whose Monday is 42002: the next Monday is 42009, and the first day
        // on or after it is 42012 at index 2; with no later day the last index is returned.
        QTest::newRow("vor zum naechsten Montag oder spaeter") << QList<int>{42005, 42008, 42012} << 42005 << true << 2;
        QTest::newRow("vor ohne spaetere Woche") << QList<int>{42005, 42006} << 42005 << true << 1;
        QTest::newRow("vor genau auf den Montag") << QList<int>{42005, 42009, 42012} << 42005 << true << 1;
        // Backward from 42016, a Monday: the week before runs 42009 to 42015, and its earliest day
        // is expected; if that week is empty, the last day before it is expected (42005 at 1, or
        // 42020 at 0).
        QTest::newRow("zurueck auf den Montag") << QList<int>{42005, 42009, 42011} << 42016 << false << 1;
        QTest::newRow("zurueck fruehester der Woche") << QList<int>{42002, 42005, 42011} << 42016 << false << 2;
        QTest::newRow("zurueck zwei in der Woche") << QList<int>{42002, 42010, 42012, 42016} << 42016 << false << 1;
        QTest::newRow("zurueck leere Woche") << QList<int>{42002, 42005} << 42023 << false << 1;
        QTest::newRow("zurueck nichts davor") << QList<int>{42020, 42030} << 42030 << false << 0;
        QTest::newRow("zurueck Kandidat Index 0") << QList<int>{42010, 42020} << 42020 << false << 0;
    }
    void Wochensprung()
    {
        QFETCH(QList<int>, Tage);
        QFETCH(int, Von);
        QFETCH(bool, WeiterS);
        QFETCH(int, Index);
        // The QFETCH variable Tage hides the helper, hence the global qualifier.
        QCOMPARE(::Tage(Tage).Wochensprung(Von, WeiterS), Index);
    }

    void WochensprungLeer()
    {
        // For an empty diary, forward yields Count()-1 = -1 while backward yields 0.
        QCOMPARE(TDaten().Wochensprung(42005, true), -1);
        QCOMPARE(TDaten().Wochensprung(42005, false), 0);
    }

    void Kopiere_data()
    {
        QTest::addColumn<QString>("Quelle");
        QTest::addColumn<QString>("Ziel");
        QTest::addColumn<QString>("Ergebnis");
        QTest::newRow("leeres Ziel") << QStringLiteral("Sport\r\n") << QString() << QStringLiteral("Sport");
        QTest::newRow("beide leer") << QString() << QString() << QString();
        // The target's Kommentar is trimmed, then a blank line and the trimmed source follow; with
        // an empty target only the trimmed source is left.
        QTest::newRow("beide") << QStringLiteral("b\r\n") << QStringLiteral(" a\r\n") << QStringLiteral("a\r\n\r\nb");
    }
    void Kopiere()
    {
        QFETCH(QString, Quelle);
        QFETCH(QString, Ziel);
        QFETCH(QString, Ergebnis);
        TDaten D;
        D.Felder = QStringList{u"A"_s, u"B"_s};
        D.Add(TTag(42005));
        D.Add(TTag(42006));
        D.Tag(0).Kommentar = Quelle;
        D.Tag(0).Add(QStringList{u"1"_s, u"2"_s});
        D.Tag(1).Kommentar = Ziel;
        D.Tag(1).Add(QStringList{u"3"_s, u"4"_s});
        D.Kopiere(0, 1);
        QCOMPARE(D.Tag(1).Kommentar, Ergebnis);
        QCOMPARE(D.Tag(1).Datum, 42006);
        // The source's entries are appended after the target's; the target keeps its date and the
        // source day stays.
        QCOMPARE(D.Tag(1).TagDaten(), (TTagDaten{{u"3"_s, u"4"_s}, {u"1"_s, u"2"_s}}));
        QCOMPARE(D.Count(), 2);
    }

    void KopiereUndVerschiebeUngueltig()
    {
        TDaten D = Tage({42005, 42006});
        D.Tag(0).Add(QStringLiteral("1"));
        const TDaten Vorher(D);
        D.Kopiere(0, 0);
        D.Kopiere(0, 2);
        D.Kopiere(-1, 1);
        D.Verschiebe(1, 1);
        D.Verschiebe(5, 0);
        // Same index, an index past the end, or a negative index must each be a no-op, checked
        // against a copy taken before.
        QVERIFY(D.Ident(Vorher));
    }

    void Verschiebe()
    {
        TDaten D = Tage({42005, 42006, 42007});
        D.Tag(0).Add(QStringLiteral("a"));
        D.Tag(2).Add(QStringLiteral("c"));
        // Day 0 is merged into day 2 and then removed, so the merged day ends up at index 1 with
        // the entries c then a.
        D.Verschiebe(0, 2);
        QCOMPARE(DatenVon(D), (QList<int>{42006, 42007}));
        QCOMPARE(D.Tag(1).TagDaten(), (TTagDaten{{u"c"_s}, {u"a"_s}}));
    }

    void IdentUndAssign()
    {
        const TDaten D = GleicheTage(1, {u"BZ"_s, u"Insulin"_s}, {u"120"_s, u"4"_s});
        TDaten K(D);
        QVERIFY(K.Ident(D));
        // The copy owns its own days; editing one must not change the original.
        QVERIFY(&K.Tag(0) != &D.Tag(0));
        K.Tag(0).TagDaten()[0][0] = QStringLiteral("121");
        QVERIFY(!K.Ident(D));
        QVERIFY(!D.Ident(K));
        K.Tag(0).TagDaten()[0][0] = QStringLiteral("120");
        QVERIFY(K.Ident(D));
        // Field names are compared case-sensitively.
        K.Felder[1] = QStringLiteral("insulin");
        QVERIFY(!K.Ident(D));
    }

    void AddPolstertAlleTage()
    {
        TDaten D;
        TTag T(42005);
        T.Add(QStringLiteral("1\r\n"));
        D.Add(T);
        // Felder is widened only after the first Add; the next Add pads every day already in the
        // list to three fields, not just the new one.
        D.Felder = QStringList{u"A"_s, u"B"_s, u"C"_s};
        T.Datum = 42006;
        D.Add(T);
        QCOMPARE(D.Tag(0).TagDaten()[0], (QStringList{u"1"_s, u""_s, u""_s}));
        QCOMPARE(D.Tag(1).TagDaten()[0], (QStringList{u"1"_s, u""_s, u""_s}));
        QCOMPARE(T.TagDaten()[0], QStringList{u"1"_s});  // the caller's day is its own

        // Insert in the middle pads nothing.
        D.Insert(T, 1);
        QCOMPARE(D.Tag(1).TagDaten()[0], QStringList{u"1"_s});
        D.Insert(T, -1);
        QCOMPARE(D.Count(), 3);
        // Appending at Count() pads like Add, so day 1, inserted unpadded, gets three fields
        // again.
        D.Insert(T, 3);  // at the end: as Add
        QCOMPARE(D.Tag(1).TagDaten()[0].size(), 3);
        // The largest number of entries on any one day, not the field count.
        QCOMPARE(D.MaxTagDatenCount(), 1);
        D.Delete(3);
        // The second call is out of range and ignored.
        D.Delete(3);
        QCOMPARE(D.Count(), 3);
        D.ClearListe();
        QCOMPARE(D.Felder.size(), 3);
        D.Clear();
        QVERIFY(D.Felder.isEmpty());
        QCOMPARE(D.MaxTagDatenCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestTDaten)
#include "TestTDaten.moc"
