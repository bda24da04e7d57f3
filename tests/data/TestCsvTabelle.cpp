// The table for spreadsheets, without a window: its bytes case by case.

#include "CsvTabelle.h"
#include "TDaten.h"

#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A day as a test gives it. Datum is the day number, which prints as 01.01.2015 for 42005, and
// each inner list holds one entry's values in field order.
struct TTagAngabe {
    int Datum;
    QString Kommentar;
    QList<QStringList> Eintraege;
};

// The days as they are given, not padded to the field names: the table must not rely on it.
std::shared_ptr<TDaten> Tagebuch(const QStringList& AFelder, const QList<TTagAngabe>& ATage)
{
    // shared_ptr lets the data rows carry a diary, whose days Liste holds as unique_ptr, without
    // copying it.
    auto D = std::make_shared<TDaten>();
    D->Felder = AFelder;
    for (const TTagAngabe& A : ATage) {
        auto T = std::make_unique<TTag>(A.Datum);
        T->Kommentar = A.Kommentar;
        // Entries are added with as many values as given, whether fewer or more than there are
        // fields.
        for (const QStringList& E : A.Eintraege)
            T->Add(E);
        D->Liste.push_back(std::move(T));
    }
    return D;
}

}

// Needed for addColumn and QFETCH of this type.
Q_DECLARE_METATYPE(std::shared_ptr<TDaten>)

class TestCsvTabelle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void Feld_data()
    {
        QTest::addColumn<QString>("Wert");
        QTest::addColumn<QString>("Zelle");
        // Only a semicolon, a double quote, CR or LF makes a cell quoted, and inside it each quote
        // is doubled, so 5" becomes "5""". Blanks, tabs, umlauts and a decimal comma stay as they
        // are.
        QTest::newRow("leer") << "" << QStringLiteral("");
        QTest::newRow("Null") << "0" << QStringLiteral("0");
        QTest::newRow("Blanks und Tabulator") << " 9\t" << QStringLiteral(" 9\t");
        QTest::newRow("Umlaut") << "Ä" << QStringLiteral("Ä");
        QTest::newRow("Semikolon") << "1;2" << QStringLiteral("\"1;2\"");
        QTest::newRow("Anführungszeichen") << "5\"" << QStringLiteral("\"5\"\"\"");
        QTest::newRow("nur Anführungszeichen") << "\"\"" << QStringLiteral("\"\"\"\"\"\"");
        QTest::newRow("CR LF") << "a\r\nb" << QStringLiteral("\"a\r\nb\"");
        QTest::newRow("LF") << "a\nb" << QStringLiteral("\"a\nb\"");
        QTest::newRow("CR") << "a\rb" << QStringLiteral("\"a\rb\"");
        QTest::newRow("Komma bleibt") << "1,5" << QStringLiteral("1,5");
    }
    void Feld()
    {
        QFETCH(QString, Wert);
        QFETCH(QString, Zelle);
        QCOMPARE(CsvFeld(Wert), Zelle);
    }

    // The whole file, byte order mark and CR LF included.
    void Tabelle_data()
    {
        QTest::addColumn<std::shared_ptr<TDaten>>("Daten");
        QTest::addColumn<QByteArray>("Zeilen");
        // The header is Datum;Eintrag, then the field names, then Kommentar; an empty diary still
        // gets it.
        QTest::newRow("leer") << Tagebuch({}, {}) << QByteArray("Datum;Eintrag;Kommentar\r\n");
        // One row per entry, numbered from 1; the comment goes only into the first row of a day.
        QTest::newRow("Nullen und Leere")
            << Tagebuch({u"A"_s, u"B"_s, u"C"_s}, {{42005, u""_s, {{u"0"_s, u""_s, u"0"_s}, {u""_s, u"0"_s, u""_s}}}})
            << QByteArray("Datum;Eintrag;A;B;C;Kommentar\r\n"
                          "01.01.2015;1;0;;0;\r\n"
                          "01.01.2015;2;;0;;\r\n");
        // The hex escapes are split into separate literals, since an escape like \x9F would also
        // swallow a following e or b. Names and values are written as UTF-8.
        QTest::newRow("Umlaute") << Tagebuch({u"Größe"_s}, {{42005, u"Übelkeit\r\n"_s, {{u"ä"_s}}}})
                                 << QByteArray("Datum;Eintrag;Gr\xC3\xB6\xC3\x9F"
                                               "e;Kommentar\r\n"
                                               "01.01.2015;1;\xC3\xA4;\"\xC3\x9C"
                                               "belkeit\r\n\"\r\n");
        // A semicolon in a field name or a comment quotes that cell just as it does a value.
        QTest::newRow("Semikolon") << Tagebuch({u"BZ;mg"_s, u"B"_s},
                                               {{42005, u"früh; nüchtern\r\n"_s, {{u"1;2"_s, u"3"_s}}}})
                                   << QByteArray("Datum;Eintrag;\"BZ;mg\";B;Kommentar\r\n"
                                                 "01.01.2015;1;\"1;2\";3;\"fr\xC3\xBC"
                                                 "h; n\xC3\xBC"
                                                 "chtern\r\n\"\r\n");
        QTest::newRow("Anführungszeichen") << Tagebuch({u"\"A\""_s}, {{42005, u"\"gut\"\r\n"_s, {{u"5\""_s}}}})
                                           << QByteArray("Datum;Eintrag;\"\"\"A\"\"\";Kommentar\r\n"
                                                         "01.01.2015;1;\"5\"\"\";\"\"\"gut\"\"\r\n\"\r\n");
        QTest::newRow("mehrzeiliger Kommentar")
            << Tagebuch({u"A"_s}, {{42005, u"Arzt:\r\n\r\nZucker zu hoch\r\n"_s, {{u"1"_s}, {u"2"_s}}}})
            << QByteArray("Datum;Eintrag;A;Kommentar\r\n"
                          "01.01.2015;1;1;\"Arzt:\r\n\r\nZucker zu hoch\r\n\"\r\n"
                          "01.01.2015;2;2;\r\n");
        // Comments exactly as stored: with or without a line end, a lone LF, or nothing but a break.
        const auto Enden = Tagebuch(
            {u"A"_s},
            {{42005, u"Feiertag"_s, {{u"1"_s}}}, {42006, u"Sport\n"_s, {{u"2"_s}}}, {42007, u"\r\n"_s, {{u"3"_s}}}});
        // A comment is written exactly as stored and is quoted only when it holds a line break.
        QTest::newRow("Kommentarenden") << Enden
                                        << QByteArray("Datum;Eintrag;A;Kommentar\r\n"
                                                      "01.01.2015;1;1;Feiertag\r\n"
                                                      "02.01.2015;1;2;\"Sport\n\"\r\n"
                                                      "03.01.2015;1;3;\"\r\n\"\r\n");
        const auto OhneEintraege = Tagebuch(
            {u"A"_s, u"B"_s}, {{42005, u"Urlaub\r\n"_s, {}}, {42006, u""_s, {}}, {42007, u""_s, {{u"1"_s, u"2"_s}}}});
        // A day without entries still gets one row, with empty Eintrag and value cells, then its
        // comment.
        QTest::newRow("Tage ohne Einträge") << OhneEintraege
                                            << QByteArray("Datum;Eintrag;A;B;Kommentar\r\n"
                                                          "01.01.2015;;;;\"Urlaub\r\n\"\r\n"
                                                          "02.01.2015;;;;\r\n"
                                                          "03.01.2015;1;1;2;\r\n");
        // Missing values become empty cells, and the empty second entry still gets its row.
        QTest::newRow("weniger Zeilen als Felder")
            << Tagebuch({u"A"_s, u"B"_s, u"C"_s}, {{42005, u""_s, {{u"7"_s}, {}}}})
            << QByteArray("Datum;Eintrag;A;B;C;Kommentar\r\n"
                          "01.01.2015;1;7;;;\r\n"
                          "01.01.2015;2;;;;\r\n");
        // Values beyond the field count are dropped.
        QTest::newRow("mehr Zeilen als Felder") << Tagebuch({u"A"_s}, {{42005, u""_s, {{u"7"_s, u"8"_s, u"9"_s}}}})
                                                << QByteArray("Datum;Eintrag;A;Kommentar\r\n"
                                                              "01.01.2015;1;7;\r\n");
        QTest::newRow("ohne Feldnamen") << Tagebuch({}, {{42005, u"x\r\n"_s, {{u"7"_s}, {u"8"_s}}}})
                                        << QByteArray("Datum;Eintrag;Kommentar\r\n"
                                                      "01.01.2015;1;\"x\r\n\"\r\n"
                                                      "01.01.2015;2;\r\n");
        // Rows follow the order of Liste, not the dates. The numbers 2 and 219512 give 01.01.1900
        // and 31.12.2500.
        QTest::newRow("Liste der Reihe nach, erstes und letztes Datum")
            << Tagebuch({u"A"_s}, {{219512, u""_s, {{u"3"_s}}}, {2, u""_s, {{u"1"_s}}}, {42376, u""_s, {{u"2"_s}}}})
            << QByteArray("Datum;Eintrag;A;Kommentar\r\n"
                          "31.12.2500;1;3;\r\n"
                          "01.01.1900;1;1;\r\n"
                          "07.01.2016;1;2;\r\n");
    }
    void Tabelle()
    {
        QFETCH(std::shared_ptr<TDaten>, Daten);
        QFETCH(QByteArray, Zeilen);
        // The file starts with the UTF-8 byte order mark EF BB BF, before the header.
        const QByteArray Datei = CsvTabelle(*Daten);
        QCOMPARE(Datei, QByteArray("\xEF\xBB\xBF") + Zeilen);
        // The same days as the program has them after a load: their values read from the file.
        QByteArray Bytes;
        TDaten Geladen;
        // Saving and loading must both succeed, and the loaded diary must then give the same
        // bytes.
        QVERIFY(Daten->SaveToBytes(Bytes) && Geladen.LoadFromBytes(Bytes));
        QCOMPARE(CsvTabelle(Geladen), Datei);
    }
};

// Runs the slots without creating any application object.
QTEST_APPLESS_MAIN(TestCsvTabelle)
#include "TestCsvTabelle.moc"
