/*
 * Checks the date, folder and text-file helpers with Qt Test: the German adjustment of day and
 * month names, the day numbers and the text of dates, the temp and documents folders, and the
 * bytes that text saving writes in each format. Each _data function feeds rows to the test of the
 * same name through QFETCH, and Namen and Liste turn a row into a TDatumsnamen and back into lists
 * that QCOMPARE can show. The RTF output is read back by the external unrtf program, and the error
 * path uses a folder that does not exist.
 */
#include "LuUtils.h"
#include "LuUtilsGui.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Fills a TDatumsnamen from lists of any length: value(i) gives an empty string past a list's end,
// so a row with four short months leaves the other eight slots empty, and the test compares every
// slot.
TDatumsnamen Namen(const QStringList& ATage, const QStringList& AKurzMonate, const QStringList& ALangMonate)
{
    TDatumsnamen N;
    for (int i = 0; i < 7; ++i)
        N.KurzTag[i] = ATage.value(i);
    for (int i = 0; i < 12; ++i) {
        N.KurzMonat[i] = AKurzMonate.value(i);
        N.LangMonat[i] = ALangMonate.value(i);
    }
    return N;
}

// Copies a fixed array of names into a QStringList, so a failing QCOMPARE prints both sides in
// full.
QStringList Liste(const auto& AFeld)
{
    return QStringList(AFeld.begin(), AFeld.end());
}
}

class TestLuUtils : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void DatumsnamenAnpassen_data()
    {
        QTest::addColumn<QStringList>("Tage");
        QTest::addColumn<QStringList>("KurzMonate");
        QTest::addColumn<QStringList>("LangMonate");
        QTest::addColumn<QStringList>("TageDanach");
        QTest::addColumn<QStringList>("KurzDanach");
        QTest::addColumn<QStringList>("LangDanach");
        const QStringList Lang{u"Januar"_s, u"Februar"_s, u"März"_s,      u"April"_s,   u"Mai"_s,      u"Juni"_s,
                               u"Juli"_s,   u"August"_s,  u"September"_s, u"Oktober"_s, u"November"_s, u"Dezember"_s};
        // The expected long months after adjustment: only Januar changes, to Jänner.
        QStringList LangJ = Lang;
        LangJ[0] = QStringLiteral("Jänner");
        // Periods leave the short day names, Jan and Mrz become Jän and Mär, and Feb and Apr stay
        // as they are.
        QTest::newRow("mit Punkten") << QStringList{u"So."_s, u"Mo."_s, u"Di."_s, u"Mi."_s,
                                                    u"Do."_s, u"Fr."_s, u"Sa."_s}
                                     << QStringList{u"Jan"_s, u"Feb"_s, u"Mrz"_s, u"Apr"_s} << Lang
                                     << QStringList{u"So"_s, u"Mo"_s, u"Di"_s, u"Mi"_s, u"Do"_s, u"Fr"_s, u"Sa"_s}
                                     << QStringList{u"Jän"_s, u"Feb"_s, u"Mär"_s, u"Apr"_s} << LangJ;
        // Names that are already adjusted, the empty slot included, pass through unchanged, which
        // is what lets the adjustment run twice.
        QTest::newRow("ohne Punkte, schon angepasst")
            << QStringList{u"So"_s, u"Mo"_s, u""_s, u"Mi"_s} << QStringList{u"Jän"_s, u"Feb"_s, u"Mär"_s} << LangJ
            << QStringList{u"So"_s, u"Mo"_s, u""_s, u"Mi"_s} << QStringList{u"Jän"_s, u"Feb"_s, u"Mär"_s} << LangJ;
        // Lower-case names are still found: jan and mrz come back capitalised as Jän and Mär, feb
        // keeps its case, and of the two long entries only the first, januar, becomes Jänner.
        QTest::newRow("klein geschrieben")
            << QStringList{u"mo."_s} << QStringList{u"jan"_s, u"feb"_s, u"mrz"_s}
            << QStringList{u"januar"_s, u"Januar"_s} << QStringList{u"mo"_s}
            << QStringList{u"Jän"_s, u"feb"_s, u"Mär"_s} << QStringList{u"Jänner"_s, u"Januar"_s};
        // English names are left alone, even Jan. with its period.
        QTest::newRow("andere Sprache") << QStringList{u"Sun"_s, u"Mon"_s} << QStringList{u"Jan."_s, u"Feb"_s, u"Mar"_s}
                                        << QStringList{u"January"_s, u"Jan"_s} << QStringList{u"Sun"_s, u"Mon"_s}
                                        << QStringList{u"Jan."_s, u"Feb"_s, u"Mar"_s}
                                        << QStringList{u"January"_s, u"Jan"_s};
        // Only the first long month that equals Januar regardless of case is replaced: slot 1
        // becomes Jänner, and JANUAR in slot 2 stays.
        QTest::newRow("nur der erste Januar")
            << QStringList{} << QStringList{} << QStringList{u"März"_s, u"Januar"_s, u"JANUAR"_s} << QStringList{}
            << QStringList{} << QStringList{u"März"_s, u"Jänner"_s, u"JANUAR"_s};
    }
    void DatumsnamenAnpassen()
    {
        QFETCH(QStringList, Tage);
        QFETCH(QStringList, KurzMonate);
        QFETCH(QStringList, LangMonate);
        QFETCH(QStringList, TageDanach);
        QFETCH(QStringList, KurzDanach);
        QFETCH(QStringList, LangDanach);
        TDatumsnamen N = Namen(Tage, KurzMonate, LangMonate);
        ::DatumsnamenAnpassen(N);
        const TDatumsnamen E = Namen(TageDanach, KurzDanach, LangDanach);
        QCOMPARE(Liste(N.KurzTag), Liste(E.KurzTag));
        QCOMPARE(Liste(N.KurzMonat), Liste(E.KurzMonat));
        QCOMPARE(Liste(N.LangMonat), Liste(E.LangMonat));
    }

    void DatumTextDeutschUnabhaengigVomSystem()
    {
        // With an English default locale, German output shows that the names come from the
        // adjustment and not from the system locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ::DatumsnamenAnpassen();
        ::DatumsnamenAnpassen();  // a second run changes nothing
        // Day 0 is 1899-12-30, so 42005 is Thursday 2015-01-01 and 42009, four days later, is
        // Monday 5 January; the day of the month is padded to two digits.
        QCOMPARE(DatumText(42009), QStringLiteral("Mo., 05. Jänner 2015"));
        QCOMPARE(DatumText(42005), QStringLiteral("Do., 01. Jänner 2015"));
        QCOMPARE(DatumText(42064), QStringLiteral("So., 01. März 2015"));
        // Both far ends are checked: day 2 is 1 January 1900, and 219512 is 31 December 2500.
        QCOMPARE(DatumText(2), QStringLiteral("Mo., 01. Jänner 1900"));
        QCOMPARE(DatumText(219512), QStringLiteral("Fr., 31. Dezember 2500"));
        QCOMPARE(DatumZuTag(QDate(2015, 1, 1)), 42005);
        QCOMPARE(TagZuDatum(0), QDate(1899, 12, 30));
    }

    void Ordner()
    {
        // In test mode QStandardPaths answers with test folders, so the user's real documents
        // folder is not used.
        QStandardPaths::setTestModeEnabled(true);
        // Folder results end with a separator, so a file name can be appended directly.
        QVERIFY(TempOrdner().endsWith(QDir::separator()));
        QCOMPARE(QDir(TempOrdner()).absolutePath(), QDir(QDir::tempPath()).absolutePath());
        const QString Dokumente = SpezialOrdner(CSIDL_PERSONAL);
        QVERIFY(Dokumente.endsWith(QDir::separator()));
        QCOMPARE(QDir(Dokumente).absolutePath(),
                 QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absolutePath());
        // An unknown folder number, whether large or negative, gives an empty string.
        QCOMPARE(SpezialOrdner(9999), QString());
        QCOMPARE(SpezialOrdner(-1), QString());
    }

    void TextFormate_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("Format");
        QTest::addColumn<QByteArray>("Bytes");
        QTest::newRow("UTF-8") << QStringLiteral("ab") << 4 << QByteArray::fromHex("EFBBBF61620D0A");
        QTest::newRow("UTF-16") << QStringLiteral("ab") << 2 << QByteArray::fromHex("FFFE610062000D000A00");
        // An unknown format number gives exactly the bytes of format 2.
        QTest::newRow("unbekannte Nummer")
            << QStringLiteral("ab") << 200 << QByteArray::fromHex("FFFE610062000D000A00");
        QTest::newRow("ANSI 1") << QStringLiteral("ab") << 1 << QByteArray::fromHex("61620D0A");
        // Formats 0 and 1 write the same bytes.
        QTest::newRow("ANSI 0") << QStringLiteral("ab") << 0 << QByteArray::fromHex("61620D0A");
        QTest::newRow("ANSI Sonderzeichen") << QStringLiteral("ä€中😀") << 0 << QByteArray::fromHex("E4803F3F0D0A");
        // A lone CR, a lone LF and CRLF all become CRLF, and a line end is added after the last
        // line.
        QTest::newRow("Zeilenenden") << QStringLiteral("a\rb\nc\r\nd\r\n") << 1 << QByteArray("a\r\nb\r\nc\r\nd\r\n");
        // Leading empty lines are kept, each as its own CRLF.
        QTest::newRow("Leerzeilen") << QStringLiteral("\n\na") << 1 << QByteArray("\r\n\r\na\r\n");
        // A form feed passes through unchanged between its line ends.
        QTest::newRow("Seitenvorschub") << QStringLiteral("a\r\n\f\r\nb") << 4
                                        << QByteArray("\xEF\xBB\xBF"
                                                      "a\r\n\f\r\nb\r\n");
        // Empty text gives an empty file, with no line end added.
        QTest::newRow("leer") << QString() << 1 << QByteArray();
    }
    void TextFormate()
    {
        QFETCH(QString, Text);
        QFETCH(int, Format);
        QFETCH(QByteArray, Bytes);
        // The temporary folder and its file are removed when the test function ends.
        QTemporaryDir Ordner;
        const QString Datei = Ordner.filePath(QStringLiteral("t.txt"));
        QVERIFY(TextSpeichern(Datei, Text, Format, nullptr));
        QFile F(Datei);
        QVERIFY(F.open(QIODevice::ReadOnly));
        // Comparing hex with spaces makes a failure message point to the differing byte.
        QCOMPARE(F.readAll().toHex(' '), Bytes.toHex(' '));
    }

    void RtfLiestEinFremderLeser()
    {
        const QString Unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
#ifdef Q_OS_WIN
        // The set-up installs the Linux program, which Wine cannot start.
        if (Unrtf.isEmpty())
            QSKIP("no unrtf for Windows installed");
#endif
        QVERIFY2(!Unrtf.isEmpty(), "unrtf is installed by the project's set-up");
        QTemporaryDir Ordner;
        const QString Datei = Ordner.filePath(QStringLiteral("bericht.rtf"));
        // A bold 21-point font in dark blue, whose face, size and bold must all reach the RTF.
        TSchriftart S{QFont(QStringLiteral("Liberation Mono"), 21), Qt::darkBlue};
        S.Font.setBold(true);
        // Format 3 writes RTF in the given font; the text holds braces, a backslash, umlauts, ß, a
        // euro sign and a form feed, all of which RTF has to escape or encode.
        QVERIFY(TextSpeichern(
            Datei, QStringLiteral("Tag:  Mo., 05. Jänner 2015\r\nBlutzucker {120} \\ Grüße\r\n\f\r\nSeite zwei €"), 3,
            &S));

        QProcess P;
        P.start(Unrtf, {QStringLiteral("--html"), Datei});
        // A 20-second limit, so a hung reader fails the test instead of blocking it.
        QVERIFY(P.waitForFinished(20000));
        QCOMPARE(P.exitCode(), 0);
        const QString Html = QString::fromUtf8(P.readAllStandardOutput());
        QVERIFY2(Html.contains(QStringLiteral("face=\"Liberation Mono\"")), qPrintable(Html));
        QVERIFY2(Html.contains(QStringLiteral("font-size:21pt")), qPrintable(Html));
        QVERIFY(Html.contains(QStringLiteral("<b>")));
        // The umlauts arrive as HTML entities, so they were encoded and not lost, and CRLF became
        // a line break.
        QVERIFY(Html.contains(QStringLiteral("J&auml;nner 2015<br>")));
        QVERIFY(Html.contains(QStringLiteral("Blutzucker {120} \\ Gr&uuml;&szlig;e<br>")));
        QVERIFY(Html.contains(QStringLiteral("<hr>")));  // the page break
        QVERIFY(Html.contains(QStringLiteral("Seite zwei &euro;")));
        // The page break must sit after the first page's text and before the second page's.
        QVERIFY(Html.indexOf(QStringLiteral("<hr>")) < Html.indexOf(QStringLiteral("Seite zwei")));
        QVERIFY(Html.indexOf(QStringLiteral("<hr>")) > Html.indexOf(QStringLiteral("Blutzucker")));
    }

    void TextSpeichernMeldetFehler()
    {
        QString Fehler;
        // Opening fails because the folder does not exist: TextSpeichern returns false and fills
        // Fehler with a message.
        QVERIFY(!TextSpeichern(QStringLiteral("/gibt/es/nicht/t.txt"), QStringLiteral("a"), 1, nullptr, &Fehler));
        QVERIFY(!Fehler.isEmpty());
    }
};

QTEST_MAIN(TestLuUtils)
#include "TestLuUtils.moc"
