/*
 * Tests for TTag, one diary day with a date, a Kommentar and entries that are lists of field
 * strings. Entries pass through text: a field list is joined with CR LF and split again by
 * TextZeilen, so line breaks inside a field become extra fields. Two views of a day are compared,
 * entries of its own and a compacted byte record (Satz) that Verdichten builds and any later edit
 * drops. TFakeUhr fixes "today" for days built while it lives.
 */
#include "TDaten.h"
#include "TFakeUhr.h"
#include "TTag.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestTTag : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void NeuerUndGeleerterTagSindHeute()
    {
        // While P lives, a new day takes 42123 as today, and Clear resets the date to it as well.
        TFakeUhr P(42123);
        TTag T;
        QCOMPARE(T.Datum, 42123);
        QCOMPARE(T.Count(), 0);
        T.Datum = 5;
        T.Kommentar = QStringLiteral("x");
        T.Add(QStringLiteral("1\r\n"));
        T.Clear();
        QCOMPARE(T.Datum, 42123);
        QVERIFY(T.Kommentar.isEmpty());
        QCOMPARE(T.Count(), 0);
    }

    void TextZeilen_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QStringList>("Zeilen");
        QTest::newRow("leer") << QString() << QStringList();
        QTest::newRow("eine") << QStringLiteral("5") << QStringList{u"5"_s};
        // A final break adds no empty line, but a blank line before it does.
        QTest::newRow("Schlussumbruch") << QStringLiteral("5\r\n") << QStringList{u"5"_s};
        QTest::newRow("leere letzte") << QStringLiteral("1\r\n\r\n") << QStringList{u"1"_s, u""_s};
        QTest::newRow("nur Umbruch") << QStringLiteral("\r\n") << QStringList{u""_s};
        QTest::newRow("CR und LF einzeln") << QStringLiteral("a\rb\nc") << QStringList{u"a"_s, u"b"_s, u"c"_s};
        // CR LF is one break; LF CR counts as two, and CR or LF alone each break.
        QTest::newRow("LF CR ist zwei") << QStringLiteral("a\n\rb") << QStringList{u"a"_s, u""_s, u"b"_s};
        // Text after a NUL is dropped; a form feed is kept as an ordinary character.
        QTest::newRow("NUL beendet") << QString::fromUtf16(u"a\r\nb\0c", 6) << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("Seitenvorschub bleibt") << QStringLiteral("a\fb") << QStringList{u"a\fb"_s};
    }
    void TextZeilen()
    {
        QFETCH(QString, Text);
        QFETCH(QStringList, Zeilen);
        QCOMPARE(::TextZeilen(Text), Zeilen);
    }

    void EintragsTextHinUndZurueck()
    {
        const QStringList Zeilen{u"120"_s, u""_s, u"8"_s, u""_s};
        // Every line, the last included, ends in CR LF, so the round trip keeps trailing empty
        // lines.
        QCOMPARE(ZeilenText(Zeilen), QStringLiteral("120\r\n\r\n8\r\n\r\n"));
        QCOMPARE(::TextZeilen(ZeilenText(Zeilen)), Zeilen);
        QCOMPARE(ZeilenText({}), QString());
    }

    void AddKopiertUeberDenText()
    {
        TFakeUhr P;
        TTag T;
        QStringList Sl{u"1"_s, u"a\r\nb"_s};
        T.Add(Sl);
        // The field a CR LF b splits into two fields when it passes through text.
        QCOMPARE(T.TagDaten()[0], (QStringList{u"1"_s, u"a"_s, u"b"_s}));
        Sl[0] = QStringLiteral("geändert");
        QCOMPARE(T.TagDaten()[0][0], QStringLiteral("1"));
        T.Add(QString());
        // An empty text gives an entry with no fields; MinTagDaten then pads every entry to at
        // least three.
        QCOMPARE(T.TagDaten()[1], QStringList());
        T.MinTagDaten(3);
        QCOMPARE(T.TagDaten()[1], (QStringList{u""_s, u""_s, u""_s}));
        QCOMPARE(T.TagDaten()[0].size(), 3);
    }

    void InsertUndDelete()
    {
        TFakeUhr P;
        TTag T;
        T.Add(QStringLiteral("a"));
        T.Add(QStringLiteral("b"));
        T.Insert({u"z"_s}, 0);
        T.Insert({u"e"_s}, 3);
        // An index at Count() or above appends; a negative index inserts nothing.
        T.Insert({u"f"_s}, 99);
        T.Insert({u"nie"_s}, -1);
        auto Erste = [&T] {
            QStringList L;
            for (const QStringList& Sl : T.TagDaten())
                L << Sl.value(0);
            return L;
        };
        QCOMPARE(Erste(), (QStringList{u"z"_s, u"a"_s, u"b"_s, u"e"_s, u"f"_s}));
        T.Delete(-1);
        // Both out of range, so Count stays 5.
        T.Delete(T.Count());
        QCOMPARE(T.Count(), 5);
        T.Delete(1);
        QCOMPARE(Erste(), (QStringList{u"z"_s, u"b"_s, u"e"_s, u"f"_s}));
    }

    void MaxTagDaten()
    {
        TFakeUhr P;
        TTag T;
        T.Add(QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s});
        T.Add(QStringList{u"1"_s});
        T.MaxTagDaten(2);
        // Longer entries are cut to two fields; shorter ones stay as they are.
        QCOMPARE(T.TagDaten()[0], (QStringList{u"1"_s, u"2"_s}));
        QCOMPARE(T.TagDaten()[1], (QStringList{u"1"_s}));
    }

    void Ident()
    {
        TFakeUhr P;
        TTag A;
        A.Kommentar = QStringLiteral("Feiertag");
        A.Add(QStringList{u"5"_s, u""_s});
        TTag B(A);
        QVERIFY(A.Ident(B));
        B.Kommentar += u' ';
        // Kommentar must match exactly, trailing space included.
        QVERIFY(!A.Ident(B));
        B.Kommentar = A.Kommentar;
        B.TagDaten()[0].removeLast();
        QVERIFY(!A.Ident(B));  // 5 CR LF against 5 CR LF CR LF
        B.TagDaten()[0] << QString();
        QVERIFY(A.Ident(B));
        B.Datum += 1;
        QVERIFY(!A.Ident(B));
        // Lines that hold a break compare as their text.
        TTag C(A), D(A);
        C.TagDaten()[0] = QStringList{u"5\r\n"_s};
        // A field holding 5 CR LF and the fields 5 and empty join to the same text, so they
        // compare equal.
        D.TagDaten()[0] = QStringList{u"5"_s, u""_s};
        QVERIFY(C.Ident(D));
    }

    void Verdichten_data()
    {
        QTest::addColumn<QString>("Kommentar");
        QTest::addColumn<TTagDaten>("Eintraege");
        QTest::addColumn<bool>("InBytes");  // the day's record then lies in its bytes
        const QString Lang(70000, u'x');
        QTest::newRow("Werte und Uhrzeit")
            << u"Sport"_s << TTagDaten{{u"120"_s, u"07:05"_s, u""_s, u""_s}, {u"95"_s, u"12:00"_s, u""_s, u"4,5"_s}}
            << true;
        QTest::newRow("Umlaute und leere Zeilen")
            << u"Übelkeit\r\n"_s << TTagDaten{{u""_s, u"ä"_s, u""_s, u""_s}, {u""_s, u""_s, u""_s, u""_s}} << true;
        QTest::newRow("ohne Eintrag") << QString() << TTagDaten{} << true;
        // A character outside Latin-1, a break inside a field, or 70000 characters in one field
        // each keep the day out of the byte record.
        QTest::newRow("jenseits Latin-1") << QString() << TTagDaten{{u"5€"_s, u""_s, u""_s, u""_s}} << false;
        QTest::newRow("Kommentar jenseits Latin-1")
            << u"Gewicht → 80"_s << TTagDaten{{u"5"_s, u""_s, u""_s, u""_s}} << false;
        QTest::newRow("Umbruch in einer Zeile") << QString() << TTagDaten{{u"5\r\n6"_s, u""_s, u""_s, u""_s}} << false;
        QTest::newRow("über 64 KiB") << QString() << TTagDaten{{Lang, u""_s, u""_s, u""_s}} << false;
    }
    void Verdichten()
    {
        QFETCH(QString, Kommentar);
        QFETCH(TTagDaten, Eintraege);
        QFETCH(bool, InBytes);
        TTag T(42005);
        T.Kommentar = Kommentar;
        T.TagDaten() = Eintraege;
        TDaten Vorher;
        Vorher.Felder = QStringList{u"BZ"_s, u"Uhrzeit"_s, u"Notiz"_s, u"IE"_s};
        // Copied before the Add, so it shares the field names but holds no day.
        TDaten Nachher(Vorher);
        Vorher.Add(T);
        QVERIFY(T.Satz(4).isEmpty());
        T.Verdichten();
        // Compaction must change neither the entries nor the Kommentar that are read back.
        QCOMPARE(T.Eintraege(), Eintraege);
        QCOMPARE(T.Kommentar, Kommentar);
        QCOMPARE(!T.Satz(4).isEmpty(), InBytes);
        // Saved through its bytes or from its lines, the day is the same file.
        Nachher.Add(T);
        QByteArray A, B;
        // Vorher saves the uncompacted copy and Nachher the compacted day; both calls and their
        // bytes must agree.
        QCOMPARE(Nachher.SaveToBytes(B), Vorher.SaveToBytes(A));
        QCOMPARE(B, A);
        // A change afterwards is a change to lines of its own again.
        if (!Eintraege.isEmpty()) {
            T.TagDaten()[0][0] = u"77"_s;
            QCOMPARE(T.Eintrag(0).at(0), u"77"_s);
            // The edit is read back through Eintrag, and the stale byte record is gone.
            QVERIFY(T.Satz(4).isEmpty());
        }
    }

    void KopieIstTief()
    {
        TFakeUhr P;
        TTag A;
        A.Add(QStringList{u"1"_s, u""_s, u""_s});
        TTag B;
        B.Assign(A);
        QCOMPARE(B.TagDaten()[0], (QStringList{u"1"_s, u""_s, u""_s}));
        B.TagDaten()[0][0] = QStringLiteral("2");
        // Assign copies the field lists deeply.
        QCOMPARE(A.TagDaten()[0][0], QStringLiteral("1"));
    }
};

QTEST_GUILESS_MAIN(TestTTag)
#include "TestTTag.moc"
