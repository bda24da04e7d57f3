// The table for spreadsheets, without a window: its bytes case by case.

#include "CsvTabelle.h"
#include "TDaten.h"

#include <QTest>
#include <memory>

namespace {

struct TTagAngabe {
    int Datum;
    QString Kommentar;
    QList<QStringList> Eintraege;
};

// The days as they are given, not padded to the field names: the table must not rely on it.
std::shared_ptr<TDaten> Tagebuch(const QStringList& AFelder, const QList<TTagAngabe>& ATage)
{
    auto D = std::make_shared<TDaten>();
    D->Felder = AFelder;
    for (const TTagAngabe& A : ATage) {
        auto T = std::make_unique<TTag>(A.Datum);
        T->Kommentar = A.Kommentar;
        for (const QStringList& E : A.Eintraege)
            T->Add(E);
        D->Liste.push_back(std::move(T));
    }
    return D;
}

}

Q_DECLARE_METATYPE(std::shared_ptr<TDaten>)

class TestCsvTabelle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void Feld_data()
    {
        QTest::addColumn<QString>("Wert");
        QTest::addColumn<QString>("Zelle");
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
        QTest::newRow("leer") << Tagebuch({}, {}) << QByteArray("Datum;Eintrag;Kommentar\r\n");
        QTest::newRow("Nullen und Leere") << Tagebuch({"A", "B", "C"}, {{42005, "", {{"0", "", "0"}, {"", "0", ""}}}})
                                          << QByteArray("Datum;Eintrag;A;B;C;Kommentar\r\n"
                                                        "01.01.2015;1;0;;0;\r\n"
                                                        "01.01.2015;2;;0;;\r\n");
        QTest::newRow("Umlaute") << Tagebuch({"Größe"}, {{42005, "Übelkeit\r\n", {{"ä"}}}})
                                 << QByteArray("Datum;Eintrag;Gr\xC3\xB6\xC3\x9F"
                                               "e;Kommentar\r\n"
                                               "01.01.2015;1;\xC3\xA4;\"\xC3\x9C"
                                               "belkeit\r\n\"\r\n");
        QTest::newRow("Semikolon") << Tagebuch({"BZ;mg", "B"}, {{42005, "früh; nüchtern\r\n", {{"1;2", "3"}}}})
                                   << QByteArray("Datum;Eintrag;\"BZ;mg\";B;Kommentar\r\n"
                                                 "01.01.2015;1;\"1;2\";3;\"fr\xC3\xBC"
                                                 "h; n\xC3\xBC"
                                                 "chtern\r\n\"\r\n");
        QTest::newRow("Anführungszeichen") << Tagebuch({"\"A\""}, {{42005, "\"gut\"\r\n", {{"5\""}}}})
                                           << QByteArray("Datum;Eintrag;\"\"\"A\"\"\";Kommentar\r\n"
                                                         "01.01.2015;1;\"5\"\"\";\"\"\"gut\"\"\r\n\"\r\n");
        QTest::newRow("mehrzeiliger Kommentar")
            << Tagebuch({"A"}, {{42005, "Arzt:\r\n\r\nZucker zu hoch\r\n", {{"1"}, {"2"}}}})
            << QByteArray("Datum;Eintrag;A;Kommentar\r\n"
                          "01.01.2015;1;1;\"Arzt:\r\n\r\nZucker zu hoch\r\n\"\r\n"
                          "01.01.2015;2;2;\r\n");
        // Comments exactly as stored: with or without a line end, a lone LF, or nothing but a break.
        QTest::newRow("Kommentarenden") << Tagebuch(
            {"A"}, {{42005, "Feiertag", {{"1"}}}, {42006, "Sport\n", {{"2"}}}, {42007, "\r\n", {{"3"}}}})
                                        << QByteArray("Datum;Eintrag;A;Kommentar\r\n"
                                                      "01.01.2015;1;1;Feiertag\r\n"
                                                      "02.01.2015;1;2;\"Sport\n\"\r\n"
                                                      "03.01.2015;1;3;\"\r\n\"\r\n");
        QTest::newRow("Tage ohne Einträge")
            << Tagebuch({"A", "B"}, {{42005, "Urlaub\r\n", {}}, {42006, "", {}}, {42007, "", {{"1", "2"}}}})
            << QByteArray("Datum;Eintrag;A;B;Kommentar\r\n"
                          "01.01.2015;;;;\"Urlaub\r\n\"\r\n"
                          "02.01.2015;;;;\r\n"
                          "03.01.2015;1;1;2;\r\n");
        QTest::newRow("weniger Zeilen als Felder") << Tagebuch({"A", "B", "C"}, {{42005, "", {{"7"}, {}}}})
                                                   << QByteArray("Datum;Eintrag;A;B;C;Kommentar\r\n"
                                                                 "01.01.2015;1;7;;;\r\n"
                                                                 "01.01.2015;2;;;;\r\n");
        QTest::newRow("mehr Zeilen als Felder") << Tagebuch({"A"}, {{42005, "", {{"7", "8", "9"}}}})
                                                << QByteArray("Datum;Eintrag;A;Kommentar\r\n"
                                                              "01.01.2015;1;7;\r\n");
        QTest::newRow("ohne Feldnamen") << Tagebuch({}, {{42005, "x\r\n", {{"7"}, {"8"}}}})
                                        << QByteArray("Datum;Eintrag;Kommentar\r\n"
                                                      "01.01.2015;1;\"x\r\n\"\r\n"
                                                      "01.01.2015;2;\r\n");
        QTest::newRow("Liste der Reihe nach, erstes und letztes Datum")
            << Tagebuch({"A"}, {{219512, "", {{"3"}}}, {2, "", {{"1"}}}, {42376, "", {{"2"}}}})
            << QByteArray("Datum;Eintrag;A;Kommentar\r\n"
                          "31.12.2500;1;3;\r\n"
                          "01.01.1900;1;1;\r\n"
                          "07.01.2016;1;2;\r\n");
    }
    void Tabelle()
    {
        QFETCH(std::shared_ptr<TDaten>, Daten);
        QFETCH(QByteArray, Zeilen);
        const QByteArray Datei = CsvTabelle(*Daten);
        QCOMPARE(Datei, QByteArray("\xEF\xBB\xBF") + Zeilen);
        // The same days as the program has them after a load: their values read from the file.
        QByteArray Bytes;
        TDaten Geladen;
        QVERIFY(Daten->SaveToBytes(Bytes) && Geladen.LoadFromBytes(Bytes));
        QCOMPARE(CsvTabelle(Geladen), Datei);
    }
};

QTEST_APPLESS_MAIN(TestCsvTabelle)
#include "TestCsvTabelle.moc"
