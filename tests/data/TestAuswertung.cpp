/*
 * Tests the evaluation text of AuswertungText line by line. Each case builds a diary from short
 * day descriptions, where day 0 is Mo., 30. November 2026, chooses field kinds and a period
 * counted from Tag0, and compares the returned lines. Text and Beispiel run each case on the diary
 * and again on Geladen of it, expecting the same lines. Band probes the band edges with single
 * values, and Grenzwerte feeds the extreme cases of Grenzwerte.h, matching regular expressions
 * instead of whole texts.
 */
#include "Auswertung.h"
#include "Grenzwerte.h"
#include "LuUtils.h"
#include "TDaten.h"
#include "Tagebuecher.h"
#include "Zeilen.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>

#include <charconv>

using namespace Qt::StringLiterals;

namespace {

// A diary from short descriptions (Kurztagebuch), every day with a comment.
TDaten Tagebuch(const QStringList& AFelder, const QStringList& ATage)
{
    return Kurztagebuch(AFelder, ATage, u"ohne Einträge"_s);
}

// AWert written out with one decimal, every digit of the double: by the C++ library, not by Qt.
QString Fest(double AWert)
{
    // 400 characters hold any finite double in fixed form, since the largest, about 1.8 · 10^308,
    // needs 309 digits plus sign and one decimal. Fixed notation writes the exact value of the
    // double, so Fest(1e300) is not a 1 with 300 zeros but the digits of the double nearest
    // 10^300, which the report must print as well.
    char B[400];
    const auto [Ende, Fehler] = std::to_chars(B, B + sizeof B, AWert, std::chars_format::fixed, 1);
    // std::to_chars always writes a point; the report uses a decimal comma.
    return QString::fromLatin1(B, Ende - B).replace(u'.', u',');
}

// The lines of an expected text: each line is ended by CR LF, no line by a lone break.
void ZeilenVergleichen(const QString& AText, const QStringList& AErwartet)
{
    QVERIFY(AText.endsWith(u"\r\n"_s));
    // Equal counts of LF and CR LF mean that no line ends with a lone LF.
    QCOMPARE(AText.count(u'\n'), AText.count(u"\r\n"_s));
    QCOMPARE(Zeilen(AText), AErwartet);
}

// Two weeks with four blood sugar values a day at fixed times, insulin in three doses, and a few
// values out of the way; two days in the two weeks before.
TDaten Beispiel()
{
    // Each day reads "day|entry|entry…" with "time;sugar;insulin;note" per entry. Day 7 has the
    // dose "4+2,5", day 2 an empty evening dose, and every third day the note "Sport".
    QStringList Tage;
    for (int d = 0; d < 14; ++d) {
        QString T = u"%1|3:00;100;;|08:00;150;6;|13.00;200;%2;|19:00;130;%3;%4"_s.arg(d).arg(
            d == 7 ? u"4+2,5"_s : u"4+2"_s, d == 2 ? QString() : u"8"_s, d % 3 == 0 ? u"Sport"_s : QString());
        // Extra entries: 289 at noon on day 1, the text " 60- " on day 2, 48 at night on day 4,
        // and on day 5 a dose of 10 and the text "hoch". The two texts are the 2 values not
        // evaluable.
        if (d == 1)
            T += u"|12:00; 289;;Pizza"_s;
        if (d == 2)
            T += u"|10:00; 60- ;;"_s;
        if (d == 4)
            T += u"|22:00;48;;"_s;
        if (d == 5)
            T += u"|21:00;;10;|23:00;hoch;;"_s;
        Tage << T;
    }
    // Days −10 and −3 lie in the 14 days before the period and feed only the lines about the
    // period before.
    Tage << u"-10|08:00;120;10;|13:00;250;15;"_s << u"-3|08:00;60;22;|13:00;170;;"_s;
    // Sorted by day number as integers, so −10 and −3 come before day 0; compared as text, "10"
    // would sort before "2".
    std::sort(Tage.begin(), Tage.end(), [](const QString& A, const QString& B) {
        return A.section(u'|', 0, 0).toInt() < B.section(u'|', 0, 0).toInt();
    });
    return Tagebuch({u"Uhrzeit"_s, u"Blutzucker"_s, u"Insulin"_s, u"Notiz"_s}, Tage);
}

// The band labels in report order, index 0 the lowest; Bandzeilen and the Band rows index into
// them.
const QStringList Baender{u"sehr niedrig (unter 54)"_s, u"niedrig (54 bis 69)"_s, u"im Zielbereich (70 bis 180)"_s,
                          u"hoch (181 bis 250)"_s, u"sehr hoch (über 250)"_s};
const QStringList BaenderMmol{u"sehr niedrig (unter 3,0)"_s, u"niedrig (3,0 bis 3,8)"_s,
                              u"im Zielbereich (3,9 bis 10,0)"_s, u"hoch (10,1 bis 13,9)"_s,
                              u"sehr hoch (über 13,9)"_s};

// The five band lines of a field whose AAnzahl values all lie in band ABand.
QStringList Bandzeilen(const QString& AName, const QStringList& ANamen, int ABand, int AAnzahl)
{
    QStringList L;
    // Only band ABand gets the values, with "1 Wert" in the singular. Bandzeilen("BZ", Baender, 2,
    // 1) gives "BZ: im Zielbereich (70 bis 180): 1 Wert, 100 %" at index 2 and "0 Werte, 0 %" at
    // the other four.
    for (int b = 0; b < 5; ++b) {
        const QString Werte = b != ABand ? u"0 Werte, 0 %"_s
            : AAnzahl == 1               ? u"1 Wert, 100 %"_s
                                         : u"%1 Werte, 100 %"_s.arg(AAnzahl);
        L << u"%1: %2: %3"_s.arg(AName, ANamen[b], Werte);
    }
    return L;
}

}

class TestAuswertung : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Called once before the first test; the expected lines spell dates as "Mo., 30. November
    // 2026".
    void initTestCase() { DatumsnamenAnpassen(); }

    // A single value falls in the band named by its side of each edge.
    void Band_data()
    {
        QTest::addColumn<TFeldart>("Art");
        QTest::addColumn<QString>("Wert");
        QTest::addColumn<int>("Band");
        // Row names carry the unit and the value as typed, for example "mg/dL 180.1".
        const auto Mg = [](const QString& W, int B) {
            QTest::addRow("mg/dL %s", qPrintable(W)) << TFeldart::BlutzuckerMgdl << W << B;
        };
        const auto Mmol = [](const QString& W, int B) {
            QTest::addRow("mmol/L %s", qPrintable(W)) << TFeldart::BlutzuckerMmol << W << B;
        };
        // Both sides of each edge. 180.1 is already high although the label says from 181, and
        // 250,1 is very high. A point and a comma both work as the decimal separator.
        Mg(u"53"_s, 0);
        Mg(u"53,9"_s, 0);
        Mg(u"54"_s, 1);
        Mg(u"69,9"_s, 1);
        Mg(u"70"_s, 2);
        Mg(u"180"_s, 2);
        Mg(u"180.1"_s, 3);
        Mg(u"181"_s, 3);
        Mg(u"250"_s, 3);
        Mg(u"250,1"_s, 4);
        // In mmol/L, 3,89 still counts as low though the label ends at 3,8, and 10,01 already
        // counts as high. 13.9 stays high and 13,91 is very high.
        Mmol(u"2,9"_s, 0);
        Mmol(u"2.99"_s, 0);
        Mmol(u"3,0"_s, 1);
        Mmol(u"3,89"_s, 1);
        Mmol(u"3,9"_s, 2);
        Mmol(u"10,0"_s, 2);
        Mmol(u"10,01"_s, 3);
        Mmol(u"13.9"_s, 3);
        Mmol(u"13,91"_s, 4);
        Mmol(u"14"_s, 4);
    }
    void Band()
    {
        QFETCH(TFeldart, Art);
        QFETCH(QString, Wert);
        QFETCH(int, Band);
        const TDaten D = Tagebuch({u"BZ"_s}, {u"0|"_s + Wert});
        // A period of day 0 alone, without the period before.
        const QStringList L = Zeilen(AuswertungText(D, {Art}, {Tag0(), Tag0()}, false));
        const QStringList Erwartet
            = Bandzeilen(u"BZ"_s, Art == TFeldart::BlutzuckerMmol ? BaenderMmol : Baender, Band, 1);
        // With one value the report gives no standard deviation. The bands therefore start at
        // index 8: the 3 heading lines, then count, mean, median, lowest and highest.
        QCOMPARE(L.mid(8, 5), Erwartet);
    }

    void Text_data()
    {
        QTest::addColumn<QStringList>("Felder");
        QTest::addColumn<QList<TFeldart>>("Arten");
        QTest::addColumn<QStringList>("Tage");
        QTest::addColumn<int>("Von");
        QTest::addColumn<int>("Bis");
        QTest::addColumn<bool>("VorzeitraumS");
        QTest::addColumn<QStringList>("Erwartet");
        using enum TFeldart;

        // Day 0 from Tag0, as the expected lines spell it.
        const QString Mo30 = u"Mo., 30. November 2026"_s;
        // One entry holding three fields, separated by semicolons. A single value gives no
        // standard deviation; the sum field has no median or bands, and the plain mean field shows
        // no unit.
        QTest::newRow("je ein Wert, Einzahl")
            << QStringList{u"BZ"_s, u"KH"_s, u"Puls"_s} << QList<TFeldart>{BlutzuckerMgdl, SummeJeTag, Mittelwert}
            << QStringList{u"0|120;2,5;60"_s} << 0 << 0 << true
            << (QStringList{u"Auswertung vom %1 bis %1"_s.arg(Mo30), u"1 Tag, davon 1 mit Einträgen"_s, QString(),
                            u"BZ: 1 Wert an 1 Tag"_s, u"BZ: Mittelwert 120,0 mg/dL"_s, u"BZ: Median 120,0 mg/dL"_s,
                            u"BZ: niedrigster Wert 120 am %1"_s.arg(Mo30), u"BZ: höchster Wert 120 am %1"_s.arg(Mo30)}
                + Bandzeilen(u"BZ"_s, Baender, 2, 1)
                + QStringList{
                    QString(), u"KH: 1 Wert an 1 Tag"_s, u"KH: Summe je Tag im Mittel 2,5 an 1 Tag"_s,
                    u"KH: kleinste Tagessumme 2,5 am %1"_s.arg(Mo30), u"KH: größte Tagessumme 2,5 am %1"_s.arg(Mo30),
                    QString(), u"Puls: 1 Wert an 1 Tag"_s, u"Puls: Mittelwert 60,0"_s, u"Puls: Median 60,0"_s,
                    u"Puls: niedrigster Wert 60 am %1"_s.arg(Mo30), u"Puls: höchster Wert 60 am %1"_s.arg(Mo30)});

        // 60, 72, 75.5, 60: mean 66.875, median (60 + 72) / 2, SD √(195.1875 / 3) = 8.07.
        QTest::newRow("Mittelwert, Text, fruehester Tag")
            << QStringList{u"Puls"_s} << QList<TFeldart>{Mittelwert}
            << QStringList{u"0|60|72"_s, u"1|75,5|schnell"_s, u"2|60|"_s} << 0 << 2 << false
            << QStringList{u"Auswertung vom %1 bis Mi., 02. Dezember 2026"_s.arg(Mo30),
                           u"3 Tage, davon 3 mit Einträgen"_s,
                           QString(),
                           u"Puls: 4 Werte an 3 Tagen"_s,
                           u"Puls: Mittelwert 66,9"_s,
                           u"Puls: Median 66,0"_s,
                           u"Puls: Standardabweichung 8,1"_s,
                           u"Puls: niedrigster Wert 60 am %1"_s.arg(Mo30),
                           u"Puls: höchster Wert 75,5 am Di., 01. Dezember 2026"_s,
                           u"Puls: 1 Wert nicht auswertbar, zum Beispiel \"schnell\""_s};

        // 5.5 and 7.5: SD √2 = 1.414, CV 1.414 / 6.5 = 21.76 %. Nothing lies before the first day.
        QTest::newRow("mmol/L, Komma und Punkt, am Anfang des Tagebuchs")
            << QStringList{u"Glukose"_s} << QList<TFeldart>{BlutzuckerMmol}
            << QStringList{u"0|5,5"_s, u"1|7.5"_s, u"20|9"_s} << 0 << 6 << true
            << (QStringList{u"Auswertung vom %1 bis So., 06. Dezember 2026"_s.arg(Mo30),
                            u"7 Tage, davon 2 mit Einträgen"_s, QString(), u"Glukose: 2 Werte an 2 Tagen"_s,
                            u"Glukose: Mittelwert 6,5 mmol/L"_s, u"Glukose: Median 6,5 mmol/L"_s,
                            u"Glukose: Standardabweichung 1,4 mmol/L"_s, u"Glukose: Variationskoeffizient 21,8 %"_s,
                            u"Glukose: niedrigster Wert 5,5 am %1"_s.arg(Mo30),
                            u"Glukose: höchster Wert 7.5 am Di., 01. Dezember 2026"_s}
                + Bandzeilen(u"Glukose"_s, BaenderMmol, 2, 2));

        // HI and LO, as the import writes a reading beyond the meter's range, in the outer bands and
        // their percentages of all five values, in no other figure; in the period before as well.
        // 120 and 300: SD √(2 · 90²) = 127.28, CV 60.6 %.
        QTest::newRow("HI und LO in den Bändern")
            << QStringList{u"BZ"_s} << QList<TFeldart>{BlutzuckerMgdl}
            << QStringList{u"-1|100|LO"_s, u"0|120|HI|LO| lo |300"_s} << 0 << 0 << true
            << (QStringList{u"Auswertung vom %1 bis %1"_s.arg(Mo30), u"1 Tag, davon 1 mit Einträgen"_s, QString(),
                            u"BZ: 2 Werte an 1 Tag"_s, u"BZ: Mittelwert 210,0 mg/dL"_s, u"BZ: Median 210,0 mg/dL"_s,
                            u"BZ: Standardabweichung 127,3 mg/dL"_s, u"BZ: Variationskoeffizient 60,6 %"_s,
                            u"BZ: niedrigster Wert 120 am %1"_s.arg(Mo30), u"BZ: höchster Wert 300 am %1"_s.arg(Mo30),
                            u"BZ: sehr niedrig (unter 54): 2 Werte, 40 %"_s, u"BZ: niedrig (54 bis 69): 0 Werte, 0 %"_s,
                            u"BZ: im Zielbereich (70 bis 180): 1 Wert, 20 %"_s,
                            u"BZ: hoch (181 bis 250): 0 Werte, 0 %"_s, u"BZ: sehr hoch (über 250): 2 Werte, 40 %"_s,
                            u"BZ: 2 Werte LO als sehr niedrig, 1 Wert HI als sehr hoch gezählt"_s,
                            u"BZ im Vorzeitraum vom So., 29. November 2026 bis So., 29. November 2026: Mittelwert "
                            u"100,0 mg/dL, im Zielbereich 50 %"_s});
        // Only HI: the bands and their line, no figure of numbers; in a field counted as a mean "HI"
        // is a text like any other.
        QTest::newRow("nur HI")
            << QStringList{u"BZ"_s, u"Puls"_s} << QList<TFeldart>{BlutzuckerMmol, Mittelwert}
            << QStringList{u"0|HI;HI"_s} << 0 << 0 << false
            << (QStringList{u"Auswertung vom %1 bis %1"_s.arg(Mo30), u"1 Tag, davon 1 mit Einträgen"_s, QString()}
                + Bandzeilen(u"BZ"_s, BaenderMmol, 4, 1)
                + QStringList{u"BZ: 1 Wert HI als sehr hoch gezählt"_s, QString(), u"Puls: keine Werte"_s});

        // Von 10 and Bis 16 lie after the only day. The period still counts its 7 calendar days,
        // and each field says "keine Werte".
        QTest::newRow("leerer Zeitraum nach dem letzten Tag")
            << QStringList{u"BZ"_s, u"Insulin"_s} << QList<TFeldart>{BlutzuckerMgdl, SummeJeTag}
            << QStringList{u"0|100;4"_s} << 10 << 16 << true
            << QStringList{u"Auswertung vom Do., 10. Dezember 2026 bis Mi., 16. Dezember 2026"_s,
                           u"7 Tage, davon 0 mit Einträgen"_s,
                           QString(),
                           u"BZ: keine Werte"_s,
                           QString(),
                           u"Insulin: keine Werte"_s};

        // Days 0 and 5 lie outside days 1 to 3 and day 2 has no entries, so the period has 3 days,
        // 0 of them with entries. The NichtAuswerten field gets no line at all.
        QTest::newRow("frei zwischen zwei Tagen, ein Tag ohne Eintraege")
            << QStringList{u"BZ"_s, u"Notiz"_s} << QList<TFeldart>{BlutzuckerMgdl, NichtAuswerten}
            << QStringList{u"0|100;x"_s, u"2"_s, u"5|110;y"_s} << 1 << 3 << false
            << QStringList{u"Auswertung vom Di., 01. Dezember 2026 bis Do., 03. Dezember 2026"_s,
                           u"3 Tage, davon 0 mit Einträgen"_s, QString(), u"BZ: keine Werte"_s};

        // 13 days with a value, a 14th whose value is empty: no GMI.
        QStringList Tage13;
        // 13 days of 154 give the full statistics and bands, but no GMI line.
        for (int d = 0; d < 13; ++d)
            Tage13 << u"%1|154"_s.arg(d);
        // Day 13 holds only a blank: it counts among the 14 days with entries yet adds no value.
        Tage13 << u"13| "_s;
        QTest::newRow("GMI nicht unter 14 Tagen")
            << QStringList{u"BZ"_s} << QList<TFeldart>{BlutzuckerMgdl} << Tage13 << 0 << 13 << false
            << (QStringList{u"Auswertung vom %1 bis So., 13. Dezember 2026"_s.arg(Mo30),
                            u"14 Tage, davon 14 mit Einträgen"_s, QString(), u"BZ: 13 Werte an 13 Tagen"_s,
                            u"BZ: Mittelwert 154,0 mg/dL"_s, u"BZ: Median 154,0 mg/dL"_s,
                            u"BZ: Standardabweichung 0,0 mg/dL"_s, u"BZ: Variationskoeffizient 0,0 %"_s,
                            u"BZ: niedrigster Wert 154 am %1"_s.arg(Mo30), u"BZ: höchster Wert 154 am %1"_s.arg(Mo30)}
                + Bandzeilen(u"BZ"_s, Baender, 2, 13));

        // 7.0 mmol/L = 126.112 mg/dL; 3.31 + 0.02392 × 126.112 = 6.33.
        QStringList Tage14;
        // Fourteen days each with 7,0: the standard deviation and variation coefficient are 0,0,
        // and a GMI line follows the bands.
        for (int d = 0; d < 14; ++d)
            Tage14 << u"%1|7,0"_s.arg(d);
        QTest::newRow("GMI ab 14 Tagen, aus mmol/L")
            << QStringList{u"BZ"_s} << QList<TFeldart>{BlutzuckerMmol} << Tage14 << 0 << 13 << false
            << (QStringList{u"Auswertung vom %1 bis So., 13. Dezember 2026"_s.arg(Mo30),
                            u"14 Tage, davon 14 mit Einträgen"_s, QString(), u"BZ: 14 Werte an 14 Tagen"_s,
                            u"BZ: Mittelwert 7,0 mmol/L"_s, u"BZ: Median 7,0 mmol/L"_s,
                            u"BZ: Standardabweichung 0,0 mmol/L"_s, u"BZ: Variationskoeffizient 0,0 %"_s,
                            u"BZ: niedrigster Wert 7,0 am %1"_s.arg(Mo30), u"BZ: höchster Wert 7,0 am %1"_s.arg(Mo30)}
                + Bandzeilen(u"BZ"_s, BaenderMmol, 2, 14)
                + QStringList{u"BZ: GMI 6,3 % (aus dem Mittelwert geschätzt)"_s});

        // The week 7 … 13; the week before holds days 1 and 2, day −1 lies before that.
        const QString Mo07 = u"Mo., 07. Dezember 2026"_s;
        // The period before is the 7 days that end the day before the period, that is days 0 to 6.
        const QString Vor = u"im Vorzeitraum vom %1 bis So., 06. Dezember 2026"_s.arg(Mo30);
        // Before the period: BZ (100 + 200) / 2 = 150 with 1 of 2 in range, Bolus (4 + 6) / 2 = 5
        // with "2+4" summed, and Puls (70 + 80) / 2 = 75. Day −1 lies outside, and its 40 counts
        // nowhere. The 7:00 reading on day 7 gives the only time-of-day line.
        QTest::newRow("Vorzeitraum")
            << QStringList{u"Uhrzeit"_s, u"BZ"_s, u"Bolus"_s, u"Puls"_s}
            << QList<TFeldart>{Uhrzeit, BlutzuckerMgdl, SummeJeTag, Mittelwert}
            << QStringList{u"-1|7:00;40;100;10"_s, u"1|7:00;100;4;70"_s, u"2|7:00;200;2+4;80"_s, u"7|7:00;300;5;90"_s}
            << 7 << 13 << true
            << (QStringList{u"Auswertung vom %1 bis So., 13. Dezember 2026"_s.arg(Mo07),
                            u"7 Tage, davon 1 mit Einträgen"_s, QString(), u"BZ: 1 Wert an 1 Tag"_s,
                            u"BZ: Mittelwert 300,0 mg/dL"_s, u"BZ: Median 300,0 mg/dL"_s,
                            u"BZ: niedrigster Wert 300 am %1"_s.arg(Mo07), u"BZ: höchster Wert 300 am %1"_s.arg(Mo07)}
                + Bandzeilen(u"BZ"_s, Baender, 4, 1)
                + QStringList{
                    u"BZ morgens (6 bis 11 Uhr): Mittelwert 300,0 mg/dL, 1 Wert"_s,
                    u"BZ %1: Mittelwert 150,0 mg/dL, im Zielbereich 50 %"_s.arg(Vor), QString(),
                    u"Bolus: 1 Wert an 1 Tag"_s, u"Bolus: Summe je Tag im Mittel 5,0 an 1 Tag"_s,
                    u"Bolus: kleinste Tagessumme 5 am %1"_s.arg(Mo07), u"Bolus: größte Tagessumme 5 am %1"_s.arg(Mo07),
                    u"Bolus %1: Summe je Tag im Mittel 5,0"_s.arg(Vor), QString(), u"Puls: 1 Wert an 1 Tag"_s,
                    u"Puls: Mittelwert 90,0"_s, u"Puls: Median 90,0"_s, u"Puls: niedrigster Wert 90 am %1"_s.arg(Mo07),
                    u"Puls: höchster Wert 90 am %1"_s.arg(Mo07), u"Puls %1: Mittelwert 75,0"_s.arg(Vor)});
    }
    // Each case runs on the diary as built and on Geladen(D), both against the same expected
    // lines.
    void Text()
    {
        QFETCH(QStringList, Felder);
        QFETCH(QList<TFeldart>, Arten);
        QFETCH(QStringList, Tage);
        QFETCH(int, Von);
        QFETCH(int, Bis);
        QFETCH(bool, VorzeitraumS);
        QFETCH(QStringList, Erwartet);
        const TDaten D = Tagebuch(Felder, Tage);
        // Von and Bis count days from Tag0 with both ends included: 0 to 6 gives 7 days.
        const TZeitraum Z{Tag0() + Von, Tag0() + Bis};
        ZeilenVergleichen(AuswertungText(D, Arten, Z, VorzeitraumS), Erwartet);
        ZeilenVergleichen(AuswertungText(Geladen(D), Arten, Z, VorzeitraumS), Erwartet);
    }

    // Two weeks of a diary as it is kept, its kinds guessed. Blood sugar: 14 days of 100 (3:00),
    // 150 (8:00), 200 (13:00), 130 (19:00), plus 289 (12:00) and 48 (22:00): 58 values of sum 8457,
    // mean 145.81; median (130 + 150) / 2; SD 42.78; CV 29.34 %; GMI 3.31 + 0.02392 × 145.81 = 6.80.
    // Bands 1, 0, 42, 14, 1 of 58. Night 100; morning 150; noon (2800 + 289) / 15 = 205.93;
    // evening (1820 + 48) / 15 = 124.53. Insulin 20 a day, 12 on day 2, 30 on day 5, 20.5 on day 7:
    // 282.5 / 14 = 20.18. The weeks before: sugar (120 + 250 + 60 + 170) / 4, 2 of 4 in range;
    // insulin (25 + 22) / 2.
    void Beispiel()
    {
        const TDaten D = ::Beispiel();
        // FeldartenRaten must tell the time, sugar and insulin columns apart from the note column,
        // which is not evaluated.
        const QList<TFeldart> Arten = FeldartenRaten(D);
        QCOMPARE(Arten,
                 (QList<TFeldart>{TFeldart::Uhrzeit, TFeldart::BlutzuckerMgdl, TFeldart::SummeJeTag,
                                  TFeldart::NichtAuswerten}));
        // The 14 days before the period, days −14 to −1, which hold days −10 and −3.
        const QString Vor = u"im Vorzeitraum vom Mo., 16. November 2026 bis So., 29. November 2026"_s;
        const QStringList Erwartet{
            u"Auswertung vom Mo., 30. November 2026 bis So., 13. Dezember 2026"_s,
            u"14 Tage, davon 14 mit Einträgen"_s,
            QString(),
            u"Blutzucker: 58 Werte an 14 Tagen"_s,
            u"Blutzucker: Mittelwert 145,8 mg/dL"_s,
            u"Blutzucker: Median 140,0 mg/dL"_s,
            u"Blutzucker: Standardabweichung 42,8 mg/dL"_s,
            u"Blutzucker: Variationskoeffizient 29,3 %"_s,
            u"Blutzucker: niedrigster Wert 48 am Fr., 04. Dezember 2026"_s,
            u"Blutzucker: höchster Wert 289 am Di., 01. Dezember 2026"_s,
            u"Blutzucker: sehr niedrig (unter 54): 1 Wert, 2 %"_s,
            u"Blutzucker: niedrig (54 bis 69): 0 Werte, 0 %"_s,
            u"Blutzucker: im Zielbereich (70 bis 180): 42 Werte, 72 %"_s,
            u"Blutzucker: hoch (181 bis 250): 14 Werte, 24 %"_s,
            u"Blutzucker: sehr hoch (über 250): 1 Wert, 2 %"_s,
            u"Blutzucker: GMI 6,8 % (aus dem Mittelwert geschätzt)"_s,
            u"Blutzucker nachts (0 bis 6 Uhr): Mittelwert 100,0 mg/dL, 14 Werte"_s,
            u"Blutzucker morgens (6 bis 11 Uhr): Mittelwert 150,0 mg/dL, 14 Werte"_s,
            u"Blutzucker mittags (11 bis 17 Uhr): Mittelwert 205,9 mg/dL, 15 Werte"_s,
            u"Blutzucker abends (17 bis 24 Uhr): Mittelwert 124,5 mg/dL, 15 Werte"_s,
            u"Blutzucker: 2 Werte nicht auswertbar, zum Beispiel \"60-\""_s,
            u"Blutzucker %1: Mittelwert 150,0 mg/dL, im Zielbereich 50 %"_s.arg(Vor),
            QString(),
            u"Insulin: 42 Werte an 14 Tagen"_s,
            u"Insulin: Summe je Tag im Mittel 20,2 an 14 Tagen"_s,
            u"Insulin: kleinste Tagessumme 12 am Mi., 02. Dezember 2026"_s,
            u"Insulin: größte Tagessumme 30 am Sa., 05. Dezember 2026"_s,
            u"Insulin %1: Summe je Tag im Mittel 23,5"_s.arg(Vor),
        };
        // A 14-day period ending on day 13, that is days 0 to 13, as the first expected line
        // shows.
        const TZeitraum Z = ZeitraumFuer(TZeitraumArt::Tage14, D, Tag0() + 13);
        ZeilenVergleichen(AuswertungText(D, Arten, Z, true), Erwartet);
        ZeilenVergleichen(AuswertungText(Geladen(D), Arten, Z, true), Erwartet);
    }

    // No value makes the figures fail: each text ends, holds no infinity and no "nan", and says
    // what the values are, beyond the largest double written out in full.
    void Grenzwerte_data()
    {
        QTest::addColumn<TFeldart>("Art");
        QTest::addColumn<QStringList>("Tage");
        QTest::addColumn<QStringList>("Muster");  // each matches a whole line of the text

        // A pattern for one literal line of the field "Wert", its text escaped so that points,
        // brackets and plus signs match themselves.
        const auto W = [](const QString& AText) { return u"Wert: "_s + QRegularExpression::escape(AText); };
        // Patterns are keyed by case name. A case without an entry gets an empty list, which
        // Grenzwerte rejects.
        QHash<QString, QStringList> Muster;
        // The mean 10^16 + 1 lies between two doubles; either neighbour is as near.
        Muster[u"fast gleich bei 10^16"_s]
            = {u"Wert: Mittelwert 1000000000000000[02],0"_s, u"Wert: Median 1000000000000000[02],0"_s};
        // 10^16 and 10^16 + 2 are both doubles, as doubles lie 2 apart there. The smallest and
        // largest daily sums are therefore exact; only their mean is not.
        Muster[u"fast gleich bei 10^16, Summen"_s]
            = {u"Wert: Summe je Tag im Mittel 1000000000000000[02],0 an 2 Tagen"_s,
               W(u"kleinste Tagessumme 10000000000000000 am Mo., 30. November 2026"_s),
               W(u"größte Tagessumme 10000000000000002 am Di., 01. Dezember 2026"_s)};
        // Fest gives the exact digits of the double nearest 10^300. Two equal values have a
        // deviation of 0.
        Muster[u"10^300 zweimal"_s]
            = {W(u"Mittelwert "_s + Fest(1e300)), W(u"Median "_s + Fest(1e300)), W(u"Standardabweichung 0,0"_s)};
        // The sum of the two values, 2 · 10^308, lies beyond the largest double, about 1.8 ·
        // 10^308. The mean must still print as Fest(1e308).
        Muster[u"10^308 zweimal"_s] = {W(u"Mittelwert "_s + Fest(1e308)), W(u"Median "_s + Fest(1e308))};
        // The same overflow in mg/dL; both values also land in the top band.
        Muster[u"1,7 · 10^308 zweimal, mg/dL"_s]
            = {W(u"Mittelwert "_s + Fest(1.7e308) + u" mg/dL"_s), W(u"sehr hoch (über 250): 2 Werte, 100 %"_s)};
        // 3.4 · 10^308: its 17 digits, then zeros; the mean of the two days is a double again.
        Muster[u"1,7 · 10^308 zweimal am Tag, Summen"_s]
            = {W(u"2 Werte an 1 Tag"_s) + u"|"_s + W(u"3 Werte an 2 Tagen"_s),
               u"Wert: Summe je Tag im Mittel 1699999999999999\\d{293},0 an 2 Tagen"_s,
               u"Wert: größte Tagessumme 339999999999999\\d{294} am Mo\\., 30\\. November 2026"_s,
               W(u"kleinste Tagessumme 5 am Di., 01. Dezember 2026"_s)};
        // √2 · 1.7 · 10^308 = 2.404163056034262 · 10^308. Scaled down by the system's pow() to be
        // squared, the last digits differ between C libraries (MinGW's by a few units in the 15th).
        Muster[u"1,7 · 10^308 beider Vorzeichen"_s]
            = {W(u"Mittelwert 0,0"_s), u"Wert: Standardabweichung 2404163056034\\d{296},0"_s};
        // Mean 10^−10 / 3, deviation 10^300: 3 · 10^312 %.
        Muster[u"beider Vorzeichen, Mittel nahe null, mg/dL"_s]
            = {u"Wert: Standardabweichung (10000000000000|99999999999999)\\d{286,287},0 mg/dL"_s,
               u"Wert: Variationskoeffizient [23]\\d{312},0 %"_s};
        // 400 nines lie beyond any double, so the value is not evaluable and is quoted in full;
        // only the 5 counts.
        Muster[u"400 Ziffern"_s] = {W(u"1 Wert an 1 Tag"_s),
                                    W(u"1 Wert nicht auswertbar, zum Beispiel \""_s + QString(400, u'9') + u"\""_s)};
        // Neither the words nan and inf nor the exponent 1e400 count as numbers. That gives 4
        // values not evaluable, quoted as "nan", and a mean of the 5 alone.
        Muster[u"Wörter und Exponenten"_s]
            = {W(u"Mittelwert 5,0"_s), W(u"4 Werte nicht auswertbar, zum Beispiel \"nan\""_s)};
        // Each term 1.7 · 10^308 is a double but their sum is not. The whole sum is therefore not
        // evaluable, and the day's sum is 5.
        Muster[u"Teile über dem größten double"_s]
            = {W(u"kleinste Tagessumme 5 am Mo., 30. November 2026"_s),
               W(u"1 Wert nicht auswertbar, zum Beispiel \""_s + Ziffern(u"17"_s, 307) + u"+"_s + Ziffern(u"17"_s, 307)
                 + u"\""_s)};
        // −0 prints as 0,0 in the mean and median, and as typed, "-0", where the value itself is
        // named.
        Muster[u"minus null"_s]
            = {W(u"Mittelwert 0,0"_s), W(u"Median 0,0"_s), W(u"niedrigster Wert -0 am Mo., 30. November 2026"_s)};
        // Three values of 10^−300 round to 0,0 with one decimal.
        Muster[u"winzig"_s] = {W(u"Mittelwert 0,0"_s), W(u"Median 0,0"_s), W(u"Standardabweichung 0,0"_s)};
        // 1.7 · 10^308 / √2 = 1.2020815280171306 · 10^308, to the digits every C library agrees on.
        Muster[u"winzig und groß"_s]
            = {W(u"Mittelwert "_s + Fest(1.7e308 / 2)), u"Wert: Standardabweichung 1202081528017\\d{296},0"_s};
        // Fourteen times the same value add up with a rounding in the last digits, as any sum does.
        // 3.31 + 0.02392 · 18.016 · 1.7 · 10^308 = 7.326 · 10^307.
        Muster[u"1,7 · 10^308 zwei Wochen, mmol/L"_s]
            = {u"Wert: Mittelwert 1(69999999999999|70000000000000)\\d{294},0 mmol/L"_s,
               u"Wert: GMI 7326\\d{304},0 % \\(aus dem Mittelwert geschätzt\\)"_s};
        // F.Name is UTF-8 and some names hold umlauts, so it is decoded before the lookup.
        for (const TGrenzfall& F : Grenzfaelle())
            QTest::newRow(F.Name) << F.Art << F.Tage << Muster.value(QString::fromUtf8(F.Name));
    }
    void Grenzwerte()
    {
        QFETCH(TFeldart, Art);
        QFETCH(QStringList, Tage);
        QFETCH(QStringList, Muster);
        // Fails for a case in Grenzwerte.h that has no patterns here.
        QVERIFY(!Muster.isEmpty());
        // One field named "Wert", so each pattern starts with it; 14 days from day 0, with the
        // period before.
        const TDaten D = Tagebuch({u"Wert"_s}, Tage);
        const QStringList L = Zeilen(AuswertungText(D, {Art}, {Tag0(), Tag0() + 13}, true));
        for (const QString& Z : L) {
            // The example of a value not evaluable quotes the value as it is.
            const QString Ohne = Z.left(Z.indexOf(u"zum Beispiel"_s));
            // "e+" catches exponent notation, which the report must not use even for 10^308.
            QVERIFY2(!Ohne.contains(u"inf"_s, Qt::CaseInsensitive) && !Ohne.contains(u"nan"_s, Qt::CaseInsensitive)
                         && !Ohne.contains(u"e+"_s),
                     qPrintable(Z));
        }
        for (const QString& M : Muster) {
            // anchoredPattern makes each pattern match a whole line.
            const QRegularExpression R(QRegularExpression::anchoredPattern(M));
            QVERIFY2(R.isValid(), qPrintable(M));
            // Lines can hold hundreds of digits, so the failure message is cut to 200 and 3000
            // characters.
            QVERIFY2(std::any_of(L.begin(), L.end(), [&](const QString& Z) { return R.match(Z).hasMatch(); }),
                     qPrintable(M.left(200) + u"\n"_s + L.join(u'\n').left(3000)));
        }
    }
};

// Creates a QCoreApplication without a GUI, then runs every slot.
QTEST_GUILESS_MAIN(TestAuswertung)
#include "TestAuswertung.moc"
