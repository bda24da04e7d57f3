/*
 * Table rows check three readers of diary text: Messwert turns a field's text into an optional
 * number whose accepted forms depend on the field kind, Uhrzeit turns a clock time into minutes
 * after midnight, and Messbereich sorts text into inside the range, HI or LO. Each _data slot
 * builds named rows that QTest feeds one at a time, through QFETCH, into the slot of the same
 * name.
 */
#include "Messwert.h"

#include "TDaten.h"
#include "Tagebuecher.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Registers TFeldart with the meta-type system so it can be a QTest column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(TFeldart)

class TestMesswert : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void MesswertLesen_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<TFeldart>("Art");
        QTest::addColumn<bool>("GezaehltS");
        QTest::addColumn<double>("Wert");
        // Zahl adds a row that must parse to AWert and Keine one that must be refused; Keine's 0.0
        // only fills the column.
        const auto Zahl = [](const char* AName, const QString& AText, TFeldart AArt, double AWert) {
            QTest::newRow(AName) << AText << AArt << true << AWert;
        };
        const auto Keine = [](const char* AName, const QString& AText, TFeldart AArt) {
            QTest::newRow(AName) << AText << AArt << false << 0.0;
        };
        Zahl("ganz", u"120"_s, TFeldart::BlutzuckerMgdl, 120);
        Zahl("Komma, gestutzt", u" \t5,5 "_s, TFeldart::BlutzuckerMmol, 5.5);
        Zahl("Punkt", u"7.25"_s, TFeldart::Mittelwert, 7.25);
        Zahl("Plus", u"+3"_s, TFeldart::Mittelwert, 3);
        Zahl("Minus mit Komma", u"-2,5"_s, TFeldart::Mittelwert, -2.5);
        Zahl("Komma am Ende", u"12,"_s, TFeldart::Mittelwert, 12);
        Zahl("sechzehn Ziffern", u"1234567890123,456"_s, TFeldart::Mittelwert, 1234567890123.456);
        // Sums are read only for SummeJeTag: 4 + 7,5 + 1 gives 12.5, while a sum is refused for
        // BlutzuckerMgdl, and any minus or trailing plus rejects the whole sum.
        Zahl("geteilte Dosis", u"4+7"_s, TFeldart::SummeJeTag, 11);
        Zahl("geteilte Dosis mit Blanks und Komma", u"4 + 7,5+ 1"_s, TFeldart::SummeJeTag, 12.5);
        Keine("leer", QString(), TFeldart::BlutzuckerMgdl);
        Keine("nur Blanks", u"  "_s, TFeldart::SummeJeTag);
        Keine("Summe nur je Tag", u"4+7"_s, TFeldart::BlutzuckerMgdl);
        Keine("Plus am Ende", u"4+"_s, TFeldart::SummeJeTag);
        Keine("Minus in der Summe", u"4-2"_s, TFeldart::SummeJeTag);
        Keine("Minus hinten", u"60-"_s, TFeldart::BlutzuckerMgdl);
        Keine("zwei Trenner", u"1,2,3"_s, TFeldart::Mittelwert);
        Keine("Wort", u"hoch"_s, TFeldart::BlutzuckerMgdl);
        Keine("Zahl mit Einheit", u"120 mg"_s, TFeldart::BlutzuckerMgdl);
        Keine("Vorzeichen allein", u"-"_s, TFeldart::Mittelwert);
        Keine("Uhrzeit", u"7:30"_s, TFeldart::Uhrzeit);
        // Beyond the largest double, and words a number parser might take for one.
        const QString M17 = u"17"_s + QString(307, u'0');
        // 17 digits and 292 zeros make 309 digits, exactly the largest double, which is still
        // read.
        Zahl("groesster double", u"17976931348623157"_s + QString(292, u'0'), TFeldart::Mittelwert,
             1.7976931348623157e308);
        Zahl("minus null", u"-0"_s, TFeldart::Mittelwert, -0.0);
        // A comma, 299 zeros and a 1 make 1e-300.
        Zahl("winzig", u"0,"_s + QString(299, u'0') + u"1"_s, TFeldart::Mittelwert, 1e-300);
        // 400 nines are about 1e400, beyond any double, so the text is refused.
        Keine("400 Ziffern", QString(400, u'9'), TFeldart::Mittelwert);
        Keine("65535 Ziffern", QString(65535, u'9'), TFeldart::SummeJeTag);
        // M17 is 17 and 307 zeros, 1.7e308, which fits a double; two of them add to 3.4e308, so
        // here the sum is what is refused, not a part.
        Keine("Teile ueber dem groessten double", M17 + u"+"_s + M17, TFeldart::SummeJeTag);
        Keine("nan", u"nan"_s, TFeldart::Mittelwert);
        Keine("inf", u"inf"_s, TFeldart::Mittelwert);
        Keine("minus inf", u"-inf"_s, TFeldart::SummeJeTag);
        Keine("Exponent", u"1e400"_s, TFeldart::Mittelwert);
    }
    void MesswertLesen()
    {
        QFETCH(QString, Text);
        QFETCH(TFeldart, Art);
        QFETCH(bool, GezaehltS);
        QFETCH(double, Wert);
        const std::optional<double> W = Messwert(Text, Art);
        // Refused rows compare only has_value, so the value column matters just where a number is
        // expected.
        QCOMPARE(W.has_value(), GezaehltS);
        if (GezaehltS)
            QCOMPARE(*W, Wert);
    }

    void UhrzeitLesen_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("Minute");  // −1: no time
        // One or two hour digits and exactly two minute digits, so 7:30 and 07:30 both give 7 · 60
        // + 30 = 450.
        QTest::newRow("eine Ziffer") << u"7:30"_s << 450;
        QTest::newRow("zwei Ziffern") << u"07:30"_s << 450;
        QTest::newRow("Punkt, gestutzt") << u" 7.30 "_s << 450;
        QTest::newRow("Mitternacht") << u"0:00"_s << 0;
        QTest::newRow("letzte Minute") << u"23:59"_s << 1439;
        // Hours run 0 to 23 and minutes 0 to 59, so 23:59 = 1439 is the largest result.
        QTest::newRow("Stunde 24") << u"24:00"_s << -1;
        QTest::newRow("Minute 60") << u"7:60"_s << -1;
        QTest::newRow("eine Minutenziffer") << u"7:5"_s << -1;
        QTest::newRow("ohne Trenner") << u"730"_s << -1;
        // Any text after the time rejects the whole value.
        QTest::newRow("mit Uhr") << u"7:30 Uhr"_s << -1;
        QTest::newRow("leer") << QString() << -1;
    }
    void UhrzeitLesen()
    {
        QFETCH(QString, Text);
        QFETCH(int, Minute);
        QCOMPARE(Uhrzeit(Text).value_or(-1), Minute);
    }

    // "HI" and "LO" in any case and with spaces around; a longer word or one broken is a text.
    void MessbereichLesen_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("Bereich");
        const int Innen = int(TMessbereich::Innen), Hoch = int(TMessbereich::Hoch),
                  Niedrig = int(TMessbereich::Niedrig);
        QTest::newRow("HI") << u"HI"_s << Hoch;
        QTest::newRow("hi mit Leerzeichen") << u" hi\t"_s << Hoch;
        QTest::newRow("LO") << u"LO"_s << Niedrig;
        QTest::newRow("Lo") << u"Lo"_s << Niedrig;
        QTest::newRow("HIGH") << u"HIGH"_s << Innen;
        QTest::newRow("H I") << u"H I"_s << Innen;
        QTest::newRow("L") << u"L"_s << Innen;
        QTest::newRow("leer") << QString() << Innen;
        QTest::newRow("Zahl") << u"40"_s << Innen;
    }
    void MessbereichLesen()
    {
        QFETCH(QString, Text);
        QFETCH(int, Bereich);
        QCOMPARE(int(Messbereich(Text)), Bereich);
        // The same text again as Latin-1 bytes in a QAnyStringView: Messbereich must answer alike
        // for both encodings.
        QCOMPARE(int(Messbereich(QAnyStringView(Text.toLatin1()))), Bereich);
    }
};

QTEST_GUILESS_MAIN(TestMesswert)
#include "TestMesswert.moc"
