/*
 * Checks TTagregeln, the rules that add, copy, move and delete days and entries of a TDaten diary,
 * against tables of before-and-after states. Every slot refills the member Daten from compact text
 * with Fuellen, runs one rule through a TTagregeln built on that diary, and compares the returned
 * day or entry number and the diary rendered back by Abbild. Day and entry numbers passed to and
 * returned by the rules count from 1, while TDaten::Tag takes a 0-based index. TagLoeschen fixes
 * today with TFakeUhr so that the day replacing a deleted last day gets a known date.
 */
#include "TDaten.h"
#include "TFakeUhr.h"
#include "Tagregeln.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Days from a compact text: "42005:11,12|21" is dated 42005 with the entries "11 / 12" and "21"
// (lines of an entry by comma); a comment follows a hash.
void Fuellen(TDaten& ADaten, const QStringList& ATage)
{
    // Daten is one member shared by every slot and row, so it is cleared first; the field names
    // are reset to A and B each time, which NeuerTagAbgebrochen relies on when it checks that they
    // go.
    ADaten.Clear();
    ADaten.Felder = QStringList{u"A"_s, u"B"_s};
    for (const QString& Z : ATage) {
        // The head is the text before the first hash; section(u'#', 1) keeps everything after that
        // hash, further hashes included.
        const QString Kopf = Z.section(u'#', 0, 0);
        TTag T(Kopf.section(u':', 0, 0).toInt());
        T.Kommentar = Z.section(u'#', 1);
        const QString Eintraege = Kopf.section(u':', 1);
        // An empty part after the colon, as in "42000:", gives a day without entries rather than
        // one entry with an empty line.
        if (!Eintraege.isEmpty())
            for (const QString& E : Eintraege.split(u'|'))
                T.Add(E.split(u','));
        ADaten.Add(T);
    }
}

// The diary in the same compact form, entries with all their lines.
QStringList Abbild(const TDaten& ADaten)
{
    QStringList L;
    for (int i = 0; i < ADaten.Count(); ++i) {
        const TTag& T = ADaten.Tag(i);
        QStringList Eintraege;
        for (const QStringList& E : T.Eintraege())
            Eintraege << E.join(u',');
        // A day without entries renders as "42000:", the same text Fuellen reads as no entries, so
        // expected lists can be written in the input form.
        QString Z = QString::number(T.Datum) + u':' + Eintraege.join(u'|');
        if (!T.Kommentar.isEmpty())
            Z += u'#' + T.Kommentar;
        L << Z;
    }
    return L;
}

}

class TestTagregeln : public QObject {
    Q_OBJECT

    TDaten Daten;
    // The dates leave gaps after 42006, so rows can place new days before, between and after them;
    // day 1 has two entries, and days 1 and 2 carry comments.
    const QStringList DreiTage{u"42005:11,|12,#eins"_s, u"42006:21,#zwei"_s, u"42010:31,"_s};

private Q_SLOTS:
    void NeuerTag_data()
    {
        QTest::addColumn<QStringList>("Vorher");
        QTest::addColumn<int>("Datum");
        QTest::addColumn<bool>("VorhandenS");
        QTest::addColumn<int>("TagNr");
        QTest::addColumn<QStringList>("Nachher");
        // An existing date reports its position (42006 is day 2) and leaves the diary as it was.
        QTest::newRow("vorhanden") << DreiTage << 42006 << true << 2 << DreiTage;
        // A new date becomes an empty day at its place in date order: 42000 precedes 42005, so it
        // is day 1 and the others move up.
        QTest::newRow("davor") << DreiTage << 42000 << false << 1
                               << QStringList{u"42000:"_s, u"42005:11,|12,#eins"_s, u"42006:21,#zwei"_s,
                                              u"42010:31,"_s};
        QTest::newRow("dazwischen") << DreiTage << 42008 << false << 3
                                    << QStringList{u"42005:11,|12,#eins"_s, u"42006:21,#zwei"_s, u"42008:"_s,
                                                   u"42010:31,"_s};
        QTest::newRow("danach") << DreiTage << 42100 << false << 4
                                << QStringList{u"42005:11,|12,#eins"_s, u"42006:21,#zwei"_s, u"42010:31,"_s,
                                               u"42100:"_s};
        // On an empty diary the new day is number 1.
        QTest::newRow("der erste") << QStringList() << 42009 << false << 1 << QStringList{u"42009:"_s};
    }
    void NeuerTag()
    {
        QFETCH(QStringList, Vorher);
        QFETCH(int, Datum);
        QFETCH(bool, VorhandenS);
        QFETCH(int, TagNr);
        QFETCH(QStringList, Nachher);
        Fuellen(Daten, Vorher);
        // The rule works on Daten itself, so Abbild afterwards sees its changes.
        const TTagregeln::TNeuerTag E = TTagregeln(Daten).NeuerTag(Datum);
        QCOMPARE(E.VorhandenS, VorhandenS);
        QCOMPARE(E.TagNr, TagNr);
        QCOMPARE(Abbild(Daten), Nachher);
    }

    // Cancelled before the first day: the names given for it go; with days nothing changes.
    void NeuerTagAbgebrochen()
    {
        Fuellen(Daten, {});
        QVERIFY(TTagregeln(Daten).NeuerTagAbgebrochen());
        // Fuellen had set the names to A and B, so an empty list here can only come from the rule.
        QVERIFY(Daten.Felder.isEmpty());
        Fuellen(Daten, DreiTage);
        QVERIFY(!TTagregeln(Daten).NeuerTagAbgebrochen());
        QCOMPARE(Daten.Felder, (QStringList{u"A"_s, u"B"_s}));
        QCOMPARE(Abbild(Daten), DreiTage);
    }

    // The new entry is the last, one empty line per field name; a new day's first entry too.
    void NeuerEintrag()
    {
        Fuellen(Daten, DreiTage);
        TTagregeln R(Daten);
        // Day 1 had two entries, so the added one is number 3; day 2 had one, so it gets 2.
        QCOMPARE(R.NeuerEintrag(1), 3);
        QCOMPARE(R.NeuerEintrag(2), 2);
        // The same R is used after the insert: 42007 becomes day 3 and 42010 moves to 4, so
        // NeuerEintrag(3) adds to the new day, whose first entry is 1.
        QCOMPARE(R.NeuerTag(42007).TagNr, 3);
        QCOMPARE(R.NeuerEintrag(3), 1);
        QCOMPARE(Abbild(Daten),
                 (QStringList{u"42005:11,|12,|,#eins"_s, u"42006:21,|,#zwei"_s, u"42007:,"_s, u"42010:31,"_s}));
    }

    // Kopieren, the day, the date: what it means, the day shown then, and the diary.
    void Uebertragen_data()
    {
        using A = TTagregeln::TUebertrag;
        QTest::addColumn<bool>("KopierenS");
        QTest::addColumn<int>("TagNr");
        QTest::addColumn<int>("Datum");
        QTest::addColumn<int>("Art");
        QTest::addColumn<int>("Gezeigt");
        QTest::addColumn<QStringList>("Nachher");
        // On its own date nothing changes, and the day shown is the source.
        QTest::newRow("kopieren auf sich selbst") << true << 2 << 42006 << int(A::Selbst) << 2 << DreiTage;
        QTest::newRow("verschieben auf sich selbst") << false << 1 << 42005 << int(A::Selbst) << 1 << DreiTage;
        // Copying onto an occupied date appends the source's entries after the target's and joins
        // both comments with a line break; the source stays.
        QTest::newRow("kopieren auf vorhandenes")
            << true << 1 << 42006 << int(A::Zusammenfuehren) << 2
            << QStringList{u"42005:11,|12,#eins"_s, u"42006:21,|11,|12,#zwei\r\neins"_s, u"42010:31,"_s};
        // Moving removes the source day, so 42010 drops from day 3 to day 2.
        QTest::newRow("verschieben auf vorhandenes") << false << 1 << 42010 << int(A::Zusammenfuehren) << 2
                                                     << QStringList{u"42006:21,#zwei"_s, u"42010:31,|11,|12,#eins"_s};
        QTest::newRow("kopieren auf freies davor")
            << true << 3 << 42000 << int(A::Frei) << 1
            << QStringList{u"42000:31,"_s, u"42005:11,|12,#eins"_s, u"42006:21,#zwei"_s, u"42010:31,"_s};
        QTest::newRow("kopieren auf freies danach")
            << true << 1 << 42100 << int(A::Frei) << 4
            << QStringList{u"42005:11,|12,#eins"_s, u"42006:21,#zwei"_s, u"42010:31,"_s, u"42100:11,|12,#eins"_s};
        // Moving day 1 to 42100 removes day 1, so the new day is number 3, not 4.
        QTest::newRow("verschieben auf freies danach")
            << false << 1 << 42100 << int(A::Frei) << 3
            << QStringList{u"42006:21,#zwei"_s, u"42010:31,"_s, u"42100:11,|12,#eins"_s};
        QTest::newRow("verschieben auf freies dazwischen")
            << false << 3 << 42007 << int(A::Frei) << 3
            << QStringList{u"42005:11,|12,#eins"_s, u"42006:21,#zwei"_s, u"42007:31,"_s};
    }
    void Uebertragen()
    {
        QFETCH(bool, KopierenS);
        QFETCH(int, TagNr);
        QFETCH(int, Datum);
        QFETCH(int, Art);
        QFETCH(int, Gezeigt);
        QFETCH(QStringList, Nachher);
        Fuellen(Daten, DreiTage);
        TTagregeln R(Daten);
        // Uebertrag only classifies the target date; it is compared as int because the data column
        // holds an int.
        QCOMPARE(int(R.Uebertrag(TagNr, Datum)), Art);
        QCOMPARE(Abbild(Daten), DreiTage);  // asking changes nothing
        QCOMPARE(R.Uebertragen(TagNr, Datum, KopierenS), Gezeigt);
        QCOMPARE(Abbild(Daten), Nachher);
        // Gezeigt is 1-based and Tag needs an index, hence the minus one; the shown day must carry
        // the target date.
        QCOMPARE(Daten.Tag(Gezeigt - 1).Datum, Datum);
    }

    // A copy is a day of its own: changing it leaves the original as it was.
    void KopieIstEigenerTag()
    {
        Fuellen(Daten, DreiTage);
        const int Nr = TTagregeln(Daten).Uebertragen(1, 42100, true);
        // Writes through the copy's TagDaten(); Nr - 1 turns the 1-based day number into an index.
        Daten.Tag(Nr - 1).TagDaten()[0][0] = QStringLiteral("neu");
        QCOMPARE(Abbild(Daten).first(), QStringLiteral("42005:11,|12,#eins"));
    }

    void TagLoeschen_data()
    {
        QTest::addColumn<QStringList>("Vorher");
        QTest::addColumn<int>("TagNr");
        QTest::addColumn<bool>("GeleertS");
        QTest::addColumn<int>("Gezeigt");
        QTest::addColumn<QStringList>("Nachher");
        // The day shown is the one that took the deleted day's place: day 1 again, or day 2 after
        // deleting day 2.
        QTest::newRow("1 von 3") << DreiTage << 1 << false << 1 << QStringList{u"42006:21,#zwei"_s, u"42010:31,"_s};
        QTest::newRow("2 von 3") << DreiTage << 2 << false << 2 << QStringList{u"42005:11,|12,#eins"_s, u"42010:31,"_s};
        // With no following day, the day before, number 2, is shown.
        QTest::newRow("3 von 3") << DreiTage << 3 << false << 2
                                 << QStringList{u"42005:11,|12,#eins"_s, u"42006:21,#zwei"_s};
        // Dated today (42009), no comment, one empty entry.
        QTest::newRow("der einzige") << QStringList{u"42005:11,|12,#eins"_s} << 1 << true << 1
                                     << QStringList{u"42009:,"_s};
    }
    void TagLoeschen()
    {
        QFETCH(QStringList, Vorher);
        QFETCH(int, TagNr);
        QFETCH(bool, GeleertS);
        QFETCH(int, Gezeigt);
        QFETCH(QStringList, Nachher);
        // Lives until the end of the slot; in "der einzige" the replacement day takes its date,
        // 42009, from it.
        TFakeUhr U(42009);
        Fuellen(Daten, Vorher);
        // GeleertS reports whether the diary was emptied and then given a fresh day.
        const TTagregeln::TTagGeloescht E = TTagregeln(Daten).TagLoeschen(TagNr);
        QCOMPARE(E.GeleertS, GeleertS);
        QCOMPARE(E.TagNr, Gezeigt);
        QCOMPARE(Abbild(Daten), Nachher);
        // Deleting days keeps the field names, even when the last day goes.
        QCOMPARE(Daten.Felder, (QStringList{u"A"_s, u"B"_s}));
    }

    void EintragLoeschen_data()
    {
        QTest::addColumn<int>("EintragNr");
        QTest::addColumn<int>("Gezeigt");
        QTest::addColumn<QString>("Nachher");
        // After deleting entry 1 or 2 the entry that moved into its place is shown; after deleting
        // entry 3 of 3 its predecessor, 2, is shown.
        QTest::newRow("erster") << 1 << 1 << "42005:12,|13,";
        QTest::newRow("mittlerer") << 2 << 2 << "42005:11,|13,";
        QTest::newRow("letzter") << 3 << 2 << "42005:11,|12,";
    }
    void EintragLoeschen()
    {
        QFETCH(int, EintragNr);
        QFETCH(int, Gezeigt);
        QFETCH(QString, Nachher);
        Fuellen(Daten, {u"42005:11,|12,|13,"_s, u"42006:21,"_s});
        TTagregeln R(Daten);
        // Day 1 keeps entries after losing one; day 2's single entry would take the day with it.
        QVERIFY(!R.EintragLoeschtTag(1));
        QVERIFY(R.EintragLoeschtTag(2));
        QCOMPARE(R.EintragLoeschen(1, EintragNr), Gezeigt);
        QCOMPARE(Abbild(Daten), (QStringList{Nachher, u"42006:21,"_s}));
    }
};

// Generates main with a QCoreApplication and no GUI, and runs every private slot.
QTEST_GUILESS_MAIN(TestTagregeln)
#include "TestTagregeln.moc"
