/*
 * Checks how FeldartRaten (one field) and FeldartenRaten (all fields) judge small diaries made by
 * Kurztagebuch. Each _data function lists rows of a field name, its values and the expected
 * TFeldart. The matching test turns the values into day lines, builds the diary, and compares the
 * guess on it and on Geladen of it. The rows pin down four things: names that decide by
 * themselves, the glucose unit chosen by the median of the values, the share of numeric values an
 * average needs, and that only the newest filled values of the last year count.
 */
#include "Feldarten.h"

#include "TDaten.h"
#include "Tagebuecher.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Lets QTest::addColumn and QFETCH hold the enum TFeldart in a QVariant; without it the Art
// columns would not compile.
Q_DECLARE_METATYPE(TFeldart)

class TestFeldarten : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test function, so DatumsnamenAnpassen has been called before any
    // diary is built.
    void initTestCase() { DatumsnamenAnpassen(); }

    void Raten_data()
    {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QStringList>("Werte");
        QTest::addColumn<TFeldart>("Art");
        // The median of these values is 120, so a glucose name with them is read as mg/dL. The
        // insulin and carbohydrate rows reuse the same numbers to show that their name alone
        // decides the kind.
        const QStringList Mgdl{u"120"_s, u"95"_s, u"180"_s};
        QTest::newRow("Blutzucker mg/dL") << u"Blutzucker"_s << Mgdl << TFeldart::BlutzuckerMgdl;
        // A lower-case name with both a decimal comma and a point: the median 6.1 is small, so
        // mmol/L is expected.
        QTest::newRow("BZ klein, mmol/L")
            << u"bz"_s << QStringList{u"5,5"_s, u"6.1"_s, u"12"_s} << TFeldart::BlutzuckerMmol;
        QTest::newRow("erstes Wort") << u"Glucose (mmol/L)"_s << QStringList{u"7"_s} << TFeldart::BlutzuckerMmol;
        // This row and the next put the unit's boundary between 35 and 36: a median of 35 still
        // counts as mmol/L, and 36 already counts as mg/dL.
        QTest::newRow("Median 35 ist mmol/L")
            << u"Zucker"_s << QStringList{u"20"_s, u"35"_s, u"300"_s} << TFeldart::BlutzuckerMmol;
        QTest::newRow("Median 36 ist mg/dL")
            << u"GLUKOSE"_s << QStringList{u"20"_s, u"36"_s, u"300"_s} << TFeldart::BlutzuckerMgdl;
        // With no numeric value to take a median of, a glucose name is expected to fall back to
        // mg/dL.
        QTest::newRow("Blutzucker ohne Zahlen")
            << u"Blutzucker"_s << QStringList{u"hoch"_s} << TFeldart::BlutzuckerMgdl;
        QTest::newRow("Insulin") << u"Insulin"_s << Mgdl << TFeldart::SummeJeTag;
        QTest::newRow("IE mit Zusatz") << u"IE kurz"_s << Mgdl << TFeldart::SummeJeTag;
        QTest::newRow("Bolus") << u"Bolus"_s << Mgdl << TFeldart::SummeJeTag;
        QTest::newRow("Basal") << u"basal"_s << Mgdl << TFeldart::SummeJeTag;
        QTest::newRow("KH") << u"KH"_s << Mgdl << TFeldart::SummeJeTag;
        QTest::newRow("BE") << u"BE"_s << Mgdl << TFeldart::SummeJeTag;
        QTest::newRow("KE") << u"ke"_s << Mgdl << TFeldart::SummeJeTag;
        QTest::newRow("Kohlenhydrate") << u"Kohlenhydrate in g"_s << Mgdl << TFeldart::SummeJeTag;
        QTest::newRow("Carbs") << u"Carbs"_s << Mgdl << TFeldart::SummeJeTag;
        QTest::newRow("Uhrzeit") << u"Uhrzeit"_s << QStringList{u"7:30"_s} << TFeldart::Uhrzeit;
        // Spaces around the name are expected not to matter.
        QTest::newRow("Zeit") << u" Zeit "_s << QStringList{u"7:30"_s} << TFeldart::Uhrzeit;
        // The name only starts with a known word, so it is judged by its values like any unknown
        // field.
        QTest::newRow("Wort, das nur anfaengt wie eins") << u"Blutzuckerwert"_s << Mgdl << TFeldart::Mittelwert;
        // The two empty values are not counted: 2 numbers out of 3 filled values is more than
        // half, so the field is averaged.
        QTest::newRow("mehr als die Haelfte Zahlen")
            << u"Puls"_s << QStringList{u"60"_s, u"ruhig"_s, u"72"_s, QString(), QString()} << TFeldart::Mittelwert;
        // 2 numbers out of 4 is not more than half, so the field is left out.
        QTest::newRow("genau die Haelfte Zahlen")
            << u"Puls"_s << QStringList{u"60"_s, u"ruhig"_s, u"72"_s, u"hoch"_s} << TFeldart::NichtAuswerten;
        QTest::newRow("nur leer") << u"Puls"_s << QStringList{QString(), u" "_s} << TFeldart::NichtAuswerten;
        QTest::newRow("Text") << u"Notiz"_s << QStringList{u"Sport"_s} << TFeldart::NichtAuswerten;
    }
    void Raten()
    {
        QFETCH(QString, Name);
        QFETCH(QStringList, Werte);
        QFETCH(TFeldart, Art);
        // The field second, beside one that is always a number.
        QStringList Tage;
        // Day d gets the line "d|1;value". For the values 5,5, 6.1 and 12, the lines are
        // "0|1;5,5", "1|1;6.1" and "2|1;12".
        for (int d = 0; d < Werte.size(); ++d)
            Tage << u"%1|1;%2"_s.arg(d).arg(Werte[d]);
        const TDaten D = Kurztagebuch({u"Puls"_s, Name}, Tage);
        QCOMPARE(FeldartRaten(D, 1), Art);
        // The guess must not change between D and Geladen(D).
        QCOMPARE(FeldartRaten(Geladen(D), 1), Art);
        // The whole-diary guess must agree with the single one, and the first field, always 1,
        // must come out as an average.
        QCOMPARE(FeldartenRaten(D), (QList<TFeldart>{TFeldart::Mittelwert, Art}));
    }

    // The guess reads the diary's last year, and of it each field's newest filled values: the
    // values before decide nothing, however many they are.
    void RatenNurNeueWerte_data()
    {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Alt");  // a value on each of 400 days, up to 366 days before the last
        QTest::addColumn<QString>("Neu");  // the last day's newest RatenWerte entries
        QTest::addColumn<TFeldart>("Art");
        QTest::newRow("Text vor einem Jahr") << u"Puls"_s << u"ruhig"_s << u"60"_s << TFeldart::Mittelwert;
        QTest::newRow("Zahlen vor einem Jahr") << u"Puls"_s << u"60"_s << u"ruhig"_s << TFeldart::NichtAuswerten;
        QTest::newRow("früher mg/dL, jetzt mmol/L") << u"BZ"_s << u"140"_s << u"6,5"_s << TFeldart::BlutzuckerMmol;
        QTest::newRow("früher mmol/L, jetzt mg/dL") << u"BZ"_s << u"6,5"_s << u"140"_s << TFeldart::BlutzuckerMgdl;
    }
    void RatenNurNeueWerte()
    {
        QFETCH(QString, Name);
        QFETCH(QString, Alt);
        QFETCH(QString, Neu);
        QFETCH(TFeldart, Art);
        QStringList Tage;
        // Days -765 to -366 give 400 days, each holding the one value Alt; the newest of them lies
        // 366 days before day 0.
        for (int d = -765; d < -365; ++d)
            Tage << u"%1|%2"_s.arg(d).arg(Alt);
        // On the last day older entries first, twice as many as the newest that decide.
        QString Letzter = u"0"_s;
        // If RatenWerte were 5, the last day would read 0, then Alt ten times, then Neu five
        // times, so Alt outnumbers Neu even on that day and only the newest entries can decide.
        for (int i = 0; i < 2 * RatenWerte; ++i)
            Letzter += u"|"_s + Alt;
        for (int i = 0; i < RatenWerte; ++i)
            Letzter += u"|"_s + Neu;
        Tage << Letzter;
        const TDaten D = Kurztagebuch({Name}, Tage);
        QCOMPARE(FeldartRaten(D, 0), Art);
        QCOMPARE(FeldartRaten(Geladen(D), 0), Art);
    }
};

// Builds main with a QCoreApplication and no GUI, and runs every private slot in order. The moc
// include below supplies the meta-object for the Q_OBJECT class declared here.
QTEST_GUILESS_MAIN(TestFeldarten)
#include "TestFeldarten.moc"
