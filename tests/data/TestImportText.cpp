/*
 * Tests the import reader with Qt Test data-driven cases. The areas covered are decoding of whole
 * buffers and of files read in pieces, ZIP detection, splitting delimited text into fields with
 * line numbers, and guessing the delimiter. It also covers reading numbers, limit words, dates and
 * clock times, choosing the day/month order for a whole file, and turning instants into Berlin
 * wall-clock time. Each X_data slot fills a table whose columns slot X fetches by name, so names
 * and types in both must agree. Results are folded into compact strings so that one QCOMPARE
 * checks a whole case. Two helpers build UTF-16 input and format a day and minute for comparison.
 */
#include "ImportLeser.h"
#include "LuUtils.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A day and minute as "yyyy-MM-dd hh:mm", to compare in the test's own terms.
QString Zeit(int ADatum, int AMinute)
{
    // TagZuDatum turns the day number into a date, and the minute of the day is split into
    // two-digit hours and minutes, so minute 1395 gives 23:15 and minute 5 gives 00:05.
    return TagZuDatum(ADatum).toString(u"yyyy-MM-dd"_s) + u' ' + QString::number(AMinute / 60).rightJustified(2, u'0')
        + u':' + QString::number(AMinute % 60).rightJustified(2, u'0');
}

// Writes a byte order mark first, the big-endian one when AGrossEndian is set, then each UTF-16
// unit as two bytes; characters beyond the BMP already come as two surrogate QChars, so pairs are
// written as two units.
QByteArray Utf16(const QString& AText, bool AGrossEndian)
{
    QByteArray Bytes = AGrossEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar C : AText) {
        // Hoch is the upper and Tief the lower byte of the unit; for 'ä' (U+00E4) they are 0x00
        // and 0xE4, written E4 00 little-endian and 00 E4 big-endian.
        const char Hoch = char(C.unicode() >> 8), Tief = char(C.unicode() & 0xFF);
        Bytes += AGrossEndian ? Hoch : Tief;
        Bytes += AGrossEndian ? Tief : Hoch;
    }
    return Bytes;
}

}  // namespace

// Qt Test runs each private slot as a test function; a slot named X_data supplies rows, and slot X
// runs once per row.
class TestImportText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void Dekodieren_data()
    {
        QTest::addColumn<QByteArray>("Bytes");
        QTest::addColumn<QString>("Text");
        // One string with non-ASCII letters and the micro sign, so every Unicode row must carry
        // characters beyond ASCII through the decoder.
        const QString Umlaut = u"Gerät;Glukose-Änderung µ"_s;
        // The UTF-8 mark comes before the text and must not appear in the result.
        QTest::newRow("UTF-8 mit BOM") << QByteArray("\xEF\xBB\xBF") + Umlaut.toUtf8() << Umlaut;
        QTest::newRow("UTF-8 ohne BOM") << Umlaut.toUtf8() << Umlaut;
        QTest::newRow("UTF-16 LE") << Utf16(Umlaut, false) << Umlaut;
        QTest::newRow("UTF-16 BE") << Utf16(Umlaut, true) << Umlaut;
        // The expected text fixes the single-byte reading as Windows-1252, so bytes from 0x80 to
        // 0x9F become the characters shown rather than control codes.
        QTest::newRow("Windows-1252") << QByteArray("Ger\xE4t \x80 \x84x\x93") << u"Gerät € „x“"_s;
        // These bytes are not valid UTF-8 as they stand, so the whole buffer must fall back to the
        // single-byte reading.
        QTest::newRow("Latin-1-Bytes, die kein UTF-8 sind") << QByteArray("\xC4\x20\xFC") << u"Ä ü"_s;
        QTest::newRow("ASCII") << QByteArray("a,b\r\n") << u"a,b\r\n"_s;
        QTest::newRow("leer") << QByteArray() << QString();
    }
    void Dekodieren()
    {
        QFETCH(QByteArray, Bytes);
        QFETCH(QString, Text);
        // ImportDekodieren works on the complete buffer at once; the piecewise tests below use it
        // as their reference.
        QCOMPARE(ImportDekodieren(Bytes), Text);
    }

    // Read from a file in small pieces, the text is the same as from all its bytes at once, wherever
    // a piece ends: inside a UTF-8 sequence, inside a UTF-16 unit or pair, just after the mark, and
    // where the first byte that is not UTF-8 comes only after the first pieces.
    void Stueckweise_data()
    {
        QTest::addColumn<QByteArray>("Bytes");
        // Stueck is the size of each read from the file, passed as the last argument of
        // ImportDateiDekodieren; small values force splits at the places the row names describe.
        QTest::addColumn<qsizetype>("Stueck");
        QTest::addColumn<QString>("Text");  // null: only as ImportDekodieren
        // The emoji lies outside the BMP, so it is four bytes in UTF-8 after six ASCII bytes and a
        // surrogate pair in UTF-16; pieces of 7 or 1 bytes cut through it.
        const QString Emoji = u"abcdef\U0001F600;Gerät"_s;
        // With 4-byte pieces the first read holds "Ger" and only the first byte of 'ä', so the
        // decoder must carry the partial sequence into the next read.
        QTest::newRow("UTF-8 im Zeichen geteilt") << u"Gerät;Wert"_s.toUtf8() << qsizetype(4) << u"Gerät;Wert"_s;
        QTest::newRow("UTF-8 in vier Bytes geteilt") << Emoji.toUtf8() << qsizetype(7) << Emoji;
        QTest::newRow("UTF-8 Byte für Byte") << Emoji.toUtf8() << qsizetype(1) << Emoji;
        // The 3-byte UTF-8 mark fills the first piece exactly.
        QTest::newRow("nach dem BOM geteilt")
            << QByteArray("\xEF\xBB\xBF") + u"Gerät"_s.toUtf8() << qsizetype(3) << u"Gerät"_s;
        // The mark takes bytes 0 to 2, 'G' byte 3 and 'ä' bytes 4 and 5, so the first 5-byte piece
        // ends inside 'ä'.
        QTest::newRow("BOM, im Zeichen geteilt")
            << QByteArray("\xEF\xBB\xBF") + u"Gä;ö"_s.toUtf8() << qsizetype(5) << u"Gä;ö"_s;
        // A null expected text means the row only checks agreement with ImportDekodieren on all
        // bytes, here with a second mark after the first.
        QTest::newRow("BOM zweimal") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                   "a")
                                     << qsizetype(2) << QString();
        // After the mark come a byte that is not valid UTF-8 and an end inside a sequence; again
        // only agreement with the whole-buffer decoder is required.
        QTest::newRow("BOM, Fehler und Ende im Zeichen") << QByteArray("\xEF\xBB\xBF"
                                                                       "a\xFF"
                                                                       "b\xE2\x82")
                                                         << qsizetype(2) << QString();
        // A file of only the mark yields a non-null empty expected text, so it is also compared
        // directly.
        QTest::newRow("BOM allein") << QByteArray("\xEF\xBB\xBF") << qsizetype(2) << QString(u""_s);
        QTest::newRow("UTF-16 LE in der Einheit geteilt") << Utf16(Emoji, false) << qsizetype(7) << Emoji;
        // The mark takes 2 bytes and "ab" 4 more, so the first 8-byte piece ends between the two
        // surrogate units of the emoji.
        QTest::newRow("UTF-16 LE im Paar geteilt")
            << Utf16(u"ab\U0001F600c"_s, false) << qsizetype(8) << u"ab\U0001F600c"_s;
        QTest::newRow("UTF-16 BE Byte für Byte") << Utf16(Emoji, true) << qsizetype(1) << Emoji;
        // An odd trailing byte after UTF-16 text is dropped: only "ab" is expected.
        QTest::newRow("UTF-16 mit halbem Zeichen am Ende") << Utf16(u"ab"_s, false) + 'c' << qsizetype(3) << u"ab"_s;
        // The first three 4-byte pieces are plain ASCII and 0xE4 first appears at offset 15, in
        // the fourth piece, yet the result must equal reading all bytes as Windows-1252.
        QTest::newRow("Windows-1252 nach dem ersten Stück")
            << QByteArray("Datum;Wert\r\nGer\xE4t \x80") << qsizetype(4) << u"Datum;Wert\r\nGerät €"_s;
        // The first piece ends on a byte that could start a UTF-8 sequence, but the next byte 'x'
        // does not continue it, so the file is read single-byte and 0xC3 becomes 'Ã'.
        QTest::newRow("Windows-1252 über die Grenze") << QByteArray("abcd\xC3x") << qsizetype(5) << u"abcdÃx"_s;
        QTest::newRow("Windows-1252 mit halbem Zeichen am Ende")
            << QByteArray("abcdef\xC3") << qsizetype(4) << u"abcdefÃ"_s;
        // Two bytes are fewer than the UTF-8 mark; read one at a time, they must still decode.
        QTest::newRow("ASCII kürzer als der Kopf") << QByteArray("ab") << qsizetype(1) << u"ab"_s;
        QTest::newRow("leer") << QByteArray() << qsizetype(4) << QString(u""_s);
    }
    void Stueckweise()
    {
        QFETCH(QByteArray, Bytes);
        QFETCH(qsizetype, Stueck);
        QFETCH(QString, Text);
        QTemporaryDir Ordner;
        const QString Pfad = Ordner.filePath(u"export.csv"_s);
        QFile F(Pfad);
        // Each row writes its bytes to a fresh temporary directory, which is removed when Ordner
        // goes out of scope.
        QVERIFY(F.open(QIODevice::WriteOnly) && F.write(Bytes) == Bytes.size());
        F.close();
        // Gelesen and Zip start as "vorher" and true, so a call that left them untouched would
        // fail the checks below.
        QString Gelesen = u"vorher"_s;
        bool Zip = true;
        QString Fehler;
        // ImportDateiDekodieren reports success by its return value and passes back the text, the
        // ZIP flag and an error message through its arguments.
        QVERIFY(ImportDateiDekodieren(Pfad, Gelesen, Zip, &Fehler, Stueck));
        QCOMPARE(Fehler, QString());
        QVERIFY(!Zip);
        // The piecewise result must equal the whole-buffer decode for every row; the literal
        // comparison follows only when Text is not null.
        QCOMPARE(Gelesen, ImportDekodieren(Bytes));
        if (!Text.isNull())
            QCOMPARE(Gelesen, Text);
    }

    // A ZIP archive is known by its first bytes, even when they come in pieces; nothing is decoded.
    void StueckweiseZip_data()
    {
        QTest::addColumn<QByteArray>("Bytes");
        QTest::addColumn<bool>("Zip");
        // The first row begins with the ZIP local file header signature, followed by bytes that
        // look like a UTF-16 mark but must not be decoded.
        QTest::newRow("Archiv") << QByteArray("PK\x03\x04\x14\x00\xFF\xFE") << true;
        // The length 8 is given because the literal holds NUL bytes, at which QByteArray's
        // constructor would otherwise stop.
        QTest::newRow("leeres Archiv") << QByteArray("PK\x05\x06\0\0\0\0", 8) << true;
        // Three bytes are too few for the signature, and the signature one byte later does not
        // count, since it must start the file.
        QTest::newRow("zu kurz") << QByteArray("PK\x03") << false;
        QTest::newRow("PK weiter hinten") << QByteArray("aPK\x03\x04") << false;
    }
    void StueckweiseZip()
    {
        QFETCH(QByteArray, Bytes);
        QFETCH(bool, Zip);
        QTemporaryDir Ordner;
        const QString Pfad = Ordner.filePath(u"export.zip"_s);
        QFile F(Pfad);
        QVERIFY(F.open(QIODevice::WriteOnly) && F.write(Bytes) == Bytes.size());
        F.close();
        QString Text;
        // IstZip starts opposite to the expected value, so the test shows the call sets it in both
        // directions.
        bool IstZip = !Zip;
        // A null error pointer is passed, and the 1-byte pieces make the signature arrive over
        // four reads.
        QVERIFY(ImportDateiDekodieren(Pfad, Text, IstZip, nullptr, 1));
        QCOMPARE(IstZip, Zip);
        // For an archive the text must stay null; otherwise it equals the normal decode.
        QCOMPARE(Text, Zip ? QString() : ImportDekodieren(Bytes));
        // Whole-buffer detection by ImportIstZip must agree with the piecewise result.
        QCOMPARE(ImportIstZip(Bytes), Zip);
    }

    void Tabelle_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Trenner");
        // Each row: its line, then its fields parted by '|'.
        QTest::addColumn<QStringList>("Zeilen");
        QTest::newRow("CR LF") << u"a,b\r\nc,d\r\n"_s << u","_s << QStringList{u"1:a|b"_s, u"2:c|d"_s};
        QTest::newRow("LF, ohne letztes Zeilenende") << u"a,b\nc,d"_s << u","_s << QStringList{u"1:a|b"_s, u"2:c|d"_s};
        QTest::newRow("CR") << u"a;b\rc;d\r"_s << u";"_s << QStringList{u"1:a|b"_s, u"2:c|d"_s};
        QTest::newRow("CR CR LF ist ein Zeilenende")
            << u"a,b\r\r\nc,d\r\r\ne,f"_s << u","_s << QStringList{u"1:a|b"_s, u"2:c|d"_s, u"3:e|f"_s};
        QTest::newRow("leere Zeilen zählen mit")
            << u"a\n\n\nb\r\n\r\nc"_s << u","_s << QStringList{u"1:a"_s, u"4:b"_s, u"6:c"_s};
        // Quoted fields keep delimiters, so "72,0" stays one field.
        QTest::newRow("Trenner in Anführung") << u"\"72,0\",\"a;b\",x"_s << u","_s << QStringList{u"1:72,0|a;b|x"_s};
        QTest::newRow("verdoppelte Anführung")
            << u"\"sagt \"\"hallo\"\"\";2"_s << u";"_s << QStringList{u"1:sagt \"hallo\"|2"_s};
        QTest::newRow("Notiz mit Zeilenumbruch") << u"1,\"erste\r\nzweite\",x\r\n2,y,z\r\n"_s << u","_s
                                                 << QStringList{u"1:1|erste\nzweite|x"_s, u"3:2|y|z"_s};
        QTest::newRow("Notiz mit CR CR LF")
            << u"1,\"a\r\r\nb\"\r\r\n2,c"_s << u","_s << QStringList{u"1:1|a\nb"_s, u"3:2|c"_s};
        QTest::newRow("Notiz mit LF") << u"1\t\"a\nb\nc\"\n2\tx"_s << u"\t"_s
                                      << QStringList{u"1:1|a\nb\nc"_s, u"4:2|x"_s};
        // A delimiter at the end of a line gives an empty last field, so ";" alone gives two empty
        // fields.
        QTest::newRow("leere Felder und Trenner am Ende")
            << u";;x;\n;"_s << u";"_s << QStringList{u"1:||x|"_s, u"2:|"_s};
        // Text after a closing quote is appended to the field: "ab" followed by c reads as abc.
        QTest::newRow("Text nach der schließenden Anführung") << u"\"ab\"c,d"_s << u","_s << QStringList{u"1:abc|d"_s};
        // An unclosed quote runs to the end of the text and keeps the line break.
        QTest::newRow("abgeschnittene Anführung") << u"a,\"bc\nd"_s << u","_s << QStringList{u"1:a|bc\nd"_s};
        // A quote that does not begin a field is kept as an ordinary character.
        QTest::newRow("Anführung mitten im Feld ist ein Zeichen")
            << u"5\"3,x"_s << u","_s << QStringList{u"1:5\"3|x"_s};
    }
    void Tabelle()
    {
        QFETCH(QString, Text);
        QFETCH(QString, Trenner);
        QFETCH(QStringList, Zeilen);
        // Naechste moves to the next record and returns false at the end; Felder and Zeile then
        // describe that record, Zeile being the line on which it starts.
        TTabellenLeser Leser(Text, Trenner.front());
        QStringList Gelesen;
        while (Leser.Naechste()) {
            QStringList Felder;
            // Each field arrives as a QStringView and is copied into a QString to build the joined
            // row.
            for (const QStringView Feld : Leser.Felder())
                Felder += Feld.toString();
            Gelesen += QString::number(Leser.Zeile()) + u':' + Felder.join(u'|');
        }
        QCOMPARE(Gelesen, Zeilen);
    }

    void ZeilentextWieGeschrieben()
    {
        // Text gives the record's source as written, with quotes and the CR LF inside them but
        // without its final line end; Feld gives an empty view for an index below zero or past the
        // last field.
        const QString Text = u"a,\"b\r\nc\"\r\nx,y"_s;
        TTabellenLeser Leser(Text, u',');
        QVERIFY(Leser.Naechste());
        QCOMPARE(Leser.Text().toString(), u"a,\"b\r\nc\""_s);
        QVERIFY(Leser.Naechste());
        QCOMPARE(Leser.Text().toString(), u"x,y"_s);
        QCOMPARE(Leser.Feld(5).toString(), QString());
        QCOMPARE(Leser.Feld(-1).toString(), QString());
        // After the last record Naechste returns false.
        QVERIFY(!Leser.Naechste());
    }

    void Trenner_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Trenner");
        // The comma must win although the first line has only one.
        QTest::newRow("Komma") << u"Glucose Data,Generated on\nDevice,Serial Number,Device Timestamp\n"_s << u","_s;
        // Each line has three semicolons, and the decimal commas in the values must not outvote
        // them.
        QTest::newRow("Strichpunkt mit Dezimalkomma")
            << u"Index;Date;Time;BG\n69,00000;2026/07/04;22:48:05;5,4\n"_s << u";"_s;
        // Each line has two semicolons against four commas, all inside quotes, so only skipping
        // quoted text gives ';'.
        QTest::newRow("Strichpunkt, Kommas in Anführung")
            << u"\"Index\";\"Zeit\";\"Wert\"\n\"1\";\"a,b,c,d\";\"7,2\"\n"_s << u";"_s;
        QTest::newRow("Tabulator") << u"2014-07-19T14:49:15Z\t1405781355000\t120\tFlat\n"_s << u"\t"_s;
        // A line without any delimiter falls back to the comma.
        QTest::newRow("keiner") << u"nur ein Wort\n"_s << u","_s;
    }
    void Trenner()
    {
        QFETCH(QString, Text);
        QFETCH(QString, Trenner);
        QCOMPARE(TrennerFinden(Text), Trenner.front());
    }

    void Zahlen_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<bool>("Gelesen");
        QTest::addColumn<double>("Wert");
        // ZahlLesen accepts one decimal comma or point, an optional minus sign and outer spaces,
        // and returns no value otherwise.
        QTest::newRow("Dezimalkomma") << u"11,8"_s << true << 11.8;
        QTest::newRow("Dezimalpunkt") << u"11.8"_s << true << 11.8;
        QTest::newRow("Komma null") << u"72,0"_s << true << 72.0;
        QTest::newRow("viele Nullen") << u"69,00000"_s << true << 69.0;
        QTest::newRow("ganz") << u"8"_s << true << 8.0;
        QTest::newRow("Leerzeichen") << u" 4.40 "_s << true << 4.4;
        QTest::newRow("negativ") << u"-0,5"_s << true << -0.5;
        QTest::newRow("ohne Ziffer vor dem Komma") << u",25"_s << true << 0.25;
        QTest::newRow("klein") << u"1,1"_s << true << 1.1;
        QTest::newRow("führende Nullen") << u"007,50"_s << true << 7.5;
        // Digits beyond a 64-bit integer still parse; QCOMPARE compares doubles with a fuzzy
        // tolerance.
        QTest::newRow("viele Stellen") << u"1234567890123456789012,5"_s << true << 1234567890123456789012.5;
        // A thousands point together with a decimal comma is rejected, not guessed.
        QTest::newRow("zwei Trenner") << u"1.234,5"_s << false << 0.0;
        QTest::newRow("Einheit") << u"4 E"_s << false << 0.0;
        QTest::newRow("leer") << QString() << false << 0.0;
        QTest::newRow("nur Komma") << u","_s << false << 0.0;
        // Exponent notation is not accepted.
        QTest::newRow("Exponent") << u"1e5"_s << false << 0.0;
        QTest::newRow("Wort") << u"High"_s << false << 0.0;
        QTest::newRow("Vorzeichen allein") << u"-"_s << false << 0.0;
    }
    void Zahlen()
    {
        QFETCH(QString, Text);
        QFETCH(bool, Gelesen);
        QFETCH(double, Wert);
        const std::optional<double> Zahl = ZahlLesen(Text);
        QCOMPARE(Zahl.has_value(), Gelesen);
        if (Gelesen)
            QCOMPARE(*Zahl, Wert);
    }

    void Grenzwerte_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("Grenze");
        // GrenzwertLesen takes High, Hoch, HI or Low, Niedrig, LO in any case and with outer
        // spaces; anything else, even a longer word beginning with one of them, is Keiner.
        QTest::newRow("High") << u"High"_s << int(TGrenzwert::Hoch);
        QTest::newRow("Hoch") << u"Hoch"_s << int(TGrenzwert::Hoch);
        QTest::newRow("HI") << u" hi "_s << int(TGrenzwert::Hoch);
        QTest::newRow("Low") << u"LOW"_s << int(TGrenzwert::Niedrig);
        QTest::newRow("Niedrig") << u"Niedrig"_s << int(TGrenzwert::Niedrig);
        QTest::newRow("LO") << u"LO"_s << int(TGrenzwert::Niedrig);
        QTest::newRow("Zahl") << u"40"_s << int(TGrenzwert::Keiner);
        QTest::newRow("Höher") << u"Higher"_s << int(TGrenzwert::Keiner);
    }
    void Grenzwerte()
    {
        QFETCH(QString, Text);
        QFETCH(int, Grenze);
        QCOMPARE(int(GrenzwertLesen(Text)), Grenze);
    }

    void Zeitpunkte_data()
    {
        QTest::addColumn<QString>("Text");
        // "Jahr/Erster/Zweiter Folge Minute", Folge o(ffen), t(ag zuerst), m(onat zuerst); Zone in s;
        // empty when the text is not a date.
        QTest::addColumn<QString>("Teile");
        // Dashed forms keep order o even when one part exceeds 12; the choice is left to
        // TImportSammler over the whole file, and 23:15 is minute 1395.
        QTest::newRow("dd-mm-yyyy") << u"20-12-2021 23:15"_s << u"2021/20/12 o 1395"_s;
        QTest::newRow("mm-dd-yyyy") << u"12-20-2021 23:15"_s << u"2021/12/20 o 1395"_s;
        QTest::newRow("PM") << u"20-12-2021 11:15 PM"_s << u"2021/20/12 o 1395"_s;
        // 12 AM is midnight, giving minute 5, and 12 PM is noon, giving 12·60+5 = 725.
        QTest::newRow("AM um Mitternacht") << u"12-20-2021 12:05 AM"_s << u"2021/12/20 o 5"_s;
        QTest::newRow("PM zu Mittag") << u"12-20-2021 12:05 pm"_s << u"2021/12/20 o 725"_s;
        QTest::newRow("yyyy-mm-dd") << u"2021-12-20 23:15"_s << u"2021/12/20 m 1395"_s;
        // Dotted dates are fixed as day first (t) and year-first dates as month first (m); leading
        // zeros disappear from the parts.
        QTest::newRow("dd.mm.yyyy") << u"22.06.2026 07:19"_s << u"2026/22/6 t 439"_s;
        // The two-digit year 26 gives 2026, and a missing time gives minute -1.
        QTest::newRow("dd.mm.yy ohne Zeit") << u"16.01.26"_s << u"2026/16/1 t -1"_s;
        QTest::newRow("yyyy/mm/dd") << u"2026/07/04"_s << u"2026/7/4 m -1"_s;
        // Seconds are dropped: 22:48:59 is 22·60+48 = 1368.
        QTest::newRow("Sekunden") << u"2026-07-04 22:48:59"_s << u"2026/7/4 m 1368"_s;
        QTest::newRow("ISO mit T") << u"2026-07-04T22:48:05"_s << u"2026/7/4 m 1368"_s;
        // 'Z' sets MitZone with offset 0, and the milliseconds are ignored.
        QTest::newRow("ISO mit Z und Millisekunden") << u"2014-07-19T14:49:15.000Z"_s << u"2014/7/19 m 889 Z0"_s;
        // Offsets are kept in seconds: +01:00 gives 3600, and -0530 gives -(5·3600+30·60) =
        // -19800.
        QTest::newRow("ISO mit Versatz") << u"2026-03-29T01:30:00+01:00"_s << u"2026/3/29 m 90 Z3600"_s;
        QTest::newRow("ISO mit Versatz ohne Doppelpunkt") << u"2026-03-29T01:30-0530"_s << u"2026/3/29 m 90 Z-19800"_s;
        QTest::newRow("US mit Schrägstrich") << u"07/19/2014 10:49:15 AM"_s << u"2014/7/19 o 649"_s;
        QTest::newRow("zweistellig mit Schrägstrich") << u"11/18/19 15:20"_s << u"2019/11/18 o 920"_s;
        // A month name fixes the order as m, with the day taken from the following number; 9:42:20
        // AM is minute 582.
        QTest::newRow("Monatsname") << u"Aug 7, 2017"_s << u"2017/8/7 m -1"_s;
        QTest::newRow("Monatsname mit Zeit") << u"Aug 7, 2017 9:42:20 AM"_s << u"2017/8/7 m 582"_s;
        QTest::newRow("deutscher Monatsname") << u"Mär 3, 2026"_s << u"2026/3/3 m -1"_s;
        QTest::newRow("Leerzeichen außen") << u"  2026-07-04 08:00 "_s << u"2026/7/4 m 480"_s;
        // From here on each text must give no value: an out-of-range clock, an hour over 12 with
        // PM, trailing words, mixed separators, a three-digit year, day zero, a word or digits
        // alone.
        QTest::newRow("Stunde 24") << u"2026-07-04 24:00"_s << QString();
        QTest::newRow("Minute 60") << u"2026-07-04 08:60"_s << QString();
        QTest::newRow("13 PM") << u"20-12-2021 13:15 PM"_s << QString();
        QTest::newRow("Rest dahinter") << u"2026-07-04 08:00 Uhr"_s << QString();
        QTest::newRow("gemischte Trenner") << u"20-12.2021"_s << QString();
        QTest::newRow("dreistelliges Jahr") << u"20-12-202"_s << QString();
        QTest::newRow("Tag null") << u"00.12.2021"_s << QString();
        QTest::newRow("kein Datum") << u"Device"_s << QString();
        QTest::newRow("Zahl") << u"1405781355000"_s << QString();
        QTest::newRow("leer") << QString() << QString();
    }
    void Zeitpunkte()
    {
        QFETCH(QString, Text);
        QFETCH(QString, Teile);
        const std::optional<TZeitText> Zeit = ZeitpunktLesen(Text);
        // An empty Teile column means ZeitpunktLesen must return no value.
        QCOMPARE(Zeit.has_value(), !Teile.isEmpty());
        if (!Zeit)
            return;
        const char16_t Folge = Zeit->Folge == TTagMonat::Offen ? u'o'
            : Zeit->Folge == TTagMonat::TagZuerst              ? u't'
                                                               : u'm';
        QString Gelesen = u"%1/%2/%3 %4 %5"_s.arg(Zeit->Jahr)
                              .arg(Zeit->Erster)
                              .arg(Zeit->Zweiter)
                              .arg(QChar(Folge))
                              .arg(Zeit->Minute);
        // The zone part is added only when present, so rows without " Z" also check that MitZone
        // is false.
        if (Zeit->MitZone)
            Gelesen += u" Z"_s + QString::number(Zeit->Versatz);
        QCOMPARE(Gelesen, Teile);
    }

    void Uhrzeiten_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("Minute");
        // UhrzeitLesen returns minutes after midnight, or -1 when the text is not a whole clock
        // time; seconds are dropped, so 7:05:59 gives 425.
        QTest::newRow("HH:MM") << u"23:15"_s << 1395;
        QTest::newRow("H:MM:SS") << u"7:05:59"_s << 425;
        QTest::newRow("PM") << u"11:15 PM"_s << 1395;
        QTest::newRow("AM Mitternacht") << u"12:00 AM"_s << 0;
        QTest::newRow("Mitternacht") << u"00:00"_s << 0;
        QTest::newRow("ohne Minute") << u"7"_s << -1;
        // A one-digit minute and trailing words are rejected.
        QTest::newRow("einstellige Minute") << u"7:5"_s << -1;
        QTest::newRow("Rest") << u"7:05 Uhr"_s << -1;
        QTest::newRow("leer") << QString() << -1;
    }
    void Uhrzeiten()
    {
        QFETCH(QString, Text);
        QFETCH(int, Minute);
        QCOMPARE(UhrzeitLesen(Text), Minute);
    }

    // The order of day and month, decided over all dates of a file.
    void TagMonat_data()
    {
        QTest::addColumn<QStringList>("Daten");
        QTest::addColumn<int>("Sprache");
        QTest::addColumn<int>("Aufruf");
        // The readings' times in the file's order, or "?Text Tag Monat" for a question; then the
        // unreadable rows as "!count:line".
        QTest::addColumn<QStringList>("Ergebnis");
        // Sprache and Aufruf are the fallbacks passed to Abschliessen; the rows show the file's
        // own evidence winning first, then Sprache, then Aufruf.
        const int Offen = int(TTagMonat::Offen), Tag = int(TTagMonat::TagZuerst), Monat = int(TTagMonat::MonatZuerst);
        // 20-12 can only be day first, and that choice is applied back to 03-04, read earlier,
        // giving 3 April.
        QTest::newRow("erster Teil über 12: Tag zuerst, auch für spätere Zeilen")
            << QStringList{u"03-04-2026 08:00"_s, u"20-12-2021 23:15"_s} << Offen << Offen
            << QStringList{u"2026-04-03 08:00"_s, u"2021-12-20 23:15"_s, u"!0:0"_s};
        QTest::newRow("zweiter Teil über 12: Monat zuerst, auch für frühere Zeilen")
            << QStringList{u"03-04-2026 08:00"_s, u"12-20-2021 11:15 PM"_s} << Offen << Tag
            << QStringList{u"2026-03-04 08:00"_s, u"2021-12-20 23:15"_s, u"!0:0"_s};
        QTest::newRow("offen, die Sprache entscheidet")
            << QStringList{u"03-04-2026 08:00"_s} << Tag << Monat << QStringList{u"2026-04-03 08:00"_s, u"!0:0"_s};
        QTest::newRow("offen, der Aufruf entscheidet")
            << QStringList{u"03-04-2026 08:00"_s} << Offen << Monat << QStringList{u"2026-03-04 08:00"_s, u"!0:0"_s};
        // With no evidence and no fallback, Mehrdeutig holds the first text whose parts differ,
        // with day 3 and month 4, and no values are stored.
        QTest::newRow("offen: gefragt, kein Wert")
            << QStringList{u"05-05-2026 08:00"_s, u"03-04-2026 08:00"_s, u"04-03-2026 09:00"_s} << Offen << Offen
            << QStringList{u"?03-04-2026 3 4"_s, u"!0:0"_s};
        // When day and month are equal both orders give the same date, so nothing is asked.
        QTest::newRow("Tag gleich Monat: nichts zu fragen")
            << QStringList{u"05-05-2026 08:00"_s, u"06/06/2026 09:00"_s} << Offen << Offen
            << QStringList{u"2026-05-05 08:00"_s, u"2026-06-06 09:00"_s, u"!0:0"_s};
        QTest::newRow("widersprüchlich: die Mehrheit gilt, der Rest ist unlesbar")
            << QStringList{u"13-01-2026 08:00"_s, u"01-14-2026 08:00"_s, u"15-01-2026 08:00"_s} << Offen << Offen
            << QStringList{u"2026-01-13 08:00"_s, u"2026-01-15 08:00"_s, u"!1:2"_s};
        QTest::newRow("widersprüchlich, mehrere: alle gezählt, die erste genannt")
            << QStringList{u"01-14-2026 08:00"_s, u"13-01-2026 08:00"_s, u"31-02-2025 08:00"_s,
                           u"01-16-2026 08:00"_s, u"15-01-2026 08:00"_s, u"17-01-2026 08:00"_s}
            << Offen << Offen
            << QStringList{u"2026-01-13 08:00"_s, u"2026-01-15 08:00"_s, u"2026-01-17 08:00"_s, u"!3:1"_s};
        // A date that does not exist is unreadable even when day first is clear.
        QTest::newRow("31. Februar ist unlesbar") << QStringList{u"31-02-2025 08:00"_s, u"28-02-2025 08:00"_s} << Offen
                                                  << Offen << QStringList{u"2025-02-28 08:00"_s, u"!1:1"_s};
        QTest::newRow("unlesbare Zeile zwischen wartenden: die übrigen behalten ihr Datum")
            << QStringList{u"03-04-2026 08:00"_s, u"31-02-2025 08:00"_s, u"04-03-2026 09:00"_s, u"20-12-2021 23:15"_s}
            << Offen << Offen
            << QStringList{u"2026-04-03 08:00"_s, u"2026-03-04 09:00"_s, u"2021-12-20 23:15"_s, u"!1:2"_s};
        // The zoned 08:00+02:00 becomes 06:00 in the UTC zone given to the collector, while the
        // unzoned times keep their wall time.
        QTest::newRow("wartend mit Zone neben wartenden ohne")
            << QStringList{u"03-04-2026 08:00+02:00"_s, u"05-04-2026 10:00"_s, u"13-04-2026 07:00"_s} << Offen << Offen
            << QStringList{u"2026-04-03 06:00"_s, u"2026-04-05 10:00"_s, u"2026-04-13 07:00"_s, u"!0:0"_s};
        QTest::newRow("eindeutige Formen fragen nie")
            << QStringList{u"03.04.2026 08:00"_s, u"2026-04-03 09:00"_s} << Offen << Offen
            << QStringList{u"2026-04-03 08:00"_s, u"2026-04-03 09:00"_s, u"!0:0"_s};
        // A date without a time of day is counted as unreadable.
        QTest::newRow("ohne Uhrzeit unlesbar") << QStringList{u"2026-04-03"_s, u"2026-04-03 09:00"_s} << Offen << Offen
                                               << QStringList{u"2026-04-03 09:00"_s, u"!1:1"_s};
    }
    void TagMonat()
    {
        QFETCH(QStringList, Daten);
        QFETCH(int, Sprache);
        QFETCH(int, Aufruf);
        QFETCH(QStringList, Ergebnis);
        // The collector lives only in this block, so it is gone before Datei is read.
        TImportDatei Datei;
        {
            TImportSammler Sammler(Datei, QTimeZone::utc());
            for (int I = 0; I < Daten.size(); ++I) {
                const std::optional<TZeitText> Zeit = ZeitpunktLesen(Daten[I]);
                QVERIFY2(Zeit, qPrintable(Daten[I]));
                TImportWert Wert;
                Wert.Art = TImportArt::Streifen;
                // Each value gets a distinct number and its 1-based line, which UnlesbarZeile
                // refers to.
                Wert.Wert = 100 + I;
                Sammler.Wert(*Zeit, Wert, I + 1, Daten[I]);
            }
            Sammler.Abschliessen(TTagMonat(Sprache), TTagMonat(Aufruf));
        }
        QStringList Gelesen;
        if (!Datei.Mehrdeutig.isEmpty())
            Gelesen += u"?%1 %2 %3"_s.arg(Datei.Mehrdeutig).arg(Datei.MehrdeutigTag).arg(Datei.MehrdeutigMonat);
        for (const TImportWert& Wert : Datei.Werte)
            Gelesen += Zeit(Wert.Datum, Wert.Minute);
        // The count and line of unreadable rows always come last, so rows without failures check
        // for 0:0.
        Gelesen += u"!%1:%2"_s.arg(Datei.Unlesbar).arg(Datei.UnlesbarZeile);
        QCOMPARE(Gelesen, Ergebnis);
        // UnlesbarText must be the source text of the named line; the line is 1-based, hence the
        // -1.
        if (Datei.Unlesbar)
            QCOMPARE(Datei.UnlesbarText, Daten[Datei.UnlesbarZeile - 1]);
    }

    // UTC (Nightscout) as the wall-clock time of Berlin, over both changes of the clock.
    void Ortszeit_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Ortszeit");
        // Berlin is UTC+1 in winter and UTC+2 in summer, so 07:00Z shows 08:00 and 09:00.
        QTest::newRow("Winter") << u"2026-01-15T07:00:00Z"_s << u"2026-01-15 08:00"_s;
        QTest::newRow("Sommer") << u"2026-07-15T07:00:00.123Z"_s << u"2026-07-15 09:00"_s;
        QTest::newRow("Mitternacht wechselt den Tag") << u"2026-07-14T22:30:00Z"_s << u"2026-07-15 00:30"_s;
        // At the spring change the clock jumps from 01:59 straight to 03:00 local.
        QTest::newRow("vor der Umstellung im Frühjahr") << u"2026-03-29T00:59:00Z"_s << u"2026-03-29 01:59"_s;
        QTest::newRow("nach der Umstellung im Frühjahr") << u"2026-03-29T01:00:00Z"_s << u"2026-03-29 03:00"_s;
        // In autumn both 00:30Z and 01:30Z show 02:30, since that hour is repeated.
        QTest::newRow("Herbst, erste 02:30") << u"2026-10-25T00:30:00Z"_s << u"2026-10-25 02:30"_s;
        QTest::newRow("Herbst, zweite 02:30") << u"2026-10-25T01:30:00Z"_s << u"2026-10-25 02:30"_s;
        // +01:00 is first turned into the instant 07:00Z, then shown as 08:00 Berlin winter time.
        QTest::newRow("mit Versatz") << u"2026-01-15T08:00:00+01:00"_s << u"2026-01-15 08:00"_s;
        // Without a zone the wall time is kept as written, even 02:30 on the day the clocks skip
        // it.
        QTest::newRow("ohne Zone bleibt die Wanduhr") << u"2026-03-29T02:30:00"_s << u"2026-03-29 02:30"_s;
    }
    void Ortszeit()
    {
        QFETCH(QString, Text);
        QFETCH(QString, Ortszeit);
        TOrtszeit Ort(QTimeZone("Europe/Berlin"));
        // Twice, so the remembered offset is used as well as asked for.
        for (int Runde = 0; Runde < 2; ++Runde) {
            const std::optional<TZeitText> Zeit = ZeitpunktLesen(Text);
            QVERIFY(Zeit);
            // ZeitAufloesen yields a day and minute pair or no value; Offen is enough because
            // these forms already fix the order.
            const auto Ergebnis = ZeitAufloesen(*Zeit, TTagMonat::Offen, Ort);
            QVERIFY(Ergebnis);
            // The :: prefix reaches the namespace helper, which the local variable Zeit hides
            // here.
            QCOMPARE(::Zeit(Ergebnis->first, Ergebnis->second), Ortszeit);
        }
    }

    void OrtszeitNacheinander()
    {
        // One object over a year: the remembered offset must give way at each change.
        TOrtszeit Ort(QTimeZone("Europe/Berlin"));
        // The walk starts at 1 January 2026 UTC and steps 3 hours 1 minute at a time, so over 366
        // days it hits varying minutes and both clock changes, checking each result against Qt's
        // own Berlin conversion.
        const qint64 Anfang = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        const QTimeZone Berlin("Europe/Berlin");
        for (qint64 Ms = Anfang; Ms < Anfang + 366LL * 86400000; Ms += 3LL * 3600000 + 60000) {
            const QDateTime Erwartet = QDateTime::fromMSecsSinceEpoch(Ms, Berlin);
            // Ortszeit takes milliseconds since the epoch and returns a day and a minute.
            const auto [Tag, Minute] = Ort.Ortszeit(Ms);
            QCOMPARE(Zeit(Tag, Minute), Erwartet.toString(u"yyyy-MM-dd hh:mm"_s));
        }
    }
};

// QTEST_GUILESS_MAIN builds main with only a core application, and the moc include supplies the
// meta-object code for the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestImportText)
#include "TestImportText.moc"
